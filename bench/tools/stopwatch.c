/* Times two to four command lines against each other: runs them in ROUNDS rounds, each command
   line once a round, in an order that changes from round to round so that a drift in the
   machine's speed favours none of them, and that each follows each other equally often (a
   balanced Latin square: with two, A B, then B A, and so on; with three, every six rounds; with
   four, every four). Each run is in a job object of its own; one line per run:
     LABEL <TAB> milliseconds <TAB> processes the job saw <TAB> of which still running when the
     run ended <TAB> exit code <TAB> CPU milliseconds of the run's own process (user and kernel,
     its children not included; as coarse as the system's clock tick) <TAB> CPU milliseconds the
     whole machine spent busy, on all its processors, while the run ran (GetSystemTimes: kernel
     and user less idle; under Wine, Linux's count for every process, Wine's server included)
   The plan comes on standard input, fields separated by tabs:
     run    LABEL COMMAND-LINE        (two to four of these)
     purge  ROOT VIEW KEY             (deleted with its subkeys before every run)
     delete ROOT VIEW KEY NAME        (a value deleted before every run)
     set    ROOT VIEW KEY NAME TEXT   (a REG_SZ value of an existing key, written before every
                                       run)
   ROOT is HKCU or HKLM, VIEW 32 or 64. Usage: stopwatch.exe ROUNDS < PLAN */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "tab_fields.h"

#define MAX_RESETS 16
#define MAX_RUNS 4

struct Run {
  char label[64];
  char command[32768];
};

enum ResetKind { PURGE_KEY, DELETE_VALUE, SET_VALUE };

struct Reset {
  enum ResetKind kind;
  HKEY root;
  REGSAM view;
  char key[1024];
  char name[256];
  char text[1024];
};

static struct Run runs[MAX_RUNS];
static int runCount;
static struct Reset resets[MAX_RESETS];
static int resetCount;

static int ReadPlan(void) {
  static char line[40000];
  while (fgets(line, sizeof line, stdin) != NULL) {
    char* fields[6];
    int count;
    line[strcspn(line, "\r\n")] = '\0';
    if (line[0] == '\0') continue;
    count = Split(line, fields, 6);
    if (strcmp(fields[0], "run") == 0 && count == 3 && runCount < MAX_RUNS) {
      snprintf(runs[runCount].label, sizeof runs[runCount].label, "%s", fields[1]);
      snprintf(runs[runCount].command, sizeof runs[runCount].command, "%s", fields[2]);
      ++runCount;
    } else if ((strcmp(fields[0], "purge") == 0 && count == 4) ||
               (strcmp(fields[0], "delete") == 0 && count == 5) ||
               (strcmp(fields[0], "set") == 0 && count == 6)) {
      struct Reset* reset;
      if (resetCount == MAX_RESETS) return 0;
      reset = &resets[resetCount++];
      reset->kind = count == 4 ? PURGE_KEY : count == 5 ? DELETE_VALUE : SET_VALUE;
      reset->root = strcmp(fields[1], "HKCU") == 0 ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
      reset->view = strcmp(fields[2], "32") == 0 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
      snprintf(reset->key, sizeof reset->key, "%s", fields[3]);
      snprintf(reset->name, sizeof reset->name, "%s", count >= 5 ? fields[4] : "");
      snprintf(reset->text, sizeof reset->text, "%s", count == 6 ? fields[5] : "");
    } else {
      fprintf(stderr, "bad plan line: %s\n", fields[0]);
      return 0;
    }
  }
  return runCount >= 2;
}

/* Puts the registry back to where every run starts, outside the timed span. */
static void ResetRegistry(void) {
  int i;
  for (i = 0; i < resetCount; ++i) {
    HKEY key;
    if (resets[i].kind == PURGE_KEY) {
      char parent[1024];
      char* last;
      snprintf(parent, sizeof parent, "%s", resets[i].key);
      last = strrchr(parent, '\\');
      if (last == NULL) continue;
      *last = '\0';
      if (RegOpenKeyExA(resets[i].root, parent, 0, KEY_ALL_ACCESS | resets[i].view, &key) ==
          ERROR_SUCCESS) {
        RegDeleteTreeA(key, last + 1);
        RegCloseKey(key);
      }
    } else if (RegOpenKeyExA(resets[i].root, resets[i].key, 0, KEY_SET_VALUE | resets[i].view,
                             &key) == ERROR_SUCCESS) {
      if (resets[i].kind == SET_VALUE) {
        /* The terminator is part of the data, as the installers store it. */
        RegSetValueExA(key, resets[i].name, 0, REG_SZ, (const BYTE*)resets[i].text,
                       (DWORD)strlen(resets[i].text) + 1);
      } else {
        RegDeleteValueA(key, resets[i].name);
      }
      RegCloseKey(key);
    }
  }
}

static double Milliseconds(FILETIME time) {
  ULARGE_INTEGER value;
  value.LowPart = time.dwLowDateTime;
  value.HighPart = time.dwHighDateTime;
  return (double)value.QuadPart / 10000.0;
}

/* CPU time the machine has spent busy so far, all processors together; -1 when unknown. */
static double MachineBusyMs(void) {
  FILETIME idle, kernel, user;
  if (!GetSystemTimes(&idle, &kernel, &user)) return -1;
  /* Kernel time includes idle time. */
  return Milliseconds(kernel) + Milliseconds(user) - Milliseconds(idle);
}

static void TimeOne(const struct Run* run, double ticksPerMs) {
  static char command[32768];
  STARTUPINFOA startup;
  PROCESS_INFORMATION process;
  JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting;
  LARGE_INTEGER start, end;
  DWORD exitCode = 0;
  FILETIME created, exited, kernel, user;
  double cpu = 0;
  double busyBefore, busyAfter;
  HANDLE job;
  ResetRegistry();
  job = CreateJobObjectA(NULL, NULL);
  ZeroMemory(&startup, sizeof startup);
  startup.cb = sizeof startup;
  ZeroMemory(&accounting, sizeof accounting);
  snprintf(command, sizeof command, "%s", run->command);
  busyBefore = MachineBusyMs();
  QueryPerformanceCounter(&start);
  /* Suspended until it is in the job, so that the job sees everything it starts. */
  if (!CreateProcessA(NULL, command, NULL, NULL, FALSE, CREATE_SUSPENDED, NULL, NULL, &startup,
                      &process)) {
    printf("%s\t-1\t0\t0\t%lu\t0\t-1\n", run->label, GetLastError());
    CloseHandle(job);
    return;
  }
  if (job != NULL) AssignProcessToJobObject(job, process.hProcess);
  ResumeThread(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  QueryPerformanceCounter(&end);
  busyAfter = MachineBusyMs();
  GetExitCodeProcess(process.hProcess, &exitCode);
  if (GetProcessTimes(process.hProcess, &created, &exited, &kernel, &user)) {
    cpu = Milliseconds(kernel) + Milliseconds(user);
  }
  if (job != NULL) {
    QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting,
                              sizeof accounting, NULL);
    CloseHandle(job);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  printf("%s\t%.3f\t%lu\t%lu\t%lu\t%.1f\t%.1f\n", run->label,
         (double)(end.QuadPart - start.QuadPart) / ticksPerMs, accounting.TotalProcesses,
         accounting.ActiveProcesses, exitCode, cpu,
         busyBefore < 0 || busyAfter < 0 ? -1.0 : busyAfter - busyBefore);
  fflush(stdout);
}

/* The command line run at `position` of round `round` among `count`: the first round's order is
   0, 1, count - 1, 2, count - 2, ..., each later round adds one to every place (modulo count),
   and with an odd count the second `count` rounds run the first ones backwards. */
static int RunAt(int round, int position, int count) {
  const int row = round % count;
  const int backwards = count % 2 == 1 && (round / count) % 2 == 1;
  const int place = backwards ? count - 1 - position : position;
  const int first = place == 0 ? 0 : place % 2 == 1 ? (place + 1) / 2 : count - place / 2;
  return (first + row) % count;
}

int main(int argc, char** argv) {
  LARGE_INTEGER frequency;
  int rounds;
  int round;
  if (argc != 2 || (rounds = atoi(argv[1])) <= 0 || !ReadPlan()) {
    fputs(
        "usage: stopwatch.exe ROUNDS < PLAN (two to four run lines, then purge/delete/set lines)\n",
        stderr);
    return 2;
  }
  QueryPerformanceFrequency(&frequency);
  for (round = 0; round < rounds; ++round) {
    int position;
    for (position = 0; position < runCount; ++position) {
      TimeOne(&runs[RunAt(round, position, runCount)], (double)frequency.QuadPart / 1000.0);
    }
  }
  return 0;
}
