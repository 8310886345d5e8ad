"""One-point perspective. A room is measured in centimetres: x right, y up, z away from the eye."""

from dataclasses import dataclass

from ..steps import AssetError


def numbers(element, attribute, *counts):
    values = [float(word) for word in element.get(attribute, "").split()]
    if len(values) not in counts:
        expected = " or ".join(map(str, counts))
        raise AssetError(f"<{element.tag}> needs {expected} numbers in {attribute}")
    return values


@dataclass(frozen=True)
class Camera:
    """How a room is seen and lit."""

    vanishing_x: float
    vanishing_y: float
    eye_height: float
    focal_length: float
    light: tuple  # how far a shadow reaches in x and z for each unit of height

    @classmethod
    def of(cls, room):
        return cls(*numbers(room, "data-camera", 4), tuple(numbers(room, "data-light", 2)))

    def scale(self, z):
        """Units of the picture to a centimetre at that distance."""
        if z <= 0:
            raise AssetError("something lies behind the eye")
        return self.focal_length / z

    def project(self, x, y, z):
        scale = self.scale(z)
        return self.vanishing_x + x * scale, self.vanishing_y + (self.eye_height - y) * scale


@dataclass(frozen=True)
class Plane:
    """A "wall" at some z, a "floor" at some y or a "side" at some x, with SVG's own u and v."""

    camera: Camera
    kind: str
    position: float

    def point(self, u, v):
        """The place in the room."""
        match self.kind:
            case "wall":
                return u, -v, self.position
            case "floor":
                return u, self.position, v
            case _:
                return self.position, -v, u

    def project(self, u, v):
        return self.camera.project(*self.point(u, v))

    def tangent(self, u, v):
        """The SVG transform that agrees with the perspective around one point."""
        x, y = self.project(u, v)
        (a, b), (c, d) = self.project(u + 1, v), self.project(u, v + 1)
        return f"matrix({a - x} {b - y} {c - x} {d - y} {x} {y}) translate({-u} {-v})"
