"""SVG shapes and colours as numbers."""

import math
import re

from PIL import ImageColor

from ..steps import AssetError

GEOMETRY = ("x", "y", "width", "height", "cx", "cy", "r", "rx", "ry", "d")
_PATH_COMMAND = re.compile(r"([A-Za-z])([^A-Za-z]*)")
_NUMBER = re.compile(r"-?(?:\d+\.?\d*|\.\d+)")
_NUMBERS_IN = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "C": 6}


def ellipse(cx, cy, rx, ry):
    angles = (math.tau * index / 64 for index in range(64))
    return [(cx + rx * math.cos(angle), cy + ry * math.sin(angle)) for angle in angles]


def polygon(points):
    return [("M", points[:1]), ("L", points[1:]), ("Z", [])]


def outline(element):
    """A rect, circle, ellipse or path as a list of (absolute path command, points)."""
    if element.tag == "path":
        return _path(element.get("d", ""))
    x, y, width, height, cx, cy, r, rx, ry = (float(element.get(n, 0)) for n in GEOMETRY[:-1])
    if element.tag == "rect":
        return polygon([(x, y), (x + width, y), (x + width, y + height), (x, y + height)])
    return polygon(ellipse(cx, cy, r or rx, r or ry))


def path_data(segments):
    return "".join(
        command + " ".join(f"{x:.1f} {y:.1f}" for x, y in points) for command, points in segments
    )


def convex_hull(points):
    def turns_left(a, b, c):
        return (b[0] - a[0]) * (c[1] - a[1]) > (b[1] - a[1]) * (c[0] - a[0])

    def half(ordered):
        chain = []
        for point in ordered:
            while len(chain) > 1 and not turns_left(chain[-2], chain[-1], point):
                chain.pop()
            chain.append(point)
        return chain[:-1]

    return half(sorted(points)) + half(sorted(points, reverse=True))


def lit(colour, amount):
    """The colour moved toward warm light, or for a negative amount toward cool shadow."""
    target = (255, 240, 205) if amount > 0 else (28, 20, 40)
    mixed = (c + (t - c) * abs(amount) for c, t in zip(ImageColor.getrgb(colour), target))
    return "#" + "".join(f"{round(channel):02x}" for channel in mixed)


def _path(data):
    segments, here, start = [], (0, 0), (0, 0)
    for letter, text in _PATH_COMMAND.findall(data):
        command, values = letter.upper(), [float(n) for n in _NUMBER.findall(text)]
        if command == "Z":
            segments.append(("Z", []))
            here = start
            continue
        count = _NUMBERS_IN.get(command)
        if not count or len(values) % count:
            raise AssetError(f'"{letter}{text}" cannot be drawn in perspective')
        for index in range(0, len(values), count):
            points = _points(command, values[index : index + count], here, letter.islower())
            moves = command == "M" and index == 0
            segments.append((command if moves or command in "QC" else "L", points))
            here = points[-1]
            start = here if moves else start
    return segments


def _points(command, values, here, relative):
    x, y = here if relative else (0, 0)
    if command == "H":
        return [(x + values[0], here[1])]
    if command == "V":
        return [(here[0], y + values[0])]
    return [(x + dx, y + dy) for dx, dy in zip(values[::2], values[1::2])]
