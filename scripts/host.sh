#!/usr/bin/env bash
# Opens the desktop host on the demo database: creates the database under var/
# when it is missing, starts the application server on a free loopback port,
# logs the demo operator in and stops the server when the host closes.
# Extra arguments go to zeb-host (for example --open, --script FILE).
#
# The demo operators' password: ZEB_DEMO_PASSWORD, else the settings file's
# [demo] password, else the one made for var/ when the database was created
# (var/demo-password). It is never put on a command line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEB_BUILD_DIR:-$root/build}
host=$build/desktop/zeb-host
server=$build/appserver/zeb-appserver
var=${ZEB_VAR_DIR:-$root/var}
database=${ZEB_HOST_DATABASE:-$var/demo.db}
operator=${ZEB_HOST_OPERATOR:-000000000001}

for program in "$host" "$server"; do
    if [ ! -x "$program" ]; then
        echo "host.sh: $program is missing; build first (scripts/build.sh)" >&2
        exit 1
    fi
done
# Says "zeb-host: no display (...)" itself when there is none.
"$host" --check-display || exit 2

settings_password() {
    local file=${ZEB_SETTINGS:-${XDG_CONFIG_HOME:-$HOME/.config}/zeb/zeb.ini}
    [ -r "$file" ] || return 0
    awk -F= '
        /^[[:space:]]*\[/ { section = tolower($0); gsub(/[[:space:]\[\]]/, "", section); next }
        section == "demo" && tolower($1) ~ /^[[:space:]]*password[[:space:]]*$/ {
            sub(/^[^=]*=[[:space:]]*/, ""); sub(/[[:space:]]*$/, ""); print; exit
        }' "$file"
}

mkdir -p "$var"
if [ -z "${ZEB_DEMO_PASSWORD:-}" ]; then
    ZEB_DEMO_PASSWORD=$(settings_password)
fi
if [ -z "${ZEB_DEMO_PASSWORD:-}" ] && [ -r "$var/demo-password" ]; then
    ZEB_DEMO_PASSWORD=$(cat "$var/demo-password")
fi
if [ -z "${ZEB_DEMO_PASSWORD:-}" ]; then
    if [ -e "$database" ]; then
        echo "host.sh: $database exists but its password is unknown: set ZEB_DEMO_PASSWORD" >&2
        exit 1
    fi
    ZEB_DEMO_PASSWORD=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
    (umask 077 && printf '%s\n' "$ZEB_DEMO_PASSWORD" > "$var/demo-password")
fi
export ZEB_DEMO_PASSWORD

url=sqlite:$database
if [ ! -e "$database" ]; then
    "$server" --database "$url" --create-demo
fi

out=$var/appserver.out
log=$var/appserver.log
: > "$out"
"$server" --database "$url" --listen 127.0.0.1:0 > "$out" 2> "$log" &
server_pid=$!
stop_server() {
    kill "$server_pid" 2> /dev/null || true
    wait "$server_pid" 2> /dev/null || true
}
trap stop_server EXIT

endpoint=
for _ in $(seq 1 150); do
    endpoint=$(sed -n 's/^listening on \(.*\)$/\1/p' "$out" | head -n 1)
    [ -n "$endpoint" ] && break
    if ! kill -0 "$server_pid" 2> /dev/null; then
        echo "host.sh: the application server stopped; see $log" >&2
        cat "$log" >&2
        exit 1
    fi
    sleep 0.1
done
if [ -z "$endpoint" ]; then
    echo "host.sh: the application server did not start within 15 s; see $log" >&2
    exit 1
fi

status=0
"$host" --server "$endpoint" --database "$url" --operator "$operator" --auto-login "$@" || status=$?
exit "$status"
