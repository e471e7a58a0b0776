"""Runs scripts/stage_data.py as the build does, on small data folders."""
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "stage_data.py"


def fragment(section, entry, item):
    return f'<Root><{section}><Entry Code="{entry}"><Item Code="{item}" Desc="東"/></Entry></{section}></Root>'


class StageData(unittest.TestCase):
    def stage(self, files):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in files.items():
            (folder / "data" / name).parent.mkdir(parents=True, exist_ok=True)
            (folder / "data" / name).write_text(text, encoding="utf-8")
        self.staged = folder / "stage"
        return subprocess.run([sys.executable, "-X", "utf8", SCRIPT, folder / "data", self.staged],
                              capture_output=True, encoding="utf-8")

    def test_entries_of_one_code_are_merged_and_staged_in_the_code_page(self):
        result = self.stage({"dictionary/a.xml": fragment("String", "Message", "m1"),
                             "dictionary/b.xml": fragment("String", "MESSAGE", "m2"),
                             "common/Config.ini": "Name=東\n"})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual((self.staged / "Common/Quillon/Config.ini").read_bytes(), b"Name=\x96\x7c\r\n")

        dictionary = (self.staged / "Common/Quillon/Quillon.dat").read_bytes()
        self.assertEqual((self.staged / "Modules/Quillon/Quillon.Dat").read_bytes(), dictionary)
        entries = ET.fromstring(dictionary.decode("gbk")).find("String")
        self.assertEqual([[item.get("Code") for item in entry] for entry in entries], [["m1", "m2"]])

    def test_a_mistake_fails_the_build_and_stages_nothing(self):
        for second, reason in [(fragment("String", "Message", "M1"), "String/MESSAGE/M1 is already defined in"),
                               (fragment("Dict", "Message", "m2"), 'both "Dict" and "String"'),
                               (fragment("Strings", "Message", "m2"), "unknown section <Strings>"),
                               (fragment("String", "Message", "한"), "code page 936 has no '한'"),
                               ("<Root>", "b.xml: no element found")]:
            with self.subTest(reason):
                result = self.stage({"dictionary/a.xml": fragment("String", "Message", "m1"),
                                     "dictionary/b.xml": second})
                self.assertEqual(result.returncode, 1)
                self.assertIn(reason, result.stderr)
                self.assertFalse(self.staged.exists())


if __name__ == "__main__":
    unittest.main()
