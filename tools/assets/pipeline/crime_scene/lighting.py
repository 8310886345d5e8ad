"""Makes props belong to a room: their shadows, and the light that falls on everything."""

import functools

from PIL import Image, ImageChops, ImageDraw, ImageEnhance, ImageFilter

from .patch import Patch

_SHADOW_COLOUR = (26, 14, 28)
_PROP_SATURATION = 0.86


def modelled(image, light):
    """The prop a little less garish than it comes, and darker on the side away from the light."""
    ramp = Image.linear_gradient("L").rotate(-90 if light[0] > 0 else 90).resize(image.size)
    falloff = ramp.point(lambda value: 208 + value * 47 // 255).convert("RGBA")
    return ImageChops.multiply(ImageEnhance.Color(image).enhance(_PROP_SATURATION), falloff)


def shadow(item, pose, light):
    size = max(item.image.size)
    ground = item.grown(size // 2)
    alpha = ground.alpha()
    away = 1 if light[0] > 0 else -1
    if pose in ("stand", "perch"):
        masks = [_soft(_footprint(item, size // 2), 1.5 + size / 70, 0.6)]
    else:
        drop = 2 + size / (36 if pose == "lie" else 22)
        masks = [_soft(_moved(alpha, away * drop, drop), drop * 0.6, 0.5), _soft(alpha, 2, 0.3)]
    if pose == "stand":
        masks.append(_soft(_moved(alpha, away * size / 22, 0), size / 22, 0.3))
        masks.append(_soft(_cast(alpha, size // 2 + item.image.height, light), size / 36, 0.36))
    return ground.filled(_SHADOW_COLOUR, functools.reduce(ImageChops.screen, masks)).trimmed()


def lit(patch, shade, glow):
    """The patch multiplied by the room's shade and screened with its glow."""
    shaded = ImageChops.multiply(patch.image.convert("RGB"), shade.crop(patch.box))
    glowing = ImageChops.screen(shaded, glow.crop(patch.box))
    return Patch(glowing, patch.left, patch.top).with_alpha(patch.alpha())


def _soft(mask, radius, strength):
    return mask.filter(ImageFilter.GaussianBlur(radius)).point(lambda value: int(value * strength))


def _moved(mask, dx, dy):
    return ImageChops.offset(mask, round(dx), round(dy))


def _cast(mask, base, light):
    """The silhouette laid down from its base line, kept short so that it stays on a shelf."""
    lean, depth = max(-0.45, min(0.45, light[0])), 0.14
    inverse = (1, lean / depth, -lean * base / depth, 0, 1 / depth, base - base / depth)
    return mask.transform(mask.size, Image.AFFINE, inverse, Image.BILINEAR)


def _footprint(item, margin):
    """An ellipse under the part of the prop that touches the surface."""
    width, height = item.image.size
    foot = item.alpha().crop((0, height - 1 - height // 8, width, height))
    left, _, right, _ = foot.getbbox()
    depth = 2 + (right - left) / 11
    mask = Image.new("L", (width + 2 * margin, height + 2 * margin))
    middle = margin + height - depth * 0.6
    ImageDraw.Draw(mask).ellipse(
        (margin + left - 3, middle - depth, margin + right + 3, middle + depth), 255
    )
    return mask
