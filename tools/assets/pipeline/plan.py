"""Decides the steps that fill each archive."""

import re
from collections import defaultdict

from . import dialogs, fonts, jigsaws, jsonc, layout, pictures, sounds, tables
from .crime_scene import outputs as crime_scenes
from .steps import AssetError, Step, blame, write_entry
from .strings import LOCALES, Strings

# The engine reads these with their comments, and its errors then name the author's own lines.
_ENGINE_JSON = (".scene.json", ".template.json", ".animator.json", ".data.json")
_PIECE_MARK = re.compile(r"\+[^./]*(?=[^/]*\.json$)")


def plan(root, table_tool=None):
    """Maps "resources" and each bundle's id to a list of steps."""
    archives, strings = _gather(root)
    if table_tool:
        for domain in strings.domains.values():
            archives[domain.bundle].append(tables.plan(domain, table_tool))
    return archives


def text_keys(root):
    """The keys of every domain."""
    _, strings = _gather(root)
    return {key for domain in strings.domains.values() for key in domain.texts}


def _gather(root):
    found = layout.scan(root)
    archives = defaultdict(list, {name: [] for name in (layout.RESOURCES, *found.bundles)})
    assets = _assets(found.sources)
    for (archive, name), paths in assets.items():
        archives[archive].append(_step(name, paths, found.parts))
    game_config = jsonc.load_pieces(assets[crime_scenes.GAME_CONFIG]) if crime_scenes.GAME_CONFIG in assets else None

    strings = Strings()
    for case, path in found.strings:
        strings.add_file(case, path)
    for case, folder in sorted(found.crime_scenes):
        for bundle, step in crime_scenes.plan(case, folder, found.parts, strings, game_config).items():
            archives[bundle].append(step)
    for case in found.screenplays:
        bundle, steps = dialogs.plan(case, found, strings)
        archives[bundle] += steps
    return archives, strings


def _assets(sources):
    """Maps the archive and name of each asset to the files that it is made of."""
    assets = defaultdict(list)
    for source in sorted(sources, key=lambda source: source.name.partition(".")[0]):
        name = _PIECE_MARK.sub("", source.name)
        for localized in sorted({name.replace("{locale}", locale) for locale in LOCALES}):
            paths = assets[source.archive, localized]
            if paths and name == source.name:
                raise AssetError(f"{source.path}: has the same name as {paths[0]}")
            paths.append(source.path)
    return assets


def _step(entry, paths, parts):
    path = paths[0]
    if path.suffix == ".json":
        merged = jsonc.load_pieces(paths)
        verbatim = len(paths) == 1 and entry.endswith(_ENGINE_JSON)
        return Step(path, write_entry, entry, path.read_bytes() if verbatim else jsonc.dump(merged))

    name = entry.removesuffix(path.suffix)
    with blame(path):
        match path.suffix:
            case ".svg":
                return pictures.plan(path, name, parts)
            case ".jigsaw":
                return jigsaws.plan(path, name, parts)
            case ".abc":
                return Step(path, sounds.render_tune, name, path.read_text("utf-8"))
            case ".sox":
                return Step(path, sounds.render_effect, name, path.read_text("utf-8"))
            case ".font":
                return Step(path, write_entry, f"{name}.ttf", fonts.read(path.read_text().strip()))
            case _:
                return Step(path, write_entry, entry, path.read_bytes())
