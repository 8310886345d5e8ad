"""What the place of a file under assets/ means."""

from dataclasses import dataclass, field
from pathlib import Path

from .steps import AssetError

RESOURCES = "resources"


@dataclass(frozen=True)
class Source:
    """A file, the archive that it goes to and its name there, ending included."""

    path: Path
    archive: str
    name: str


@dataclass
class Layout:
    """Every file under assets/, by its role."""

    sources: list = field(default_factory=list)
    parts: dict = field(default_factory=dict)
    strings: list = field(default_factory=list)  # (case or None, path)
    bundles: set = field(default_factory=set)  # built even if they hold nothing
    crime_scenes: set = field(default_factory=set)  # (case, folder)
    screenplays: dict = field(default_factory=dict)  # the paths of each case, or of None


def scan(root):
    layout = Layout()
    for path in sorted(root.rglob("[!.]*")):
        if path.is_file():
            _classify(path, path.relative_to(root).parts, layout)
    layout.bundles = {f"included/{mark.parent.name}" for mark in root.rglob("included/*/.gitkeep")}
    return layout


def _classify(path, names, layout):
    case = names[1] if names[0] == "cases" else None
    for depth, folder in enumerate(names[:-1]):
        below = names[depth + 1 :]
        in_subfolder = len(below) > 1
        if folder == RESOURCES:
            layout.sources.append(Source(path, RESOURCES, "/".join(below)))
            if path.suffix == ".svg":
                _add_part(path, names[depth:], layout)
        elif folder == "included" and in_subfolder:
            layout.sources.append(Source(path, f"included/{below[0]}", path.name))
        elif folder == "bundles" and in_subfolder and case:
            layout.sources.append(Source(path, f"{case}/{below[0]}", path.name))
        elif folder == "crime_scenes" and in_subfolder and case:
            layout.crime_scenes.add((case, path.parents[len(below) - 2]))
        elif folder == "strings":
            layout.strings.append((case, path))
        elif folder == "dialogs" and path.suffix == ".dialog":
            layout.screenplays.setdefault(case, []).append(path)
        elif folder == "parts":
            _add_part(path, below, layout)
        else:
            continue
        return
    raise AssetError(f"{path}: lies in no folder that the build reads; see docs/authoring.md")


def _add_part(path, names, layout):
    name = "/".join(names).removesuffix(".svg")
    if layout.parts.setdefault(name, path) != path:
        raise AssetError(f'{path}: the part "{name}" is also {layout.parts[name]}')
