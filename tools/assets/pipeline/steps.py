"""Build steps, and the cache that keeps their results by content."""

import contextlib
import fcntl
import functools
import hashlib
import inspect
import os
import shutil
import subprocess
import sys
from pathlib import Path


class AssetError(Exception):
    """A fault in a source or in the set-up, worded for the author."""


@contextlib.contextmanager
def blame(place):
    """Names the file, or the place in one, that any error within concerns."""
    try:
        yield
    except (AssetError, OSError, ValueError) as error:
        raise AssetError(f"{place}: {error}") from error


def run(*command, stdin=b""):
    """Runs a program and returns its output."""
    result = subprocess.run(list(map(str, command)), input=stdin, capture_output=True, check=False)
    if result.returncode != 0:
        message = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise AssetError(f"{command[0]} failed: {message}")
    return result.stdout


def digest(*values):
    return hashlib.sha256(repr(values).encode()).hexdigest()


@functools.cache
def _code_digest(module):
    """Covers a module and every module of this package that it imports."""
    imported = {inspect.getmodule(value) for value in vars(module).values()} - {module, None}
    ours = (other for other in imported if other.__name__.startswith(f"{__package__}."))
    return digest(Path(module.__file__).read_bytes(), sorted(map(_code_digest, ours)))


class Step:
    """One call of `action(folder, *inputs)`, which writes archive entries into the folder.

    The inputs are plain values and must be all that the result depends on. Another step among
    them arrives as the folder of its result. `source` is only for naming in errors.
    """

    def __init__(self, source, action, *inputs):
        self.source = source
        self.action = action
        self.inputs = inputs
        self.key = digest(_code_digest(sys.modules[action.__module__]), action.__name__, inputs)

    def __repr__(self):
        return self.key


def write_entry(folder, entry, content):
    """The plainest action: one entry with the given bytes."""
    path = folder / entry
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(content)


class Cache:
    """The results of steps; several builds may share it at the same time."""

    def __init__(self, folder):
        self._folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    @classmethod
    def of_user(cls):
        home = os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache"
        return cls(Path(home) / "tarnwick" / "assets")

    def result(self, step):
        """The folder of the step's entries. Runs the step unless someone already has."""
        result = self._folder / step.key
        if not result.exists():
            inputs = [self.result(i) if isinstance(i, Step) else i for i in step.inputs]
            with open(result.with_suffix(".lock"), "wb") as lock:
                fcntl.flock(lock, fcntl.LOCK_EX)
                if not result.exists():
                    self._run(step, inputs, result)
                Path(lock.name).unlink(missing_ok=True)
        return result

    @staticmethod
    def _run(step, inputs, result):
        draft = result.with_suffix(".draft")
        shutil.rmtree(draft, ignore_errors=True)
        draft.mkdir()
        with blame(step.source):
            step.action(draft, *inputs)
        draft.rename(result)
