"""The asset build, from a folder of sources to the archives."""

import io
import json
import wave
from unittest import mock

from build_fixture import BuildFixture, picture
from pipeline import pictures, sounds, steps

RED, BLUE, CLEAR = (255, 0, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)
TUNE = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\n% loop\nK:C\nCDEF|\n"


class BuildTest(BuildFixture):
    def test_a_file_goes_where_its_place_says(self):
        self.build({
            "kit/resources/ui/panel.svg": picture("", 'data-border="3" data-scale="2"'),
            "kit/resources/fonts/Body.font": "Lato-Bold\n",
            "shop/included/data/deep/Prices.json": '{"url": "a//b"} // cheap',
            "shop/included/logos/{locale}_Logo.txt": "",
            "cases/cup/bundles/case/Sky.svg": picture("", 'data-format="jpg"'),
        })  # fmt: skip
        resources = self.entries("resources")
        self.assertEqual(set(resources), {"ui/panel.webp", "ui/panel.sprite.json", "fonts/Body.ttf"})
        self.assertEqual(json.loads(resources["ui/panel.sprite.json"]), {"scale": 2, "border": [6] * 4})
        self.assertEqual(self.image("resources", "ui/panel.webp").size, (40, 20))
        self.assertEqual(json.loads(self.entries("included/data")["Prices.json"]), {"url": "a//b"})
        self.assertIn("ja-jp_Logo.txt", self.entries("included/logos"))
        self.assertEqual(self.image("cup/case", "Sky.jpg").format, "JPEG")

    def test_pieces_merge_in_the_order_of_their_names(self):
        self.build({
            "a/included/data/All+two.data.json": '{"$type": "T", "Rows": [2], "B": 1}',
            "b/included/data/All.data.json": '{"$type": "T", "Rows": [1]}',
        })  # fmt: skip
        merged = json.loads(self.entries("included/data")["All.data.json"])
        self.assertEqual(merged, {"$type": "T", "Rows": [1, 2], "B": 1})

    def test_each_placing_of_a_part_has_its_own_variables_and_ids(self):
        self.build({
            "a/parts/tile.svg": '<svg viewBox="0 0 10 10"><linearGradient id="g">'
            '<stop stop-color="var(--paint, red)"/></linearGradient>'
            '<rect width="10" height="10" fill="url(#g)"/></svg>',
            "a/resources/p.svg": picture(
                '<use href="part:tile"/><g style="--paint: blue"><use href="part:tile" x="10"/></g>'
            ),
        })  # fmt: skip
        # Wholly opaque, the picture is stored without alpha.
        image = self.image("resources", "p.webp").convert("RGBA")
        self.assertEqual([image.getpixel((x, 5)) for x in (5, 15)], [RED, BLUE])

    def test_a_shape_clipped_through_two_uses_is_drawn(self):
        self.build({"a/resources/p.svg": picture(
            '<defs><rect id="a" width="10" height="10"/><use id="b" href="#a" x="10"/></defs>'
            '<clipPath id="c"><use href="#b"/></clipPath>'
            '<rect width="20" height="10" fill="red" clip-path="url(#c)"/>'
        )})  # fmt: skip
        image = self.image("resources", "p.webp")
        self.assertEqual([image.getpixel((x, 5)) for x in (5, 15)], [CLEAR, RED])

    def test_only_what_a_change_touches_is_made_again(self):
        files = {
            "a/parts/dot.svg": picture(""),
            "a/included/one/p.svg": picture('<use href="part:dot"/>'),
            "a/included/two/q.svg": picture('<use href="prop:anchor"/>'),
            "a/included/gone/r.txt": "",
        }
        self.build(files)
        untouched = self.path_of("included/two").stat().st_ino
        (self.folder / "assets/a/included/gone/r.txt").unlink()
        with mock.patch.object(pictures, "rasterize", wraps=pictures.rasterize) as rasterize:
            self.build(files, sources="checkout", output="elsewhere")
            self.build({"a/parts/dot.svg": picture('<rect width="9" height="9" fill="red"/>')})
        self.assertEqual(rasterize.call_count, 1)
        self.assertEqual(self.image("included/one", "p.webp").getpixel((1, 1)), RED)
        self.assertEqual(self.path_of("included/two").stat().st_ino, untouched)
        self.assertFalse(self.path_of("included/gone").exists())

    def test_layers_of_an_effect_are_mixed_and_a_looping_tune_ends_on_its_beat(self):
        self.build({
            "a/resources/ding.sox": "synth 0.1 sine 440 # low\nsynth 0.2 sine 880\nmix pad 0 0.3",
            "a/resources/tune.abc": TUNE,
        })  # fmt: skip
        resources = self.entries("resources")
        with wave.open(io.BytesIO(resources["ding.wav"])) as effect:
            self.assertEqual(effect.getnframes(), effect.getframerate() // 2)
        samples = steps.run("sox", "-t", "ogg", "-", "-c", 1, "-t", "s8", "-", stdin=resources["tune.ogg"])
        self.assertEqual(len(samples), 2 * 44100)

    def test_faults_are_errors_that_name_the_file(self):
        faults = {
            "feDropShadow": {"a/resources/x.svg": picture("<filter><feDropShadow/></filter>")},
            '"Latte" is not installed': {"a/resources/x.svg": picture('<g font-family="Latte"/>')},
            '"Latte-Bold" is not installed': {"a/resources/x.font": "Latte-Bold"},
            "soundfont": {"a/resources/x.abc": TUNE},
            'no prop "ankor"': {"a/resources/x.svg": picture('<use href="prop:ankor"/>')},
            'the id "gold"': {"a/resources/x.svg": picture('<g fill="url(#gold)"/>')},
            "places itself": {
                "a/resources/x.svg": picture('<use href="part:p"/>'),
                "a/parts/p.svg": picture('<use href="part:p"/>'),
            },
            "line 2": {"a/resources/x.scene.json": "// note\n{,}"},
            "no folder": {"a/resource/x.txt": ""},
            "same name": {"a/included/b/x.txt": "", "c/included/b/d/x.txt": ""},
            "also made from": {"a/resources/x.svg": picture(""), "b/resources/x.jpg": ""},
            "/A a different": {"a/resources/x.json": '{"A": 1}', "a/resources/x+b.json": '{"A": 2}'},
            "ID_OK is also": {
                "a/strings/common.json": '{"ID_OK": "OK"}',
                "cases/cup/strings/case+x.json": '{"ID_OK": "Aye"}',
            },
        }
        self.enterContext(mock.patch.object(sounds, "SOUNDFONT", self.folder / "missing"))
        for index, (message, files) in enumerate(faults.items()):
            with self.subTest(message), self.assertRaisesRegex(steps.AssetError, f"x.*: .*{message}"):
                self.build(files, sources=f"assets{index}")
