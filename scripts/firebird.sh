#!/usr/bin/env bash
# A private Firebird 3 for the tests, without systemd.
#
#   eval "$(scripts/firebird.sh start)"   start it (or find it running) and export
#                                         ZEB_TEST_FIREBIRD_URL and ZEB_TEST_FIREBIRD_PASSWORD
#   scripts/firebird.sh stop              stop it; nothing happens when it is not running
#
# The server listens on 127.0.0.1 on a free port, with its own configuration, lock
# directory and security database (a SYSDBA with a random password) under
# $ZEB_VAR_DIR/firebird (default: var/firebird in the checkout). Tests create their
# own database files in that directory. Only the export lines go to stdout.
#
# Without the server program (/usr/sbin/firebird, package firebird3.0-server) the
# tests get the embedded engine instead, in Classic mode so that several processes
# (a test and the application server it starts) can share one database file.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
dir=${ZEB_VAR_DIR:-$root/var}/firebird
engine_dir=/usr/lib/x86_64-linux-gnu/firebird/3.0
server=/usr/sbin/firebird

log() { echo "firebird.sh: $*" >&2; }

running_pid() {
    [ -f "$dir/server.pid" ] || return 1
    local pid
    pid=$(cat "$dir/server.pid")
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && echo "$pid"
}

port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

free_port() {
    local port
    for _ in $(seq 1 200); do
        port=$((20000 + RANDOM % 20000))
        if ! port_in_use "$port"; then
            echo "$port"
            return 0
        fi
    done
    log "no free port found"
    return 1
}

random_password() {
    local password=""
    while [ ${#password} -lt 24 ]; do
        password+=$(head -c 48 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
    done
    echo "${password:0:24}"
}

# The private root: the engine's files by symlink, our own configuration.
make_root() {
    local port=$1
    rm -rf "$dir/root"
    mkdir -p "$dir/root" "$dir/lock" "$dir/tmp"
    local entry name
    for entry in "$engine_dir"/*; do
        name=$(basename "$entry")
        case "$name" in firebird.conf | databases.conf) continue ;; esac
        ln -s "$entry" "$dir/root/$name"
    done
    {
        echo "RemoteBindAddress = 127.0.0.1"
        echo "RemoteServicePort = $port"
        echo "SecurityDatabase = $dir/security3.fdb"
        echo "ServerMode = ${2:-Super}"
        echo "TempDirectories = $dir/tmp"
        echo "IpcName = zeb_firebird_$port"
    } >"$dir/root/firebird.conf"
    : >"$dir/root/databases.conf"
}

engine_env() { env FIREBIRD="$dir/root" FIREBIRD_LOCK="$dir/lock" FIREBIRD_TMP="$dir/tmp" "$@"; }

create_security_database() {
    local password=$1
    rm -f "$dir/security3.fdb"
    engine_env isql-fb -q >&2 <<EOF
CREATE DATABASE '$dir/security3.fdb' USER 'SYSDBA';
CREATE USER SYSDBA PASSWORD '$password' USING PLUGIN Srp;
COMMIT;
EXIT;
EOF
}

print_exports() { cat "$dir/exports"; }

start_server() {
    local port password pid
    port=$(free_port)
    password=$(random_password)
    make_root "$port"
    create_security_database "$password"
    # Not through the function: a backgrounded function is a subshell, and its
    # pid would not be the server's.
    env FIREBIRD="$dir/root" FIREBIRD_LOCK="$dir/lock" FIREBIRD_TMP="$dir/tmp" \
        "$server" >"$dir/server.log" 2>&1 </dev/null &
    pid=$!
    echo "$pid" >"$dir/server.pid"
    for _ in $(seq 1 200); do
        if ! kill -0 "$pid" 2>/dev/null; then
            log "the server stopped at once; its log:"
            cat "$dir/server.log" >&2 || true
            rm -f "$dir/server.pid"
            return 1
        fi
        if port_in_use "$port"; then
            {
                echo "export ZEB_TEST_FIREBIRD_URL=firebird://SYSDBA@127.0.0.1:$port/$dir/test.fdb"
                echo "export ZEB_TEST_FIREBIRD_PASSWORD=$password"
            } >"$dir/exports"
            chmod 600 "$dir/exports"
            log "server $pid listening on 127.0.0.1:$port"
            return 0
        fi
        sleep 0.05
    done
    log "the server did not accept connections within 10 seconds"
    kill "$pid" 2>/dev/null || true
    rm -f "$dir/server.pid"
    return 1
}

start_embedded() {
    log "$server is missing (package firebird3.0-server): the tests use the embedded engine"
    make_root 0 Classic
    {
        echo "export ZEB_TEST_FIREBIRD_URL=firebird:$dir/test.fdb"
        echo "export ZEB_TEST_FIREBIRD_PASSWORD="
        echo "export FIREBIRD=$dir/root"
        echo "export FIREBIRD_LOCK=$dir/lock"
        echo "export FIREBIRD_TMP=$dir/tmp"
    } >"$dir/exports"
}

start() {
    mkdir -p "$dir"
    chmod 700 "$dir"
    if running_pid >/dev/null && [ -f "$dir/exports" ]; then
        log "already running"
    elif [ -x "$server" ]; then
        start_server
    else
        start_embedded
    fi
    print_exports
}

stop() {
    local pid
    if pid=$(running_pid); then
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 1 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$pid" 2>/dev/null; then
            log "server $pid did not stop on SIGTERM; killing it"
            kill -9 "$pid" 2>/dev/null || true
        fi
        log "server $pid stopped"
    fi
    rm -f "$dir/server.pid" "$dir/exports"
}

case "${1:-}" in
start) start ;;
stop) stop ;;
*)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
