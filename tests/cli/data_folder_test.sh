#!/bin/bash
# data_folder_test.sh LUMIRAY ASSETS WORKDIR: one game per data folder, and files in it or in
# the assets that are no regular files (a FIFO would block whoever opens it).
set -u
game=$1 assets=$2 work=$3
rm -rf "$work" && mkdir -p "$work" || exit 2
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# A FIFO named lumiray.log: the game starts, says so, and runs without a log file.
mkdir -p "$work/fifo" && mkfifo "$work/fifo/lumiray.log"
out=$(timeout 12 "$game" --headless --assets "$assets" --data-dir "$work/fifo" --quit-after-frames 10 2>&1)
code=$?
[[ $code -eq 0 ]] || fail "a FIFO at lumiray.log: exit $code (124: it hung)"
[[ "$out" == *"lumiray.log is not a regular file; the game runs without a log file"* ]] ||
    fail "a FIFO at lumiray.log is not named: $out"

# A second game on a folder in use says so and quits with 3; the first one is unharmed.
hold="$work/hold.script"
printf 'frames 1\ntap "Canvas/Game Panel/Uji Satu/Wrong"\nwait-for-log "never said" 3\nexpect-setting protected "lumiray energy" "4"\n' > "$hold"
level=(--assets "$assets" --scene "Game Scene" --package 1 --package-list Data/test-packages)
"$game" --headless "${level[@]}" --data-dir "$work/shared" --script "$hold" > "$work/first.out" 2>&1 &
first=$!
for _ in $(seq 100); do [[ -s "$work/shared/lumiray.lock" ]] && break; sleep 0.05; done
out=$(timeout 20 "$game" --headless "${level[@]}" --data-dir "$work/shared" --quit-after-frames 10 2>&1)
code=$?
[[ $code -eq 3 ]] || fail "a second game on a folder in use: exit $code (wanted 3)"
[[ "$out" == *"is in use by another Lumiray process (process $first)"* ]] || fail "the second game does not say why: $out"
# (its wait for a line never said is the one failure it has: it only holds the folder 3 s)
wait $first
grep -q '^1 passed, 1 failed$' "$work/first.out" || fail "the first game failed beside the second: $(tail -3 "$work/first.out")"

# Two first starts at the same moment on an empty folder: one plays, the other refuses, and
# the next start finds one intact key and store (no "kept 0 intact entries").
for run in 1 2 3 4 5 6; do
    d="$work/race$run"
    "$game" --headless "${level[@]}" --data-dir "$d" --quit-after-frames 30 > "$d.a" 2>&1 & a=$!
    "$game" --headless "${level[@]}" --data-dir "$d" --quit-after-frames 30 > "$d.b" 2>&1 & b=$!
    wait $a; ca=$?
    wait $b; cb=$?
    [[ ($ca -eq 0 || $ca -eq 3) && ($cb -eq 0 || $cb -eq 3) && ($ca -eq 0 || $cb -eq 0) ]] ||
        fail "race $run: exits $ca and $cb"
    out=$("$game" --headless "${level[@]}" --data-dir "$d" --quit-after-frames 5 2>&1)
    [[ "$out" != *"damaged"* && "$out" != *"cannot be opened"* && "$out" != *"unreadable"* ]] ||
        fail "race $run: the next start found damage: $(echo "$out" | grep -m2 -E 'damaged|cannot be opened|unreadable')"
done

# check-layouts fails a layout that is a FIFO instead of passing it.
mkdir -p "$work/assets/Scenes" "$work/assets/Levels"
cp "$assets/Scenes/Demo.json" "$work/assets/Scenes/"
mkfifo "$work/assets/Levels/Pipa.json"
out=$(timeout 20 "$game" check-layouts --assets "$work/assets" 2>&1)
code=$?
[[ $code -eq 1 && "$out" == *"FAILED $work/assets/Levels/Pipa.json (not a regular file)"* && "$out" == *"1 failed"* ]] ||
    fail "check-layouts with a FIFO level: exit $code: $out"

echo "$failures failed"
[[ $failures -eq 0 ]]
