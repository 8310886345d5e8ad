"""Makes one self-contained SVG of a source and the props and parts that it places."""

import copy
import re
from xml.etree import ElementTree
from xml.etree.ElementTree import Element, SubElement

from . import fonts, props
from .steps import AssetError, blame

_FOREIGN_URL = re.compile(r"url\((part:[^)]+)\)")
_LOCAL_URL = re.compile(r"url\(#([^)]+)\)")
_DECLARATION = re.compile(r"(--[\w-]+)\s*:\s*([^;]*);?")
_VARIABLE = re.compile(r"var\((--[\w-]+)\s*(?:,\s*((?:[^()]|\([^()]*\))*))?\)")
_FONT_FAMILY = re.compile(r"font-family\s*:\s*([^;}]+)")
_FRAME_ATTRIBUTES = ("viewBox", "preserveAspectRatio")


def parse(text):
    """The document's root, with namespaces taken off every name."""
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise AssetError(error) from error
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {name.rpartition("}")[2]: value for name, value in element.items()}
    return root


def size(root):
    """The width and height in units."""
    box = root.get("viewBox", "").replace(",", " ").split()
    if len(box) != 4:
        raise AssetError("the <svg> element needs a viewBox")
    return float(box[2]), float(box[3])


def compose(root, parts):
    """The text to hand to the renderer. `parts` maps the names of parts to their files."""
    root = copy.deepcopy(root)
    composer = _Composer(parts)
    composer.expand(root, {})
    root.append(composer.definitions)
    _check(root)
    _repoint_clips(root)
    width, height = size(root)
    root.attrib.update(xmlns="http://www.w3.org/2000/svg", width=str(width), height=str(height))
    return ElementTree.tostring(root, encoding="unicode")


class _Composer:
    """Gathers what a document places, as one symbol for each picture and set of variables."""

    def __init__(self, parts):
        self.definitions = Element("defs")
        self._parts = parts
        self._symbols = {}
        self._open = []

    def expand(self, element, variables):
        if "--" in (style := element.get("style", "")):
            declared = _DECLARATION.findall(style)
            variables = variables | {n: _substitute(v.strip(), variables) for n, v in declared}
            element.set("style", _DECLARATION.sub("", style))
        for name, value in list(element.items()):
            value = _substitute(value, variables)
            value = _FOREIGN_URL.sub(lambda m: f"url(#{self._import(m[1], variables)})", value)
            element.set(name, value)
        if element.text:
            element.text = _substitute(element.text, variables)
        if (reference := element.get("href", "")).startswith(("prop:", "part:")):
            element.set("href", f"#{self._import(reference, variables)}")
            if "#" not in reference:
                _default_size(element, size(self._symbol(reference, variables)))
        for child in element:
            self.expand(child, variables)

    def _import(self, reference, variables):
        picture, _, inner_id = reference.partition("#")
        symbol_id = self._symbol(picture, variables).get("id")
        return f"{symbol_id}.{inner_id}" if inner_id else symbol_id

    def _symbol(self, picture, variables):
        if picture in self._open:
            raise AssetError(f"{picture} places itself")
        key = picture if picture.startswith("prop:") else (picture, *sorted(variables.items()))
        if key not in self._symbols:
            symbol_id = f"{picture.replace(':', '.')}.{len(self._symbols)}"
            symbol = SubElement(self.definitions, "symbol", id=symbol_id, overflow="visible")
            self._symbols[key] = symbol
            text = self._read(picture)
            self._open.append(picture)
            with blame(picture):
                self._fill(symbol, parse(text), variables)
            self._open.pop()
        return self._symbols[key]

    def _fill(self, symbol, root, variables):
        for name in _FRAME_ATTRIBUTES:
            if name in root.attrib:
                symbol.set(name, root.attrib.pop(name))
        root.tag = "g"
        _prefix_ids(root, f"{symbol.get('id')}.")
        self.expand(root, variables)
        symbol.append(root)

    def _read(self, picture):
        kind, _, name = picture.partition(":")
        if kind == "prop":
            return props.document(name)
        if name not in self._parts:
            raise AssetError(f'there is no part "{name}"')
        return self._parts[name].read_text("utf-8")


def _substitute(text, variables):
    def value_of(match):
        value = variables.get(match[1], match[2])
        if value is None:
            raise AssetError(f"{match[1]} has no value")
        return _substitute(value, variables)

    return _VARIABLE.sub(value_of, text)


def _default_size(use, natural_size):
    """A side that is not given follows from the other, or is the picture's own."""
    width, height = natural_size
    if "width" not in use.attrib:
        use.set("width", str(float(use.get("height", height)) * width / height))
    if "height" not in use.attrib:
        use.set("height", str(float(use.get("width")) * height / width))


def _prefix_ids(root, prefix):
    for element in root.iter():
        for name, value in list(element.items()):
            if name == "id":
                element.set(name, prefix + value)
            elif name == "href" and value.startswith("#"):
                element.set(name, f"#{prefix}{value[1:]}")
            elif "url(#" in value:
                element.set(name, value.replace("url(#", f"url(#{prefix}"))


def _repoint_clips(root):
    """The renderer drops a shape whose clip is a <use> of another <use>."""
    by_id = {f"#{element.get('id')}": element for element in root.iter()}
    for use in root.iterfind(".//clipPath/use"):
        while (target := by_id[use.get("href")]).tag == "use" and target is not use:
            use.set("href", target.get("href"))
            if transform := _placement(use) + _placement(target):
                use.attrib.update(transform=transform, x="0", y="0")


def _placement(use):
    moved = "x" in use.attrib or "y" in use.attrib
    offset = f" translate({use.get('x', 0)} {use.get('y', 0)}) " if moved else ""
    return use.get("transform", "") + offset


def _check(root):
    """Refuses what the renderer would drop or replace without a word."""
    ids = {element.get("id") for element in root.iter()}
    for element in root.iter():
        if element.tag == "feDropShadow":
            raise AssetError("feDropShadow is not drawn; use the CSS filter drop-shadow()")
        settings = ";".join(f"{name}:{value}" for name, value in element.items())
        if element.tag == "style":
            settings = element.text or ""
        for families in _FONT_FAMILY.findall(settings):
            fonts.require_family(families.split(",")[0].strip(" '\""))
        targets = _LOCAL_URL.findall(settings)
        if element.get("href", "").startswith("#"):
            targets.append(element.get("href")[1:])
        for target in targets:
            if target not in ids:
                raise AssetError(f'nothing has the id "{target}"')
