#!/usr/bin/env bash
# Runs the client against a local Sandbox server: ./dev run calls this with the build folder.
#   App/run.sh <build-folder>
# Starts build/Sandbox/sandbox on a free port, then the desktop client when a display is
# available (X11 or Wayland, or under xvfb-run), else the headless tour with the default tour,
# and stops the Sandbox when the client or the tour ends. The tour and its Sandbox hold one
# day (their --hold-day): the demo's figures move at China's midnight, which must not pass
# under the tour's checks; the window and its Sandbox keep the real time.
set -euo pipefail
build=$(cd "${1:?usage: App/run.sh <build-folder>}" && pwd)
run="$build/run"
mkdir -p "$run"

hold_day=()
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    # The window keeps the Sandbox's accounts between runs, as the server keeps them.
    state="$run/sandbox-state"
else
    # The tour expects the Sandbox's first-day accounts: it starts from a fresh state each time.
    state="$run/tour-sandbox-state"
    rm -rf "$state"
    # China's day, read once and given to both programs, so that they hold the same day even
    # when they start on either side of midnight. UTC+8 (China keeps no summer time) needs no
    # zone files.
    hold_day=(--hold-day "$(TZ=CST-8 date +%F)")
fi

sandbox_log="$run/sandbox.log"
"$build/Sandbox/sandbox" --port 0 --state "$state" "${hold_day[@]}" >"$sandbox_log" 2>&1 &
sandbox_pid=$!
stop_sandbox() { kill "$sandbox_pid" 2>/dev/null || true; wait "$sandbox_pid" 2>/dev/null || true; }
trap stop_sandbox EXIT

config=""
for _ in $(seq 1 200); do
    line=$(grep -m1 '^sandbox listening on ' "$sandbox_log" || true)
    if [ -n "$line" ]; then
        config=${line##* config }
        break
    fi
    if ! kill -0 "$sandbox_pid" 2>/dev/null; then break; fi
    sleep 0.1
done
if [ -z "$config" ]; then
    echo "The Sandbox server did not start:" >&2
    cat "$sandbox_log" >&2
    exit 1
fi
echo "${line}"
echo "The Sandbox's output, with the SMS codes it sends: $sandbox_log"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    # The app's home folder is kept between runs, as on a phone.
    "$build/App/client" --config "$config" --home "$run/client-home"
else
    # No display: the tour runs from a fresh home and writes its snapshots.
    rm -rf "$run/tour-home" "$run/tour"
    "$build/App/tour" --config "$config" --home "$run/tour-home" --out "$run/tour" "${hold_day[@]}"
    echo "No display: the default tour's snapshots are in $run/tour"
fi
