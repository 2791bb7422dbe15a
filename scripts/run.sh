#!/usr/bin/env bash
# Installs what is missing, builds, and opens the desktop host on the embedded
# demo database with the application server on loopback (scripts/host.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "$root/scripts/host.sh" "$@"
