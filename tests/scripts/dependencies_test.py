"""Holds the libraries that cmake/Dependencies.cmake requires against the targets that link them."""
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


class Dependencies(unittest.TestCase):
    def test_every_required_library_is_linked_by_a_target(self):
        found = (ROOT / "cmake" / "Dependencies.cmake").read_text(encoding="utf-8")
        lists = [ROOT / "CMakeLists.txt", *(ROOT / "cmake").glob("*.cmake"), *ROOT.glob("*/**/CMakeLists.txt")]
        uses = {re.sub(r"\$\{(\w+)\}", r"\1", name)
                for path in lists if path.relative_to(ROOT).parts[0] != "build" and path.name != "Dependencies.cmake"
                for line in path.read_text(encoding="utf-8").splitlines() if not line.lstrip().startswith("#")
                for name in re.findall(r"\$\{\w+\}|PkgConfig::\w+", line)}
        required = re.findall(r"find_library\((\w+) ", found)
        required += ["PkgConfig::" + name for name in re.findall(r"pkg_check_modules\((\w+) ", found)]
        self.assertTrue(required)
        self.assertEqual([name for name in required if name not in uses], [])


if __name__ == "__main__":
    unittest.main()
