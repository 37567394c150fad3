#!/usr/bin/env bash
# Pictures of the main window for docs/screenshots, made by the scenario driver on the demo catalog without a
# screen: maximised on a 1920 x 1080 screen, and at a scale of 150 % on a 1366 x 768 screen (where the window
# keeps the screen's size and its content scrolls).
#   tools/screenshots.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
out=$(realpath docs/screenshots)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp -r "$build/0_TELVA" "$work/0_TELVA"
mkdir "$work/Projects" && touch "$work/Projects/ListNmPr"

screen() {  # WIDTH HEIGHT: an offscreen screen of that size
    printf '{ "screens": [ { "name": "s", "x": 0, "y": 0, "width": %d, "height": %d, "dpi": 96, "dpr": 1 } ] }' \
        "$1" "$2" > "$work/screen.json"
}
drive() {  # SCRIPT on the current screen, with any further environment given before the call
    QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json" "$build/brenvoll-drive" --app-dir "$work" - \
        > /dev/null 2>&1 <<< "$1"
}

screen 1920 1080
drive "resize 1920 1050
tab Catalog
pick TreeView1 5
type Ed_Input_Db 12
click But_ToPrj
pick TreeView1 9
type Ed_Input_Db 7,5
click But_ToPrj
shot $out/catalog-1920x1080.png
tab Project
shot $out/project-1920x1080.png
tab Helper
select ComBox_11 Прокатный
pick TV_Pict11 0
shot $out/wizard-1920x1080.png
tab Project
menu MainMenu Файл
shot $out/menu-1920x1080.png"

screen 1366 768
QT_SCALE_FACTOR=1.5 drive "tab Catalog
pick TreeView1 5
shot $out/catalog-150pc-1366x768.png"
echo "pictures in $out"
