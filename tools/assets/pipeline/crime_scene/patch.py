"""Small pictures that know their place in the room."""

from dataclasses import dataclass

from PIL import Image


@dataclass(frozen=True)
class Patch:
    """A picture and the position of its top left corner."""

    image: Image.Image
    left: int
    top: int

    @property
    def box(self):
        return self.left, self.top, self.left + self.image.width, self.top + self.image.height

    def cut(self, box):
        """The part within a box of the room; clear where the picture does not reach."""
        left, top, right, bottom = box
        inner = left - self.left, top - self.top, right - self.left, bottom - self.top
        return Patch(self.image.crop(inner), left, top)

    def grown(self, margin):
        left, top, right, bottom = self.box
        return self.cut((left - margin, top - margin, right + margin, bottom + margin))

    def trimmed(self):
        """Without its clear margins; None if nothing is left."""
        inner = self.alpha().getbbox()
        return inner and Patch(self.image.crop(inner), self.left + inner[0], self.top + inner[1])

    def alpha(self):
        return self.image.getchannel("A")

    def with_alpha(self, alpha):
        image = self.image.convert("RGBA")
        image.putalpha(alpha)
        return Patch(image, self.left, self.top)

    def filled(self, colour, alpha):
        """A patch of one colour in the same place."""
        return Patch(Image.new("RGBA", self.image.size, colour), self.left, self.top).with_alpha(alpha)

    def draw_on(self, room):
        visible = self.cut((max(self.left, 0), max(self.top, 0), *self.box[2:]))
        room.alpha_composite(visible.image, (visible.left, visible.top))
