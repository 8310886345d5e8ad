"""Jigsaws: a picture torn into pieces, and the template that lays them out solved."""

import itertools
import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import jsonc, pictures, svg
from .steps import AssetError, Step, write_entry

# The game snaps within 95 pixels, which is this many units in the smallest window. Neighbours
# whose centres are nearer would snap while they still lie on the opening pile.
_LEAST_SPACING = 240
_DEFAULTS = {"columns": 3, "rows": 3, "width": 1440, "seed": 1}
_CORNER_PLAY = 0.14  # of a cell
_TEAR_ROUGHNESS = 0.13  # of a stretch's length
_TEAR_HALVINGS = 5
_SUPERSAMPLING = 2
_FIBRE_COLOUR = (255, 252, 242)
_FIBRE_FILTER = ImageFilter.MinFilter(7)


def plan(path, name, parts):
    options = _DEFAULTS | jsonc.load_pieces([path])
    if options.keys() != {"picture", *_DEFAULTS}:
        raise AssetError(f"a jigsaw takes a picture, and may have {', '.join(_DEFAULTS)}")
    root = svg.parse(path.with_name(f"{options['picture']}.svg").read_text("utf-8"))
    scale = options["width"] / svg.size(root)[0]
    grid = options["columns"], options["rows"]
    return Step(path, _build, name, svg.compose(root, parts), scale, grid, options["seed"])


def _build(folder, name, document, scale, grid, seed):
    chance = random.Random(seed)
    picture = pictures.rasterize(document, scale)
    names, boxes = {}, {}
    for cell, outline in _outlines(picture.size, grid, chance).items():
        names[cell] = f"{name}_{cell[0]}_{cell[1]}"
        piece, boxes[cell] = _cut(picture, outline)
        pictures.write_sprite(folder, names[cell], piece, readable=True)

    pieces = [_piece(cell, names, boxes) for cell in names]
    chance.shuffle(pieces)
    template = {"rect": {"anchor": "stretch", "pivot": [0, 1]}, "children": pieces}
    write_entry(folder, f"{name}.template.json", jsonc.dump(template))


def _outlines(size, grid, chance):
    """Maps each cell to its polygon. Neighbours share the very points of the tear between them."""

    def coordinate(index, count, length):
        play = chance.uniform(-_CORNER_PLAY, _CORNER_PLAY) if 0 < index < count else 0
        return (index + play) * length / count

    columns, rows = grid
    nodes = itertools.product(range(columns + 1), range(rows + 1))
    corners = {node: tuple(map(coordinate, node, grid, size)) for node in nodes}
    tears = {}

    def side(start, end):
        if (end, start) in tears:
            return tears[end, start][::-1]
        is_rim = any(a == b and a in (0, count) for a, b, count in zip(start, end, grid))
        halvings = 0 if is_rim else _TEAR_HALVINGS
        tears[start, end] = _tear(corners[start], corners[end], halvings, chance)
        return tears[start, end]

    outlines = {}
    for x, y in itertools.product(range(columns), range(rows)):
        ring = [(x, y), (x + 1, y), (x + 1, y + 1), (x, y + 1), (x, y)]
        outlines[x, y] = [point for ends in itertools.pairwise(ring) for point in side(*ends)]
    return outlines


def _tear(start, end, halvings, chance):
    if halvings == 0:
        return [start, end]
    (x0, y0), (x1, y1) = start, end
    sway = chance.uniform(-_TEAR_ROUGHNESS, _TEAR_ROUGHNESS)
    middle = ((x0 + x1) / 2 + (y1 - y0) * sway, (y0 + y1) / 2 - (x1 - x0) * sway)
    return _tear(start, middle, halvings - 1, chance) + _tear(middle, end, halvings - 1, chance)[1:]


def _cut(picture, outline):
    """The piece, with pale fibres along its tears, and its box in the picture."""
    shape = Image.new("L", tuple(length * _SUPERSAMPLING for length in picture.size))
    ImageDraw.Draw(shape).polygon([(x * _SUPERSAMPLING, y * _SUPERSAMPLING) for x, y in outline], 255)
    shape = shape.reduce(_SUPERSAMPLING)
    box = shape.getbbox()
    shape, piece = shape.crop(box), picture.crop(box)
    alpha = ImageChops.multiply(piece.getchannel("A"), shape)
    if not alpha.getbbox():
        raise AssetError("a piece would be wholly transparent")
    fibres = Image.new("RGBA", piece.size, _FIBRE_COLOUR)
    piece = Image.composite(piece, fibres, shape.filter(_FIBRE_FILTER))
    piece.putalpha(alpha)
    return piece, box


def _centre(box):
    return (box[0] + box[2]) / 2, (box[1] + box[3]) / 2


def _piece(cell, names, boxes):
    neighbours = [other for other in names if math.dist(cell, other) == 1]
    left, top, right, bottom = boxes[cell]
    x, y = _centre(boxes[cell])
    if any(math.dist((x, y), _centre(boxes[other])) < _LEAST_SPACING for other in neighbours):
        raise AssetError("the pieces are too small: take fewer, or a greater width")
    return {
        "name": names[cell],
        "rect": {"anchor": [0, 1], "pos": [x, -y], "size": [right - left, bottom - top]},
        "Image": {"Sprite": names[cell]},
        "Shadow": {"EffectColor": "#10202a58", "EffectDistance": [3, -5]},
        "BoxCollider": {},
        "JigsawPuzzlePickup": {"Link": [f"@{names[other]}" for other in neighbours]},
    }
