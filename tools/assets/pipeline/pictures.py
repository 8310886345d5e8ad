"""Pictures: SVG sources rendered to sprites."""

import io
import json

from PIL import Image

from . import svg
from .steps import AssetError, Step, run, write_entry

# By `data-format`: the file's ending and its encoding. Lossless WebP keeps every texel as PNG would, in about half
# the bytes, and the game decodes it in about half the time.
_FORMATS = {
    "lossless": ("webp", {"format": "WEBP", "lossless": True, "quality": 20, "method": 2}),
    "jpg": ("jpg", {"format": "JPEG", "quality": 90, "subsampling": 0}),
    "webp": ("webp", {"format": "WEBP", "quality": 90}),
}


def plan(path, name, parts):
    root = svg.parse(path.read_text("utf-8"))
    kind = root.get("data-format", "lossless")
    if kind not in _FORMATS:
        raise AssetError(f'data-format is "{kind}", not one of {", ".join(_FORMATS)}')
    return Step(path, _render, name, svg.compose(root, parts), kind, _sprite_options(root))


def rasterize(document, scale=1):
    png = run("rsvg-convert", "--unlimited", "--zoom", scale, stdin=document.encode())
    return Image.open(io.BytesIO(png)).convert("RGBA")


def write_sprite(folder, name, picture, kind="lossless", **options):
    ending, encoding = _FORMATS[kind]
    encoded = io.BytesIO()
    (picture.convert("RGB") if ending == "jpg" else picture).save(encoded, **encoding)
    write_entry(folder, f"{name}.{ending}", encoded.getvalue())
    if options:
        write_entry(folder, f"{name}.sprite.json", json.dumps(options).encode())


def _render(folder, name, document, kind, options):
    write_sprite(folder, name, rasterize(document, options.get("scale", 1)), kind, **options)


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
