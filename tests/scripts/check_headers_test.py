"""The check that each header compiles alone."""

import json
import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-headers"


class CheckHeadersTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.source = self.root / "src"
        self.build = self.root / "build"
        self.build.mkdir()
        # A precompiled header that would hide every missing include, as the real build's does.
        self.write("precompiled.h", "#pragma once\n#include <map>\n#include <vector>\n")
        self.write("base/base.cpp", "")
        self.compile_with("-DLEVEL=1")

    def write(self, name, text):
        path = self.source / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        # The check trusts times; a file written straight after a run must look newer than that run.
        os.utime(path, (time.time() + 2, time.time() + 2))

    def compile_with(self, define, sources=("base/base.cpp",)):
        pch = self.source / "precompiled.h"
        command = f"clang++-16 -std=c++20 -Werror -Wall {define} -I{self.source} -Xclang -include -Xclang {pch}"
        entries = [{"directory": str(self.build), "file": str(self.source / name),
                    "command": f"{command} -Winvalid-pch -o {Path(name).stem}.o -c {self.source / name}"}
                   for name in sources]  # fmt: skip
        (self.build / "compile_commands.json").write_text(json.dumps(entries))

    def check(self):
        run = subprocess.run([SCRIPT, self.build, "--source", self.source], capture_output=True, text=True)
        failed = [line.split()[0] for line in run.stdout.splitlines() if line.endswith("does not compile alone:")]
        return run.returncode, failed

    def test_a_header_that_leans_on_the_precompiled_header_fails(self):
        self.write("base/whole.h", "#pragma once\n#include <map>\nusing Table = std::map<int, int>;\n")
        self.write("base/leaning.h", "#pragma once\nusing Table = std::map<int, int>;\n")
        self.write("base/inner/through_whole.h", '#pragma once\n#include "base/whole.h"\ninline Table table;\n')
        self.write("only_headers/lists.h", "#pragma once\nstd::vector<int> Make();\n")
        self.write("only_headers/defined.h", "#pragma once\nstatic_assert(LEVEL == 1);\n")
        self.assertEqual(self.check(), (1, ["src/base/leaning.h", "src/only_headers/lists.h"]))

    def test_a_header_that_passed_is_compiled_again_once_it_or_its_options_change(self):
        self.write("base/whole.h", "#pragma once\n#include <map>\nusing Table = std::map<int, int>;\n")
        self.write("base/user.h", '#pragma once\n#include "base/whole.h"\ninline Table table;\n')
        self.assertEqual(self.check(), (0, []))
        self.assertEqual(self.check(), (0, []))

        self.write("base/whole.h", "#pragma once\nusing Table = std::map<int, int>;\n")
        self.assertEqual(self.check(), (1, ["src/base/user.h", "src/base/whole.h"]))
        self.write("base/whole.h", "#pragma once\n#include <map>\nusing Table = std::map<int, int>;\n")
        self.assertEqual(self.check(), (0, []))

        self.write("base/levelled.h", "#pragma once\nstatic_assert(LEVEL == 1);\n")
        self.assertEqual(self.check(), (0, []))
        self.compile_with("-DLEVEL=2")
        self.assertEqual(self.check(), (1, ["src/base/levelled.h"]))

    def test_a_compiled_source_that_leans_on_the_precompiled_header_fails_until_it_includes_what_it_uses(self):
        self.write("base/table.cpp", "std::map<int, int> table;\n")
        self.write("base/debug_only.cpp", "std::vector<int> notCompiled;\n")
        self.compile_with("-DLEVEL=1", ["base/base.cpp", "base/table.cpp"])
        self.assertEqual(self.check(), (1, ["src/base/table.cpp"]))
        self.write("base/table.cpp", "#include <map>\nstd::map<int, int> table;\nint Level() { return LEVEL; }\n")
        self.assertEqual(self.check(), (0, []))
        self.assertEqual(list(self.build.glob("*.o")), [])  # the build's own objects stay as they were
