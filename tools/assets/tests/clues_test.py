"""The clues of every case that we ship, as the player meets them: their pictures and their names."""

import re
import unittest
from pathlib import Path

from PIL import ImageChops

from pipeline import jsonc, layout, pictures, svg
from pipeline.crime_scene import scene

ASSETS = Path(__file__).resolve().parents[3] / "assets"
CASES = ("regatta_cup", "music_hall", "lighthouse")
# A texel that the eye sees, and one that hides what lies under it.
SEEN, SOLID = 8, 128


def _definitions(case):
    return jsonc.load(ASSETS / "cases" / case / "bundles/case" / f"{case}_definitions.data.json")


def _clues(case):
    definitions = _definitions(case)
    return definitions.get("LaboratoryClues", {}) | definitions.get("ForensicsClues", {})


def _picture_name(clue, field):
    return clue.get(field, {}).get("AssetName")


class CluePicturesTest(unittest.TestCase):
    """A clue's picture shows it whole in the popup, the forensic games and the results."""

    @classmethod
    def setUpClass(cls):
        parts = layout.scan(ASSETS).parts
        cls.pictures = {}
        for case in CASES:
            for source in sorted((ASSETS / "cases" / case / "bundles/case/clues").glob("*.svg")):
                drawn = pictures.rasterize(svg.compose(svg.parse(source.read_text()), parts))
                cls.pictures[case, source.stem] = drawn.getchannel("A")

    def test_each_picture_lies_within_its_frame(self):
        """What reaches an edge is cut there, unless it fills the frame along that edge but for round corners, as a
        page does."""
        self.assertGreater(len(self.pictures), 20)
        for (case, name), alpha in self.pictures.items():
            width, height = alpha.size
            edges = {
                "top": alpha.crop((0, 0, width, 1)),
                "bottom": alpha.crop((0, height - 1, width, height)),
                "left": alpha.crop((0, 0, 1, height)),
                "right": alpha.crop((width - 1, 0, width, height)),
            }
            for edge, texels in edges.items():
                seen = sum(value > SEEN for value in texels.getdata())
                with self.subTest(case=case, picture=name, edge=edge):
                    self.assertTrue(seen == 0 or seen >= 0.9 * texels.width * texels.height, f"{seen} texels")

    def test_prints_lie_on_the_prop_that_the_player_rubs(self):
        """Dusting uncovers the clue's finished picture only where its sooty one is solid."""
        dusted = 0
        for case in CASES:
            for clue_id, clue in _clues(case).items():
                if clue.get("MinigameMode") != "Dusting":
                    continue
                dusted += 1
                sooty = self.pictures[case, _picture_name(clue, "Sprite")]
                finished = self.pictures[case, _picture_name(clue, "CompletedSprite")]
                with self.subTest(case=case, clue=clue_id):
                    self.assertEqual(sooty.size, finished.size)
                    uncovered = ImageChops.subtract(_solid(finished), _solid(sooty))
                    self.assertIsNone(uncovered.getbbox())
        self.assertEqual(dusted, len(CASES))


def _solid(alpha):
    return alpha.point(lambda value: 255 if value >= SOLID else 0)


class ClueNamesTest(unittest.TestCase):
    """A clue has one name in the tray, its popup, the tablet's tasks, the dusting HUD and the dialogs' cards."""

    def test_a_clue_is_called_the_same_wherever_it_is_named(self):
        parts = layout.scan(ASSETS).parts
        checked = 0
        for case in CASES:
            folder = ASSETS / "cases" / case
            texts = jsonc.load(folder / "strings/case.json")
            in_tray = {}
            for room in sorted((folder / "crime_scenes").iterdir()):
                for pickup in scene.read(room, parts).pickups:
                    if pickup.is_clue:
                        in_tray[pickup.id] = pickup.name
            cards = _cards(folder / "dialogs")
            for clue_id, clue in _clues(case).items():
                if "CrimeSceneObjectId" not in clue:
                    continue
                checked += 1
                name = texts[clue["NameKey"]]
                places = {"tray": in_tray.get(clue["CrimeSceneObjectId"])}
                if "CoverNameKey" in clue:
                    places["dusting"] = texts[clue["CoverNameKey"]]
                own = {_picture_name(clue, field) for field in ("Sprite", "IconSprite", "CompletedSprite")}
                own |= {f"{_picture_name(clue, 'Sprite')}_completed"}
                for line, picture, key in cards:
                    if picture in own:
                        places[f"card of line {line}"] = texts.get(key)
                for place, named in places.items():
                    with self.subTest(case=case, clue=clue_id, place=place):
                        self.assertIsNotNone(named)
                        self.assertEqual(named.casefold(), name.casefold())
        self.assertGreater(checked, 10)


def _cards(folder):
    """(line, picture, text key) of each card that the case's dialogs show."""
    cards = []
    for source in sorted(folder.glob("*.dialog")):
        for number, line in enumerate(source.read_text().splitlines(), 1):
            if shown := re.fullmatch(r"\s+show (\w+)(?: as (\w+))?\s*", line):
                picture, key = shown.groups()
                cards.append((f"{source.name}:{number}", picture, key or f"ID_{picture.upper()}"))
    return cards


if __name__ == "__main__":
    unittest.main()
