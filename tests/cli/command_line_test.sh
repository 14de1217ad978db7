#!/bin/bash
# command_line_test.sh LUMIRAY ASSETS WORKDIR: each case runs the game and checks its exit
# code and a piece of what it printed.
set -u
game=$1 assets=$2 work=$3
rm -rf "$work" && mkdir -p "$work/data" "$work/folder" || exit 2
failures=0

# expect CODE TEXT -- ARGS...: exits with CODE and prints TEXT (stdout or stderr).
expect() {
    local code=$1 text=$2
    shift 3
    local out
    out=$(timeout 60 "$game" "$@" 2>&1)
    local got=$?
    if [[ $got -ne $code || "$out" != *"$text"* ]]; then
        echo "FAILED: $* -> exit $got (wanted $code), output:"
        echo "$out" | tail -5
        failures=$((failures + 1))
    fi
}

printf 'frames 1\nwait 1e9\n' > "$work/hang.script"
printf 'frames 99999999999999\n' > "$work/frames.script"
printf 'wait nan\n' > "$work/nan.script"
printf '# nothing but a comment\n' > "$work/empty.script"
printf 'frames 2\nexpect-no-log "never said"\n' > "$work/good.script"

d=(--data-dir "$work/data" --assets "$assets")
expect 1 'line 2: wait: "1e9" is out of range' -- "${d[@]}" --headless --script "$work/hang.script"
expect 1 'line 1: frames: "99999999999999" is not a whole number' -- "${d[@]}" --headless --script "$work/frames.script"
expect 1 'line 1: wait: "nan" is not a finite number' -- "${d[@]}" --headless --script "$work/nan.script"
expect 2 'not a file' -- "${d[@]}" --headless --script "$work/folder"
expect 2 'not a file' -- "${d[@]}" --headless --script /dev/null
expect 2 'has no commands' -- "${d[@]}" --headless --script "$work/empty.script"
expect 2 '--data-dir needs a value' -- --data-dir "" --headless --script "$work/good.script"
expect 2 '--package takes a whole number from 1 to 2147483647, not "4294967297"' -- "${d[@]}" --package 4294967297
expect 2 '--package takes a whole number' -- "${d[@]}" --package -1
expect 2 '--package takes a whole number' -- "${d[@]}" --package 1x
expect 2 '--quit-after-frames takes a whole number' -- "${d[@]}" --quit-after-frames 0
expect 2 '--seed takes a whole number from 0 to 4294967295, not "4294967296"' -- "${d[@]}" --seed 4294967296
expect 2 '--seed takes a whole number' -- "${d[@]}" --seed -1
expect 2 'No assets folder at /nonexistent' -- check-layouts --assets /nonexistent
expect 2 'No assets folder at' -- check-layouts --assets "$work/good.script"
expect 2 'No layout files under' -- check-layouts --assets "$work/folder"
expect 0 '1 passed, 0 failed' -- "${d[@]}" --headless --script "$work/good.script"
expect 0 'Ran scene "Game Scene" headless for 5 frames' -- "${d[@]}" --headless --scene "Game Scene" --quit-after-frames 5
expect 0 ' passed, 0 failed' -- check-layouts --assets "$assets"
# A layout that leaves out what its pieces need to show anything fails, naming node and piece.
mkdir -p "$work/quiet/Levels"
cat > "$work/quiet/Levels/Sepi.json" <<'EOF'
{"root": {"name": "Sepi", "components": [{"type": "DragAndDropManager", "id": "game", "fields": {"levelName": "Sepi"}}],
 "children": [
  {"name": "Pohon", "components": [{"type": "Image"}, {"type": "Gesture", "fields": {"parent": {"ref": "game"}}},
                                   {"type": "ScaleObject", "fields": {"scale": 1.3}}]},
  {"name": "Kotak", "components": [{"type": "Image"}, {"type": "DragAndDropObject", "fields": {
      "parent": {"ref": "game"}, "dragAndDropManager": {"ref": "game"}, "respondType": "MoveTo"}}]}]}}
EOF
expect 1 'node "Sepi/Pohon": ScaleObject: scales neither axis' -- check-layouts --assets "$work/quiet"
expect 1 'node "Sepi/Kotak": DragAndDropObject: has no view' -- check-layouts --assets "$work/quiet"
expect 1 '0 passed, 1 failed' -- check-layouts --assets "$work/quiet"

# The level order a seeded run logs when the package starts (the block before "Checking game control").
order() {
    local dir="$work/seed-$1-$2"
    rm -rf "$dir"
    timeout 60 "$game" --assets "$assets" --data-dir "$dir" --headless --seed "$1" --scene "Game Scene" --package 1 \
        --quit-after-frames 5 >/dev/null 2>&1
    awk '/^Progress saved/ {block = ""; next} /^Checking game control/ {print block; exit} {block = block $0 "|"}' \
        "$dir/lumiray.log"
}
first=$(order 1 a) second=$(order 1 b) other=$(order 2 a)
if [[ -z "$first" || "$first" != "$second" || "$first" == "$other" ]]; then
    echo "FAILED: --seed 1 twice gave '$first' and '$second'; --seed 2 gave '$other'"
    failures=$((failures + 1))
fi

echo "$failures failed"
[[ $failures -eq 0 ]]
