Function .onInit
  Call CheckJava11
  ${If} $0 != "1"
    MessageBox MB_OK|MB_ICONSTOP "This product needs a Java 11 runtime." /SD IDOK
    Abort
  ${EndIf}
  StrCpy $JavaHome $1
  ${If} $2 != "64"
    !insertmacro UnselectSection ${Java64}
  ${EndIf}
  Call CheckJava8Kit
FunctionEnd
