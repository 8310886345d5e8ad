"""Screenplays, and the scripts that the build makes of them."""

import json
import re

from build_fixture import BuildFixture, picture
from pipeline import plan, steps

STORY = "cases/cup/dialogs/story.dialog"
OPENING = "== Talk\nplace quay\nleft pip\nright (ned)\n"
SOURCES = {
    "art/resources/art/quay.svg": picture(""),
    "art/resources/cast/pip.svg": picture(""),
    "art/strings/common.json": '{"ID_PIP": "Pip"}',
    "cases/cup/bundles/case/ned_happy.svg": picture(""),
    "cases/cup/bundles/case/ned.svg": picture(""),
    "cases/cup/bundles/case/oar.svg": picture(""),
    "cases/cup/strings/case.json": '{"ID_NED": "Ned", "ID_OAR": "Oar"}',
}


class DialogsTest(BuildFixture):
    def test_a_screenplay_becomes_scripts_and_texts(self):
        self.build(SOURCES | {STORY: OPENING + "ned (happy): Mine!\n show oar\npip: Oh.\n exit ned"})
        bundle = self.entries("cup/dialogs_case")
        first, second = json.loads(bundle["dialogs_cup.json"])["Scripts"]["Talk"]["Dialogs"]

        self.assertEqual(first["Image"], {"AssetID": "ned_happy", "BundleID": "cup/case"})
        self.assertEqual([first["LeftSide"], second["LeftSide"]], [False, True])
        self.assertEqual([present["NameID"] for present in first["CharactersShow"]], ["ID_PIP"])
        self.assertEqual(first["Evidences"][0]["EvidenceID"], "ID_OAR")
        self.assertEqual(second["CharactersLeave"][0]["NameID"], "ID_NED")
        self.assertEqual(second["Image"]["BundleID"], "cup/dialogs_case")
        self.assertLessEqual({"pip.webp", "quay.webp"}, set(bundle))
        self.assertIn(second["TextID"], plan.text_keys(self.folder / "assets"))

    def test_a_mistake_is_reported_with_its_line(self):
        for text, complaint in {
            "pip (cross): Oi!": '5: no pictures are named "pip_cross"',
            "dot: Hello.": '5: dot is neither "left" nor "right"',
            "pip: Look.\nshow oar as ID_ORE": "6: ID_ORE has no text",
            "pip: Bye.\nexit pip": "6: pip can only leave while someone else speaks",
            "left (a) (b) (c)": "5: a side has room for 3",
            "== Talk": '5: there is a script "Talk" already',
        }.items():
            with self.subTest(text), self.assertRaisesRegex(steps.AssetError, re.escape(complaint)):
                self.build(SOURCES | {STORY: OPENING + text})
