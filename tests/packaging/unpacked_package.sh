#!/bin/bash
# Builds the Debian package into a folder of its own, has lintian check it, unpacks it into an
# empty folder and runs the programs found there: orbisca-chart must find the atlas the package
# holds, from its own location.
# Usage: unpacked_package.sh BUILD_DIR VERSION SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd -P)
version=$2
source=$(cd "$3" && pwd -P)
work=$(mktemp -d "$build/package-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/orbisca_"$version"_*.deb)
echo "package: $(basename "$deb")"

# Errors fail the test; warnings are shown.
status=0
lintian --fail-on error "$deb" > "$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" = 0 ] || { echo "lintian finds errors"; exit 1; }

mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
bin="$work/root/usr/bin"
test -f "$work/root/usr/share/orbisca/orbisca-atlas.sqlite"
test -f "$work/root/usr/share/doc/orbisca/copyright"
test -f "$work/root/usr/share/doc/orbisca/changelog.gz"

[ "$("$bin/orbisca" --version)" = "orbisca $version" ]
[ "$("$bin/orbisca-chart" --version)" = "orbisca-chart $version" ]
out=$("$bin/orbisca-chart" --place "Bucharest, Romania" --date 1979-05-23 --time 22:00)
echo "$out" | head -3
grep -q "Bucharest" <<< "$out"
grep -q "Europe/Bucharest" <<< "$out" || grep -q "Romania" <<< "$out"
echo "the unpacked package runs on its own atlas"

# Debian's hardening, as hardening-check reads it. The control-flow marks (CET) need the C
# runtime's own start files to carry them as well, which Debian 12's do not: there no program can
# carry them, and the check is left out; where the start files carry them it is required.
cet=(--nocfprotection)
start_files=("$(g++ -print-file-name=Scrt1.o)" "$(g++ -print-file-name=crti.o)")
marked=$(readelf -n "${start_files[@]}" 2>/dev/null | grep -c "IBT, SHSTK" || true)
[ "$marked" != "${#start_files[@]}" ] || cet=()
hardening-check "${cet[@]}" "$bin/orbisca" "$bin/orbisca-chart" ||
  { echo "the programs lack some of Debian's hardening"; exit 1; }

# No path of the machine it was built on: with its atlas gone, the tool finds none (not the
# build's), and only the setting the README names points it elsewhere.
for program in "$bin/orbisca" "$bin/orbisca-chart"; do
  for path in "$build" "$source"; do
    if strings "$program" | grep -qF "$path"; then
      echo "$(basename "$program") holds the build machine's path $path:"
      strings "$program" | grep -F "$path" | head -5
      exit 1
    fi
  done
done
atlas="$work/root/usr/share/orbisca/orbisca-atlas.sqlite"
mv "$atlas" "$work/moved-atlas.sqlite"
status=0
"$bin/orbisca-chart" --place "Bucharest, Romania" --date 1979-05-23 --time 22:00 \
  > "$work/none.out" 2> "$work/none.err" || status=$?
[ "$status" = 1 ] || { echo "without its atlas: exit $status, not 1"; cat "$work/none.err"; exit 1; }
grep -q "there is none" "$work/none.err"
ORBISCA_ATLAS="$work/moved-atlas.sqlite" "$bin/orbisca-chart" --place "Bucharest, Romania" \
  --date 1979-05-23 --time 22:00 | grep -q "Bucharest"
echo "no build path in the programs; the atlas only where installed or named"
