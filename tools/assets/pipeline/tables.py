"""Localization tables, written by the game's own transcoder."""

import json
import tempfile
from pathlib import Path

from .steps import Step, digest, run
from .strings import LOCALES


def plan(domain, tool):
    # A table's reader resolves backslash sequences, whereas a source means its texts literally.
    texts = {key: text.replace("\\", "\\\\") for key, text in domain.texts.items()}
    tool_digest = digest(tool.read_bytes())
    return Step(domain.bundle, _write_tables, domain.name, texts, str(tool), tool_digest)


def _write_tables(folder, name, texts, tool, _tool_digest):
    """The game has no fallback between locales, so each gets the English texts."""
    with tempfile.TemporaryDirectory() as scratch:
        for locale in LOCALES:
            source = Path(scratch) / f"{locale}.json"
            source.write_text(json.dumps(texts))
            run(tool, source, folder / f"{locale}_{name}.quillloc")
