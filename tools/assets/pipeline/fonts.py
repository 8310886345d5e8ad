"""The installed fonts. A missing one is an error here, where fontconfig would pick another."""

import functools
from pathlib import Path

from .steps import AssetError, run


@functools.cache
def _installed(pattern):
    return sorted(run("fc-list", "--format", "%{file}\n", pattern).decode().splitlines())


def require_family(family):
    if not _installed(f":family={family}"):
        raise AssetError(f'the font family "{family}" is not installed')


def read(postscript_name):
    files = _installed(f":postscriptname={postscript_name}")
    if not files:
        raise AssetError(f'the font "{postscript_name}" is not installed')
    return Path(files[0]).read_bytes()
