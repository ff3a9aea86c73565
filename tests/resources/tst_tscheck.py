#!/usr/bin/env python3
"""The translation check itself: faults planted in a copy of the
translation sources are found, and the sources as they are pass.

    tst_tscheck.py [LUPDATE -- LUPDATE-ARGS…]

With lupdate, the comparison of the .ts files with the code runs too.
"""
import os
import re
import shutil
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import tscheck  # noqa: E402

LUPDATE = None
LUPDATE_ARGS = []


def edit_message(path, ctx, src, change):
    """Rewrites the body of one message (context `ctx`, source `src`)."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    esc = tscheck.tstool.escape(src)
    block = re.search(r"<context>\s*<name>" + re.escape(ctx) + r"</name>.*?</context>", text, re.S)
    assert block, ctx
    body = block.group(0)
    msg = re.search(r"<message\b[^>]*>\s*<source>" + re.escape(esc) + r"</source>.*?</message>", body, re.S)
    assert msg, src
    new_body = body[:msg.start()] + change(msg.group(0)) + body[msg.end():]
    with open(path, "w", encoding="utf-8") as f:
        f.write(text[:block.start()] + new_body + text[block.end():])


def set_translation(xml):
    def change(message):
        return re.sub(r"<translation\b[^>]*>.*?</translation>|<translation\b[^>]*/>",
                      lambda m: f"<translation>{xml}</translation>", message, count=1, flags=re.S)
    return change


def mark(kind):
    def change(message):
        return re.sub(r"<translation\b([^>]*)>", f'<translation type="{kind}">', message, count=1)
    return change


def empty_form(message):
    return re.sub(r"<numerusform>[^<]*</numerusform>", "<numerusform></numerusform>", message, count=1)


def drop_form(message):
    return re.sub(r"\s*<numerusform>[^<]*</numerusform>", "", message, count=1)


class TestCheck(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="tst-tscheck-")
        self.folder = os.path.join(self.tmp.name, "translations")
        self.fresh()

    def fresh(self):
        """A new copy of the translation sources."""
        shutil.rmtree(self.folder, ignore_errors=True)
        shutil.copytree(os.path.join(ROOT, "resources", "translations"), self.folder)

    def tearDown(self):
        self.tmp.cleanup()

    def path(self, lang):
        return os.path.join(self.folder, f"tzn_{lang}.ts")

    def test_sources_as_they_are_pass(self):
        self.assertEqual(tscheck.check(self.folder), [])

    def test_planted_faults_are_found(self):
        # (case, language, context, source, change, what the fault line says)
        cases = [
            ("untranslated entry", "en", "MainWindow", "&Archivo", mark("unfinished"), "not translated"),
            ("empty translation", "en", "PrefsDialog", "Modo nocturno", set_translation(""), "not translated"),
            ("vanished entry", "en", "PrefsDialog", "Modo nocturno", mark("vanished"), "no longer in the code"),
            ("copied source", "en", "PrefsDialog", "Modo nocturno", set_translation("Modo nocturno"),
             "the translation is the source"),
            ("copied source with an accelerator", "en", "MainWindow", "&Archivo", set_translation("&amp;Archivo"),
             "the translation is the source"),
            ("dropped %1", "en", "PrefsDialog", "Ahora: %1", set_translation("Now:"), "placeholders differ"),
            ("renumbered %1", "en", "PrefsDialog", "Ahora: %1", set_translation("Now: %2"), "placeholders differ"),
            ("dropped accelerator", "en", "MainWindow", "&Archivo", set_translation("File"), "accelerator differ"),
            ("added accelerator", "en", "PrefsDialog", "Modo nocturno", set_translation("&amp;Dark mode"),
             "accelerator differ"),
            ("dropped tag", "en", "MainWindow",
             "<b>Ombrelune Tessarine</b> v%1<br>Administrador de archivos multi-panel",
             set_translation("Ombrelune Tessarine v%1&lt;br&gt;Multi-panel file manager"), "tags differ"),
            ("dropped line break", "en", "MainWindow", "Hay conversiones en curso.\n¿Salir cuando terminen?",
             set_translation("Conversions are in progress. Quit when they finish?"), "line breaks differ"),
            ("dropped %Ln in a plural form", "en", "TrashDialog", "%Ln elemento(s)",
             set_translation("<numerusform>one item</numerusform><numerusform>%Ln items</numerusform>"),
             "placeholders differ"),
            ("missing plural form", "en", "TrashDialog", "%Ln elemento(s)", drop_form, "plural forms"),
            ("empty plural form in Spanish", "es", "TrashDialog", "%Ln elemento(s)", empty_form, "not translated"),
            ("Qt's entry unfinished in Spanish", "es", "QPlatformTheme", "Cancel", mark("unfinished"),
             "not translated"),
            ("Qt's entry copied in Spanish", "es", "QPlatformTheme", "Cancel", set_translation("Cancel"),
             "the translation is the source"),
        ]
        for case, lang, ctx, src, change, expected in cases:
            with self.subTest(case):
                self.fresh()
                edit_message(self.path(lang), ctx, src, change)
                faults = tscheck.check(self.folder)
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(f"tzn_{lang}.ts: {ctx} «{src}»", faults[0])
                self.assertIn(expected, faults[0])

    def test_spanish_texts_need_no_translation(self):
        # The Spanish file leaves its own texts unfinished: the source shows.
        edit_message(self.path("es"), "PrefsDialog", "Modo nocturno", mark("unfinished"))
        self.assertEqual(tscheck.check(self.folder), [])

    def test_languages_not_translated_yet_are_left_alone(self):
        pending = tscheck.NOT_TRANSLATED_YET
        if not pending:
            self.skipTest("every language is translated")
        lang = pending[0]
        edit_message(self.path(lang), "PrefsDialog", "Ahora: %1", set_translation("Ahora:"))
        self.assertEqual(tscheck.check(self.folder), [])
        tscheck.NOT_TRANSLATED_YET = [c for c in pending if c != lang]
        try:
            faults = tscheck.check(self.folder)
        finally:
            tscheck.NOT_TRANSLATED_YET = pending
        self.assertTrue(any(f.startswith(f"tzn_{lang}.ts: PrefsDialog «Ahora: %1»: placeholders differ") for f in faults),
                        faults)

    def test_files_match_the_code(self):
        if not LUPDATE:
            self.skipTest("needs lupdate")
        self.assertEqual(tscheck.refreshed(self.folder, LUPDATE, ROOT, LUPDATE_ARGS), [])
        # An entry missing from a file (a text of the code nobody brought
        # in), and an entry the code no longer has.
        edit_message(self.path("pt"), "PrefsDialog", "Ahora: %1", lambda m: "")
        edit_message(self.path("en"), "PrefsDialog", "Modo nocturno",
                     lambda m: m.replace("<source>Modo nocturno</source>", "<source>Modo nocturno viejo</source>"))
        faults = tscheck.refreshed(self.folder, LUPDATE, ROOT, LUPDATE_ARGS)
        self.assertEqual(sorted(faults), sorted([
            "tzn_pt.ts: PrefsDialog «Ahora: %1»: in the code, not in the file (run tzn_lupdate)",
            "tzn_en.ts: PrefsDialog «Modo nocturno»: in the code, not in the file (run tzn_lupdate)",
            "tzn_en.ts: PrefsDialog «Modo nocturno viejo»: no longer in the code (run tzn_lupdate)",
        ]))


if __name__ == "__main__":
    args = sys.argv[1:]
    if args:
        LUPDATE = args[0]
        LUPDATE_ARGS = args[args.index("--") + 1:] if "--" in args else []
    unittest.main(argv=sys.argv[:1], verbosity=2)
