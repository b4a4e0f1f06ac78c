#!/usr/bin/env bash
# Builds the libFuzzer targets (clang-14, AddressSanitizer and UBSan, warnings as errors) in
# build-fuzz and runs each for the given seconds (60 by default) over a working copy of its corpus,
# then over the seeds in fuzz/corpus, which stay untouched. A finding's input is written
# to build-fuzz/findings/ and the script exits non-zero after naming it.
# FUZZ_JOBS targets run at once (2 by default); they run under nice.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-60}
jobs=${FUZZ_JOBS:-2}
dir=build-fuzz
targets=(fuzz_text_helpers fuzz_page_decoder fuzz_harvesters fuzz_project_file fuzz_export_html fuzz_preview_page
    fuzz_picture_decoder fuzz_json_text)

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

mkdir -p "$dir"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 \
    -DCMAKE_CXX_COMPILER=clang++-14 -DVANTOREL_FUZZ=ON -DVANTOREL_WERROR=ON >"$dir/configure.log" 2>&1 ||
    { cat "$dir/configure.log"; exit 1; }
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]}" -- --quiet

mkdir -p "$dir/findings" "$dir/logs"
# Runs one target; its log keeps libFuzzer's output.
run_target() {
    local target=$1
    local dict=()
    [[ -f fuzz/$target.dict ]] && dict=(-dict="fuzz/$target.dict")
    mkdir -p "$dir/corpus/$target"
    nice -n 10 "$dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 "${dict[@]}" \
        -artifact_prefix="$dir/findings/$target-" "$dir/corpus/$target" "fuzz/corpus/$target" \
        >"$dir/logs/$target.log" 2>&1
}

declare -A pids
failed=()
report() { # target
    local target=$1
    if wait "${pids[$target]}"; then
        printf '%-18s %s\n' "$target" "$(grep -E '^#[0-9]+[[:space:]]+DONE' "$dir/logs/$target.log" | tail -n 1)"
    else
        failed+=("$target")
        printf '%-18s FINDING\n' "$target"
        grep -E 'check failed|ERROR: |SUMMARY: |runtime error' "$dir/logs/$target.log" | head -n 5 | sed 's/^/    /'
        grep -E 'Test unit written to' "$dir/logs/$target.log" | sed 's/^/    /'
        echo "    log: $dir/logs/$target.log"
    fi
}

running=()
for target in "${targets[@]}"; do
    run_target "$target" &
    pids[$target]=$!
    running+=("$target")
    if ((${#running[@]} >= jobs)); then
        report "${running[0]}"
        running=("${running[@]:1}")
    fi
done
for target in "${running[@]}"; do
    report "$target"
done

if ((${#failed[@]} > 0)); then
    echo "Fuzzing found faults in: ${failed[*]} (inputs in $dir/findings/)"
    exit 1
fi
