#!/usr/bin/env bash
# Runs every fuzz target built in BUILD/fuzz, one after another, each from its seeds in
# fuzz/corpus/<name>/ plus what earlier runs found (BUILD/corpus/<name>/).
# Usage: run.sh BUILD [libFuzzer option...], e.g. -max_total_time=60 or -runs=20000.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$1"
shift
targets=$(find "$build/fuzz" -maxdepth 1 -type f -executable -name 'fuzz_*' | sort)
if [ -z "$targets" ]; then
  echo "no fuzz targets in $build/fuzz" >&2
  exit 1
fi
for target in $targets; do
  name="$(basename "$target")"
  name="${name#fuzz_}"
  found="$build/corpus/$name"
  mkdir -p "$found" "$build/artifacts"
  seeds=()
  [ -d "$root/fuzz/corpus/$name" ] && seeds=("$root/fuzz/corpus/$name")
  echo "== fuzz $name $*"
  "$target" "$@" -artifact_prefix="$build/artifacts/$name-" "$found" "${seeds[@]}"
done
