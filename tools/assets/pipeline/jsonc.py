"""JSON with comments, and documents written in several pieces."""

import json
import re

from .steps import AssetError, blame

_STRING_OR_COMMENT = re.compile(r'("(?:\\.|[^"\\])*")|//[^\n]*|/\*.*?\*/', re.DOTALL)


def load(path):
    with blame(path):
        # Blanking the comments keeps the lines and columns of errors true.
        text = _STRING_OR_COMMENT.sub(
            lambda match: match[1] or re.sub(r"[^\n]", " ", match[0]), path.read_text("utf-8")
        )
        return json.loads(text, object_pairs_hook=_unique_members)


def dump(value):
    return json.dumps(value, indent=1, ensure_ascii=False).encode()


def load_pieces(paths):
    """Merges objects by key and arrays end to end."""
    whole = load(paths[0])
    for path in paths[1:]:
        piece = load(path)
        with blame(path):
            whole = _merge(whole, piece, "")
    return whole


def _merge(whole, piece, place):
    if isinstance(whole, dict) and isinstance(piece, dict):
        return whole | {
            key: _merge(whole[key], value, f"{place}/{key}") if key in whole else value
            for key, value in piece.items()
        }
    if isinstance(whole, list) and isinstance(piece, list):
        return whole + piece
    if whole != piece:
        raise AssetError(f"another piece gives {place or '/'} a different value")
    return whole


def _unique_members(pairs):
    members = {}
    for key, value in pairs:
        if key in members:
            raise AssetError(f'"{key}" appears twice in one object')
        members[key] = value
    return members
