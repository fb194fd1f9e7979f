#!/bin/sh
# Counts the instructions of the physics benchmark's steps under callgrind, the engine's and bare Bullet's,
# for each ball count: only what runs inside the step loops is counted, not the building of the scenes.
# Instruction counts do not depend on the machine's load.
#
#     bench/tools/callgrind_physics.sh [BENCH_PHYSICS_STEP]
#
# BENCH_PHYSICS_STEP defaults to build/release/bench/bench_physics_step.
set -eu
program=${1:-build/release/bench/bench_physics_step}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
echo "balls  engine/step  bare/step  ratio"
for balls in 9 100 1000; do
    for loop in EngineSteps BareSteps; do
        valgrind --tool=callgrind --callgrind-out-file="$dir/$loop" --toggle-collect="*$loop*" \
            "$program" --check-only="$balls" >"$dir/out" 2>"$dir/log" || {
            cat "$dir/log" >&2
            exit 1
        }
        sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$dir/log" >"$dir/$loop.count"
    done
    steps=$(sed -n 's/^\([0-9]*\) steps$/\1/p' "$dir/out")
    awk -v balls="$balls" -v n="$steps" -v e="$(cat "$dir/EngineSteps.count")" -v b="$(cat "$dir/BareSteps.count")" \
        'BEGIN { printf "%5d  %11d  %9d  %5.3f\n", balls, e / n, b / n, e / b }'
done
