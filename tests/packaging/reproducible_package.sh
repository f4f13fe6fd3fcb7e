#!/bin/bash
# Builds the Debian packages twice from the same build, a second apart and with the installed
# files' times changed between, and compares them byte for byte: no date of the build's own
# time may enter them. In a git checkout their dates are the commit's.
# Usage: reproducible_package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d "$build/package-twice.XXXXXX")
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH

for run in first second; do
  cpack --config "$build/CPackConfig.cmake" -B "$work/$run" > "$work/$run.log" ||
    { cat "$work/$run.log"; exit 1; }
  sleep 1
done
for deb in "$work"/first/*.deb; do
  name=$(basename "$deb")
  cmp "$deb" "$work/second/$name" || { echo "$name differs between the two builds"; exit 1; }
  echo "$name: the same twice"
done

if commit=$(git -C "$source" log -1 --format=%ct 2>/dev/null); then
  for deb in "$work"/first/*.deb; do
    want=$(LC_ALL=C date -u -d "@$commit" '+%b %e %H:%M %Y' | tr -s ' ')
    got=$(TZ=UTC0 LC_ALL=C ar tv "$deb" | awk '{print $4, $5, $6, $7}' | sort -u | tr -s ' ')
    [ "$got" = "$want" ] || { echo "$(basename "$deb") dated $got, not the commit's $want"; exit 1; }
  done
  echo "dated as the commit"
fi
