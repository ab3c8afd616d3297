#!/usr/bin/env bash
# Checks that the installer guide shows each file of the installer tests' guide/ folder once,
# byte for byte, as the fenced block after the line "<!-- built by the installer tests: PATH -->",
# and that every such line names one of those files.
# usage: check_guide_examples.sh <repository root>
set -euo pipefail
root=$1
guide=$root/docs/installer-guide.md
status=0
for file in "$root"/tests/installers/guide/*; do
  path=${file#"$root/"}
  marker="<!-- built by the installer tests: $path -->"
  count=$(grep -cxF -- "$marker" "$guide" || true)
  if [ "$count" != 1 ]; then
    echo "$guide shows $path $count times, not once" >&2
    status=1
    continue
  fi
  # The lines between the fence that follows the marker and the fence that closes it.
  if ! diff -u --label "$guide" --label "$path" \
      <(awk -v marker="$marker" '
          state == 2 && /^```$/ { exit }
          state == 2 { print }
          state == 1 { state = /^```/ ? 2 : 3 }
          $0 == marker { state = 1 }' "$guide") "$file"; then
    echo "the block after \"$marker\" differs from $path" >&2
    status=1
  fi
done
while IFS= read -r named; do
  [ -f "$root/$named" ] || { echo "$guide names $named, which does not exist" >&2; status=1; }
done < <(sed -n 's/^<!-- built by the installer tests: \(.*\) -->$/\1/p' "$guide")
exit $status
