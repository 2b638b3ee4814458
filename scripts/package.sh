#!/usr/bin/env bash
# Builds the Debian package from a fresh copy of the tree (dpkg-buildpackage -b -us -uc) and
# checks it: lintian reports no error, apt-get installs it with what it needs at run time, and
# the installed game, started from a folder of its own, finds its data and plays its Start
# sound. The package, its lintian report and the build log are left in build/package/; the
# package is removed again after the check (KEEP_INSTALLED=1 keeps it).
# Usage: package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
apt_install() {
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq -o DPkg::Lock::Timeout=300 --no-install-recommends "$@"
}

# The packaging tools, then whatever debian/control asks to build with.
tools=()
for pkg in dpkg-dev debhelper lintian desktop-file-utils appstream; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || tools+=("$pkg")
done
if [ ${#tools[@]} -gt 0 ]; then
  $sudo apt-get update -qq
  apt_install "${tools[@]}"
fi
dpkg-checkbuilddeps >/dev/null 2>&1 || DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -qq -o DPkg::Lock::Timeout=300 ./

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$source_dir/build/package
rm -rf "$out"
mkdir -p "$out"
bash scripts/copy_tree.sh "$work/kotari32"

echo "-- dpkg-buildpackage -b -us -uc"
(cd "$work/kotari32" &&
  DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}" dpkg-buildpackage -b -us -uc) \
  >"$out/build.log" 2>&1 || { tail -n 15 "$out/build.log"; echo "FAIL: the package did not build"; exit 1; }
debs=("$work"/kotari32_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no kotari32 package was made"; exit 1; }
deb=$out/$(basename "${debs[0]}")
cp "$work"/*.deb "$work"/kotari32_*.changes "$work"/kotari32_*.buildinfo "$out"/
echo "built $(basename "$deb")"

# What the package holds: the programs, the data folder and what a desktop lists it by.
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/games/kotari32 ./usr/games/kotari32-cli ./usr/share/kotari32/help/index.html \
  ./usr/share/kotari32/media/tada.wav ./usr/share/applications/org.kotari32.kotari32.desktop \
  ./usr/share/metainfo/org.kotari32.kotari32.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/org.kotari32.kotari32.svg; do
  grep -qx "$path" <<<"$contents" || { echo "FAIL: the package lacks $path"; exit 1; }
done

echo "-- lintian"
lintian --fail-on error --display-info "$out"/kotari32_*.changes | tee "$out/lintian.txt" ||
  { echo "FAIL: lintian reports errors"; exit 1; }

echo "-- apt-get install ./$(basename "$deb")"
# One package check at a time on a machine (other checkouts may run theirs): the installed
# package is the machine's, from its install to its removal.
exec 9>"/tmp/kotari32-package-$(id -u).lock"
flock 9
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq -o DPkg::Lock::Timeout=300 --reinstall "$deb" >"$out/install.log" 2>&1 ||
  { cat "$out/install.log"; echo "FAIL: the package did not install"; exit 1; }
[ -n "${KEEP_INSTALLED:-}" ] || trap 'DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq -o DPkg::Lock::Timeout=300 kotari32 >/dev/null; rm -rf "$work"' EXIT
# Every library the installed programs load comes from a package the game's Depends name.
needed=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances kotari32 | grep -v '^ ' | sort -u)
for lib in $(ldd /usr/games/kotari32 /usr/games/kotari32-cli | awk '/=>/ {print $3}' | sort -u) \
  /usr/lib/x86_64-linux-gnu/libSDL2-2.0.so.0 /usr/lib/x86_64-linux-gnu/libSDL2_mixer-2.0.so.0; do
  owner=$(dpkg -S "$(realpath "$lib")" 2>/dev/null | head -n 1 | cut -d: -f1) || owner=
  [ -n "$owner" ] || owner=$(dpkg -S "$lib" 2>/dev/null | head -n 1 | cut -d: -f1) || owner=
  grep -qx "$owner" <<<"$needed" || { echo "FAIL: $lib ($owner) is not among what the package depends on"; exit 1; }
done
bash tests/tools/installed_game_check.sh /usr "$source_dir" games
echo "package checked: $deb"
