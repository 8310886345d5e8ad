"""A crime scene, from its room and props to what the game loads."""

import json
import unittest
from pathlib import Path

from build_fixture import BuildFixture, picture
from pipeline import steps, strings, svg
from pipeline.crime_scene import outputs, perspective
from pipeline.crime_scene.camera import Camera

# On the wall at 500, a centimetre is two units and the floor is at 1160.
ROOM = """<svg viewBox="0 0 2560 1920" data-camera="1280 960 100 1000" data-light="0.4 -0.6">
  <g id="wall"><rect width="2560" height="1920" fill="white"/></g>
  <g id="screen"><rect x="1500" y="700" width="200" height="600" fill="blue"/></g>
  <g id="shade"><rect width="1000" height="1920" fill="#808080"/></g>
  <g id="glow"/>
</svg>"""
SQUARE = '<rect width="10" height="10" fill="white"/>'
FOLDER = "cases/cup/crime_scenes/hall"


def prop(part, x, y=0, **options):
    return {"use": f"part:{part}", "at": [x, y, 500], "size": 100} | options


def sources(*props, **listing):
    return {
        f"{FOLDER}/room.svg": ROOM,
        f"{FOLDER}/props.json": json.dumps({"layers": {"wall": props}} | listing),
    } | {f"cases/cup/parts/{part}.svg": picture(SQUARE) for part in "abc"}


def child(node, *names):
    for name in names:
        node = next(each for each in node["children"] if each["name"] == name)
    return node


class CrimeSceneTest(BuildFixture):
    def test_a_scene_yields_all_that_the_game_loads(self):
        self.build(sources(
            prop("a", 100, find="Old box", star=2),
            prop("b", -300, find="Glove", clue="glove"),
            tutorial=["old_box", "glove"],
        ))  # fmt: skip
        entries = self.entries("cup/hall")
        configuration = json.loads(entries["hall_SceneConfig.json"])
        self.assertEqual(
            [(p["Id"], p["Difficulty"], p["Star"]) for p in configuration["ConfigProperties"]],
            [("old_box", 0, 2), ("glove", 3, 0)],
        )
        script = json.loads(entries["hall_Overrides.json"])[0]["ItemsOverrides"][0]
        self.assertEqual(script["Items"], ["old_box", "glove"])
        self.assertIn("Background.jpg", self.entries("cup/hall_background_asset"))
        self.assertIn("hall_thumbnail.jpg", self.entries("cup/case"))

        with self.subTest("a prop stands on its point, whatever its own margins"):
            box = child(json.loads(entries["hall.template.json"]), "Content", "Pivot", "old_box")
            self.assertEqual(box["rect"], {"pos": [200, -150], "size": [102, 102]})

        with self.subTest("only scenery in front makes a cover"):
            cover, rect = self.image("cup/hall", "old_box_cover.webp"), child(box, "cover")["rect"]
            self.assertEqual(cover.convert("RGBA").getpixel((5, 50)), (0, 0, 255, 255))
            self.assertEqual(1480 + rect["pos"][0] - rect["size"][0] / 2, 1500)
            self.assertNotIn("glove_cover.webp", entries)

        with self.subTest("the room's shade falls on items"):
            bright, dim = (self.image("cup/hall", f"{n}_item.webp") for n in ("old_box", "glove"))
            self.assertAlmostEqual(dim.getpixel((50, 50))[0], bright.getpixel((50, 50))[0] / 2, delta=2)

        with self.subTest("a hit picture is solid, readable and one unit to a texel"):
            hit = self.image("cup/hall", "old_box_hit.webp")
            self.assertEqual(set(hit.getchannel("A").getdata()), {0, 255})
            self.assertEqual(child(box, "hit")["rect"]["size"], list(hit.size))
            self.assertEqual(json.loads(entries["old_box_hit.sprite.json"]), {"readable": True})

        texts = strings.Strings()
        parts = {path.stem: path for path in Path(self.folder, "assets/cases/cup/parts").iterdir()}
        outputs.plan("cup", self.folder / "assets" / FOLDER, parts, texts)
        self.assertEqual(texts.domains["cup"].texts["ID_HALL_OLD_BOX"], "Old box")

    def test_a_pickup_that_cannot_fairly_be_found_is_an_error(self):
        faults = {
            '"High" at .* play area.*; "Tiny" is smaller.*; "Shy" is mostly hidden': sources(
                prop("a", 0, 290, find="High"),
                prop("b", 0, find="Tiny", size=20),
                prop("c", 160, find="Shy"),
            ),
            "has a double": sources(prop("a", 0, find="Box"), prop("a", 99)),
            "no pickup": sources(prop("a", 0, find="Box"), tutorial=["fox"]),
            r"wall\[0\].*'stars'": sources(prop("a", 0, find="Box", stars=1)),
        }
        for message, files in faults.items():
            pattern = f"props.json: .*{message}"
            with self.subTest(message), self.assertRaisesRegex(steps.AssetError, pattern):
                self.build(files)


class PerspectiveTest(unittest.TestCase):
    def test_repeated_shapes_on_a_floor_shrink_with_distance(self):
        room = svg.parse(
            '<svg><g data-floor="0"><path d="M0 500h50" stroke-width="2" data-repeat="2 0 500"/></g></svg>'
        )
        perspective.flatten(room, Camera(1280, 960, 100, 1000, (0, 0)))
        self.assertEqual(
            [(path.get("d"), float(path.get("stroke-width"))) for path in room.iter("path")],
            [("M1280.0 1160.0L1380.0 1160.0", 4), ("M1280.0 1060.0L1330.0 1060.0", 2)],
        )
