#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang into build-fuzz/ and runs each for SECONDS (default
# 60) over its corpus: the seeds the build writes, the inputs that once found a fault (committed
# in fuzz/<target>/, so every run replays them) and what earlier runs here added
# (build-fuzz/corpus/<target>/). An input that crashes, hangs, runs out of memory or trips a
# sanitizer is kept under fuzz/crashes/<target>/ and the script fails at the end.
# FUZZ_TINTE="xls csv" runs only those targets.
set -euo pipefail
cd "$(dirname "$0")/.."
secunde=${1:-60}
bash scripts/setup.sh

# As for the sanitizer tests (scripts/test-sanitize.sh): the build runs the Firebird engine.
export ASAN_OPTIONS="intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitize/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DCERTALIV_FUZZ=ON
cmake --build build-fuzz -j"$(nproc)" --target fuzz

tinte=${FUZZ_TINTE:-profil setari particularizari fundal resurse xls csv arhiva xlsx ods}
gasite=()
for tinta in $tinte; do
    corpus=build-fuzz/corpus/$tinta
    erori=fuzz/crashes/$tinta
    jurnal=build-fuzz/corpus/$tinta.log
    mkdir -p "$corpus" "$erori"
    corpusuri=("$corpus" "build-fuzz/fuzz/seminte/$tinta")
    if [ -d "fuzz/$tinta" ]; then corpusuri+=("fuzz/$tinta"); fi
    # A hang is a run over 10 s; one allocation over 512 MB is unbounded growth (a part is at
    # most 64 MB); the sanitizer's quarantine and caches make the whole process larger.
    optiuni=(-max_total_time="$secunde" -timeout=10 -rss_limit_mb=4096 -malloc_limit_mb=512
             -artifact_prefix="$erori/" -print_final_stats=1)
    if [ -f "fuzz/$tinta.dict" ]; then optiuni+=(-dict="fuzz/$tinta.dict"); fi
    if ! "build-fuzz/fuzz/fuzz_$tinta" "${optiuni[@]}" "${corpusuri[@]}" >"$jurnal" 2>&1; then
        gasite+=("$tinta")
        tail -n 80 "$jurnal"
    fi
    executii=$(sed -n 's/^stat::number_of_executed_units: *//p' "$jurnal")
    pe_secunda=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$jurnal")
    memorie=$(sed -n 's/^stat::peak_rss_mb: *//p' "$jurnal")
    corp=$(grep -o 'corp: [0-9]*/[0-9]*[a-zA-Z]*' "$jurnal" | tail -n 1)
    echo "fuzz_$tinta: ${executii:-?} runs in $secunde s, ${pe_secunda:-?}/s," \
         "${corp:-corp: ?}, peak ${memorie:-?} MB"
done
if ((${#gasite[@]})); then
    echo "fuzz: findings in ${gasite[*]}; the inputs are under fuzz/crashes/" >&2
    exit 1
fi
