#!/usr/bin/env bash
# The layers of src hold: a file includes only its own folder and the folders below it.
#   common <- system <- checks, common <- probes <- checks, checks <- explain, app on top.
set -u
src=${1:?the src folder}
declare -A allowed=(
  [common]="common"
  [system]="common system"
  [probes]="common probes"
  [checks]="common system probes checks"
  [explain]="common system probes checks explain"
  [app]="common system probes checks explain app"
)
status=0
for folder in "$src"/*/; do
  layer=$(basename "$folder")
  if [ -z "${allowed[$layer]+set}" ]; then
    echo "src/$layer: a folder no layer rule names"
    status=1
    continue
  fi
  while IFS=: read -r file line include; do
    target=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$include")
    case " ${allowed[$layer]} " in
      *" $target "*) ;;
      *)
        echo "${file#"$src"/}:$line: $layer may not include $target: $include"
        status=1
        ;;
    esac
  done < <(grep -nE '^\s*#\s*include\s+"[^/"]+/' "$folder"* /dev/null)
done
exit "$status"
