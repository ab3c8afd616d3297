; The example product's installer: a 64-bit installer built from the guide's NSIS example, which
; records the Java it chose in its own key of the 64-bit registry view.
Unicode true
Target amd64-unicode
Name "Example"
OutFile "example-setup.exe"
InstallDir "$PROGRAMFILES64\Quillmark\Example"
!include "ravelcheck.nsh"
!include Sections.nsh

Var JavaHome

Section "Example"
  SetOutPath $INSTDIR
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The first write after CheckJava11: it must reach the installer's own (64-bit) view.
  WriteRegStr HKLM "SOFTWARE\Quillmark\Example" "JavaHome" $JavaHome
SectionEnd

Section "Java 64-bit support" Java64
  WriteRegStr HKLM "SOFTWARE\Quillmark\Example" "Java64Support" "1"
SectionEnd

Section "Uninstall"
  DeleteRegKey HKLM "SOFTWARE\Quillmark\Example"
  Delete "$INSTDIR\uninstall.exe"
  RMDir $INSTDIR
SectionEnd

!include "on_init.nsh"
