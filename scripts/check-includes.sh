#!/usr/bin/env bash
# Fails on an #include that runs against the arrows between the layers of src/:
#   base <- engine <- host <- hall <- vaz;  local knows base, engine, host and the card rules;  app wires all.
# Only engine/qt sees Qt; the card rules see base alone; hall's services include no screen; the card game
# reaches into the hall only for its services (audio, share, toast); nothing but app names local.
set -euo pipefail
cd "$(dirname "$0")/../src"

hall_services='hall/(common|config|core|mgrs|controller)/'
# allowed[layer]: what a file of the layer may include from src/, as an extended regex of the path.
declare -A allowed=(
    [base]='^base/'
    [engine]='^(base|engine)/'
    [engine/qt]='^(base|engine)/'
    [host]='^(base|engine|host)/'
    [hall]='^(base|engine|host|hall)/'
    [hall-service]="^(base|engine|host|$hall_services)"
    [vaz/share]='^(base|vaz/share)/'
    [vaz]="^(base|engine|host|vaz|$hall_services|hall/ui/common/ToastLayer\.h$)"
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
