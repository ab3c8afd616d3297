/* where.exe for the test prefix: the current directory, then each PATH entry; PATHEXT when the
   pattern has no extension; one full path per line with CR LF; exit 1 and an INFO line on
   standard error when nothing is found. Names are searched with the wide calls and each line is
   written in the console's output code page, with that code page's default character for what
   it cannot hold, as the system's own where.exe writes to a pipe. */
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <wchar.h>
#include <windows.h>

#include "launch_log.h"

/* Room for the longest path Windows can name, and for the whole PATH. */
#define kLongest 32768

static int found;

/* The path in the console's output code page, then CR LF. */
static void WriteLine(const wchar_t* path) {
  static char bytes[kLongest * 4];
  const int length =
      WideCharToMultiByte(GetConsoleOutputCP(), 0, path, -1, bytes, sizeof bytes, NULL, NULL);
  if (length <= 0) return;
  fwrite(bytes, 1, (size_t)length - 1, stdout);
  fputs("\r\n", stdout);
}

static void Try(const wchar_t* directory, const wchar_t* name) {
  static wchar_t dir[kLongest];
  static wchar_t path[kLongest * 2];
  WIN32_FIND_DATAW data;
  HANDLE search;
  size_t length;
  _snwprintf(dir, kLongest, L"%ls", directory);
  dir[kLongest - 1] = L'\0';
  length = wcslen(dir);
  while (length > 0 && dir[length - 1] == L'\\') dir[--length] = L'\0';
  if (length == 0) return;
  _snwprintf(path, kLongest * 2, L"%ls\\%ls", dir, name);
  path[kLongest * 2 - 1] = L'\0';
  search = FindFirstFileW(path, &data);
  if (search == INVALID_HANDLE_VALUE) return;
  FindClose(search);
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return;
  _snwprintf(path, kLongest * 2, L"%ls\\%ls", dir, data.cFileName);
  path[kLongest * 2 - 1] = L'\0';
  WriteLine(path);
  found = 1;
}

static void TryDirectory(const wchar_t* directory, const wchar_t* pattern, const wchar_t* pathext) {
  wchar_t ext[1024];
  wchar_t name[MAX_PATH * 2];
  const wchar_t* start;
  if (wcschr(pattern, L'.') != NULL) {
    Try(directory, pattern);
    return;
  }
  for (start = pathext; *start != L'\0';) {
    const wchar_t* end = wcschr(start, L';');
    size_t length = end ? (size_t)(end - start) : wcslen(start);
    if (length > 0 && length < sizeof ext / sizeof ext[0]) {
      wmemcpy(ext, start, length);
      ext[length] = L'\0';
      _snwprintf(name, sizeof name / sizeof name[0], L"%ls%ls", pattern, ext);
      name[sizeof name / sizeof name[0] - 1] = L'\0';
      Try(directory, name);
    }
    start += length;
    if (*start == L';') ++start;
  }
}

int main(void) {
  static wchar_t path[kLongest];
  static wchar_t pathext[1024];
  static wchar_t current[kLongest];
  static wchar_t entry[kLongest];
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  const wchar_t* next;
  DWORD count;
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  LogLaunch(argv != NULL && argc == 2 ? "where" : "where (bad arguments)");
  if (argv == NULL || argc != 2) {
    fputs("ERROR: Invalid syntax.\r\n", stderr);
    return 2;
  }
  count = GetEnvironmentVariableW(L"PATHEXT", pathext, 1024);
  if (count == 0 || count >= 1024) wcscpy(pathext, L".EXE");
  if (GetCurrentDirectoryW(kLongest, current) != 0) TryDirectory(current, argv[1], pathext);
  if (GetEnvironmentVariableW(L"PATH", path, kLongest) != 0) {
    for (next = path; *next != L'\0';) {
      /* One entry, without its quotes. */
      size_t n = 0;
      for (; *next != L'\0' && *next != L';'; ++next) {
        if (*next != L'"' && n + 1 < kLongest) entry[n++] = *next;
      }
      entry[n] = L'\0';
      if (*next == L';') ++next;
      TryDirectory(entry, argv[1], pathext);
    }
  }
  if (!found) {
    fputs("INFO: Could not find files for the given pattern(s).\r\n", stderr);
    return 1;
  }
  return 0;
}
