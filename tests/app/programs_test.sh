#!/usr/bin/env bash
# The two programs as their users meet them. Usage: programs_test.sh BUILD_FOLDER CASE
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
export ALSOFT_DRIVERS=none

fail() {
    echo "$*" >&2
    exit 1
}

drive() { "$build/trotwell-drive" --data-dir "$@" 2>>drive.log || fail "the drive tool ended with $?: $(tail drive.log)"; }

# refuses WORDS COMMAND...: one line with those words, and an exit that is neither success nor a crash.
refuses() {
    local words=$1 status=0
    shift
    "$@" >out 2>&1 </dev/null || status=$?
    ((status == 1 || status == 2)) && [ "$(wc -l <out)" -eq 1 ] && grep -q -- "$words" out || fail "$* ended with $status: $(cat out)"
}

wait_until() {
    for _ in $(seq 600); do
        "$@" && return
        sleep 0.1
    done
    fail "waited in vain for: $*$(tail -n 5 game.log 2>/dev/null | sed 's/^/\n  /')"
}

bad_starts() {
    refuses --size "$build/trotwell" --size 12
    refuses --platform "$build/trotwell" --platform Toaster
    refuses --now "$build/trotwell-drive" --data-dir data --now 2026-02-30T00:00:00
    refuses display env -u DISPLAY -u WAYLAND_DISPLAY "$build/trotwell" --data-dir data
    refuses "data folder" "$build/trotwell" --data-dir /dev/null/data
    mkdir -p alone/bin && cp "$build/trotwell" alone/bin
    refuses content alone/bin/trotwell --data-dir data

    (echo screen && sleep 60) | drive data >first &
    wait_until test -s first
    refuses "another copy" "$build/trotwell-drive" --data-dir data
}

drive_commands() {
    printf '%s\n' 'get Nothing' 'set Name "a b"' 'get Name' 'set Tenth 0.1' 'get Tenth' 'set Bad [1]' 'wait -1' 'tap 1' \
        'fly' 'race 9999' 'network off' 'clock 60' 'shot no/such/folder.png' $'shot title.png \r' | drive data >answers
    sed 's/{"error":.*/error/' answers | diff - <(printf '%s\n' '{"value":null}' {} '{"value":"a b"}' {} \
        '{"value":0.1}' error error error error error {} {} error {})
    [ -s title.png ] || fail "no picture was saved"

    local script=$'wait 2\nscreen\nrace 30\nwait 9\ntable\nscreen'
    diff <(drive one --seed 7 <<<"$script") <(drive two --seed 7 <<<"$script")
    ! diff <(drive three --seed 7 <<<"$script") <(drive four --seed 8 <<<"$script") >/dev/null || fail "the seed changes nothing"
}

# Where the drive tool finds a control, after the same steps on a fresh install.
point_of() {
    local name=$1
    shift
    printf '%s\n' "$@" screen | drive "$(mktemp -d -p .)" --size 1280x720 | tail -n 1 |
        sed -E "s|.*/$name\",\"x\":([0-9]+),\"y\":([0-9]+).*|\1 \2|"
}

# click_until POINT COMMAND...
click_until() {
    local point=$1
    shift
    xdotool mousemove --window "$window" $point click 1
    sleep 0.5
    "$@"
}

real_window() {
    local steps=('wait 2') start dot play
    start=$(point_of startButton "${steps[@]}")
    steps+=('press startButton' 'wait 3')
    dot=$(point_of LevelDot1 "${steps[@]}")
    steps+=('press LevelDot1' 'wait 2')
    play=$(point_of playButton "${steps[@]}")

    Xvfb -displayfd 3 -screen 0 1600x1000x24 3>display 2>/dev/null &
    wait_until test -s display
    export DISPLAY=:$(cat display)
    "$build/trotwell" --data-dir data 2>game.log &
    local game=$!
    wait_until eval 'window=$(xdotool search --onlyvisible --name Trotwell) || ! kill -0 $game 2>/dev/null'
    kill -0 "$game" 2>/dev/null || fail "the game ended before its window showed: $(tail game.log)"

    wait_until click_until "$start" grep -q ScheduleNotifications game.log
    wait_until eval 'click_until "$dot" sleep 1 && click_until "$play" grep -q "CURRENT RACE: Level 1" game.log'
    xdotool windowsize "$window" 1024 768
    sleep 2
    # With no window manager to ask, SDL takes this signal for the close button.
    kill -TERM "$game"
    wait "$game" || fail "the game ended with $?: $(tail game.log)"

    ! grep '^error:' game.log || fail "errors were logged"
    [ "$(drive data <<<'get LastPlayedLevel')" = '{"value":1}' ] || fail "the race was not saved"
}

"$2"
