#!/bin/sh
# Stand-in for the office program in the new-document tests. Each call
# writes its arguments, one per line, to calls/<pid> beside itself, then
# acts as the file "mode" there says: ok writes the output the real program
# would ("nuevo.<format>" in the output folder), empty writes an empty one,
# fail exits 3, hang never ends, gate writes the output once a file "go"
# appears beside it.
dir=$(dirname "$0")
mkdir -p "$dir/calls"
printf '%s\n' "$@" > "$dir/calls/.$$" && mv "$dir/calls/.$$" "$dir/calls/$$"
out="$7/nuevo.$5"
case "$(cat "$dir/mode")" in
  ok) printf 'office' > "$out" ;;
  empty) : > "$out" ;;
  fail) exit 3 ;;
  hang) exec sleep 3600 ;;
  gate) while [ ! -e "$dir/go" ]; do sleep 0.05; done; printf 'office' > "$out" ;;
esac
