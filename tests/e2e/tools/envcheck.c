/* Shows how a program started like the one under test sees its environment: for each name
   given, one line "NAME=value" in UTF-8, or "NAME unset"; then "exists" or "missing" for the
   folder the value names. Wide calls throughout, so names outside the ANSI code page arrive
   intact. */
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <windows.h>

static void PrintUtf8(const wchar_t* text) {
  char utf8[32768 * 3];
  if (WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL) > 0) {
    fputs(utf8, stdout);
  }
}

int main(void) {
  static wchar_t value[32768];
  int argc;
  int i;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  _setmode(_fileno(stdout), _O_BINARY);
  for (i = 1; argv != NULL && i < argc; ++i) {
    PrintUtf8(argv[i]);
    if (GetEnvironmentVariableW(argv[i], value, 32768) == 0) {
      fputs(" unset\n", stdout);
      continue;
    }
    fputs("=", stdout);
    PrintUtf8(value);
    fputs(GetFileAttributesW(value) == INVALID_FILE_ATTRIBUTES ? " missing\n" : " exists\n",
          stdout);
  }
  return 0;
}
