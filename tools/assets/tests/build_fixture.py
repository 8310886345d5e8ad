"""What the tests of the asset build share."""

import io
import tempfile
import unittest
import zipfile
from pathlib import Path

from PIL import Image

from pipeline import bundles, plan, steps


def picture(body, options=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10" {options}>{body}</svg>'


class BuildFixture(unittest.TestCase):
    """Builds sources in a temporary folder, with a cache of its own."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def build(self, files, sources="assets", output="out"):
        for name, text in files.items():
            steps.write_entry(self.folder / sources, name, text.encode())
        cache = steps.Cache(self.folder / "cache")
        bundles.write_all(plan.plan(self.folder / sources), self.folder / output, cache)

    def path_of(self, archive):
        return self.folder / "out" / ("" if archive == "resources" else "streaming/bundle") / archive

    def entries(self, archive):
        with zipfile.ZipFile(self.path_of(archive)) as file:
            return {name: file.read(name) for name in file.namelist()}

    def image(self, archive, entry):
        return Image.open(io.BytesIO(self.entries(archive)[entry]))
