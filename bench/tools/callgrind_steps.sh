#!/bin/sh
# Counts the instructions of a fixed number of fixed steps of the hard match against the computer (a
# fresh profile, the same seed), under callgrind: only what runs inside the steps is counted, not the
# start-up. Instruction counts do not depend on the machine's load.
#
#     bench/tools/callgrind_steps.sh [STEPS] [BENCH_MATCH]
#
# STEPS defaults to 6000 (two minutes of the match), BENCH_MATCH to build/release/bench/bench_match.
# The profile is left in callgrind.out.bench_match for callgrind_annotate.
set -eu
steps=${1:-6000}
program=${2:-build/release/bench/bench_match}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
valgrind --tool=callgrind --callgrind-out-file=callgrind.out.bench_match \
    --toggle-collect='*MeasuredSteps*' "$program" --steps="$steps" 2>"$log" || {
    cat "$log" >&2
    exit 1
}
collected=$(sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$log")
echo "instructions: $collected in $steps fixed steps"
echo "instructions per fixed step: $((collected / steps))"
