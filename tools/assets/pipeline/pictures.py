"""Pictures: SVG sources rendered to sprites."""

import io
import json

from PIL import Image

from . import svg
from .steps import AssetError, Step, run, write_entry

_ENCODINGS = {
    "png": {"format": "PNG", "compress_level": 4},
    "jpg": {"format": "JPEG", "quality": 90, "subsampling": 0},
    "webp": {"format": "WEBP", "quality": 90},
}


def plan(path, name, parts):
    root = svg.parse(path.read_text("utf-8"))
    ending = root.get("data-format", "png")
    if ending not in _ENCODINGS:
        raise AssetError(f'data-format is "{ending}", not one of {", ".join(_ENCODINGS)}')
    return Step(path, _render, name, svg.compose(root, parts), ending, _sprite_options(root))


def rasterize(document, scale=1):
    png = run("rsvg-convert", "--unlimited", "--zoom", scale, stdin=document.encode())
    return Image.open(io.BytesIO(png)).convert("RGBA")


def write_sprite(folder, name, picture, ending="png", **options):
    encoded = io.BytesIO()
    (picture.convert("RGB") if ending == "jpg" else picture).save(encoded, **_ENCODINGS[ending])
    write_entry(folder, f"{name}.{ending}", encoded.getvalue())
    if options:
        write_entry(folder, f"{name}.sprite.json", json.dumps(options).encode())


def _render(folder, name, document, ending, options):
    write_sprite(folder, name, rasterize(document, options.get("scale", 1)), ending, **options)


def _sprite_options(root):
    options = {}
    scale = float(root.get("data-scale", 1))
    if scale != 1:
        options["scale"] = scale
    if border := root.get("data-border", "").split():
        if len(border) not in (1, 4):
            raise AssetError("data-border takes one number or four")
        options["border"] = [round(float(side) * scale) for side in border] * (4 // len(border))
    if root.get("data-readable") == "true":
        options["readable"] = True
    return options
