/* The children alone: starts each child of a list by its program path, one after another, the
   way ravelcheck starts its children (no command interpreter, hidden, normal priority, standard
   handles on the NUL device but for the one stream it reads through an anonymous pipe, each in
   a job of its own that ends with it). The benchmark times it against ravelcheck itself to see
   what the program adds, so beyond that it does the least a driver can do: no time limit, no
   polling. It waits for the child, then takes what the pipe holds, which is only safe for
   children that write less than the pipe's buffer, as the benchmark's do.
   The list holds one child a line, fields separated by tabs:
     STREAM <TAB> PROGRAM <TAB> COMMAND-LINE
   STREAM is out, err or none: the stream read. Usage: replay.exe LIST */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "tab_fields.h"

static char line[40000];

static HANDLE KillOnCloseJob(void) {
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits;
  HANDLE job = CreateJobObjectA(NULL, NULL);
  if (job == NULL) return NULL;
  ZeroMemory(&limits, sizeof limits);
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
    CloseHandle(job);
    return NULL;
  }
  return job;
}

static void Replay(const char* stream, const char* program, char* commandLine) {
  static char drained[4096];
  SECURITY_ATTRIBUTES inheritable;
  STARTUPINFOA startup;
  PROCESS_INFORMATION process;
  HANDLE nul;
  HANDLE pipeRead = NULL;
  HANDLE pipeWrite = NULL;
  const int readsOut = strcmp(stream, "out") == 0;
  const int readsErr = strcmp(stream, "err") == 0;
  ZeroMemory(&inheritable, sizeof inheritable);
  inheritable.nLength = sizeof inheritable;
  inheritable.bInheritHandle = TRUE;
  nul = CreateFileA("\\\\.\\NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inheritable, OPEN_EXISTING, 0, NULL);
  /* Only the write end is inheritable: the read end must not keep the pipe open in the child. */
  if (readsOut || readsErr) {
    if (!CreatePipe(&pipeRead, &pipeWrite, NULL, 64 * 1024)) {
      pipeRead = pipeWrite = NULL;
    } else if (!SetHandleInformation(pipeWrite, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT)) {
      CloseHandle(pipeRead);
      CloseHandle(pipeWrite);
      pipeRead = pipeWrite = NULL;
    }
    if (pipeRead == NULL) {
      fprintf(stderr, "no pipe for %s\n", program);
      if (nul != INVALID_HANDLE_VALUE) CloseHandle(nul);
      return;
    }
  }
  ZeroMemory(&startup, sizeof startup);
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nul;
  startup.hStdOutput = readsOut ? pipeWrite : nul;
  startup.hStdError = readsErr ? pipeWrite : nul;
  if (CreateProcessA(program, commandLine, NULL, NULL, TRUE,
                     CREATE_NO_WINDOW | NORMAL_PRIORITY_CLASS | CREATE_SUSPENDED, NULL, NULL,
                     &startup, &process)) {
    DWORD available = 0;
    DWORD read = 0;
    HANDLE job = KillOnCloseJob();
    if (pipeWrite != NULL) CloseHandle(pipeWrite);
    pipeWrite = NULL;
    if (job != NULL && !AssignProcessToJobObject(job, process.hProcess)) {
      CloseHandle(job);
      job = NULL;
    }
    ResumeThread(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    /* Ends what the child left running, its console host under Wine among it, as ravelcheck's
       closing of the child's job does. */
    if (job != NULL) CloseHandle(job);
    while (pipeRead != NULL && PeekNamedPipe(pipeRead, NULL, 0, NULL, &available, NULL) &&
           available > 0 && ReadFile(pipeRead, drained, sizeof drained, &read, NULL) && read > 0) {
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  if (pipeWrite != NULL) CloseHandle(pipeWrite);
  if (pipeRead != NULL) CloseHandle(pipeRead);
  if (nul != INVALID_HANDLE_VALUE) CloseHandle(nul);
}

int main(int argc, char** argv) {
  FILE* list;
  if (argc != 2) {
    fputs("usage: replay.exe LIST (lines: out|err|none <TAB> PROGRAM <TAB> COMMAND-LINE)\n",
          stderr);
    return 2;
  }
  list = fopen(argv[1], "rb");
  if (list == NULL) return 1;
  while (fgets(line, sizeof line, list) != NULL) {
    char* fields[3];
    line[strcspn(line, "\r\n")] = '\0';
    if (line[0] == '\0') continue;
    if (Split(line, fields, 3) != 3) {
      fprintf(stderr, "bad list line: %s\n", fields[0]);
      fclose(list);
      return 1;
    }
    Replay(fields[0], fields[1], fields[2]);
  }
  fclose(list);
  return 0;
}
