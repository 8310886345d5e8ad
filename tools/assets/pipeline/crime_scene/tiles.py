"""Tiles swap: the room cut into tiles, as many and as large as the stars that the player has already won.

The game lays its board out as the constants below say, in the units of its picture, which always spans the
screen's width. The room is therefore given as many units as it takes for the largest board to stay between the HUD
and the tray on the widest screen, though its texels stay those of the room.

A board that the shuffle cannot move every tile of could never be finished, so the build refuses a tiles-swap scene
that some star level would give fewer than two tiles, more tiles than cells, or tiles of no size.
"""

import math

from ..steps import AssetError
from .scene import SIZE, STAR_LEVELS

MODE = "TilesSwap"
CONFIG = ("included/staticdata_assets", "HiddenObjectGame.json")
# The area whose cells the tiles' middles lie on, centred on the picture.
BOARD = (2000, 700)
# The widest screen, and how much of a screen's height the HUD and the tray may take (see crime_scenes.md).
WIDEST = 20 / 9
HUD, TRAY = 190 / 1440, 250 / 1440
# How near the top and the bottom of the picture a dragged tile may come, in its units (TSDragHUDOffset and
# TSDragTrayOffset of Animations.json), and how much a tile grows while it is dragged.
DRAG_HUD, DRAG_TRAY = 190, 250
GROWN = 1.2


def boards(config, case):
    """(tiles, width, height) for each star level, as the game reads them for a tiles swap of this case."""
    properties = {entry["Id"]: entry for entry in config.get("ConfigProperties", ())}

    def value(name, kind):
        entry = properties.get(name)
        if entry is None:
            raise AssetError(f'the game configuration has no "{name}"')
        return kind(choose(entry, case))

    return [
        (
            value(f"NoOfObjectsToFindWhen{stars}Stars", int),
            value(f"PieceWidthWhen{stars}Stars", float),
            value(f"PieceHeightWhen{stars}Stars", float),
        )
        for stars in range(STAR_LEVELS)
    ]


def cells(width, height):
    return (int(BOARD[0] // width) + 1) * (int(BOARD[1] // height) + 1)


def reach(width, height):
    """How far a board of these tiles reaches from the picture's middle: (left, right, down, up)."""
    columns, rows = int(BOARD[0] // width), int(BOARD[1] // height)
    return (
        BOARD[0] / 2 + width / 2,
        columns * width - BOARD[0] / 2 + width / 2,
        BOARD[1] / 2 + height / 2,
        rows * height - BOARD[1] / 2 + height / 2,
    )


def dragged_reach(width, height):
    """How far a grown tile dragged onto the middle of each cell reaches from the picture's middle: (across, down, up)."""
    columns, rows = int(BOARD[0] // width), int(BOARD[1] // height)
    return (
        max(BOARD[0] / 2, columns * width - BOARD[0] / 2) + GROWN * width / 2,
        BOARD[1] / 2 + GROWN * height / 2,
        rows * height - BOARD[1] / 2 + GROWN * height / 2,
    )


def picture_width(config, case):
    """The picture's width in the game's units: the room's, or more, so that every board fits the play area, and a
    tile dragged onto the middle of any cell can get there, which it must to lie over that cell's tile alone."""
    needed = SIZE[0]
    for _, width, height in boards(config, case):
        if width > 0 and height > 0:
            left, right, down, up = reach(width, height)
            needed = max(needed, 2 * max(left, right), down * WIDEST / (0.5 - TRAY), up * WIDEST / (0.5 - HUD))
            across, down, up = dragged_reach(width, height)
            needed = max(needed, 2 * across, 2 * WIDEST * max(DRAG_TRAY + down, DRAG_HUD + up))
    return math.ceil(needed)


def texels_per_unit(config, case):
    return SIZE[0] / picture_width(config, case)


def check(config, case):
    for stars, (count, width, height) in enumerate(boards(config, case)):
        if width <= 0 or height <= 0:
            raise AssetError(f"at {stars} stars a tile is {width:g} by {height:g}")
        if count < 2:
            raise AssetError(f"at {stars} stars the board has {count} tiles, and a tiles swap needs two to shuffle")
        if count > (room := cells(width, height)):
            raise AssetError(f"at {stars} stars the board has {count} tiles but only {room} cells")


def choose(entry, case, mode=MODE):
    """The game's rule: a match by mode beats a match by case alone, and within each kind the last one wins."""
    by_mode = by_case = None
    for override in entry.get("Overrides", ()):
        for_this_case = override["SecondaryTag"] == case
        if override["PrimaryTag"] == mode and (for_this_case or not override["SecondaryTag"]):
            by_mode = override["Value"]
        elif not override["PrimaryTag"] and for_this_case:
            by_case = override["Value"]
    return by_mode if by_mode is not None else by_case if by_case is not None else entry["Value"]
