"""Reads a crime scene's folder into plain values that are ready to be painted."""

import re
from dataclasses import dataclass
from xml.etree.ElementTree import Element, SubElement

from .. import jsonc, svg
from ..steps import AssetError, blame
from . import perspective
from .camera import Camera

SIZE = (2560, 1920)
STAR_LEVELS = 6
_POSES = ("stand", "perch", "hang", "lie", "side")
SPOT_THE_DIFFERENCE = "SpotTheDifference"
# True foreshortening would leave too little of a lying thing to recognise.
_LYING_HEIGHT = 0.6


@dataclass(frozen=True)
class Pickup:
    """A prop that the player can be asked to find."""

    id: str
    name: str
    star: int
    is_clue: bool


@dataclass(frozen=True)
class Prop:
    """A picture, and the point where it stands or has its middle."""

    document: str
    point: tuple
    pose: str
    pickup: Pickup | None


@dataclass(frozen=True)
class Layer:
    """A top-level group of the room, and the props that are drawn right after it."""

    document: str
    props: tuple


@dataclass(frozen=True)
class Scene:
    """Everything that decides how a crime scene looks and plays."""

    name: str
    camera: Camera
    layers: tuple
    shade: str
    glow: str
    tutorial: tuple
    mode: str = "HiddenObject"

    @property
    def pickups(self):
        return [prop.pickup for layer in self.layers for prop in layer.props if prop.pickup]


def read(folder, parts):
    with blame(folder / "room.svg"):
        room = svg.parse((folder / "room.svg").read_text("utf-8"))
        if svg.size(room) != SIZE:
            raise AssetError(f"a room is {SIZE[0]} by {SIZE[1]} units")
        camera = Camera.of(room)
        perspective.flatten(room, camera)
        documents = _layer_documents(room, parts)

    listing = jsonc.load(folder / "props.json")
    with blame(folder / "props.json"):
        shade, glow = documents.pop("shade"), documents.pop("glow")
        placed = listing.get("layers", {})
        if unknown := placed.keys() - documents.keys():
            raise AssetError(f'the room has no layer "{min(unknown)}"')
        layers = tuple(
            Layer(document, tuple(_read_props(name, placed.get(name, ()), camera, parts)))
            for name, document in documents.items()
        )
        mode = listing.get("mode", "HiddenObject")
        scene = Scene(folder.name, camera, layers, shade, glow, tuple(listing.get("tutorial", ())), mode)
        _check(scene, [entry for entries in placed.values() for entry in entries])
    return scene


def _layer_documents(room, parts):
    documents = {}
    for group in room.iterfind("g"):
        if group.get("id") in (None, *documents):
            raise AssetError("each top-level group needs an id of its own")
        alone = Element("svg", room.attrib)
        alone.extend([*room.iterfind("defs"), group])
        documents[group.get("id")] = svg.compose(alone, parts)
    if not {"shade", "glow"} <= documents.keys():
        raise AssetError('a room needs the groups "shade" and "glow"')
    return documents


def _read_props(layer, entries, camera, parts):
    for index, entry in enumerate(entries):
        with blame(f"{layer}[{index}]"):
            try:
                yield _read_prop(camera, parts, **entry)
            except TypeError as error:
                raise AssetError(error) from error


def _read_prop(camera, parts, use, at, size, pose="stand", turn=0, flip=False, style="", **role):
    if pose not in _POSES:
        raise AssetError(f'the pose "{pose}" is not one of {", ".join(_POSES)}')
    side = size * camera.scale(at[2])
    reach = round(side * 0.8)
    root = Element("svg", viewBox=f"{-reach} {-reach} {2 * reach} {2 * reach}")
    transform = f"{_foreshortening(pose, at)} rotate({turn}) scale({-1 if flip else 1} 1)"
    frame = dict.fromkeys(("x", "y"), str(-side / 2)) | dict.fromkeys(("width", "height"), str(side))
    SubElement(root, "use", frame, href=use, transform=transform, style=style)
    pickup = _read_pickup(**role) if role else None
    return Prop(svg.compose(root, parts), camera.project(*at), pose, pickup)


def _foreshortening(pose, at):
    x, _, z = at
    return {"lie": f"scale(1 {_LYING_HEIGHT})", "side": f"scale({min(1, abs(x) / z)} 1)"}.get(pose, "")


def _read_pickup(find, star=0, clue=None):
    if star not in range(STAR_LEVELS):
        raise AssetError(f"star is {star}, not 0 to {STAR_LEVELS - 1}")
    return Pickup(clue or re.sub(r"\W+", "_", find.lower()), find, star, clue is not None)


def _check(scene, entries):
    ids = [pickup.id for pickup in scene.pickups]
    for pickup_id in ids:
        if ids.count(pickup_id) > 1:
            raise AssetError(f'two pickups are called "{pickup_id}"')
    for pickup_id in scene.tutorial:
        if pickup_id not in ids:
            raise AssetError(f'the tutorial names "{pickup_id}", which is no pickup')
    # Spot the difference asks for no object by its name or look, only for what differs between the halves, so there
    # a pickup may lie over scenery of its own picture and differ from it in colour or in a detail.
    if scene.mode == SPOT_THE_DIFFERENCE:
        return
    uses = [entry["use"] for entry in entries]
    for entry in entries:
        if "find" in entry and uses.count(entry["use"]) > 1:
            raise AssetError(f'"{entry["find"]}" has a double that could be tapped in vain')
