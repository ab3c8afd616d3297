RequestExecutionLevel admin
!include LogicLib.nsh
!include WinMessages.nsh

; Runs the Java 11 check. $0: "1" when a runtime was found; $1: its directory, 64-bit first;
; $2: its bitness, "64" or "32". The registry view is the installer's own again afterwards.
Function CheckJava11
  InitPluginsDir
  File /oname=$PLUGINSDIR\ravelcheck.exe ravelcheck.exe
  ExecWait '"$PLUGINSDIR\ravelcheck.exe" type=jre mode=no-silent'
  StrCpy $0 "0"
  StrCpy $1 ""
  StrCpy $2 ""
  ReadRegStr $3 HKCU "SOFTWARE\Quillmark\Setup" "Ravelcheck64"
  ReadRegStr $4 HKCU "SOFTWARE\Quillmark\Setup" "Ravelcheck32"
  ${If} $3 == "1"
    SetRegView 64
    ReadRegStr $1 HKLM "SOFTWARE\Quillmark\Setup" "JavaLocation"
    StrCpy $2 "64"
  ${ElseIf} $4 == "1"
    SetRegView 32
    ReadRegStr $1 HKLM "SOFTWARE\Quillmark\Setup" "JavaLocation"
    StrCpy $2 "32"
  ${EndIf}
  SetRegView default
  ${If} $2 != ""
    StrCpy $0 "1"
  ${EndIf}
FunctionEnd

; Runs the Java 8 kit check, which points the machine-wide JAVA_HOME at the kit it finds, and
; tells running programs that the environment changed. $0: "1" when a kit was found.
Function CheckJava8Kit
  InitPluginsDir
  File /oname=$PLUGINSDIR\ravelcheck.exe ravelcheck.exe
  ExecWait '"$PLUGINSDIR\ravelcheck.exe" type=java mode=no-silent'
  ReadRegStr $0 HKCU "SOFTWARE\Quillmark\Setup" "QKJDKPrecheck"
  SendMessage ${HWND_BROADCAST} ${WM_WININICHANGE} 0 "STR:Environment" /TIMEOUT=5000
FunctionEnd
