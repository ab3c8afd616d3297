#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing, and generates
# the locales the Wine tests run the programs under (en_US.UTF-8 and de_DE.UTF-8), when missing.
set -euo pipefail
packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
          clang clang-format g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64-i686
          wine64 wixl msitools nsis locales)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi
# locale -a spells them en_US.utf8 and de_DE.utf8.
available=$(locale -a 2>/dev/null)
for locale in en_US de_DE; do
  if ! grep -qx "$locale.utf8" <<<"$available"; then
    echo "Generating the locale $locale.UTF-8"
    localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
  fi
done
