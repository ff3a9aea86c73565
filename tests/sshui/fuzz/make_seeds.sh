#!/usr/bin/env bash
# Writes seed inputs for fuzz_terminal into the folder given (default:
# seeds/ beside this script): real programs' terminal output and sequences
# a shell session sends, each wrapped as feed operations of the fuzz script.
set -euo pipefail
out="${1:-$(dirname "$0")/seeds}"
mkdir -p "$out"

# Wraps standard input as feed operations (op byte 0x3F = 64 bytes each).
wrap() {
  python3 -c '
import sys
data = sys.stdin.buffer.read()
out = bytearray()
for i in range(0, len(data), 64):
    chunk = data[i:i + 64]
    out.append(len(chunk) - 1)
    out += chunk
out += b"\xf4"
sys.stdout.buffer.write(bytes(out))
'
}

# 150 lines: every seed stays within the -max_len the target runs with (16384).
ls --color=always -la /usr/bin | sed -n '1,150p' | wrap > "$out/ls-color"
seq 1 400 | sed 's/$/\r/' | wrap > "$out/seq"
printf '\033[?1049h\033[H\033[2J\033[1;24r\033[7mstatus\033[0m\033[10;5Hx\033[?1049l' | wrap > "$out/altscreen"
printf '\033]2;title \xe2\x82\xac\a\033]0;other\033\\' | wrap > "$out/titles"
for i in $(seq 0 255); do printf '\033[38;5;%dm#\033[48;5;%dm ' "$i" "$i"; done | wrap > "$out/colours256"
printf 'a\r\nb\r\nc\r\n\033[3J\033[2J\033[H\xe6\xbc\xa2\xe5\xad\x97 wide\r\n\033[?2004h\033[?1000h\033[?1004h\033[6n' | wrap > "$out/modes"
printf 'line\033[5;10r\033[10;1H\n\n\n\033[M\033[L\033[2@\033[3P\033[1;1H\033#8' | wrap > "$out/regions"
# A resize in the middle of output, a key and a paste.
{ printf 'abc'; printf '\xf0\x05\x0a'; printf '\x02xyz'; printf '\xf1\x0b\x12a'; printf '\xf2\x05pa\033\nb'; } > "$out/ops"
echo "seeds in $out"
