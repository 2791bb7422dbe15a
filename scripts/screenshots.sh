#!/usr/bin/env bash
# Pictures of the disposal screen as a user sees it: starts the host under
# Xvfb on the demo database (scripts/host.sh), opens "Baixa do Bem", loads the
# operations of company 01, selects the last one listed (a pending sale) and
# saves the grid page and then the form page with it open into
# docs/screenshots/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${ZEB_SCREENSHOTS_DIR:-$root/docs/screenshots}
mkdir -p "$out"
steps=$(mktemp)
trap 'rm -f "$steps"' EXIT
cat > "$steps" <<STEPS
wait 500
open
wait 1000
click medCdEmpresa
type 01
# Leaving the company panel loads the company's operations.
click dbgPadrao
wait 1500
cell dbgPadrao 5 2
wait 300
shot $out/disposal-grid.png
tab tshFormulario
wait 1500
shot $out/disposal-form.png
quit
STEPS
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$root/scripts/host.sh" --script "$steps"
echo "screenshots: $out/disposal-grid.png $out/disposal-form.png"
