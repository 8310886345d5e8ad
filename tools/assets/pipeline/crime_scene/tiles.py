"""Tiles swap: the room cut into tiles, as many and as large as the stars that the player has already won.

The game lays its board out as the constants below say. A board that the shuffle cannot move every tile of could
never be finished, so the build refuses a tiles-swap scene that some star level would give fewer than two tiles,
more tiles than cells, or a picture too small for its tiles.
"""

from ..steps import AssetError
from .scene import SIZE, STAR_LEVELS

MODE = "TilesSwap"
CONFIG = ("included/staticdata_assets", "HiddenObjectGame.json")
# The area whose cells the tiles' middles lie on, centred on the picture.
BOARD = (2000, 700)


def boards(config, case):
    """(tiles, width, height) for each star level, as the game reads them for a tiles swap of this case."""
    properties = {entry["Id"]: entry for entry in config.get("ConfigProperties", ())}

    def value(name, kind):
        entry = properties.get(name)
        if entry is None:
            raise AssetError(f'the game configuration has no "{name}"')
        return kind(_choose(entry, case))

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


def check(config, case):
    for stars, (count, width, height) in enumerate(boards(config, case)):
        if width <= 0 or height <= 0:
            raise AssetError(f"at {stars} stars a tile is {width:g} by {height:g}")
        if count < 2:
            raise AssetError(f"at {stars} stars the board has {count} tiles, and a tiles swap needs two to shuffle")
        if count > (room := cells(width, height)):
            raise AssetError(f"at {stars} stars the board has {count} tiles but only {room} cells")
        if SIZE[0] < BOARD[0] + width or SIZE[1] < BOARD[1] + height:
            raise AssetError(f"at {stars} stars a tile of {width:g} by {height:g} reaches past the picture")


def _choose(entry, case):
    """The game's rule: a match by mode beats a match by case alone, and within each kind the last one wins."""
    by_mode = by_case = None
    for override in entry.get("Overrides", ()):
        for_this_case = override["SecondaryTag"] == case
        if override["PrimaryTag"] == MODE and (for_this_case or not override["SecondaryTag"]):
            by_mode = override["Value"]
        elif not override["PrimaryTag"] and for_this_case:
            by_case = override["Value"]
    return by_mode if by_mode is not None else by_case if by_case is not None else entry["Value"]
