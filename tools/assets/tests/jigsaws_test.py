"""Jigsaws, torn from a picture."""

import json

from build_fixture import BuildFixture
from PIL import Image
from pipeline import steps

FOLDER = "cases/cup/bundles/case"
PAGE = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 20"><path d="M0 0h30v20H0z"/></svg>'


def sources(**options):
    jigsaw = json.dumps({"picture": "page", "columns": 3, "rows": 2} | options)
    return {f"{FOLDER}/page.svg": PAGE, f"{FOLDER}/puzzle.jigsaw": jigsaw}


class JigsawsTest(BuildFixture):
    def test_the_pieces_cover_the_picture_and_link_both_ways(self):
        self.build(sources(width=1200))
        pieces = json.loads(self.entries("cup/case")["puzzle.template.json"])["children"]

        whole = Image.new("RGBA", (1200, 800))
        links = set()
        for piece in pieces:
            (x, y), (width, height) = piece["rect"]["pos"], piece["rect"]["size"]
            picture = self.image("cup/case", f"{piece['name']}.webp").convert("RGBA")
            whole.alpha_composite(picture, (int(x - width / 2), int(-y - height / 2)))
            links |= {(piece["name"], other[1:]) for other in piece["JigsawPuzzlePickup"]["Link"]}

        self.assertGreater(whole.getchannel("A").getextrema()[0], 128)
        self.assertEqual(len(links), 14)
        self.assertEqual(links, {(other, piece) for piece, other in links})

    def test_pieces_that_would_snap_on_the_pile_are_refused(self):
        with self.assertRaisesRegex(steps.AssetError, "too small"):
            self.build(sources(width=600))
