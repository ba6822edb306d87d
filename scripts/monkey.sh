#!/usr/bin/env bash
# usage: scripts/monkey.sh [-j PROCESSES] [-s ACTIONS_PER_RUN] [-p PROFILES] ACTIONS
# The long monkey: ACTIONS actions on each profile (android ios windows other, or those of -p, separated by
# spaces), in runs of ACTIONS_PER_RUN actions (25000 by default) with seeds 1, 2, ..., PROCESSES runs side
# by side (3 by default), on the checked build (scripts/build.sh checked), at the lowest priority. Each
# run keeps going past a fault and writes its log to build/checked/monkey/PROFILE-SEED.log; the figures
# per profile and each fault with the command that plays it again come last. Exits 1 when a run found one.
set -euo pipefail
cd "$(dirname "$0")/.."
processes=3
per_run=25000
profiles="android ios windows other"
while getopts "j:s:p:" option; do
    case $option in
    j) processes=$OPTARG ;;
    s) per_run=$OPTARG ;;
    p) profiles=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
actions=${1:?how many actions per profile}
tests=build/checked/journey-tests
[[ -x $tests ]] || { echo "build it first: scripts/build.sh checked" >&2; exit 2; }
logs=build/checked/monkey
mkdir -p "$logs"

runs=()
for profile in $profiles; do
    left=$actions
    seed=1
    while ((left > 0)); do
        count=$((left < per_run ? left : per_run))
        runs+=("$profile $seed $count")
        left=$((left - count))
        seed=$((seed + 1))
    done
done

run_one() {
    local profile=$1 seed=$2 count=$3
    VERUVU_MONKEY_PLATFORM=$profile VERUVU_MONKEY_SEED=$seed VERUVU_MONKEY_ACTIONS=$count \
        VERUVU_MONKEY_KEEP_GOING=1 nice -n 19 "$tests" --gtest_filter="*Monkey*/$profile" \
        >"$logs/$profile-$seed.log" 2>&1 || true
    grep -h "^[0-9]* actions on" "$logs/$profile-$seed.log" || echo "$profile seed $seed: no summary"
}
export -f run_one
export tests logs
started=$(date +%s)
printf '%s\n' "${runs[@]}" | xargs -P "$processes" -L 1 bash -c 'run_one $0 $1 $2'

# Each summary reads "N actions on PROFILE (seed S) in T s, R actions a second, ...".
echo
echo "profile    actions   process-seconds  actions a second  faults"
found=0
total=0
for profile in $profiles; do
    read -r counted seconds < <(cat "$logs/$profile"-*.log | awk -v p="$profile" \
        '$2 == "actions" && $4 == p { n += $1; s += $8 } END { print n + 0, s + 0 }')
    faults=$(cat "$logs/$profile"-*.log | grep -c "^the monkey found a fault" || true)
    found=$((found + faults))
    awk -v p="$profile" -v n="$counted" -v s="$seconds" -v f="$faults" \
        'BEGIN { printf "%-10s %8d %17.0f %17.1f %7d\n", p, n, s, (s > 0 ? n / s : 0), f }'
    total=$((total + counted))
done
wall=$(($(date +%s) - started))
awk -v n="$total" -v w="$wall" -v j="$processes" \
    'BEGIN { printf "%d actions in %d s, %.1f actions a second in %d processes\n", n, w, (w > 0 ? n / w : 0), j }'
if ((found > 0)); then
    echo
    grep -h -A1 "^the monkey found a fault" "$logs"/*.log
    exit 1
fi
