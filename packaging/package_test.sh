#!/usr/bin/env bash
# Installs the suite's Debian package into this system, checks that the programs run from
# /usr/bin, start in their data folders and find their files, then removes the package and checks
# that nothing of it is left. Needs root (CI runs it after make test).
#   packaging/package_test.sh FOLDER-WITH-THE-DEB VERSION
set -euo pipefail
folder=$1 version=$2
[ "$(id -u)" = 0 ] || { echo "package-test installs a package: run it as root"; exit 1; }
deb=$(ls "$folder"/mindloom_"$version"_*.deb)
fail() { echo "package-test: $*" >&2; exit 1; }

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "$(realpath "$deb")" >/dev/null
installed=$(dpkg -L mindloom)

for program in pictor quinto zolt zoltc; do
  [ -x /usr/bin/$program ] || fail "/usr/bin/$program is missing"
  answer=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/$program --version)
  [ "$answer" = "$program (Mindloom) $version" ] || fail "$program --version said '$answer'"
  [ -f /usr/share/man/man1/$program.1.gz ] || [ -f /usr/share/man/man1/$program.1 ] || fail "no manual page for $program"
done
# zoltc hands effect and tool over to zoltc-pictures, installed out of the way of the PATH.
[ -x /usr/lib/mindloom/zoltc-pictures ] || fail "/usr/lib/mindloom/zoltc-pictures is missing"
picture=$(mktemp --suffix=.bmp)
/usr/bin/zoltc effect Negative /usr/share/mindloom/samples/picture.png "$picture" || fail "zoltc effect does not run"
rm -f "$picture"
for app in Pictor Quinto Zolt; do
  desktop=/usr/share/applications/org.mindloom.$app.desktop
  [ -f "$desktop" ] || fail "$desktop is missing"
  desktop-file-validate "$desktop"
  appstreamcli validate --no-net /usr/share/metainfo/org.mindloom.$app.metainfo.xml >/dev/null
  for size in 16 22 24 32 48 64 128 256; do
    [ -f /usr/share/icons/hicolor/${size}x$size/apps/org.mindloom.$app.png ] || fail "no $size px icon for $app"
  done
  [ -f /usr/share/icons/hicolor/scalable/apps/org.mindloom.$app.svg ] || fail "no scalable icon for $app"
done
for help in pictor quinto zolt; do
  ls /usr/share/mindloom/help/$help/*.html >/dev/null || fail "no help pages under /usr/share/mindloom/help/$help"
done
[ -f /usr/share/mindloom/samples/program.txt ] || fail "no samples under /usr/share/mindloom/samples"

# Started as the desktop entries start them: each in its own folder under the user's data home.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for program in pictor quinto zolt; do
  status=0
  (cd "$home" && HOME=$home QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/$program --data-folder) >/dev/null 2>&1 || status=$?
  [ "$status" = 124 ] || fail "$program --data-folder ended with status $status instead of running"
  [ -d "$home/.local/share/mindloom/$program" ] || fail "$program did not make its data folder"
done
# Settings and caches go to the dot folders; nothing else may land in the home folder.
[ -z "$(ls "$home")" ] || fail "files written to the home folder: $(ls "$home")"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq mindloom >/dev/null
while IFS= read -r path; do
  [ -f "$path" ] && fail "$path is left after the package was removed"
done <<< "$installed"
dpkg -s mindloom >/dev/null 2>&1 && [ "$(dpkg-query -W -f='${Status}' mindloom)" != "deinstall ok config-files" ] \
  && fail "the package is still installed"
echo "package-test: $(basename "$deb") installs, runs from /usr/bin and is removed cleanly"
