"""Spot the difference: the room shown twice, side by side, and the pairs of objects that each framing leaves in view.

The game lays the room out as the constants below say; a scene that some framing leaves without enough pairs to
tell apart could never be finished, so the build refuses it.
"""

from ..steps import AssetError
from . import tiles
from .scene import SIZE, SPOT_THE_DIFFERENCE, STAR_LEVELS

MODE = SPOT_THE_DIFFERENCE
CONTAINER = "Container"

_BAR = 30
_FRAMINGS = (-450, 50, 550)
# The share of a picture that must be in view, and the HUD and tray, in units of the split view's canvas.
_VISIBLE_SHARE = 0.8
_HUD, _TRAY = 190, 250
# (reference width, raise) of a tablet and of a phone, and the screen shapes that each may have.
_LAYOUTS = ((2560, 0), (2400, 75))
_ASPECTS = (4 / 3, 16 / 9, 20 / 9)


def pairs_in_view(boxes, width, raise_by, aspect, framing):
    """How many of the pictures, as boxes of the room, lie wholly enough in the left half."""
    half = width / 2 - _BAR / 2
    height = width / aspect
    count = 0
    for left, top, right, bottom in boxes:
        x = -half / 2 - _BAR / 2 + framing + (left + right) / 2 - SIZE[0] / 2
        y = raise_by + SIZE[1] / 2 - (top + bottom) / 2
        core_x, core_y = (right - left) * _VISIBLE_SHARE / 2, (bottom - top) * _VISIBLE_SHARE / 2
        inside = (
            x + core_x <= -_BAR / 2
            and x - core_x >= -width / 2
            and y + core_y <= height / 2 - _HUD
            and y - core_y >= _TRAY - height / 2
        )
        count += inside
    return count


def most_differences(config, case):
    """The most differences that a game of this case asks for, at any star level."""
    properties = {entry["Id"]: entry for entry in config.get("ConfigProperties", ())}
    counts = []
    for stars in range(STAR_LEVELS):
        name = f"NoOfObjectsToFindWhen{stars}Stars"
        if name not in properties:
            raise AssetError(f'the game configuration has no "{name}"')
        counts.append(int(tiles.choose(properties[name], case, MODE)))
    return max(counts)


def check(scene, painting, differences):
    """Refuses clues, and a framing that leaves fewer pairs on some screen than the `differences` asked for."""
    if clues := [pickup.name for pickup in scene.pickups if pickup.is_clue]:
        raise AssetError(f'spot the difference ignores clues, so "{clues[0]}" could never be found')
    boxes = [painted.patches["item"].box for painted in painting.pickups]
    for width, raise_by in _LAYOUTS:
        for aspect in _ASPECTS:
            for framing in _FRAMINGS:
                count = pairs_in_view(boxes, width, raise_by, aspect, framing)
                if count == 0:
                    raise AssetError(f"the framing at {framing} leaves no pair of objects to tell apart")
                if count < differences:
                    raise AssetError(
                        f"the framing at {framing} leaves {count} pairs on a {width}-wide screen of aspect "
                        f"{aspect:.2f}, fewer than the {differences} differences that a game may ask for"
                    )
