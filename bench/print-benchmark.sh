#!/usr/bin/env bash
# Whole-program printing benchmark: not a test; run it by hand.
#
#   bench/print-benchmark.sh [ORVANE] [WORK_DIR]
#
# Prints two sets of returns to PDF:
#   itr1     200 ITR-1 returns, copies of the ITR-1 test fixtures;
#   largest  the largest fixture of each form (forms that cannot be printed
#            yet fail quickly and count as returns all the same).
# Each set is printed one process per return (`orvane form -o`) and, when the
# program has it, in one batch (`orvane form --out-dir`) with --jobs 1 and 2,
# and in two batch processes of one job each.
# For each run: returns a second, milliseconds of CPU (user + system) per
# return and per printed page, and the peak memory of one process. Then, for
# the largest fixture of each form, the wall time of one whole print to PDF
# (best of three) and its milliseconds per page.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
orvane=$(realpath "${1:-$root/build/orvane}")
work=${2:-$(mktemp -d /tmp/orvane-bench.XXXXXX)}
fixtures=$root/tests/fixtures
export QT_QPA_PLATFORM=offscreen

mkdir -p "$work/itr1" "$work/largest"
rm -f "$work"/itr1/*.xml "$work"/largest/*.xml
itr1_fixtures=("$fixtures"/itr1-*.xml)
for i in $(seq 1 200); do
    source=${itr1_fixtures[$(((i - 1) % ${#itr1_fixtures[@]}))]}
    cp "$source" "$work/itr1/$(printf 'return-%03d' "$i")-$(basename "$source")"
done
for form in itr1 itr2 itr3 itr4 itr4s itr5 itr6 itr8; do
    # Of fixtures of one size the later year.
    largest=$(stat -c '%s %n' "$fixtures/$form"-[0-9]*.xml | sort -k1,1nr -k2,2r | head -1 |
        cut -d' ' -f2)
    cp "$largest" "$work/largest/"
done

# Pages of every PDF in a directory.
count_pages() {
    local total=0 pages
    for pdf in "$1"/*.pdf; do
        [ -e "$pdf" ] || continue
        pages=$(pdfinfo "$pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
        total=$((total + ${pages:-0}))
    done
    echo "$total"
}

# report NAME RETURNS OUT_DIR TIME_FILE
report() {
    local name=$1 returns=$2 out=$3 times=$4
    local pages wall user sys peak
    pages=$(count_pages "$out")
    read -r wall user sys peak < <(tail -1 "$times")
    awk -v n="$name" -v r="$returns" -v p="$pages" -v w="$wall" -v u="$user" -v s="$sys" \
        -v m="$peak" 'BEGIN {
            cpu = (u + s) * 1000
            printf "%-22s %4d returns %4d pages  %7.1f returns/s  %6.1f ms CPU/return  %6.1f ms CPU/page  %6.1f MB peak\n",
                n, r, p, (w > 0 ? r / w : 0), cpu / r, (p > 0 ? cpu / p : 0), m / 1024
        }'
}

has_batch=0
if "$orvane" --help | grep -q -- --out-dir; then has_batch=1; fi

for set in itr1 largest; do
    inputs=("$work/$set"/*.xml)
    returns=${#inputs[@]}

    out=$work/out-$set-single
    rm -rf "$out" && mkdir -p "$out"
    /usr/bin/time -f '%e %U %S %M' -o "$work/times" bash -c '
        out=$1; shift; orvane=$1; shift
        for f in "$@"; do
            "$orvane" form -o "$out/$(basename "${f%.xml}").pdf" "$f" >/dev/null 2>&1 || true
        done' _ "$out" "$orvane" "${inputs[@]}"
    report "$set one at a time" "$returns" "$out" "$work/times"

    if [ "$has_batch" = 1 ]; then
        for jobs in 1 2; do
            out=$work/out-$set-jobs$jobs
            rm -rf "$out" && mkdir -p "$out"
            /usr/bin/time -f '%e %U %S %M' -o "$work/times" \
                "$orvane" form --jobs "$jobs" --out-dir "$out" "${inputs[@]}" >/dev/null 2>&1 || true
            report "$set --jobs $jobs" "$returns" "$out" "$work/times"
        done
        # Two processes of one job each, half the returns each: what worker
        # processes would give in place of threads.
        out=$work/out-$set-processes
        rm -rf "$out" && mkdir -p "$out"
        half=$(((returns + 1) / 2))
        /usr/bin/time -f '%e %U %S %M' -o "$work/times" bash -c '
            out=$1; half=$2; orvane=$3; shift 3
            "$orvane" form --jobs 1 --out-dir "$out" "${@:1:half}" >/dev/null 2>&1 &
            "$orvane" form --jobs 1 --out-dir "$out" "${@:half+1}" >/dev/null 2>&1 &
            wait' _ "$out" "$half" "$orvane" "${inputs[@]}"
        report "$set 2 processes" "$returns" "$out" "$work/times"
    fi
done

# The largest return of each form, printed alone: best of three runs.
for input in "$work"/largest/*.xml; do
    pdf=$work/one.pdf
    best=
    for _ in 1 2 3; do
        start=$(date +%s%N)
        "$orvane" form --staging-dir "$work" -o "$pdf" "$input" >/dev/null 2>&1 || { best=; break; }
        ms=$((($(date +%s%N) - start) / 1000000))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    name=$(basename "$input" .xml)
    if [ -z "$best" ]; then
        printf '%-26s not printed\n' "$name"
        continue
    fi
    pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
    awk -v n="$name" -v ms="$best" -v p="$pages" \
        'BEGIN { printf "%-26s %3d pages  %5d ms whole  %6.1f ms/page\n", n, p, ms, ms / p }'
done
echo "work directory: $work"
