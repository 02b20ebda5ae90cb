# Test results counted into the run's totals PASSED, FAILED and SKIPPED, which its caller sets.
# shellcheck shell=bash
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# count_xml DIR: adds the cases of the GoogleTest reports in DIR to the totals.
count_xml() {
    local f tests failures errors disabled skipped p=0 q=0 k=0
    for f in "$1"/*.xml; do
        [ -f "$f" ] || continue
        local root
        root=$(grep -m1 '<testsuites' "$f")
        tests=$(sed -n 's/.* tests="\([0-9]*\)".*/\1/p' <<<"$root")
        failures=$(sed -n 's/.* failures="\([0-9]*\)".*/\1/p' <<<"$root")
        errors=$(sed -n 's/.* errors="\([0-9]*\)".*/\1/p' <<<"$root")
        disabled=$(sed -n 's/.* disabled="\([0-9]*\)".*/\1/p' <<<"$root")
        skipped=$(grep -c '<skipped' "$f")
        p=$((p + ${tests:-0} - ${failures:-0} - ${errors:-0} - ${disabled:-0} - skipped))
        q=$((q + ${failures:-0} + ${errors:-0}))
        k=$((k + skipped))
    done
    XML_PASSED=$p
    XML_FAILED=$q
    XML_SKIPPED=$k
}

# run_ctest NAME BUILDDIR MODE [ctest args]: runs ctest and adds its tier to the totals.
# MODE cases: every ctest test is one test case. MODE programs: every ctest test is a test
# program whose GoogleTest report counts its cases; one that dies without a report still
# counts as failed.
run_ctest() {
    local name="$1" dir="$2" mode="$3"
    shift 3
    rm -rf "$dir/results"
    mkdir -p "$dir/results"
    local out="$dir/ctest.log"
    ctest --test-dir "$dir" --output-on-failure --no-tests=error "$@" >"$out" 2>&1
    local rc=$?
    grep -E 'tests passed|FAILED|Failed|\*\*\*' "$out" | tail -15
    local ctest_failed
    ctest_failed=$(grep -cE '^\s+[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess|Exception|Not Run)' "$out")
    if [ "$mode" = cases ]; then
        local total
        total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$out" | tail -1)
        XML_FAILED=$ctest_failed
        XML_PASSED=$((${total:-0} - ctest_failed))
        XML_SKIPPED=0
    else
        count_xml "$dir/results"
    fi
    local f=$XML_FAILED
    [ "$ctest_failed" -gt "$f" ] && f=$ctest_failed
    [ $rc -ne 0 ] && [ "$f" -eq 0 ] && f=1
    log "$name: $XML_PASSED passed, $f failed, $XML_SKIPPED skipped"
    PASSED=$((PASSED + XML_PASSED))
    FAILED=$((FAILED + f))
    SKIPPED=$((SKIPPED + XML_SKIPPED))
}
