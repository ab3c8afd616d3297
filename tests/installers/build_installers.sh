#!/usr/bin/env bash
# Builds the installers of the installer tests from the guide's examples (guide/):
#   <out>/nsis/example-setup.exe  a 64-bit (amd64-unicode) NSIS installer, makensis -WX
#   <out>/msi/example.msi         an x64 MSI with the no-silent check (guide/ravelcheck.wxi)
#   <out>/msi-silent/example.msi  the same product with the silent check (ravelcheck-silent.wxi)
# usage: build_installers.sh <windows-x64 build dir> <out dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1/ravelcheck.exe
out=$2
[ -f "$exe" ] || { echo "no $exe: build the windows-x64 preset" >&2; exit 1; }
rm -rf "$out"
mkdir -p "$out"

# Fails unless the file holds the text: each row added below stands for a line of the examples.
expect() {
  grep -qF -- "$2" "$1" || { echo "$1 no longer holds: $2" >&2; exit 1; }
}

echo "== NSIS"
mkdir "$out/nsis"
cp "$here/guide/ravelcheck.nsh" "$here/guide/on_init.nsh" "$here/nsis/example.nsi" "$exe" "$out/nsis/"
makensis -WX -V2 "$out/nsis/example.nsi"

# wixl 0.101 drops a CustomAction that runs an EXE from the Binary table (it prints a CRITICAL
# message and still succeeds) and stops at a Feature's Condition element. msibuild adds the rows
# those lines stand for; an INSERT fails should wixl one day write the row itself.
build_msi() {
  local dir=$out/$1 include=$2 mode=$3
  mkdir "$dir"
  cp "$here/guide/$include" "$dir/ravelcheck.wxi"
  cp "$exe" "$dir/"
  local condition='<Condition Level="0">NOT RAVELCHECK64 = "1"</Condition>'
  expect "$here/guide/product.wxs" "$condition"
  grep -vF -- "$condition" "$here/guide/product.wxs" >"$dir/product.wxs"
  (cd "$dir" && wixl -a x64 -o example.msi product.wxs)

  local wxi=$dir/ravelcheck.wxi
  expect "$wxi" "<CustomAction Id=\"RunRavelcheck\" BinaryKey=\"Ravelcheck\" ExeCommand=\"type=jre mode=$mode\""
  expect "$wxi" 'Execute="firstSequence" Return="ignore" />'
  # 2: an EXE from the Binary table; 0x40: Return="ignore"; 0x100: Execute="firstSequence".
  msibuild "$dir/example.msi" -q "INSERT INTO \`CustomAction\` (\`Action\`, \`Type\`, \`Source\`, \`Target\`) \
VALUES ('RunRavelcheck', 322, 'Ravelcheck', 'type=jre mode=$mode')"
  msibuild "$dir/example.msi" -q "CREATE TABLE \`Condition\` (\`Feature_\` CHAR(38) NOT NULL, \
\`Level\` SHORT NOT NULL, \`Condition\` CHAR(255) PRIMARY KEY \`Feature_\`, \`Level\`)"
  msibuild "$dir/example.msi" -q "INSERT INTO \`Condition\` (\`Feature_\`, \`Level\`, \`Condition\`) \
VALUES ('Java64', 0, 'NOT RAVELCHECK64 = \"1\"')"
}

echo "== MSI, no-silent"
build_msi msi ravelcheck.wxi no-silent
echo "== MSI, silent"
build_msi msi-silent ravelcheck-silent.wxi silent
