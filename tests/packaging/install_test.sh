#!/usr/bin/env bash
# Installs the build into a staging folder and checks what lands where: the programs, their
# manual pages (the same usage as --help), desktop entries, icons and metainfo that the desktop's
# validators accept, help pages and samples, and nothing outside the prefix.
#   install_test.sh BUILD-DIR VERSION
set -euo pipefail
build=$1 version=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
prefix=/opt/mindloom-test
fail() { echo "install test: $*" >&2; exit 1; }

DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null
outside=$(cd "$stage" && find . -type f ! -path ".$prefix/*")
[ -z "$outside" ] || fail "written outside the prefix: $outside"
root=$stage$prefix

for program in pictor quinto zolt zoltc; do
  [ -x "$root/bin/$program" ] || fail "bin/$program is missing"
  answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/bin/$program" --version)
  [ "$answer" = "$program (Mindloom) $version" ] || fail "$program --version said '$answer'"
  page=$root/share/man/man1/$program.1
  [ -f "$page" ] || fail "no manual page for $program"
  # Every line of the usage is in the manual page (roff writes a minus as \-).
  while IFS= read -r line; do
    line=${line#usage: }
    grep -qF -- "${line//-/\\-}" "$page" || fail "$program.1 lacks the usage line '$line'"
  done < <("$root/bin/$program" --help)
done

# zoltc hands effect and tool over to zoltc-pictures under lib/mindloom.
[ -x "$root/lib/mindloom/zoltc-pictures" ] || fail "lib/mindloom/zoltc-pictures is missing"
"$root/bin/zoltc" effect Negative "$root/share/mindloom/samples/picture.png" "$stage/negative.bmp" \
  || fail "the installed zoltc does not run effects"
file "$stage/negative.bmp" | grep -q "PC bitmap" || fail "the installed zoltc effect wrote no bitmap"

for app in Pictor Quinto Zolt; do
  desktop=$root/share/applications/org.mindloom.$app.desktop
  desktop-file-validate "$desktop" || fail "$desktop is not a valid desktop entry"
  exec_line=$(sed -n 's/^Exec=//p' "$desktop")
  program=${exec_line%% *}
  [ -x "$root/bin/$program" ] || fail "$desktop starts '$program', which is not installed"
  grep -q '^Categories=Education;' "$desktop" || fail "$desktop is not in Education"
  appstreamcli validate --no-net "$root/share/metainfo/org.mindloom.$app.metainfo.xml" >/dev/null \
    || fail "the metainfo of $app is not valid"
  grep -q "release version=\"$version\"" "$root/share/metainfo/org.mindloom.$app.metainfo.xml" \
    || fail "the metainfo of $app does not name version $version"
  [ -f "$root/share/icons/hicolor/scalable/apps/org.mindloom.$app.svg" ] || fail "no scalable icon for $app"
  for size in 16 22 24 32 48 64 128 256; do
    icon=$root/share/icons/hicolor/${size}x$size/apps/org.mindloom.$app.png
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "$icon is not a $size x $size PNG"
  done
done
grep -q '^MimeType=image/bmp;image/png;image/jpeg;$' "$root/share/applications/org.mindloom.Pictor.desktop" \
  || fail "pictor does not offer to open BMP, PNG and JPEG pictures"

for help in pictor quinto zolt; do
  ls "$root/share/mindloom/help/$help/"*.html >/dev/null 2>&1 || fail "no help pages for $help"
done
[ -f "$root/share/mindloom/samples/program.txt" ] || fail "the samples are missing"
echo "install test: the suite installs under $prefix"
