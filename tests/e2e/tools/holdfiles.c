/* Holds files open the way another program on the machine might: each path given is opened for
   reading with only reading shared, so nobody else can write, replace or delete it meanwhile.
   Prints "held" once every file is open, then keeps them until standard input ends. Exits 1,
   naming the path, when one cannot be opened. */
#include <stdio.h>
#include <windows.h>

int main(int argc, char** argv) {
  int i;
  char buffer[64];
  for (i = 1; i < argc; ++i) {
    HANDLE file = CreateFileA(argv[i], GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) {
      printf("cannot open %s: error %lu\n", argv[i], GetLastError());
      fflush(stdout);
      return 1;
    }
  }
  printf("held\n");
  fflush(stdout);
  while (fgets(buffer, sizeof buffer, stdin) != NULL) {
  }
  return 0;
}
