#!/usr/bin/env bash
# Plays one scenario and compares what the driver prints with the transcript beside the script.
# usage: run_scenario.sh DRIVE GENCAT DEMO_APP_DIR SCRIPT [--update]
# Header lines of the script choose the catalog:
#   # fixture: NAME     tests/fixtures/NAME.catalog (default: small); "demo" copies the built demo catalog
#   # overlay: DIR      tests/fixtures/DIR laid over the catalog (files ending .utf8 become Windows-1251)
#   # remove: PATH      a catalog file removed (relative to 0_TELVA)
#   # exit: N           the driver's expected exit status (default 0)
#   # no-catalog        the app folder has no 0_TELVA at all
#   # projects: DIR     tests/fixtures/DIR copied into the app folder's Projects (files ending .utf8 become
#                       Windows-1251 and lose the suffix), for saved projects and name lists on disk
#   # linked-catalog    the catalog folder 0_TELVA is a symbolic link to where the catalog really lies
#   # link: PATH TARGET the catalog file PATH replaced by a symbolic link to TARGET; <outside> in TARGET stands
#                       for a folder outside the app folder that holds secret.rtf
#   # driver-option: OPT  an option for brenvoll-drive (--no-spreadsheet)
#   # transcript: start-up  the transcript keeps start-up's progress lines; without it they are dropped
# Start-up's progress lines (`status: …`, `progress: N/8`) open every run; only the scenarios about start-up
# keep them, so a changed start-up text rewrites those transcripts and no others.
set -euo pipefail
drive=$(realpath "$1") gencat=$(realpath "$2") demo=$(realpath "$3") script=$(realpath "$4") update=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
expected="${script%.script}.out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fixture=small overlays=() removes=() want_exit=0 no_catalog=0 projects= driver_options=()
linked_catalog=0 links=() keep_start_up=0
while IFS= read -r line; do
  case "$line" in
    "# fixture: "*) fixture=${line#"# fixture: "} ;;
    "# overlay: "*) overlays+=(--overlay "$here/fixtures/${line#"# overlay: "}") ;;
    "# remove: "*) removes+=(--remove "${line#"# remove: "}") ;;
    "# exit: "*) want_exit=${line#"# exit: "} ;;
    "# no-catalog") no_catalog=1 ;;
    "# linked-catalog") linked_catalog=1 ;;
    "# link: "*) links+=("${line#"# link: "}") ;;
    "# projects: "*) projects=${line#"# projects: "} ;;
    "# driver-option: "*) driver_options+=("${line#"# driver-option: "}") ;;
    "# transcript: start-up") keep_start_up=1 ;;
    "# transcript: "*) echo "unknown transcript directive: $line" >&2; exit 2 ;;
  esac
done < "$script"

app="$work/app"
mkdir -p "$app"
if [ "$no_catalog" = 1 ]; then
  mkdir -p "$app/Projects" && : > "$app/Projects/ListNmPr"
elif [ "$fixture" = demo ]; then
  cp -r "$demo/0_TELVA" "$demo/Projects" "$app/"
  [ ${#overlays[@]} -gt 0 ] || [ ${#removes[@]} -gt 0 ] && { echo "overlay/remove need a fixture source" >&2; exit 2; }
else
  QT_QPA_PLATFORM=offscreen "$gencat" "$here/fixtures/$fixture.catalog" "$app" "${overlays[@]}" "${removes[@]}" \
    > "$work/gencat.log" 2>&1 || { cat "$work/gencat.log" >&2; exit 2; }
fi

outside="$work/outside"
mkdir -p "$outside" && printf '{\\rtf1\\ansi secret\\par}' > "$outside/secret.rtf"
if [ "$linked_catalog" = 1 ]; then
  mv "$app/0_TELVA" "$work/catalog" && ln -s "$work/catalog" "$app/0_TELVA" || exit 2
fi
for link in ${links[@]+"${links[@]}"}; do
  path=${link%% *} target=${link#* }
  rm -rf "$app/0_TELVA/$path" && ln -s "${target//<outside>/$outside}" "$app/0_TELVA/$path" || exit 2
done

if [ -n "$projects" ]; then
  source_dir="$here/fixtures/$projects"
  [ -d "$source_dir" ] || { echo "no projects fixture $source_dir" >&2; exit 2; }
  while IFS= read -r -d '' file; do
    relative=${file#"$source_dir/"}
    mkdir -p "$app/Projects/$(dirname "$relative")"
    case "$relative" in
      *.utf8) iconv -f UTF-8 -t CP1251 "$file" > "$app/Projects/${relative%.utf8}" || exit 2 ;;
      *) cp "$file" "$app/Projects/$relative" ;;
    esac
  done < <(find "$source_dir" -type f -print0)
fi

export XDG_RUNTIME_DIR="$work/xdg" && mkdir -m 700 -p "$XDG_RUNTIME_DIR"
# Messages that name files show the temporary app folder as <app>.
status=0
(cd "$app" && QT_QPA_PLATFORM=offscreen "$drive" --app-dir "$app" "${driver_options[@]}" "$script") \
  > "$work/raw" 2> "$work/stderr" || status=$?
sed "s|$app|<app>|g" "$work/raw" > "$work/named"
if [ "$keep_start_up" = 1 ]; then
  cp "$work/named" "$work/actual"
else
  # Only start-up reports progress, all of it before the first command; a box it shows stays, as does all after.
  awk 'after || !/^(status|progress): / { after = 1; print }' "$work/named" > "$work/actual"
fi
# What the driver wrote to standard error goes with the test's output; a sanitizer report there fails the test.
cat "$work/stderr" >&2
if grep -qE "(Address|Leak|UndefinedBehavior|Thread|Memory)Sanitizer|runtime error:" "$work/stderr"; then
  echo "sanitizer report in the driver's standard error (above)"; exit 1
fi

if [ "$update" = --update ]; then
  cp "$work/actual" "$expected"
  echo "updated $expected (exit $status)"
  exit 0
fi
if [ "$status" != "$want_exit" ]; then
  echo "driver exited with $status, expected $want_exit"; exit 1
fi
if ! diff -u "$expected" "$work/actual"; then
  echo "transcript differs from $expected"; exit 1
fi
