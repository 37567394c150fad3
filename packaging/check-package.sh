#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it as CI does: lintian (no errors), the desktop
# entry and the AppStream metadata validators, then the unpacked program's first start in a temporary root
# against a temporary XDG_DATA_HOME, and a second start that must leave the user's files alone.
#   packaging/check-package.sh BUILD_DIR
set -euo pipefail
build=$(realpath "${1:?usage: $0 BUILD_DIR}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB > "$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls -t "$build"/brenvoll_*.deb | head -n 1)
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Depends Recommends

echo "--- lintian"
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"

root="$work/root"
dpkg-deb -x "$deb" "$root"
app_id=org.brenvoll.Brenvoll
echo "--- desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "desktop entry is invalid"
echo "--- appstreamcli validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail "metainfo is invalid"
for size in 16x16 32x32 48x48 256x256 scalable; do
  ls "$root/usr/share/icons/hicolor/$size/apps/$app_id".* > /dev/null || fail "no $size icon"
done

echo "--- first start of the unpacked program"
# No screen is needed to set up the app folder; started from a folder without a catalog.
data="$work/data" home="$work/home"
mkdir -p "$home"
start() {
  (cd "$home" && env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$data" HOME="$home" \
    "$root/usr/bin/brenvoll" --setup-only)
}
"$root/usr/bin/brenvoll" --version
printed=$(start)
app="$data/brenvoll"
[ "$printed" = "$app" ] || fail "app folder printed as '$printed', expected $app"
[ -f "$app/Projects/ListNmPr" ] && [ ! -s "$app/Projects/ListNmPr" ] || fail "no empty Projects/ListNmPr"
[ -L "$app/0_TELVA" ] || fail "0_TELVA is no link"
[ "$(readlink "$app/0_TELVA")" = "$(realpath "$root/usr/share/brenvoll/0_TELVA")" ] ||
  fail "0_TELVA links to $(readlink "$app/0_TELVA")"
"$root/usr/bin/brenvoll-check" "$app" || fail "the linked demo catalog does not pass the catalog check"
for workbook in BLANK/Spec.xlt Sovmest.xls Connect.xls Podves.xls Nagruzki.xls; do
  [ -s "$app/0_TELVA/$workbook" ] || fail "the packaged catalog lacks $workbook"
done

echo "--- second start keeps the user's files"
printf 'Офис\r\n' | iconv -f UTF-8 -t CP1251 > "$app/Projects/ListNmPr"
mkdir -p "$app/Projects/Офис" && printf 'PLN-100.50\r\n' > "$app/Projects/Офис/TV_Cod"
before=$(cd "$app" && find . -printf '%p %y %l\n' | sort && find . -type f -exec md5sum {} + | sort)
start > /dev/null
after=$(cd "$app" && find . -printf '%p %y %l\n' | sort && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || { diff <(echo "$before") <(echo "$after"); fail "a second start changed the app folder"; }
# A catalog of the user's own in place of the link stays too.
rm "$app/0_TELVA" && mkdir -p "$app/0_TELVA/Structure" && echo own > "$app/0_TELVA/Structure/FileKod"
start > /dev/null
[ ! -L "$app/0_TELVA" ] && [ "$(cat "$app/0_TELVA/Structure/FileKod")" = own ] || fail "the user's catalog was replaced"
echo "package checks passed"
