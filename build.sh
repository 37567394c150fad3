#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Brenvoll, and either starts it on the demo catalog or runs every test.
#   ./build.sh run     install, build, start the program on the demo catalog
#   ./build.sh test    install, build, run every test
#   ./build.sh check   the quick loop on a machine already set up: build, run every test; no package installed
#                      or built
#   ./build.sh ci      what CI runs: the layout check, the tests in a build that takes no warning, then the
#                      tests again under the address and undefined-behaviour sanitizers with a short fuzz run,
#                      then the logic's tests on Windows (under Wine)
#   ./build.sh windows the logic and its unit tests built for Windows with MinGW-w64 and run under Wine (CI runs
#                      it too)
#   ./build.sh fuzz [RUNS]  long runs of the fuzz targets, one after another (default 10 000 000 runs each)
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake ninja-build qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core fonts-liberation2 libreoffice-calc libreoffice-dev libreoffice-dev-common
          file lintian desktop-file-utils appstream librsvg2-bin libxlsxwriter-dev poppler-utils unzip
          clang-14 libclang-rt-14-dev clang-format-14 libzip-dev qt6-translations-l10n)
# The Windows build of the logic: the cross compiler, GoogleTest's sources, and Wine to run the tests.
windows_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64 libxlsxwriter-dev libzip-dev)

install_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The logic and its unit tests cross-built for 64-bit Windows (cmake/mingw-w64.cmake), linked statically and
# run under Wine in a Wine folder of their own; the windows, tools and the tests of the .xlsx writer and of
# project files (libraries not built for MinGW here) are left out, as tests/CMakeLists.txt names them.
windows_tests() {
    cmake -S . -B build-mingw -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
    cmake --build build-mingw -j2 --target brenvoll_tests
    export WINEDEBUG=-all WINEPREFIX="${WINEPREFIX:-$PWD/build-mingw/wine}"
    # Wine prepares its folder at the first start; doing it apart keeps its messages out of the tests' report.
    [ -d "$WINEPREFIX" ] || wineboot --init > /dev/null 2>&1 || true
    wine build-mingw/tests/brenvoll_tests.exe --gtest_brief=1
    # The two sources left out for want of their libraries still compile for Windows, against the libraries'
    # headers (plain C, alike on every system).
    local headers=build-mingw/library-headers
    mkdir -p "$headers"
    ln -sfn /usr/include/xlsxwriter.h /usr/include/xlsxwriter /usr/include/zip.h /usr/include/zipconf.h "$headers/"
    for source in src/core/excel/XlsxFile.cpp src/core/project/ProjectArchive.cpp; do
        x86_64-w64-mingw32-g++-posix -std=c++20 -Wall -Wextra -Werror -fsyntax-only -Isrc -isystem "$headers" "$source"
    done
    echo "XlsxFile.cpp and ProjectArchive.cpp compile for Windows"
}

# Warnings fail the build here as they do in CI (WERROR=OFF to build anyway).
build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR="${WERROR:-ON}"
    cmake --build build -j2
}

# Every C++ file of src/, tests/, tools/ and bench/ laid out as .clang-format says (clang-format 14).
check_layout() {
    local files report
    files=$(find src tests tools bench -name '*.cpp' -o -name '*.h' | sort)
    report=$(mktemp)
    # shellcheck disable=SC2086
    if ! clang-format-14 --dry-run --Werror $files 2> "$report"; then
        grep -o '^[^:]*\.\(cpp\|h\):' "$report" | sort -u | sed 's/:$/: not laid out as .clang-format says/' >&2
        echo "lay them out with: clang-format-14 -i FILE" >&2
        rm -f "$report"
        return 1
    fi
    rm -f "$report"
}

# The second build: clang with the address and undefined-behaviour sanitizers, and the fuzz targets. Without
# the spreadsheet application's backend, whose tests drive the real office, and without the benchmarks.
sanitized_build() {
    local flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    CC=clang-14 CXX=clang++-14 cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBRENVOLL_FUZZ=ON -DLO_SDK_DIR=/nonexistent \
        -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON "-DCMAKE_CXX_FLAGS=$flags" \
        "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
    cmake --build build-sanitize -j2
}

# Each fuzz target for RUNS executions on one core at the lowest priority, one after another; new inputs go
# to build-sanitize/tests/fuzz/corpus, findings to build-sanitize/tests/fuzz/NAME-crash-…, figures to
# build-sanitize/fuzz-NAME.log.
fuzz_long() {
    local runs=$1 target name
    for target in build-sanitize/tests/fuzz/*_fuzz; do
        name=$(basename "$target")
        echo "$name: $runs runs"
        nice -n 19 "$target" "build-sanitize/tests/fuzz/corpus/$name" "tests/fuzz/corpus/$name" \
            -runs="$runs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix="build-sanitize/tests/fuzz/$name-" > "build-sanitize/fuzz-$name.log" 2>&1 || {
            tail -40 "build-sanitize/fuzz-$name.log"; return 1; }
        grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "build-sanitize/fuzz-$name.log"
    done
}

case "${1:-}" in
    run)
        install_packages "${packages[@]}"
        build
        # The program reads 0_TELVA and Projects beside its executable; the spreadsheet files from the current folder.
        cd build && exec ./brenvoll
        ;;
    test)
        install_packages "${packages[@]}"
        "$0" check
        # The Debian package: built, checked by lintian and the validators, unpacked and started once.
        packaging/check-package.sh build
        ;;
    check)
        build
        export QT_QPA_PLATFORM=offscreen
        export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
        chmod 700 "$XDG_RUNTIME_DIR"
        ctest --test-dir build --output-on-failure -j2
        ;;
    ci)
        install_packages "${packages[@]}" "${windows_packages[@]}"
        check_layout
        "$0" test
        sanitized_build
        export QT_QPA_PLATFORM=offscreen
        export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
        chmod 700 "$XDG_RUNTIME_DIR"
        # A report ends the program with an error, so the test fails; scenarios also look at the driver's output.
        ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
            ctest --test-dir build-sanitize --output-on-failure -j2
        windows_tests
        ;;
    windows)
        install_packages "${windows_packages[@]}"
        windows_tests
        ;;
    fuzz)
        install_packages "${packages[@]}"
        sanitized_build
        fuzz_long "${2:-10000000}"
        ;;
    *)
        echo "usage: $0 run|test|check|ci|windows|fuzz [RUNS]" >&2
        exit 2
        ;;
esac
