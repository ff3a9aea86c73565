#!/bin/sh
# Stand-in for inkscape and ffmpeg in the conversion tests. Each call writes
# its arguments, one per line, to calls/<pid> beside it, then acts as the file
# "mode" beside it says: ok writes the output, fail writes part of it and
# exits 1, hang never ends, gate writes the output once a file "go" appears
# beside it.
dir=$(dirname "$0")
mkdir -p "$dir/calls"
printf '%s\n' "$@" > "$dir/calls/.$$" && mv "$dir/calls/.$$" "$dir/calls/$$"
out=
for a in "$@"; do
  case "$a" in
    --export-filename=*) out="${a#--export-filename=}" ;;
    file:*) out="${a#file:}" ;;
  esac
done
case "$(cat "$dir/mode")" in
  ok) printf 'converted' > "$out" ;;
  fail) printf 'half' > "$out"; exit 1 ;;
  hang) exec sleep 3600 ;;
  gate) while [ ! -e "$dir/go" ]; do sleep 0.05; done; printf 'converted' > "$out" ;;
esac
