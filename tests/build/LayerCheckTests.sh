#!/usr/bin/env bash
# The build's layer check on small source trees: an upward include and an include of a folder that a
# folder may not use each fail it with a message naming the file and the rule, whether the path is quoted,
# in angle brackets or written with "./" steps; includes that keep the direction pass.
set -euo pipefail
check="$1/cmake/CheckLayers.cmake"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

tree() {  # tree <name> <file> <include>...: a tree whose <file> includes each path given
    local root="$work/$1" file="$2"
    shift 2
    mkdir -p "$root/$(dirname "$file")"
    : >"$root/$file"
    for include in "$@"; do
        mkdir -p "$root/$(dirname "$include")"
        : >>"$root/$include"
        echo "#include \"$include\"" >>"$root/$file"
    done
    echo "$root"
}

raw() {  # raw <name> <file> <line> <included>...: a tree whose <file> holds the include line as given
    local root="$work/$1" file="$2" line="$3"
    shift 3
    mkdir -p "$root/$(dirname "$file")"
    echo "$line" >"$root/$file"
    for included in "$@"; do
        mkdir -p "$root/$(dirname "$included")"
        : >>"$root/$included"
    done
    echo "$root"
}

expect() {  # expect pass|fail <root> [message]
    local want="$1" root="$2" message="${3:-}" out status=0
    out=$(cmake -DSOURCE_DIR="$root" -P "$check" 2>&1) || status=$?
    if [[ "$want" == pass && $status -ne 0 ]]; then
        echo "FAIL: $root should pass the check:"; echo "$out"; failures=$((failures + 1))
    elif [[ "$want" == fail && ( $status -eq 0 || "$out" != *"$message"* ) ]]; then
        echo "FAIL: $root should fail the check with: $message"; echo "$out"; failures=$((failures + 1))
    fi
}

expect fail "$(tree up foundation/Helper.cpp profile/WalletManager.h)" \
    'foundation/Helper.cpp: includes "profile/WalletManager.h": the foundation layer may not include the services layer above it'
expect fail "$(tree up-records savedata/records/Record.h savedata/SaveFile.h)" \
    'savedata/records/Record.h: includes "savedata/SaveFile.h": the records layer may not include the services layer above it'
expect fail "$(tree up-screens platform/Bridge.cpp platform/screens/AdPanel.h)" \
    'platform/Bridge.cpp: includes "platform/screens/AdPanel.h": the services layer may not include the screens layer above it'
expect fail "$(tree folder physics/World.cpp profile/WalletManager.h)" \
    'physics/World.cpp: includes "profile/WalletManager.h": physics/ may use only foundation, physics'
expect fail "$(tree parent screens/Menu.cpp ../app/Boot.h)" 'include game files by their path from the source root'
# Angle brackets and "./" steps reach the same files as the plain quoted path, and are checked the same.
up='the foundation layer may not include the services layer above it'
forms=(  # the include line, then the path as the message names it
    '#include <profile/QZPlayerSettings.h>' '<profile/QZPlayerSettings.h>'
    '#include "./profile/QZPlayerSettings.h"' '"./profile/QZPlayerSettings.h"'
    '#include <./profile/./QZPlayerSettings.h>' '<./profile/./QZPlayerSettings.h>'
    '#if __has_include(<profile/QZPlayerSettings.h>)' '<profile/QZPlayerSettings.h>'
    '#  include"profile/QZPlayerSettings.h"' '"profile/QZPlayerSettings.h"'
)
for ((i = 0; i < ${#forms[@]}; i += 2)); do
    expect fail "$(raw "form-$i" foundation/QZFormat.cpp "${forms[i]}" profile/QZPlayerSettings.h)" \
        "foundation/QZFormat.cpp: includes ${forms[i + 1]}: $up"
done
expect fail "$(raw folder-angle physics/World.cpp '#include <profile/WalletManager.h>' profile/WalletManager.h)" \
    'physics/World.cpp: includes <profile/WalletManager.h>: physics/ may use only foundation, physics'
expect fail "$(raw parent-angle screens/Menu.cpp '#include <../app/Boot.h>')" \
    'screens/Menu.cpp: <../app/Boot.h>: include game files by their path from the source root'
expect pass "$(raw system foundation/QZFormat.cpp '#include <string>  // not "profile/QZPlayerSettings.h"')"
expect pass "$(raw engine-angle foundation/QZFormat.cpp '#include <engine/core/Log.h>' engine/core/Log.h)"
expect pass "$(raw down-dot profile/WalletManager.cpp '#include "./foundation/QZDebug.h"' foundation/QZDebug.h)"
expect pass "$(tree down app/Boot.cpp screens/MainMenuLayer.h match/services/ArenaType.h profile/records/CurrencyType.h \
    savedata/records/ProtoRecord.h foundation/QZDebug.h engine/core/Log.h)"
expect pass "$(tree same profile/WalletManager.cpp platform/Analytics.h backend/QZUser.h savedata/SaveFile.h)"
expect pass "$(tree physics-down physics/scene/QZPBody.cpp physics/PhysicsBody.h foundation/Vector3Ex.h)"

if ((failures)); then
    exit 1
fi
echo "layer check: every case as expected"
