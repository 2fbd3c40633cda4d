#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/ and
# runs every test there. Any sanitizer report fails the run, also one from a program a test starts
# (the reports are written to build-sanitize/rapoarte/ and printed at the end).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

rapoarte="$PWD/build-sanitize/rapoarte"
rm -rf "$rapoarte"
mkdir -p "$rapoarte"
# intercept_tls_get_addr=0: this compiler's leak checker misreads the thread-local blocks of a
# library that was loaded and unloaded (the Firebird engine) and crashes at exit; the blocks are
# still scanned as the ordinary memory they are.
export ASAN_OPTIONS="detect_leaks=1:intercept_tls_get_addr=0:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:log_path=$rapoarte/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$rapoarte/ubsan"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitize/lsan.supp:print_suppressions=0"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCERTALIV_SANITIZE=ON
cmake --build build-sanitize -j"$(nproc)"

status=0
QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" ||
    status=1
if compgen -G "$rapoarte/*" >/dev/null; then
    for raport in "$rapoarte"/*; do
        echo "==== $raport"
        cat "$raport"
    done
    echo "The sanitizers reported the faults above." >&2
    status=1
fi
exit $status
