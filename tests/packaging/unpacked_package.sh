#!/bin/bash
# Builds the Debian package into a folder of its own, has lintian check it, unpacks it into an
# empty folder and runs the programs found there: orbisca-chart must find the atlas the package
# holds, from its own location.
# Usage: unpacked_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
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
