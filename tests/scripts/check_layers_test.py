"""The check of includes against the layers of docs/architecture.md."""

import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-layers"

PAGE = """# Architecture

## Layers

Includes point up this list.

| in `src/` | holds |
|---|---|
| `base/` | the foundation; `base/deep/` is no folder of its own |
| `kit/`, `share/` | the screen kit |
| features: `alpha/`, `beta/` | the features |
| `app/` | the wiring |

## Later

| `late/` | not a layer |
"""


class CheckLayersTest(unittest.TestCase):
    def check(self, files, page=PAGE):
        """Writes a tree of these files under src/, and returns the checker's status and lines."""
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "docs").mkdir()
            (root / "docs/architecture.md").write_text(page)
            for name, text in files.items():
                path = root / "src" / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            run = subprocess.run([SCRIPT, root], capture_output=True, text=True)
        return run.returncode, run.stdout.splitlines()

    def test_includes_up_the_list_and_along_a_row_pass(self):
        status, lines = self.check({
            "precompiled.h": '#include "base/log.h"',
            "base/log.h": '#include <vector>\n#include <fmt/format.h>\n#include "base/deep/clock.h"\n#include "lib.h"',
            "base/deep/clock.h": "",
            "kit/popup_view.h": '#include "share/signals.h"\n#include "base/log.h"\nclass PopupView : public MediatedView {};',
            "share/signals.h": '#include "kit/popup_view.h"',
            "alpha/alpha_view.h": '#include "kit/popup_view.h"\n#include "alpha/alpha_mediator.h"',
            "alpha/alpha_mediator.h": '// #include "beta/beta_view.h"',
            "alpha/alpha_signals.h": "struct Signal {};\n// class NotAView : public MediatedView {};",
            "alpha/alpha_model_interface.h": "class IAlphaModel {};",
            "alpha/alpha_types.h": "enum class Kind { One };",
            "beta/beta_mediator.h": '#include "alpha/alpha_signals.h"\n#include "alpha/alpha_model_interface.h"\n'
            '#include "alpha/alpha_types.h"\n#include "kit/popup_view.h"',
            "app/game.cpp": '#include "alpha/alpha_view.h"\n#include "beta/x/beta_commands.h"\n#include "app/x/y.h"',
        })  # fmt: skip
        self.assertEqual((status, lines), (0, []))

    def test_each_offence_is_listed_with_its_file_and_line(self):
        cases = [
            ({"base/log.h": '\n#include "kit/popup_view.h"'},
             "src/base/log.h:2: base/ includes kit/popup_view.h, but kit/ is on a later row of the layers"),
            ({"share/signals.h": '#include "alpha/signals.h"'},
             "src/share/signals.h:1: share/ includes alpha/signals.h, but alpha/ is on a later row of the layers"),
            ({"beta/b.cpp": '#include "alpha/deep/alpha_view.h"'},
             "src/beta/b.cpp:1: beta/ includes alpha/deep/alpha_view.h, a view of the feature alpha/"),
            ({"beta/b.cpp": '  #  include <alpha/alpha_mediator.h>'},
             "src/beta/b.cpp:1: beta/ includes alpha/alpha_mediator.h, a mediator of the feature alpha/"),
            ({"alpha/a.cpp": '#include "beta/beta_signals.h"'},
             "src/alpha/a.cpp:1: alpha/ includes beta/beta_signals.h, but the feature beta/ comes after alpha/"),
            ({"beta/b.h": '#include "alpha/flow_commands.h"'},
             "src/beta/b.h:1: beta/ includes alpha/flow_commands.h, commands of the feature alpha/"),
            ({"beta/b.h": '#include "alpha/start_command.h"'},
             "src/beta/b.h:1: beta/ includes alpha/start_command.h, a command of the feature alpha/"),
            ({"alpha/a.h": '#include "app/common/bindings.h"'},
             "src/alpha/a.h:1: includes app/common/bindings.h, and nothing outside app/ may include app/"),
            ({"base/a.h": '#include "app/game.h"'},
             "src/base/a.h:1: includes app/game.h, and nothing outside app/ may include app/"),
            ({"late/a.h": '#include "app/game.h"', "base/a.h": ""},
             "docs/architecture.md:7: src/late/ is on no row of the layers"),
        ]  # fmt: skip
        for files, offence in cases:
            with self.subTest(offence):
                self.assertEqual(self.check(files), (1, [offence]))

    def test_a_header_is_private_for_what_it_defines_whatever_its_name(self):
        kit = {
            "kit/panel.h": "template <class T>\nclass Panel\n    : public kit::MediatedView {};\nclass Go : Command {};",
            "kit/plain.h": "struct Plain {};",
        }
        cases = [
            ("class Card final : public Plain, public Panel<Card> {};", "a view"),
            ("/** A mediator. */\nclass CardMediator : public Mediator {};", "a mediator"),
            ("struct Model {};\nstruct Start : public Go {};", "a command"),
        ]
        for text, kind in cases:
            with self.subTest(kind):
                files = {**kit, "alpha/card.h": '#include "kit/panel.h"\n' + text, "beta/b.cpp": '#include "alpha/card.h"'}
                self.assertEqual(self.check(files),
                                 (1, [f"src/beta/b.cpp:1: beta/ includes alpha/card.h, {kind} of the feature alpha/"]))
        self.assertEqual(self.check({**kit, "alpha/card.h": "struct Card : Plain {};",
                                     "beta/b.cpp": '#include "alpha/card.h"'}), (0, []))  # fmt: skip

    def test_two_features_that_include_each_other_fail(self):
        status, lines = self.check({
            "alpha/a.h": '#include "beta/b.h"',
            "beta/b.h": '#include "alpha/a.h"',
        })  # fmt: skip
        self.assertEqual((status, lines), (1, ["src/alpha/a.h:1: alpha/ includes beta/b.h, but the feature beta/ comes after alpha/"]))

    def test_offences_are_listed_in_order_of_file_and_line(self):
        status, lines = self.check({
            "kit/b.h": '#include "alpha/x.h"\n#include "base/ok.h"\n#include "beta/y.h"',
            "base/a.h": '#include "share/z.h"',
        })  # fmt: skip
        self.assertEqual(status, 1)
        self.assertEqual([line.split(": ")[0] for line in lines], ["src/base/a.h:1", "src/kit/b.h:1", "src/kit/b.h:3"])

    def test_a_page_without_a_table_of_layers_fails(self):
        no_folders = "## Layers\n\n| a | b |\n|---|---|\n| x | y |\n"
        pages = ["# Architecture\n", "## Layers\n\nNo table.\n\n## Next\n", no_folders]
        for page in pages:
            with self.subTest(page):
                status, lines = self.check({"base/a.h": ""}, page)
                self.assertEqual(status, 1)
                self.assertEqual(len(lines), 1)
                self.assertTrue(lines[0].startswith("docs/architecture.md:"), lines[0])
