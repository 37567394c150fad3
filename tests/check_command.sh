#!/usr/bin/env bash
# brenvoll-check run as a user would: its options, a wrong argument, the demo catalog (by its app folder and
# by the catalog folder itself) and a copy with a problem. Each case checks the exit status, standard output
# and standard error.
# usage: check_command.sh CHECK VERSION DEMO_APP_DIR
set -u
check=$(realpath "$1") version=$2 demo=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0

# run NAME STATUS OUT ERR ARG...: OUT and ERR are extended regular expressions the whole output must match
# (newlines read as spaces); an empty one asks for no output at all.
run() {
  local name=$1 want_status=$2 want_out=$3 want_err=$4
  shift 4
  (cd "$work" && "$check" "$@") > "$work/out" 2> "$work/err"
  local status=$? out err
  out=$(tr '\n' ' ' < "$work/out") err=$(tr '\n' ' ' < "$work/err")
  local ok=1
  [ "$status" = "$want_status" ] || ok=0
  if [ -z "$want_out" ]; then [ -z "$out" ] || ok=0; else [[ "$out" =~ ^$want_out$ ]] || ok=0; fi
  if [ -z "$want_err" ]; then [ -z "$err" ] || ok=0; else [[ "$err" =~ ^$want_err$ ]] || ok=0; fi
  if [ "$ok" = 1 ]; then
    passed=$((passed + 1))
    echo "ok: $name"
  else
    failed=$((failed + 1))
    echo "FAILED: $name (brenvoll-check $*): exit $status, expected $want_status"
    echo "--- standard output"; cat "$work/out"
    echo "--- standard error"; cat "$work/err"
  fi
}

usage='usage: brenvoll-check \[--\] FOLDER .*Exit status: 0 .* '
fine='catalog is fine: [1-9][0-9]* nodes, [1-9][0-9]* products '
run "--help" 0 "$usage" "" --help
run "-h" 0 "$usage" "" -h
run "--help after a folder" 0 "$usage" "" "$demo" --help
run "--version" 0 "brenvoll-check ${version//./\\.} " "" --version
run "-v" 0 "brenvoll-check ${version//./\\.} " "" -v
run "an unknown option" 2 "" "brenvoll-check: unknown option --frobnicate $usage" --frobnicate
run "an unknown option before --help" 2 "" "brenvoll-check: unknown option -x $usage" -x --help
run "no folder" 2 "" "brenvoll-check: no FOLDER given $usage"
run "two folders" 2 "" "brenvoll-check: unexpected argument b $usage" a b
run "a folder named --help after --" 2 "" "brenvoll-check: no catalog folder 0_TELVA in --help " -- --help
run "a folder without a catalog" 2 "" "brenvoll-check: no catalog folder 0_TELVA in \. " .
run "the demo catalog's app folder" 0 "$fine" "" "$demo"
run "the demo catalog folder itself" 0 "$fine" "" "$demo/0_TELVA/"

# The same number of nodes and products whichever way the catalog is named.
"$check" "$demo" > "$work/by-app"
"$check" "$demo/0_TELVA" > "$work/by-catalog"
if cmp -s "$work/by-app" "$work/by-catalog"; then
  passed=$((passed + 1))
  echo "ok: the same counts both ways"
else
  failed=$((failed + 1))
  echo "FAILED: the counts differ: $(cat "$work/by-app") / $(cat "$work/by-catalog")"
fi

# A catalog whose unit list lost its last line: one problem line on standard output, the count on error.
mkdir -p "$work/broken"
cp -r "$demo/0_TELVA" "$work/broken/"
sed -i '$ d' "$work/broken/0_TELVA/Structure/FileTVIzm"
run "a catalog with a problem" 1 "Structure/FileTVIzm:0: has [0-9]+ entries, the contents tree [0-9]+ " \
  "1 problem\(s\) " "$work/broken"

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
