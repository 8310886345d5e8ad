"""The <box> and <cylinder> elements of a room, and their shadows."""

from xml.etree.ElementTree import Element, SubElement

from . import shapes
from .camera import numbers

TAGS = ("box", "cylinder")
_TOP, _UNDERSIDE, _LIT_SIDE, _DARK_SIDE, _EDGE = 0.2, -0.45, 0.1, -0.35, 0.4
_ROUNDNESS = ((0, 0.04), (0.25, 0.2), (0.6, -0.1), (1, -0.42))


def draw(solid, camera, gradient_id):
    kept = {n: v for n, v in solid.items() if n not in ("x", "y", "z", "r", "fill")}
    group = Element("g", kept, **{"stroke-linejoin": "round"})
    if solid.tag == "box":
        _draw_box(group, solid, camera)
    else:
        _draw_cylinder(group, solid, camera, gradient_id)
    return group


def shadow(solids, camera, height):
    """What the solids cast on a level surface."""
    group = Element("g", fill="#1c1020", opacity="0.42", style="filter: blur(7px)")
    reach_x, reach_z = camera.light
    for solid in solids:
        bottom, top = _rims(solid)
        points = [
            camera.project(x + (y - height) * reach_x, height, z + (y - height) * reach_z)
            for x, y, z in bottom + top
        ]
        SubElement(group, "path", d=shapes.path_data(shapes.polygon(shapes.convex_hull(points))))
    return group


def _rims(solid):
    """The outlines of the bottom and the top; a box's start front left and run to the right."""
    heights = numbers(solid, "y", 2)
    if solid.tag == "box":
        (left, right), (front, back) = numbers(solid, "x", 2), numbers(solid, "z", 2)
        plans = [[(left, front), (right, front), (right, back), (left, back)]] * 2
    else:
        (x,), (z,), radii = numbers(solid, "x", 1), numbers(solid, "z", 1), numbers(solid, "r", 1, 2)
        plans = [_level_circle(x, z, radius) for radius in (radii[0], radii[-1])]
    return [[(x, y, z) for x, z in plan] for y, plan in zip(heights, plans)]


def _level_circle(x, z, radius):
    """Sheared so that it is seen as a level ellipse: off centre, a true circle seems to tilt."""
    return [(u * v / z, v) for u, v in shapes.ellipse(x, z, radius, radius)]


def _face(group, points, fill):
    data = shapes.path_data(shapes.polygon(points))
    SubElement(group, "path", d=data, fill=fill, stroke=fill)


def _draw_lids(group, rims, camera, fill):
    bottom, top = rims
    if top[0][1] < camera.eye_height:
        _face(group, [camera.project(*point) for point in top], shapes.lit(fill, _TOP))
    if bottom[0][1] > camera.eye_height:
        _face(group, [camera.project(*point) for point in bottom], shapes.lit(fill, _UNDERSIDE))


def _draw_box(group, box, camera):
    fill, rims = box.get("fill", "grey"), _rims(box)
    bottom, top = ([camera.project(*point) for point in rim] for rim in rims)
    left, right = numbers(box, "x", 2)
    sides = (_LIT_SIDE, _DARK_SIDE) if camera.light[0] > 0 else (_DARK_SIDE, _LIT_SIDE)
    _draw_lids(group, rims, camera, fill)
    for visible, a, b, light in ((left > 0, 3, 0, sides[0]), (right < 0, 1, 2, sides[1])):
        if visible:
            _face(group, [bottom[a], bottom[b], top[b], top[a]], shapes.lit(fill, light))
    _face(group, [bottom[0], bottom[1], top[1], top[0]], fill)
    for rim, light in ((bottom, _DARK_SIDE), (top, _EDGE)):
        edge = shapes.path_data([("M", rim[:2])])
        SubElement(group, "path", {"stroke-width": "2"}, d=edge, stroke=shapes.lit(fill, light))


def _draw_cylinder(group, cylinder, camera, gradient_id):
    fill, rims = cylinder.get("fill", "grey"), _rims(cylinder)
    gradient = SubElement(group, "linearGradient", id=gradient_id)
    if camera.light[0] < 0:
        gradient.attrib.update(x1="1", x2="0")
    for offset, light in _ROUNDNESS:
        SubElement(gradient, "stop", {"stop-color": shapes.lit(fill, light)}, offset=str(offset))
    points = [camera.project(*point) for rim in rims for point in rim]
    _face(group, shapes.convex_hull(points), f"url(#{gradient_id})")
    _draw_lids(group, rims, camera, fill)
