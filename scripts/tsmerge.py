#!/usr/bin/env python3
"""Git merge driver for Qt translation sources (.ts).

Two branches that each add texts touch neighbouring lines of the same
translation files, which a line merge reports as conflicts. This driver
merges by message instead: a message is keyed by its context, source and
comment; each side's additions, removals and translation changes are kept,
and where both sides changed one message the finished translation wins.

Enable it once per clone:
    git config merge.tsmerge.driver 'python3 scripts/tsmerge.py %O %A %B'
(.gitattributes already routes *.ts files to it.)

Usage: tsmerge.py BASE OURS THEIRS   (the result is written to OURS)
"""
import re
import sys

CONTEXT_RE = re.compile(r"<context>\s*<name>(.*?)</name>(.*?)</context>", re.S)
MESSAGE_RE = re.compile(r"[ \t]*<message\b.*?</message>\n?", re.S)
KEY_RE = re.compile(r"<source>(.*?)</source>(?:\s*<comment>(.*?)</comment>)?", re.S)


def parse(path):
    """Returns (header, [(context, [(key, block)])])."""
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except FileNotFoundError:
        text = ""
    first = text.find("<context>")
    header = text[:first] if first >= 0 else text.split("</TS>")[0]
    contexts = []
    for m in CONTEXT_RE.finditer(text):
        messages = []
        for block in MESSAGE_RE.findall(m.group(2)):
            k = KEY_RE.search(block)
            key = (k.group(1), k.group(2) or "") if k else (block, "")
            if not block.endswith("\n"):
                block += "\n"
            messages.append((key, block))
        contexts.append((m.group(1), messages))
    return header, contexts


def unfinished(block):
    return 'type="unfinished"' in block or 'type="vanished"' in block or 'type="obsolete"' in block


def pick(base, ours, theirs):
    if ours == theirs:
        return ours
    if ours == base:
        return theirs
    if theirs == base:
        return ours
    if unfinished(ours) and not unfinished(theirs):
        return theirs
    return ours


def merge_messages(base, ours, theirs):
    bmap, omap, tmap = dict(base), dict(ours), dict(theirs)
    result = []
    seen = set()
    order = [k for k, _ in ours] + [k for k, _ in theirs if k not in omap]
    for key in order:
        if key in seen:
            continue
        seen.add(key)
        b, o, t = bmap.get(key), omap.get(key), tmap.get(key)
        if o is not None and t is not None:
            result.append((key, pick(b, o, t)))
        elif o is not None:
            # Missing on their side: removed there, or added here.
            if b is not None and o == b:
                continue
            result.append((key, o))
        else:
            if b is not None and t == b:
                continue
            result.append((key, t))
    return result


def main():
    base_path, ours_path, theirs_path = sys.argv[1:4]
    _, base = parse(base_path)
    header, ours = parse(ours_path)
    _, theirs = parse(theirs_path)
    bctx, octx, tctx = dict(base), dict(ours), dict(theirs)
    names = sorted(set(octx) | set(tctx), key=lambda n: n)
    out = [header]
    for name in names:
        o, t, b = octx.get(name), tctx.get(name), bctx.get(name, [])
        if o is None:
            if name in bctx and t == b:
                continue
            o = []
        if t is None:
            if name in bctx and o == b:
                continue
            t = []
        messages = merge_messages(b, o, t)
        if not messages:
            continue
        out.append("<context>\n    <name>%s</name>\n" % name)
        out.extend(block for _, block in messages)
        out.append("</context>\n")
    out.append("</TS>\n")
    with open(ours_path, "w", encoding="utf-8") as f:
        f.write("".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
