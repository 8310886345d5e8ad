"""A crime scene, from its room and props to what the game loads."""

import json
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw

from build_fixture import BuildFixture, picture
from pipeline import layout, steps, strings, svg
from pipeline.crime_scene import outputs, painter, perspective, scene, split, tiles, visuals
from pipeline.crime_scene.camera import Camera

ASSETS = Path(__file__).resolve().parents[3] / "assets"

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


class SpotTheDifferenceTest(BuildFixture):
    def test_a_room_that_could_never_be_played_is_refused(self):
        # Two small pickups in the middle of the room are in the left half at every framing and on every screen. The
        # sources of each case stay for the next, so the one without a configuration comes first.
        pair = (prop("a", -30, find="Box", size=56), prop("c", 0, find="Cup", size=56))
        faults = {
            'has no "NoOfObjectsToFindWhen0Stars"': sources(*pair, mode="SpotTheDifference"),
            "the framing at -450 leaves no pair": sources(prop("a", 0), mode="SpotTheDifference") | game_config(),
            'ignores clues, so "Glove"': sources(prop("b", 0, find="Glove", clue="glove"), mode="SpotTheDifference")
            | game_config(),
            "leaves 2 pairs .* fewer than the 3 differences": sources(*pair, mode="SpotTheDifference")
            | game_config(*spot_the_difference(2), ("NoOfObjectsToFindWhen4Stars", "3")),
        }
        for message, files in faults.items():
            with self.subTest(message), self.assertRaisesRegex(steps.AssetError, f"props.json: .*{message}"):
                self.build(files)
        self.build(sources(*pair, mode="SpotTheDifference") | game_config(*spot_the_difference(2)))

    def test_a_difference_may_lie_over_scenery_of_its_own_picture(self):
        # The second box is the first in another colour: where it is hidden, the first shows.
        overlay = prop("a", -30, find="Box", size=56, style="--paint: red", pose="perch")
        files = sources(prop("a", -30, size=56), overlay, prop("c", 0, find="Cup", size=56), mode="SpotTheDifference")
        self.build(files | game_config(*spot_the_difference(2)))
        template = json.loads(self.entries("cup/hall")["hall.template.json"])
        self.assertEqual([each["name"] for each in child(template, "Container", "Pivot")["children"]], ["box", "cup"])
        with self.assertRaisesRegex(steps.AssetError, "has a double"):
            self.build(sources(prop("a", -30, size=56), overlay, prop("c", 0, find="Cup", size=56)))

    def test_each_framing_counts_the_pictures_wholly_inside_the_left_half(self):
        def box(x, y=960, side=100):
            return (x - side / 2, y - side / 2, x + side / 2, y + side / 2)

        boxes = [box(1200), box(400), box(2200), box(1200, y=300), box(1200, side=1400)]
        tablet = [split.pairs_in_view(boxes, 2560, 0, 16 / 9, framing) for framing in (-450, 50, 550)]
        self.assertEqual(tablet, [2, 1, 2])
        # A long phone has less height between the HUD and the tray, and lifts the room a little.
        self.assertEqual(split.pairs_in_view([box(1200, y=1280)], 2560, 0, 20 / 9, 50), 0)
        self.assertEqual(split.pairs_in_view([box(1200, y=1280)], 2560, 0, 16 / 9, 50), 1)

    def test_the_room_and_its_objects_lie_in_a_container(self):
        painting = painter.Painting(None, [])
        self.assertEqual(visuals.template(painting, split.CONTAINER)["children"][0]["name"], "Container")
        self.assertEqual(visuals.template(painting)["children"][0]["name"], "Content")


def game_config(*overrides):
    """The crime scenes' configuration: six tiles of 480 by 360 at every star level, then the overrides."""
    rows = {f"{name}When{stars}Stars": value for stars in range(6)
            for name, value in (("NoOfObjectsToFind", "6"), ("PieceWidth", "480"), ("PieceHeight", "360"))}
    rows |= dict(overrides)
    properties = [{"Id": key, "Type": 0, "Value": value} for key, value in rows.items()]
    return {"config/included/staticdata_assets/HiddenObjectGame.json": json.dumps({"ConfigProperties": properties})}


def spot_the_difference(count):
    """Overrides that ask spot the difference for this many differences at every star level."""
    return [(f"NoOfObjectsToFindWhen{stars}Stars", str(count)) for stars in range(6)]


class TilesSwapSceneTest(BuildFixture):
    def test_a_tiles_swap_yields_its_picture_and_thumbnail(self):
        self.build(sources(prop("a", 100), mode="TilesSwap") | game_config())
        self.assertIn("Background.jpg", self.entries("cup/hall_background_asset"))
        self.assertIn("hall_thumbnail.jpg", self.entries("cup/case"))

    def test_the_picture_spans_enough_units_for_the_largest_board_to_fit_between_hud_and_tray(self):
        # Tiles 600 high reach 650 units below the middle. Below the middle, 20:9 leaves 0.5 - 250 / 1440 of a height
        # that is 9 / 20 of the width, so the width is 650 / 0.1469 units.
        # A dragged tile grows to 1.2 and stays 250 units above the bottom: so that one 360 high can be dropped on the
        # middle of a cell of the bottom row, 350 units below the middle, half the height is 250 + 350 + 216 units, and
        # the width 20 / 9 of the height. Tiles 210 high need 250 + 350 + 126.
        small = game_config(*((f"PieceHeightWhen{stars}Stars", "210") for stars in range(6)))
        tall = game_config(*((f"PieceHeightWhen{stars}Stars", "600") for stars in range(6)))
        for config, units in ((tall, 4426), (game_config(), 3627), (small, 3227)):
            with self.subTest(units):
                self.build(sources(prop("a", 100), mode="TilesSwap") | config)
                options = json.loads(self.entries("cup/hall_background_asset")["Background.sprite.json"])
                self.assertAlmostEqual(2560 / options["scale"], units, delta=1)
        self.build(sources(prop("a", 100)))
        self.assertNotIn("Background.sprite.json", self.entries("cup/hall_background_asset"))

    def test_a_board_that_could_never_be_shuffled_or_finished_is_refused(self):
        faults = {
            "at 3 stars the board has 1 tiles": game_config(("NoOfObjectsToFindWhen3Stars", "1")),
            "at 0 stars the board has 11 tiles but only 10 cells": game_config(("NoOfObjectsToFindWhen0Stars", "11")),
            "at 5 stars a tile is 0 by 360": game_config(("PieceWidthWhen5Stars", "0")),
        }
        for message, config in faults.items():
            with self.subTest(message), self.assertRaisesRegex(steps.AssetError, f"props.json: .*{message}"):
                self.build(sources(prop("a", 100), mode="TilesSwap") | config)
        with self.subTest("a pickup"), self.assertRaisesRegex(steps.AssetError, '"Box" could never be found'):
            self.build(sources(prop("a", 100, find="Box"), mode="TilesSwap") | game_config())

    def test_a_case_and_the_mode_choose_their_own_board_as_the_game_does(self):
        config = json.loads(game_config()["config/included/staticdata_assets/HiddenObjectGame.json"])
        row = next(each for each in config["ConfigProperties"] if each["Id"] == "NoOfObjectsToFindWhen0Stars")
        row["Overrides"] = [
            {"PrimaryTag": "TilesSwap", "SecondaryTag": "", "Value": "4"},
            {"PrimaryTag": "", "SecondaryTag": "cup", "Value": "9"},
            {"PrimaryTag": "SpotTheDifference", "SecondaryTag": "cup", "Value": "1"},
        ]
        self.assertEqual(tiles.boards(config, "cup")[0], (4, 480, 360))
        row["Overrides"] = row["Overrides"][1:]
        self.assertEqual(tiles.boards(config, "cup")[0], (9, 480, 360))
        self.assertEqual(tiles.boards(config, "pier")[0], (6, 480, 360))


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


def _within(mask, radius):
    """Every texel within the radius of a set one."""
    grown = mask.copy()
    for x in range(-radius, radius + 1):
        for y in range(-radius, radius + 1):
            if x * x + y * y <= radius * radius:
                grown = ImageChops.lighter(grown, ImageChops.offset(mask, x, y))
    return grown


def _beside(mask):
    """The clear texels that the clear frame around the mask reaches."""
    framed = Image.new("L", (mask.width + 2, mask.height + 2))
    framed.paste(mask, (1, 1))
    ImageDraw.floodfill(framed, (0, 0), 128)
    return framed.crop((1, 1, mask.width + 1, mask.height + 1)).point(lambda value: 255 if value == 128 else 0)


class ShippedHitPicturesTest(unittest.TestCase):
    """A tap that a player would call on an item counts, in every room that we ship, and one beside it does not."""

    @classmethod
    def setUpClass(cls):
        found = layout.scan(ASSETS)
        cls.hits = {}
        for _, folder in sorted(found.crime_scenes):
            for painted in painter.paint(scene.read(folder, found.parts)).pickups:
                item, hit = painted.patches["item"], painted.patches["hit"]
                silhouette = Image.new("L", hit.image.size)
                visible = item.alpha().point(lambda value: 255 if value >= 128 else 0)
                silhouette.paste(visible, (item.left - hit.left, item.top - hit.top))
                # The game counts a tap only on a texel that is wholly solid.
                solid = hit.alpha().point(lambda value: 255 if value == 255 else 0)
                cls.hits[folder.name, painted.pickup.id] = silhouette, solid

    def test_a_tap_near_the_outline_counts_and_one_well_beside_it_does_not(self):
        self.assertGreater(len(self.hits), 100)
        for (room, pickup), (silhouette, solid) in self.hits.items():
            with self.subTest(room=room, pickup=pickup):
                self.assertIsNone(ImageChops.subtract(_within(silhouette, 4), solid).getbbox())
                far = ImageChops.darker(_beside(_within(silhouette, 6)), ImageChops.invert(_within(silhouette, 10)))
                self.assertIsNone(ImageChops.darker(solid, far).getbbox())
                self.assertIsNone(ImageChops.darker(solid, _beside(solid)).getbbox())

    def test_thin_items_count_beside_their_edge_and_only_a_wide_hole_stays_open(self):
        # Whether a tap in the middle of the hit picture counts. The tutorial lights the boathouse's life ring, and a
        # newcomer taps the middle of what is lit.
        middles = {
            ("boathouse", "saw"): True,
            ("clock_tower", "saw"): True,
            ("dressing_room", "ring"): True,
            ("boathouse", "life_ring"): True,
            ("fishing_shed", "life_ring"): False,
        }
        for (room, pickup), counts in middles.items():
            silhouette, solid = self.hits[room, pickup]
            with self.subTest(room=room, pickup=pickup):
                # Four units out from the outline, along a thin blade or round a ring's rim.
                edge = ImageChops.subtract(_within(silhouette, 4), _within(silhouette, 3))
                self.assertTrue(edge.getbbox())
                self.assertIsNone(ImageChops.subtract(edge, solid).getbbox())
                self.assertEqual(solid.getpixel((solid.width // 2, solid.height // 2)) == 255, counts)
