#!/usr/bin/env python3
"""Reads and fills the interface translation sources (.ts) as JSON lines.

Translators work on one message per line instead of on the XML:

    tstool.py export resources/translations/tzn_fr.ts [--todo] > fr.jsonl
    tstool.py import resources/translations/tzn_fr.ts fr.jsonl
    tstool.py where "Texto en español"          # where the code uses a text
    tstool.py stats resources/translations/tzn_*.ts

Each exported line holds "ctx" (the context), "src" (the Spanish source),
"comment" (the disambiguation, or ""), "numerus" (true for texts with %n or
%Ln), "forms" (how many plural forms the file keeps for its language),
"en" (the English translation, to read beside the source), "tr" (the
current translation: a string, or a list of forms for numerus texts) and
"done" (false while the entry is unfinished). --todo exports only the
unfinished ones.

Import reads the same lines (only "ctx", "src", "comment" and "tr" are
needed), writes each "tr" into the matching message and marks it finished;
an empty "tr" (or a list with an empty form) leaves the entry unfinished.
A numerus text must give exactly "forms" forms; a line whose message is
not in the file, or whose forms do not match, is reported and skipped, and
the command then exits with 1.
"""
import html
import json
import os
import re
import subprocess
import sys

CONTEXT_RE = re.compile(r"(<context>\s*<name>)(.*?)(</name>)(.*?)(</context>)", re.S)
MESSAGE_RE = re.compile(r"([ \t]*)<message\b([^>]*)>(.*?)</message>", re.S)
SOURCE_RE = re.compile(r"<source>(.*?)</source>", re.S)
COMMENT_RE = re.compile(r"<comment>(.*?)</comment>", re.S)
TRANSLATION_RE = re.compile(r"<translation\b([^>]*)>(.*?)</translation>|<translation\b([^>]*)/>", re.S)
FORM_RE = re.compile(r"<numerusform>(.*?)</numerusform>", re.S)


def unescape(s):
    return html.unescape(s)


def escape(s):
    return (s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
             .replace('"', "&quot;").replace("'", "&apos;"))


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def messages(text):
    """Yields (ctx, match) for every message of a .ts text."""
    for c in CONTEXT_RE.finditer(text):
        ctx = unescape(c.group(2))
        for m in MESSAGE_RE.finditer(c.group(4)):
            yield ctx, c.start(4), m


def describe(ctx, m):
    body = m.group(3)
    src = unescape(SOURCE_RE.search(body).group(1))
    cm = COMMENT_RE.search(body)
    comment = unescape(cm.group(1)) if cm else ""
    numerus = 'numerus="yes"' in m.group(2)
    t = TRANSLATION_RE.search(body)
    attrs = (t.group(1) or t.group(3) or "") if t else 'type="unfinished"'
    inner = (t.group(2) or "") if t else ""
    if numerus:
        forms = [unescape(f) for f in FORM_RE.findall(inner)]
        tr = forms
    else:
        tr = unescape(inner)
        forms = []
    done = "type=" not in attrs
    return {"ctx": ctx, "src": src, "comment": comment, "numerus": numerus,
            "forms": len(forms) if numerus else 0, "tr": tr, "done": done}


def english(path):
    enpath = os.path.join(os.path.dirname(path), "tzn_en.ts")
    table = {}
    if os.path.exists(enpath):
        for ctx, _, m in messages(read(enpath)):
            d = describe(ctx, m)
            table[(d["ctx"], d["src"], d["comment"])] = d["tr"]
    return table


def cmd_export(path, todo):
    en = english(path)
    for ctx, _, m in messages(read(path)):
        d = describe(ctx, m)
        if todo and d["done"]:
            continue
        d["en"] = en.get((d["ctx"], d["src"], d["comment"]), "")
        print(json.dumps(d, ensure_ascii=False))


def cmd_import(path, jsonl):
    text = read(path)
    wanted = {}
    bad = 0
    with open(jsonl, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.strip()
            if not line:
                continue
            try:
                d = json.loads(line)
            except json.JSONDecodeError as e:
                print(f"{jsonl}:{n}: not JSON: {e}", file=sys.stderr)
                bad += 1
                continue
            wanted[(d["ctx"], d["src"], d.get("comment", ""))] = (n, d["tr"])
    out = []
    pos = 0
    seen = set()
    for ctx, base, m in messages(text):
        d = describe(ctx, m)
        key = (d["ctx"], d["src"], d["comment"])
        if key not in wanted:
            continue
        n, tr = wanted[key]
        seen.add(key)
        if tr == "" or (isinstance(tr, list) and (not tr or "" in tr)):
            continue  # nothing translated yet: the entry stays unfinished
        indent = m.group(1)
        if d["numerus"]:
            if not isinstance(tr, list) or len(tr) != d["forms"]:
                print(f"{jsonl}:{n}: {d['src']!r} needs {d['forms']} forms", file=sys.stderr)
                bad += 1
                continue
            inner = "\n" + "".join(f"{indent}        <numerusform>{escape(x)}</numerusform>\n" for x in tr) + indent + "    "
        else:
            if not isinstance(tr, str):
                print(f"{jsonl}:{n}: {d['src']!r} takes one text", file=sys.stderr)
                bad += 1
                continue
            inner = escape(tr)
        body = m.group(3)
        t = TRANSLATION_RE.search(body)
        newt = f"<translation>{inner}</translation>"
        body = body[:t.start()] + newt + body[t.end():] if t else body + newt
        start = base + m.start(3)
        end = base + m.end(3)
        out.append(text[pos:start])
        out.append(body)
        pos = end
    out.append(text[pos:])
    for key, (n, _) in wanted.items():
        if key not in seen:
            print(f"{jsonl}:{n}: no message {key!r} in {path}", file=sys.stderr)
            bad += 1
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(out))
    return 1 if bad else 0


def cmd_where(text):
    """Shows where the code uses a source text (the .ts files keep no locations)."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    needle = text.split("\n")[0][:60]
    subprocess.call(["grep", "-rnF", "--include=*.cpp", "--include=*.h", needle,
                     "app", "fs", "panel", "tools", "archive", "search", "preview", "convert",
                     "diskusage", "remote", "ssh", "sshui", "desktop", "help", "base"], cwd=root)


def cmd_stats(paths):
    for p in paths:
        total = todo = 0
        for ctx, _, m in messages(read(p)):
            total += 1
            if not describe(ctx, m)["done"]:
                todo += 1
        print(f"{p}: {total} entries, {todo} unfinished")


def main(argv):
    if len(argv) >= 2 and argv[0] == "export":
        return cmd_export(argv[1], "--todo" in argv[2:]) or 0
    if len(argv) == 3 and argv[0] == "import":
        return cmd_import(argv[1], argv[2])
    if len(argv) == 2 and argv[0] == "where":
        return cmd_where(argv[1]) or 0
    if len(argv) >= 2 and argv[0] == "stats":
        return cmd_stats(argv[1:]) or 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
