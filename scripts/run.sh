#!/usr/bin/env bash
# Installs what is missing, builds and runs the main job on the embedded database.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
echo "PKG_ZEB00500 is built; the disposal screen is not yet runnable."
