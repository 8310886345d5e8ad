"""Paints a scene: the room without its pickups, and the pictures of each pickup."""

from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass

from PIL import Image, ImageChops, ImageDraw, ImageStat

from .. import pictures
from ..steps import AssetError
from . import lighting
from .patch import Patch
from .scene import SIZE, Pickup

# Seen on every screen from 4:3 to 20:9, between the HUD and the tray; see docs/crime_scenes.md.
PLAY_AREA = (100, 536, 2460, 1336)
_SMALLEST_PICKUP = 56
_LEAST_VISIBLE = 0.45
# In units, which are the interface's pixels. A tap this far beside an item is still on it, and so is one in a hole
# of it that no disc of the open width fits in.
_FINGER_MARGIN = 6
_OPEN_WIDTH = 40
# Less opaque than this, an edge is the painting's smoothing rather than the item.
_VISIBLE = 128


@dataclass(frozen=True)
class PaintedPickup:
    """The pictures of one pickup, by their role, in drawing order."""

    pickup: Pickup
    patches: dict


@dataclass(frozen=True)
class Painting:
    """A painted scene."""

    room: Image.Image
    pickups: list

    def flattened(self, with_clues):
        picture = self.room.copy()
        for painted in self.pickups:
            for role, patch in painted.patches.items():
                if role != "hit" and (with_clues or not painted.pickup.is_clue):
                    patch.draw_on(picture)
        return picture

    def faults(self):
        """Why a player could not be expected to find some of the pickups."""
        return [
            f'"{painted.pickup.name}" {fault}'
            for painted in self.pickups
            if (fault := _fault_of(painted.patches["item"], painted.patches.get("cover")))
        ]


def paint(scene):
    drawn = _rasterize_all(scene)
    shade, glow = _opaque(drawn[scene.shade], "white"), _opaque(drawn[scene.glow], "black")
    room = Image.new("RGBA", SIZE, "black")
    scenery, found = [], []
    for layer in scene.layers:
        scenery.append(Patch(drawn[layer.document], 0, 0))
        scenery[-1].draw_on(room)
        for prop in layer.props:
            item = _placed(prop, drawn[prop.document], scene.camera.light)
            cast = lighting.shadow(item, prop.pose, scene.camera.light)
            if prop.pickup:
                found.append((prop.pickup, cast, item, len(scenery)))
            else:
                cast.draw_on(room)
                item.draw_on(room)
                scenery.append(item)

    room = lighting.lit(Patch(room, 0, 0), shade, glow)
    pickups = []
    for pickup, cast, item, behind in found:
        patches = {
            "cast": lighting.lit(cast, shade, glow),
            "item": lighting.lit(item.grown(1), shade, glow),
            "cover": _cover(room, scenery[behind:], cast, item),
            "hit": _hit(item, fills_holes=pickup.id in scene.tutorial),
        }
        pickups.append(PaintedPickup(pickup, {role: p for role, p in patches.items() if p}))
    return Painting(room.image, pickups)


def _rasterize_all(scene):
    documents = {scene.shade, scene.glow}
    for layer in scene.layers:
        documents.update([layer.document], (prop.document for prop in layer.props))
    with ThreadPoolExecutor(4) as pool:
        return dict(zip(documents, pool.map(pictures.rasterize, documents)))


def _opaque(image, background):
    return Image.alpha_composite(Image.new("RGBA", SIZE, background), image).convert("RGB")


def _placed(prop, image, light):
    """Measured by what is drawn, so that a prop stands on its point whatever its margins."""
    drawn = Patch(image, 0, 0).trimmed()
    if not drawn:
        raise AssetError(f"the prop at {prop.point[0]:.0f}, {prop.point[1]:.0f} draws nothing")
    (x, y), (width, height) = prop.point, drawn.image.size
    top = y - (height if prop.pose in ("stand", "perch") else height / 2)
    return Patch(lighting.modelled(drawn.image, light), round(x - width / 2), round(top))


def _cover(room, in_front, cast, item):
    """The room's own pixels, wherever solid scenery is in front of the item or its shadow."""
    lefts, tops, rights, bottoms = zip(cast.box, item.grown(1).box)
    box = min(lefts), min(tops), max(rights), max(bottoms)
    area = room.cut(box)
    mask = Image.new("L", area.image.size)
    for patch in in_front:
        mask = ImageChops.lighter(mask, patch.cut(box).alpha())
    # What is half clear, such as a shadow or glass, would show the room through the item.
    return area.with_alpha(mask.point(lambda value: max(0, 2 * value - 255))).trimmed()


def _hit(item, fills_holes=False):
    """The silhouette widened for a finger, without its small holes; its sides are even so that its centre is exact.

    An item that the tutorial lights has no holes at all: a newcomer taps the middle of what is shown to them."""
    left, top, right, bottom = item.grown(_FINGER_MARGIN + 1).box
    area = item.cut((left, top, right + (right - left) % 2, bottom + (bottom - top) % 2))
    shape = area.alpha().point(lambda value: 255 if value >= _VISIBLE else 0)
    holes = _holes(shape)
    # The parts of its holes that a disc of the open width reaches.
    open_parts = _spread(_shrunk(holes, _OPEN_WIDTH // 2), _OPEN_WIDTH // 2) if holes.getbbox() else holes
    if fills_holes:
        open_parts = Image.new("L", holes.size)
    widened = _spread(ImageChops.subtract(ImageChops.lighter(shape, holes), open_parts), _FINGER_MARGIN)
    # Widening closes the narrow gaps of the outline into holes of its own.
    return area.filled("white", ImageChops.lighter(widened, ImageChops.subtract(_holes(widened), open_parts)))


def _disc(radius):
    return [(x, y) for x in range(-radius, radius + 1) for y in range(-radius, radius + 1) if x * x + y * y <= radius**2]


def _spread(mask, radius):
    """Every texel within the radius of a set one, set. The mask needs a clear border as wide as the radius."""
    spread = mask.copy()
    for x, y in _disc(radius):
        spread = ImageChops.lighter(spread, ImageChops.offset(mask, x, y))
    return spread


def _shrunk(mask, radius):
    """Only the texels with the whole disc of the radius around them set."""
    # Framed in clear texels, so that nothing wraps around from the other side.
    framed = Image.new("L", (mask.width + 2 * radius, mask.height + 2 * radius))
    framed.paste(mask, (radius, radius))
    kept = framed
    for x, y in _disc(radius):
        kept = ImageChops.darker(kept, ImageChops.offset(framed, x, y))
    return kept.crop((radius, radius, radius + mask.width, radius + mask.height))


def _holes(mask):
    """The clear texels that the clear frame around the mask does not reach."""
    framed = Image.new("L", (mask.width + 2, mask.height + 2))
    framed.paste(mask, (1, 1))
    ImageDraw.floodfill(framed, (0, 0), 128)
    return framed.point(lambda value: 255 if value == 0 else 0).crop((1, 1, mask.width + 1, mask.height + 1))


def _fault_of(item, cover):
    left, top, right, bottom = item.box
    if left < PLAY_AREA[0] or top < PLAY_AREA[1] or right > PLAY_AREA[2] or bottom > PLAY_AREA[3]:
        return f"at {item.box} is not within the play area {PLAY_AREA}"
    if max(item.image.size) < _SMALLEST_PICKUP:
        return f"is smaller than {_SMALLEST_PICKUP} units"
    if cover:
        seen = ImageChops.subtract(item.alpha(), cover.cut(item.box).alpha())
        if ImageStat.Stat(seen).sum[0] < _LEAST_VISIBLE * ImageStat.Stat(item.alpha()).sum[0]:
            return "is mostly hidden"
    return None
