/* Starts a program the way the program under test starts its children and copies what it
   writes: startchild PROGRAM [ARGUMENT...]. The child is created with CreateProcessA,
   CREATE_NO_WINDOW | NORMAL_PRIORITY_CLASS, its standard output a pipe and its standard input
   and error the NUL device. Its output goes to standard output unchanged; exit 1, with a line
   saying why, when it cannot start. */
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>

int main(int argc, char** argv) {
  static char command[32768];
  size_t used = 0;
  int i;
  HANDLE read;
  HANDLE write;
  HANDLE nul;
  SECURITY_ATTRIBUTES inheritable;
  STARTUPINFOA startup;
  PROCESS_INFORMATION process;
  char buffer[4096];
  DWORD count;
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc < 2) return 2;
  for (i = 1; i < argc && used + strlen(argv[i]) + 4 < sizeof command; ++i) {
    used += (size_t)snprintf(command + used, sizeof command - used,
                             strchr(argv[i], ' ') ? "%s\"%s\"" : "%s%s", used ? " " : "", argv[i]);
  }
  ZeroMemory(&inheritable, sizeof inheritable);
  inheritable.nLength = sizeof inheritable;
  inheritable.bInheritHandle = TRUE;
  if (!CreatePipe(&read, &write, &inheritable, 0)) return 1;
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  nul = CreateFileA("\\\\.\\NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inheritable, OPEN_EXISTING, 0, NULL);
  ZeroMemory(&startup, sizeof startup);
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nul;
  startup.hStdOutput = write;
  startup.hStdError = nul;
  ZeroMemory(&process, sizeof process);
  if (!CreateProcessA(NULL, command, NULL, NULL, TRUE, CREATE_NO_WINDOW | NORMAL_PRIORITY_CLASS,
                      NULL, NULL, &startup, &process)) {
    printf("cannot start %s: error %lu\r\n", command, GetLastError());
    return 1;
  }
  CloseHandle(write);
  CloseHandle(nul);
  while (ReadFile(read, buffer, sizeof buffer, &count, NULL) && count > 0) {
    fwrite(buffer, 1, count, stdout);
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return 0;
}
