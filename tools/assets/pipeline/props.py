"""The third-party pictures that our own can place by name."""

import functools
import json
from pathlib import Path

from .steps import AssetError

_ICONS = Path(__file__).resolve().parents[3] / "node_modules/@iconify-json/noto/icons.json"


@functools.cache
def _icon_set():
    if not _ICONS.exists():
        raise AssetError("the props are not installed; run scripts/setup")
    return json.loads(_ICONS.read_bytes())


def document(name):
    """The prop as the text of an SVG file."""
    icons = _icon_set()
    icon = icons["icons"].get(icons["aliases"].get(name, {}).get("parent", name))
    if icon is None:
        raise AssetError(f'there is no prop "{name}"')
    return f'<svg viewBox="0 0 {icons["width"]} {icons["height"]}">{icon["body"]}</svg>'
