"""Turns the planes, solids and repeats of a room into plain SVG."""

import copy
import itertools
import random
import re
from xml.etree.ElementTree import Element

from . import shapes, solids
from .camera import Plane, numbers

_SHAPES = ("rect", "circle", "ellipse", "path")
_TRANSLATE = re.compile(r"translate\((-?[\d.]+)[ ,]+(-?[\d.]+)\)")


def flatten(room, camera):
    for layer in room:
        # Seeded by name, so that work on one layer leaves the colours of the others alone.
        _expand_repeats(layer, random.Random(layer.get("id", "")))
    _project_children(room, camera, itertools.count())


def _expand_repeats(parent, generator):
    parent[:] = [each for child in parent for each in _repeated(child)]
    for child in parent:
        if vary := float(child.attrib.pop("data-vary", 0)):
            child.set("fill", shapes.lit(child.get("fill", "grey"), generator.uniform(-vary, vary)))
        _expand_repeats(child, generator)


def _repeated(element):
    if "data-repeat" not in element.attrib:
        return [element]
    count, *step = numbers(element, "data-repeat", 3, 4)
    del element.attrib["data-repeat"]
    return [_moved(copy.deepcopy(element), [n * s for s in step]) for n in range(int(count))]


def _moved(element, offset):
    if len(offset) == 2:
        group = Element("g", transform=f"translate({offset[0]:f} {offset[1]:f})")
        group.append(element)
        return group
    for solid in _solids_in(element):
        for axis, distance in zip("xyz", offset):
            solid.set(axis, " ".join(str(value + distance) for value in numbers(solid, axis, 1, 2)))
    return element


def _solids_in(element):
    return [each for each in element.iter() if each.tag in solids.TAGS]


def _plane_of(element, camera):
    for kind in ("wall", "floor", "side"):
        if position := element.get(f"data-{kind}"):
            return Plane(camera, kind, float(position))
    return None


def _project_children(parent, camera, serials):
    for index, child in enumerate(parent):
        plane = _plane_of(child, camera)
        if child.tag in solids.TAGS:
            parent[index] = solids.draw(child, camera, f"solid.{next(serials)}")
        elif plane and plane.kind == "wall":
            child.set("transform", f"{plane.tangent(0, 0)} {child.get('transform', '')}")
        elif plane:
            _lay_on(plane, child, (0, 0), 1)
        else:
            if height := child.get("data-shadow-on"):
                child.insert(0, solids.shadow(_solids_in(child), camera, float(height)))
            _project_children(child, camera, serials)


def _lay_on(plane, element, offset, stroke_width):
    """Projects shapes point by point, and anything else as a whole around its own position."""
    stroke_width = float(element.get("stroke-width", stroke_width))
    transform = element.attrib.pop("transform", "")
    if moved := _TRANSLATE.match(transform):
        offset = offset[0] + float(moved[1]), offset[1] + float(moved[2])
        transform = transform[moved.end() :]

    if element.tag == "g" and not transform:
        for child in element:
            _lay_on(plane, child, offset, stroke_width)
    elif element.tag in _SHAPES and not transform:
        _project_shape(plane, element, offset, stroke_width)
    else:
        u, v = offset[0] + float(element.get("x", 0)), offset[1] + float(element.get("y", 0))
        placement = f"translate({offset[0]} {offset[1]}) {transform}"
        element.set("transform", f"{plane.tangent(u, v)} {placement}")


def _project_shape(plane, element, offset, stroke_width):
    segments = [
        (command, [plane.point(u + offset[0], v + offset[1]) for u, v in points])
        for command, points in shapes.outline(element)
    ]
    depths = [z for _, points in segments for _, _, z in points]
    for name in shapes.GEOMETRY:
        element.attrib.pop(name, None)
    element.tag = "path"
    element.set("stroke-width", f"{stroke_width * plane.camera.scale(sum(depths) / len(depths)):.2f}")
    projected = [(c, [plane.camera.project(*point) for point in points]) for c, points in segments]
    element.set("d", shapes.path_data(projected))
