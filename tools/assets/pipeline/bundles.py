"""Runs the steps and packs their entries into archives."""

import os
import re
import zipfile
from concurrent.futures import ThreadPoolExecutor

from .layout import RESOURCES
from .steps import AssetError, digest

_PICTURE_ENDING = re.compile(r"\.(png|jpg|webp)$")
_SOUND_ENDING = re.compile(r"\.(ogg|wav)$")


def write_all(archives, output, cache):
    """Brings the output folder up to date; an archive whose steps are the same is left alone."""
    bundle_folder = output / "streaming" / "bundle"
    bundle_folder.mkdir(parents=True, exist_ok=True)
    wanted = {
        output / name if name == RESOURCES else bundle_folder / name: steps
        for name, steps in archives.items()
    }
    stale = {path: steps for path, steps in wanted.items() if _label_of(path) != _label(steps)}
    _run_all([step for steps in stale.values() for step in steps], cache)
    for path, steps in stale.items():
        _pack(path, steps, cache)
    for path in list(bundle_folder.rglob("*")):
        if path.is_file() and path not in wanted:
            path.unlink()


def _run_all(steps, cache):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        runs = [pool.submit(cache.result, step) for step in steps]
    errors = []
    for run in runs:
        try:
            run.result()
        except AssetError as error:
            errors.append(str(error))
    if errors:
        raise AssetError("\n".join(dict.fromkeys(errors)))


def _label(steps):
    return digest(sorted(step.key for step in steps)).encode()


def _label_of(path):
    try:
        with zipfile.ZipFile(path) as archive:
            return archive.comment
    except (OSError, zipfile.BadZipFile):
        return None


def _pack(path, steps, cache):
    entries = _entries(steps, cache)
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f"{path.name}.draft")
    # Stored and undated: the large entries are compressed already, and equal inputs give equal bytes.
    with zipfile.ZipFile(draft, "w") as archive:
        archive.comment = _label(steps)
        for entry, file in sorted(entries.items()):
            archive.writestr(zipfile.ZipInfo(entry), file.read_bytes())
    draft.replace(path)


def _entries(steps, cache):
    entries, makers = {}, {}
    for step in steps:
        folder = cache.result(step)
        for file in filter(os.path.isfile, folder.rglob("*")):
            entry = file.relative_to(folder).as_posix()
            asset = _SOUND_ENDING.sub(".sound", _PICTURE_ENDING.sub(".picture", entry))
            if (other := makers.setdefault(asset, step)) is not step:
                raise AssetError(f"{step.source}: {entry} is also made from {other.source}")
            entries[entry] = file
    return entries
