#!/usr/bin/env bash
# Installs what is missing, builds, starts the test services and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEB_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

export TZ=America/Sao_Paulo
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

services=()
cleanup() {
    for s in "${services[@]}"; do "$s" stop || true; done
}
trap cleanup EXIT
if [ -x "$root/scripts/firebird.sh" ]; then
    # Exports ZEB_TEST_FIREBIRD_URL and its password for the tests that run on Firebird.
    eval "$("$root/scripts/firebird.sh" start)"
    services+=("$root/scripts/firebird.sh")
fi

cd "$build"
ctest --output-on-failure -j "${ZEB_JOBS:-$(nproc)}" --timeout 600 "$@"
