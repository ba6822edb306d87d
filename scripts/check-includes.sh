#!/usr/bin/env bash
# usage: scripts/check-includes.sh [folder, default src]
# Fails on an #include that runs against the arrows between the layers of src/ (docs/architecture.md):
#   host knows base alone;  engine knows base;  hall knows engine and host;  the card rules know base alone;
#   the card game knows engine, host, the card rules and of the hall only its toast, share, audio and app
#   helper;  local knows engine, host and the card rules;  app wires all.
# Only engine/qt sees Qt; hall's services include no screen; nothing but app names local.
set -euo pipefail
cd "${1:-$(dirname "$0")/../src}"

hall_services='hall/(common|config|core|mgrs|controller)/'
# What the card game may use of the hall: its toast, share, audio and app helper.
vaz_hall='hall/(ui/common/ToastLayer|core/AppShare|mgrs/AudioMgr|core/VqAppHelper)\.h$'
# allowed[layer]: what a file of the layer may include from src/, as an extended regex of the path.
declare -A allowed=(
    [base]='^base/'
    [engine]='^(base|engine)/'
    [engine/qt]='^(base|engine)/'
    [host]='^(base|host)/'
    [hall]='^(base|engine|host|hall)/'
    [hall-service]="^(base|engine|host|$hall_services)"
    [vaz/share]='^(base|vaz/share)/'
    [vaz]="^((base|engine|host|vaz)/|$vaz_hall)"
    [local]='^(base|engine|host|local|vaz/share)/'
    [app]='.'
)

# Sets layer to the layer of the file $1.
find_layer() {
    case $1 in
        engine/qt/*) layer=engine/qt ;;
        hall/common/* | hall/config/* | hall/core/* | hall/mgrs/* | hall/controller/*) layer=hall-service ;;
        vaz/share/*) layer=vaz/share ;;
        *) layer=${1%%/*} ;;
    esac
}

faults=0
fault() {
    echo "$1:$2: $3" >&2
    faults=$((faults + 1))
}

while IFS=: read -r file line text; do
    find_layer "$file"
    [[ -n ${allowed[$layer]:-} ]] || { fault "$file" "$line" "is in no known layer"; continue; }
    if [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
        target=${BASH_REMATCH[1]}
        [[ $target =~ ${allowed[$layer]} ]] || fault "$file" "$line" "$layer must not include \"$target\""
        if [[ $layer != engine/qt && $layer != app && $target == engine/qt/* ]]; then
            fault "$file" "$line" "only the backend includes \"$target\""
        fi
    elif [[ $text =~ \#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z]*)[/\>] && $layer != engine/qt ]]; then
        fault "$file" "$line" "only engine/qt includes Qt (<${BASH_REMATCH[1]}>)"
    fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' --include='*.h' --include='*.cpp' . | sed 's#^\./##')

if ((faults)); then
    echo "$faults include(s) against the arrows" >&2
    exit 1
fi
