#!/bin/bash
# Builds the Debian packages into a folder of its own, has lintian check them, unpacks them into
# an empty folder and runs the programs found there: orbisca-chart must find the atlas the data
# package holds, from its own location.
# Usage: unpacked_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d "$build/package-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/orbisca_"$version"_*.deb)
data=$work/out/orbisca-data_"$version"_all.deb
echo "packages: $(basename "$deb") $(basename "$data")"

# Errors and warnings fail the test; the informational tags are shown.
status=0
lintian --fail-on error,warning "$deb" "$data" > "$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" = 0 ] || { echo "lintian finds errors or warnings"; exit 1; }

# The atlas stands in a package of its own for every architecture, which the programs need at
# their own version; the programs' package stays small.
[ "$(dpkg-deb -f "$data" Architecture)" = all ]
dpkg-deb -f "$deb" Depends | grep -q "orbisca-data (= $version)" ||
  { echo "orbisca does not depend on orbisca-data $version"; exit 1; }
size=$(dpkg-deb -f "$deb" Installed-Size)
[ "$size" -lt 10000 ] || { echo "orbisca installs $size kB"; exit 1; }
if dpkg-deb -c "$deb" | grep -q 'orbisca-atlas.sqlite'; then echo "the atlas is in orbisca"; exit 1; fi

mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -x "$data" "$work/root"
bin="$work/root/usr/bin"
test -f "$work/root/usr/share/orbisca/orbisca-atlas.sqlite"
for doc in orbisca orbisca-data; do
  test -f "$work/root/usr/share/doc/$doc/changelog.gz"
  copyright="$work/root/usr/share/doc/$doc/copyright"
  # Every licence that is not among Debian's common licences stands there in full.
  for licence in CC-BY-4.0 AGPL-3 OFL-1.1; do
    grep -q "^License: $licence\$" "$copyright" || { echo "$doc: no $licence text"; exit 1; }
  done
  grep -q "^ Creative Commons Attribution 4.0 International Public License\$" "$copyright"
  grep -q "^ Creative Commons may be contacted at creativecommons.org.\$" "$copyright"
done
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.orbisca.orbisca.metainfo.xml"
desktop-file-validate "$work/root/usr/share/applications/org.orbisca.orbisca.desktop"

[ "$("$bin/orbisca" --version)" = "orbisca $version" ]
[ "$("$bin/orbisca-chart" --version)" = "orbisca-chart $version" ]
out=$("$bin/orbisca-chart" --place "Bucharest, Romania" --date 1979-05-23 --time 22:00)
echo "$out" | head -3
grep -q "Bucharest" <<< "$out"
grep -q "Europe/Bucharest" <<< "$out" || grep -q "Romania" <<< "$out"
echo "the unpacked package runs on its own atlas"
