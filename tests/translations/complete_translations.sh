#!/bin/bash
# Every language's file is complete: no entry unfinished or empty, and none missing. lupdate
# gathers the screens' texts from the sources into a copy of each file; a text that a source
# holds and the file does not would stand there unfinished.
# Usage: complete_translations.sh LUPDATE SOURCE_LIST TS_FILE...
set -euo pipefail
lupdate=$1
sources=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  "$lupdate" -silent -locations none -no-obsolete "@$sources" -ts "$work/$name" > /dev/null
  unfinished=$(grep -c 'type="unfinished"' "$work/$name" || true)
  empty=$(grep -c '<translation></translation>' "$work/$name" || true)
  if [ "$unfinished" != 0 ] || [ "$empty" != 0 ]; then
    echo "$name: $unfinished unfinished, $empty empty:"
    grep -B2 'type="unfinished"\|<translation></translation>' "$work/$name" | grep '<source>' | head -20
    status=1
  else
    echo "$name: $(grep -c '<message>' "$work/$name") texts, all translated"
  fi
done
exit $status
