#!/usr/bin/env python3
"""Checks the interface translations in resources/translations.

    tscheck.py check [--translations DIR] [--lupdate EXE --root DIR -- LUPDATE-ARGS…]
    tscheck.py lists

"check" reads every tzn_<code>.ts and qtbase_extra_<code>.ts and fails
(exit 1, one line per fault) on:
  - an unfinished, empty or vanished entry, or numerus forms in another
    number than the language takes (in tzn_es.ts, whose sources are the
    Spanish texts themselves, only numerus entries and the entries of Qt's
    own contexts, whose sources are English, need a translation);
  - a translation equal to its source, unless the text is only names and
    codes (FTP, SSH, Tessa-Rine, %1…) or the language lists it in
    scripts/tscheck.d/<code>.json;
  - placeholders (%1, %n, %Ln…), HTML tags, line breaks or the "&" of an
    accelerator that differ from the source.
Languages without such a file are not translated yet and skipped, except
for the last check.
With --lupdate, the sources are refreshed into a temporary copy of the
tzn_*.ts files with the project's own lupdate arguments: an entry the copy
gains (a text of the code missing from the .ts files) or loses (an entry
the code no longer has) fails too.

"lists" prints, as JSON, the languages that are checked and the texts each
may keep unchanged, for the test that reads the running windows.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tstool  # noqa: E402

LANGUAGES = ["es", "en", "pt", "fr", "de", "it", "ru", "zh", "ja", "ar", "ko", "hi", "nl", "he", "tr", "eo"]

# A language is checked once its translation is complete: scripts/tscheck.d/
# holds a <code>.json file for it, the list of its sources whose translation
# reads the same beyond names and codes (which need no entry): words the
# language shares with Spanish or, in Qt's contexts, with English. Keep each
# list to words the language's own desktops use; a rephrasing that reads just
# as well is better than an entry. One file per language, so that languages
# translated side by side never touch the same lines.
LISTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tscheck.d")


def _lists():
    same = {}
    for lang in LANGUAGES:
        path = os.path.join(LISTS, f"{lang}.json")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                same[lang] = json.load(f)
    return same


SAME = _lists()
NOT_TRANSLATED_YET = [c for c in LANGUAGES if c not in SAME]

# How many numerus forms each language takes (as lupdate sets them).
NUMERUS_FORMS = {"ru": 3, "ar": 6, "zh": 1, "ja": 1, "ko": 1, "tr": 1}

# Qt's own contexts: their sources are English.
QT_CONTEXTS = {"QPlatformTheme", "QFileSystemModel", "QUndoStack", "QLineEdit", "QWidgetTextControl",
               "QFileDialog", "QMessageBox"}

PLACEHOLDER_RE = re.compile(r"%L?(?:\d+|n)")
TAG_RE = re.compile(r"</?[A-Za-z][A-Za-z0-9]*(?:\s[^<>]*)?/?>")
ENTITY_RE = re.compile(r"&(?:[A-Za-z]+|#\d+|#x[0-9A-Fa-f]+);")
# Names and codes, the same in every language: the program's names, 7-Zip,
# capitals, digits and dots (FTP, SSH, TAR.GZ, 127.0.0.1), units (px, KiB)
# and example host names.
NAME_RE = re.compile(r"Tessa-Rine|Ombrelune Tessarine|Tessarine|Ombrelune|7-Zip|[\w.-]*\.example\.(?:com|org|net)"
                     r"|\b[A-Z0-9][A-Z0-9.]*[A-Z0-9]\b|\b[A-Z]\b|\bpx\b|\b[KMGTPE]i?B\b")


def accelerators(text):
    """The accelerator keys marked in a text ("&&" is a plain ampersand)."""
    s = ENTITY_RE.sub("", text).replace("&&", "")
    return [m.group(1).lower() for m in re.finditer(r"&(\S)", s)]


def markup(text):
    return (sorted(set(PLACEHOLDER_RE.findall(text))), sorted(TAG_RE.findall(text)),
            text.count("\n"), len(accelerators(text)))


def only_names(text):
    """True when a text holds nothing to translate: placeholders, tags,
    names, codes, numbers and punctuation."""
    s = TAG_RE.sub(" ", text)
    s = PLACEHOLDER_RE.sub(" ", s)
    s = ENTITY_RE.sub(" ", s)
    s = NAME_RE.sub(" ", s)
    return not any(c.isalpha() for c in s)


def entries(path):
    """(ctx, src, comment, numerus, type, forms or text) of every message."""
    out = []
    for ctx, _, m in tstool.messages(tstool.read(path)):
        d = tstool.describe(ctx, m)
        t = tstool.TRANSLATION_RE.search(m.group(3))
        attrs = (t.group(1) or t.group(3) or "") if t else 'type="unfinished"'
        kind = re.search(r'type="([^"]*)"', attrs)
        d["type"] = kind.group(1) if kind else ""
        out.append(d)
    return out


def show(d):
    return f'{d["ctx"]} «{d["src"]}»' + (f' ({d["comment"]})' if d["comment"] else "")


def check_file(path, lang, qt_base=False):
    faults = []
    name = os.path.basename(path)
    same = set(SAME.get(lang, []))
    for d in entries(path):
        where = f"{name}: {show(d)}"
        qt = qt_base or d["ctx"] in QT_CONTEXTS
        if d["type"] in ("vanished", "obsolete"):
            faults.append(f"{where}: no longer in the code")
            continue
        if lang == "es" and not qt and not d["numerus"]:
            continue  # the Spanish source is the text
        forms = d["tr"] if d["numerus"] else [d["tr"]]
        if d["type"] == "unfinished" or any(f == "" for f in forms) or not forms:
            faults.append(f"{where}: not translated")
            continue
        if d["numerus"] and len(forms) != NUMERUS_FORMS.get(lang, 2):
            faults.append(f"{where}: {len(forms)} plural forms, {lang} takes {NUMERUS_FORMS.get(lang, 2)}")
        want = markup(d["src"])
        copy_allowed = (lang == "es" and not qt) or (lang == "en" and qt) or d["src"] in same
        for f in forms:
            if f == d["src"] and not copy_allowed and not only_names(f):
                faults.append(f"{where}: the translation is the source")
            got = markup(f)
            for what, a, b in (("placeholders", want[0], got[0]), ("tags", want[1], got[1]),
                               ("line breaks", want[2], got[2]), ("accelerator", want[3], got[3])):
                if a != b:
                    faults.append(f"{where}: {what} differ: «{f}»")
    return faults


def refreshed(folder, lupdate, root, args):
    """Faults of the .ts files against the code: lupdate runs over a copy."""
    faults = []
    with tempfile.TemporaryDirectory(prefix="tscheck-") as tmp:
        copies = []
        for lang in LANGUAGES:
            src = os.path.join(folder, f"tzn_{lang}.ts")
            dst = os.path.join(tmp, f"tzn_{lang}.ts")
            shutil.copyfile(src, dst)
            copies.append(dst)
        run = subprocess.run([lupdate] + args + ["-ts"] + copies, cwd=root,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            return [f"lupdate failed ({run.returncode}):\n{run.stdout}"]
        for lang, copy in zip(LANGUAGES, copies):
            key = lambda d: (d["ctx"], d["src"], d["comment"])  # noqa: E731
            before = {key(d) for d in entries(os.path.join(folder, f"tzn_{lang}.ts"))
                      if d["type"] not in ("vanished", "obsolete")}
            after = {key(d) for d in entries(copy)}
            for k in sorted(after - before):
                faults.append(f"tzn_{lang}.ts: {k[0]} «{k[1]}»: in the code, not in the file (run tzn_lupdate)")
            for k in sorted(before - after):
                faults.append(f"tzn_{lang}.ts: {k[0]} «{k[1]}»: no longer in the code (run tzn_lupdate)")
    return faults


def check(folder, lupdate=None, root=None, args=()):
    faults = []
    for lang in LANGUAGES:
        if lang in NOT_TRANSLATED_YET:
            continue
        faults += check_file(os.path.join(folder, f"tzn_{lang}.ts"), lang)
        extra = os.path.join(folder, f"qtbase_extra_{lang}.ts")
        if os.path.exists(extra):
            faults += check_file(extra, lang, qt_base=True)
    if lupdate:
        faults += refreshed(folder, lupdate, root, list(args))
    return faults


def main(argv):
    if argv[:1] == ["lists"]:
        checked = [c for c in LANGUAGES if c not in NOT_TRANSLATED_YET]
        print(json.dumps({"checked": checked, "same": {c: SAME.get(c, []) for c in checked}},
                         ensure_ascii=False))
        return 0
    if argv[:1] != ["check"]:
        print(__doc__, file=sys.stderr)
        return 2
    opts, rest = argv[1:], []
    if "--" in opts:
        i = opts.index("--")
        opts, rest = opts[:i], opts[i + 1:]
    folder = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "resources", "translations")
    lupdate = root = None
    it = iter(opts)
    for o in it:
        if o == "--translations":
            folder = next(it)
        elif o == "--lupdate":
            lupdate = next(it)
        elif o == "--root":
            root = next(it)
        else:
            print(f"unknown option {o}", file=sys.stderr)
            return 2
    faults = check(folder, lupdate, root, rest)
    for f in faults:
        print(f)
    checked = [c for c in LANGUAGES if c not in NOT_TRANSLATED_YET]
    print(f"{len(faults)} fault(s); checked: {' '.join(checked)}; not translated yet: {' '.join(NOT_TRANSLATED_YET)}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
