#!/usr/bin/env bash
# Whole-program printing benchmark: not a test; run it by hand.
#
#   bench/print-benchmark.sh [-w WORK_DIR] [ORVANE ...]
#
# Measures each program given (by default build/orvane) side by side: every
# figure is taken for one program after the other in the same run, so that
# two builds (say main's and a branch's) compare on an equally busy machine.
# CPU time (user + system) is the firm figure; wall time on a shared machine
# is noise. Nothing is written into the build folders: staging files go to
# WORK_DIR/staging.
#
# 1. Goals: `orvane --help`; one ITR-1 print (CPU, its ratio to --help, peak
#    memory); the 37-page ITR-6; a batch of 200 ITR-1 returns (CPU a return).
#    Loops of runs have the cost of the loop itself (a run of /bin/true)
#    taken off.
# 2. Throughput: 200 ITR-1 returns (copies of the ITR-1 test fixtures) and the
#    largest fixture of each form, printed one process per return, in one
#    batch with --jobs 1 and 2, and in two batch processes of one job each:
#    returns a second, CPU a return and a page, peak memory of one process.
# 3. The largest fixture of each form printed alone: CPU of a whole print and
#    a page (from ten runs).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
work=
while getopts w: option; do
    case $option in
        w) work=$OPTARG ;;
        *) echo "usage: $0 [-w WORK_DIR] [ORVANE ...]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
programs=()
for program in "${@:-$root/build/orvane}"; do programs+=("$(realpath "$program")"); done
work=${work:-$(mktemp -d /tmp/orvane-bench.XXXXXX)}
fixtures=$root/tests/fixtures
staging=$work/staging
export QT_QPA_PLATFORM=offscreen

mkdir -p "$work/itr1" "$work/largest" "$staging"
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

# cpu_loop N COMMAND...: milliseconds of CPU of one run of COMMAND, from a
# loop of N runs, and the peak memory (MB) of a run, as "ms mb".
cpu_loop() {
    local runs=$1
    shift
    /usr/bin/time -f '%U %S %M' -o "$work/times" bash -c '
        runs=$1; shift
        for ((i = 0; i < runs; ++i)); do "$@" >/dev/null 2>&1 || true; done' _ "$runs" "$@"
    awk -v n="$runs" '{ printf "%.3f %.1f\n", ($1 + $2) * 1000 / n, $3 / 1024 }' "$work/times"
}

true_ms=$(cpu_loop 200 /bin/true | cut -d' ' -f1)
itr1=$fixtures/itr1-2010.xml
itr6=$fixtures/itr6-2009-full-long.xml

echo "== Goals (CPU a run, less ${true_ms} ms that the loop costs; peak memory of a run)"
for program in "${programs[@]}"; do
    read -r help_ms _ < <(cpu_loop 100 "$program" --help)
    read -r form_ms form_mb < <(cpu_loop 100 "$program" form --staging-dir "$staging" \
        -o "$work/one.pdf" "$itr1")
    read -r big_ms big_mb < <(cpu_loop 20 "$program" form --staging-dir "$staging" \
        -o "$work/one.pdf" "$itr6")
    rm -rf "$work/goal-batch"
    read -r batch_ms batch_mb < <(cpu_loop 1 "$program" form --jobs 1 --staging-dir "$staging" \
        --out-dir "$work/goal-batch" "$work"/itr1/*.xml)
    awk -v p="$program" -v t="$true_ms" -v h="$help_ms" -v f="$form_ms" -v fm="$form_mb" \
        -v b="$big_ms" -v bm="$big_mb" -v a="$batch_ms" -v am="$batch_mb" 'BEGIN {
            help = h - t; form = f - t
            printf "%s\n", p
            printf "  --help               %6.2f ms CPU\n", help
            printf "  ITR-1 print          %6.2f ms CPU  (goal <= 15)  %.2f x --help (goal <= 1.2)  %5.1f MB peak (goal <= 20)\n",
                form, (help > 0 ? form / help : 0), fm
            printf "  ITR-6, 37 pages      %6.2f ms CPU  (goal <= 40)  %5.1f MB peak\n", b - t, bm
            printf "  batch, 200 ITR-1     %6.2f ms CPU a return (goal <= 5)  %5.1f MB peak\n",
                a / 200, am
        }'
done

# report PROGRAM NAME RETURNS OUT_DIR TIME_FILE
report() {
    local program=$1 name=$2 returns=$3 out=$4 times=$5
    local pages wall user sys peak
    pages=$(count_pages "$out")
    read -r wall user sys peak < <(tail -1 "$times")
    awk -v n="$name" -v r="$returns" -v p="$pages" -v w="$wall" -v u="$user" -v s="$sys" \
        -v m="$peak" -v prog="$program" 'BEGIN {
            cpu = (u + s) * 1000
            printf "%-22s %4d returns %4d pages  %7.1f returns/s  %6.1f ms CPU/return  %6.1f ms CPU/page  %6.1f MB peak  %s\n",
                n, r, p, (w > 0 ? r / w : 0), cpu / r, (p > 0 ? cpu / p : 0), m / 1024, prog
        }'
}

echo "== Throughput"
for set in itr1 largest; do
    inputs=("$work/$set"/*.xml)
    returns=${#inputs[@]}
    for program in "${programs[@]}"; do
        out=$work/out-$set-single
        rm -rf "$out" && mkdir -p "$out"
        /usr/bin/time -f '%e %U %S %M' -o "$work/times" bash -c '
            out=$1; staging=$2; orvane=$3; shift 3
            for f in "$@"; do
                name=${f##*/}
                "$orvane" form --staging-dir "$staging" -o "$out/${name%.xml}.pdf" "$f" \
                    >/dev/null 2>&1 || true
            done' _ "$out" "$staging" "$program" "${inputs[@]}"
        report "$program" "$set one at a time" "$returns" "$out" "$work/times"
    done
    for jobs in 1 2; do
        for program in "${programs[@]}"; do
            out=$work/out-$set-jobs$jobs
            rm -rf "$out" && mkdir -p "$out"
            /usr/bin/time -f '%e %U %S %M' -o "$work/times" \
                "$program" form --jobs "$jobs" --staging-dir "$staging" --out-dir "$out" \
                "${inputs[@]}" >/dev/null 2>&1 || true
            report "$program" "$set --jobs $jobs" "$returns" "$out" "$work/times"
        done
    done
    # Two processes of one job each, half the returns each: what worker
    # processes would give in place of threads.
    for program in "${programs[@]}"; do
        out=$work/out-$set-processes
        rm -rf "$out" && mkdir -p "$out"
        half=$(((returns + 1) / 2))
        /usr/bin/time -f '%e %U %S %M' -o "$work/times" bash -c '
            out=$1; half=$2; staging=$3; orvane=$4; shift 4
            "$orvane" form --jobs 1 --staging-dir "$staging" --out-dir "$out" "${@:1:half}" \
                >/dev/null 2>&1 &
            "$orvane" form --jobs 1 --staging-dir "$staging" --out-dir "$out" "${@:half+1}" \
                >/dev/null 2>&1 &
            wait' _ "$out" "$half" "$staging" "$program" "${inputs[@]}"
        report "$program" "$set 2 processes" "$returns" "$out" "$work/times"
    done
done

echo "== The largest return of each form printed alone (CPU a run, from ten runs)"
for input in "$work"/largest/*.xml; do
    name=$(basename "$input" .xml)
    for program in "${programs[@]}"; do
        pdf=$work/one.pdf
        rm -f "$pdf"
        read -r ms _ < <(cpu_loop 10 "$program" form --staging-dir "$staging" -o "$pdf" "$input")
        if [ ! -s "$pdf" ]; then
            printf '%-26s not printed  %s\n' "$name" "$program"
            continue
        fi
        pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
        awk -v n="$name" -v ms="$ms" -v t="$true_ms" -v p="$pages" -v prog="$program" \
            'BEGIN { printf "%-26s %3d pages  %6.1f ms CPU whole  %5.2f ms CPU/page  %s\n", n, p, ms - t, (ms - t) / p, prog }'
    done
done
echo "work directory: $work"
