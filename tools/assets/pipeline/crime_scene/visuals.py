"""The template that shows a painted scene. The game adds the pickups' behaviour when it loads it."""

from .scene import SIZE

ROOM_SPRITE = "room"
_ROOM_BOX = (0, 0, *SIZE)
_HIT_ZONE_COLOUR = "#ff00ff80"


def sprite_name(pickup, role):
    return f"{pickup.id}_{role}"


def template(painting, content="Content"):
    """`content` names the node that holds the room and its pickups; spot the difference looks for "Container"."""
    pivot = {"name": "Pivot", "children": [_pickup(painted) for painted in painting.pickups]}
    room = {"name": "Background", "rect": {"size": SIZE}, "Image": {"Sprite": ROOM_SPRITE}}
    return {
        "Canvas": {"Mode": "Camera"},
        "CanvasScaler": {"Mode": "MatchWidthOrHeight", "Match": 0, "ReferenceResolution": SIZE},
        "children": [{"name": content, "rect": {"size": SIZE}, "children": [room, pivot]}],
    }


def _pickup(painted):
    box = painted.patches["item"].box
    children = [
        {"name": role, "rect": _rect(patch.box, box), "children": [_image(painted.pickup, role, patch.box)]}
        for role, patch in painted.patches.items()
    ]
    return {"name": painted.pickup.id, "rect": _rect(box, _ROOM_BOX), "children": children}


def _image(pickup, role, box):
    image = {"Sprite": sprite_name(pickup, role), "RaycastTarget": False}
    # Not stretched, since a found item keeps its size when it leaves for the tray.
    node = {"name": "image", "rect": _rect(box, box), "Image": image}
    if role == "hit":
        image.update(Color=_HIT_ZONE_COLOUR, enabled=False)
        node.update(layer="Hit", BoxCollider={})
    return node


def _rect(box, parent_box):
    """Boxes count downward from the room's corner, rectangles upward from their parent's centre."""
    left, top, right, bottom = box
    parent_left, parent_top, parent_right, parent_bottom = parent_box
    x = (left + right - parent_left - parent_right) / 2
    y = (parent_top + parent_bottom - top - bottom) / 2
    return {"pos": [x, y], "size": [right - left, bottom - top]}
