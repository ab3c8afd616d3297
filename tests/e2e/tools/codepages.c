/* Shows the code pages a program sees: "ACP n", "OEMCP n" and "ConsoleOutputCP n", one a line
   with CR LF. */
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <windows.h>

int main(void) {
  _setmode(_fileno(stdout), _O_BINARY);
  printf("ACP %u\r\nOEMCP %u\r\nConsoleOutputCP %u\r\n", GetACP(), GetOEMCP(),
         GetConsoleOutputCP());
  return 0;
}
