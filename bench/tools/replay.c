/* The children alone: starts each child of a list by its program path the way ravelcheck starts
   its children (no command interpreter, hidden, normal priority, standard handles on the NUL
   device but for the one stream it reads through an anonymous pipe, each in a job of its own
   that ends with it). The benchmark times it against ravelcheck itself to see what the program
   adds, so beyond that it does the least a driver can do: no time limit, no polling. Once a
   child has ended it closes the child's job and takes what the pipe holds, which is only safe
   for children that write less than the pipe's buffer, as the benchmark's do.
   Two ways, over the same list:
     one after another   each child started when the one before it has ended
     side by side        at most K children running at once, started in the list's order, as
                         ravelcheck's pool starts them: K = 2 x processors (GetSystemInfo),
                         at least 4, at most 8. A child marked "after" starts only once every
                         child above it has ended; one marked "with" as soon as a place is free.
                         One wait over all running children.
   The list holds one child a line, fields separated by tabs:
     STREAM <TAB> WHEN <TAB> PROGRAM <TAB> COMMAND-LINE
   STREAM is out, err or none: the stream read; WHEN is after or with.
   Usage: replay.exe LIST             (one after another)
          replay.exe side-by-side LIST
          replay.exe at-once          (prints the processors and K, separated by a tab) */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "tab_fields.h"

/* ravelcheck's fewest and most runtimes at once (src/common/contract.h). */
#define FEWEST_AT_ONCE 4
#define MOST_AT_ONCE 8
#define MOST_CHILDREN 1024

struct Child {
  char stream[8];
  int after;
  char* program;
  char* commandLine;
  HANDLE process;
  HANDLE job;
  HANDLE pipeRead;
};

static char line[40000];
static struct Child children[MOST_CHILDREN];
static int childCount;

static DWORD Processors(void) {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return info.dwNumberOfProcessors > 0 ? info.dwNumberOfProcessors : 1;
}

static int AtOnce(DWORD processors) {
  const unsigned long long twice = 2ull * processors;
  return twice < FEWEST_AT_ONCE ? FEWEST_AT_ONCE : twice > MOST_AT_ONCE ? MOST_AT_ONCE : (int)twice;
}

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

static char* Copy(const char* text) {
  const size_t size = strlen(text) + 1;
  char* copy = malloc(size);
  if (copy != NULL) memcpy(copy, text, size);
  return copy;
}

/* Starts the child; true when it runs, and then Finish must follow. */
static int Start(struct Child* child) {
  SECURITY_ATTRIBUTES inheritable;
  STARTUPINFOA startup;
  PROCESS_INFORMATION process;
  HANDLE nul;
  HANDLE pipeWrite = NULL;
  const int readsOut = strcmp(child->stream, "out") == 0;
  const int readsErr = strcmp(child->stream, "err") == 0;
  int started = 0;
  child->process = child->job = child->pipeRead = NULL;
  ZeroMemory(&inheritable, sizeof inheritable);
  inheritable.nLength = sizeof inheritable;
  inheritable.bInheritHandle = TRUE;
  nul = CreateFileA("\\\\.\\NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inheritable, OPEN_EXISTING, 0, NULL);
  /* Only the write end is inheritable: the read end must not keep the pipe open in the child. */
  if (readsOut || readsErr) {
    if (!CreatePipe(&child->pipeRead, &pipeWrite, NULL, 64 * 1024)) {
      child->pipeRead = pipeWrite = NULL;
    } else if (!SetHandleInformation(pipeWrite, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT)) {
      CloseHandle(child->pipeRead);
      CloseHandle(pipeWrite);
      child->pipeRead = pipeWrite = NULL;
    }
    if (child->pipeRead == NULL) {
      fprintf(stderr, "no pipe for %s\n", child->program);
      if (nul != INVALID_HANDLE_VALUE) CloseHandle(nul);
      return 0;
    }
  }
  ZeroMemory(&startup, sizeof startup);
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nul;
  startup.hStdOutput = readsOut ? pipeWrite : nul;
  startup.hStdError = readsErr ? pipeWrite : nul;
  /* The line is copied: CreateProcessA may write into it, and the one-after-another way and the
     side-by-side way may replay the same list in one process. */
  snprintf(line, sizeof line, "%s", child->commandLine);
  if (CreateProcessA(child->program, line, NULL, NULL, TRUE,
                     CREATE_NO_WINDOW | NORMAL_PRIORITY_CLASS | CREATE_SUSPENDED, NULL, NULL,
                     &startup, &process)) {
    if (pipeWrite != NULL) CloseHandle(pipeWrite);
    pipeWrite = NULL;
    child->job = KillOnCloseJob();
    if (child->job != NULL && !AssignProcessToJobObject(child->job, process.hProcess)) {
      CloseHandle(child->job);
      child->job = NULL;
    }
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);
    child->process = process.hProcess;
    started = 1;
  }
  if (pipeWrite != NULL) CloseHandle(pipeWrite);
  if (!started && child->pipeRead != NULL) {
    CloseHandle(child->pipeRead);
    child->pipeRead = NULL;
  }
  if (nul != INVALID_HANDLE_VALUE) CloseHandle(nul);
  return started;
}

/* Waits for the child if it still runs, then ends what it left running, its console host under
   Wine among it, as ravelcheck's closing of the child's job does, and drains the pipe. */
static void Finish(struct Child* child) {
  static char drained[4096];
  DWORD available = 0;
  DWORD read = 0;
  WaitForSingleObject(child->process, INFINITE);
  if (child->job != NULL) CloseHandle(child->job);
  while (child->pipeRead != NULL &&
         PeekNamedPipe(child->pipeRead, NULL, 0, NULL, &available, NULL) && available > 0 &&
         ReadFile(child->pipeRead, drained, sizeof drained, &read, NULL) && read > 0) {
  }
  if (child->pipeRead != NULL) CloseHandle(child->pipeRead);
  CloseHandle(child->process);
  child->process = child->job = child->pipeRead = NULL;
}

static void OneAfterAnother(void) {
  int i;
  for (i = 0; i < childCount; ++i) {
    if (Start(&children[i])) Finish(&children[i]);
  }
}

static void SideBySide(int atOnce) {
  HANDLE waited[MOST_AT_ONCE];
  int runningIndex[MOST_AT_ONCE];
  int next = 0;
  int ended = 0; /* of the children started: every child above `next` once it equals `next` */
  while (ended < childCount) {
    int running = 0;
    int i;
    DWORD which;
    for (i = 0; i < next; ++i) running += children[i].process != NULL;
    while (next < childCount && running < atOnce && (!children[next].after || ended == next)) {
      if (Start(&children[next])) {
        ++running;
      } else {
        ++ended;
      }
      ++next;
    }
    if (running == 0) continue;
    running = 0;
    for (i = 0; i < next; ++i) {
      if (children[i].process == NULL) continue;
      runningIndex[running] = i;
      waited[running++] = children[i].process;
    }
    which = WaitForMultipleObjects((DWORD)running, waited, FALSE, INFINITE);
    if (which >= WAIT_OBJECT_0 + (DWORD)running) {
      fprintf(stderr, "wait failed: %lu\n", GetLastError());
      return;
    }
    Finish(&children[runningIndex[which - WAIT_OBJECT_0]]);
    ++ended;
  }
}

static int ReadList(const char* path) {
  FILE* list = fopen(path, "rb");
  if (list == NULL) return 0;
  while (fgets(line, sizeof line, list) != NULL) {
    char* fields[4];
    struct Child* child;
    line[strcspn(line, "\r\n")] = '\0';
    if (line[0] == '\0') continue;
    if (Split(line, fields, 4) != 4 || childCount == MOST_CHILDREN ||
        (strcmp(fields[1], "after") != 0 && strcmp(fields[1], "with") != 0)) {
      fprintf(stderr, "bad list line: %s\n", fields[0]);
      fclose(list);
      return 0;
    }
    child = &children[childCount++];
    snprintf(child->stream, sizeof child->stream, "%s", fields[0]);
    child->after = strcmp(fields[1], "after") == 0;
    child->program = Copy(fields[2]);
    child->commandLine = Copy(fields[3]);
    if (child->program == NULL || child->commandLine == NULL) {
      fclose(list);
      return 0;
    }
  }
  fclose(list);
  return 1;
}

int main(int argc, char** argv) {
  if (argc == 2 && strcmp(argv[1], "at-once") == 0) {
    const DWORD processors = Processors();
    printf("%lu\t%d\n", processors, AtOnce(processors));
    return 0;
  }
  if (argc == 2) {
    if (!ReadList(argv[1])) return 1;
    OneAfterAnother();
    return 0;
  }
  if (argc == 3 && strcmp(argv[1], "side-by-side") == 0) {
    if (!ReadList(argv[2])) return 1;
    SideBySide(AtOnce(Processors()));
    return 0;
  }
  fputs(
      "usage: replay.exe [side-by-side] LIST | replay.exe at-once\n"
      "  (lines: out|err|none <TAB> after|with <TAB> PROGRAM <TAB> COMMAND-LINE)\n",
      stderr);
  return 2;
}
