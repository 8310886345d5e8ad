"""Turns screenplays into the game's dialog scripts and their texts."""

import re
from dataclasses import dataclass, field

from . import jsonc, layout, pictures
from .steps import AssetError, Step, write_entry

# As many as assets/dialogs/included/commonviews_scene/DialogOverlay.template.json has room for.
_SLOTS_PER_SIDE = 3
_CARDS_PER_LINE = 2
_LETTERS_PER_LINE = 170

_HEADING = re.compile(r"== (\w+)")
_SPEECH = re.compile(r"(\w+)(?: \((\w+)\))?: +(\S.*)")
_EMPHASIS = re.compile(r"\*([^*]+)\*")


def plan(case, found, strings):
    """The bundle of a case's scripts, or of the common ones, and its steps. Adds their texts."""
    domain = case or "common"
    bundle = f"{case}/dialogs_case" if case else "included/dialogs_common_assets"
    paths = found.screenplays[case]
    gallery = _Gallery(case, bundle, found)
    screenplay = _Screenplay(gallery.find, lambda key: strings.has(domain, key))
    for path in paths:
        screenplay.read(path)
    strings.add(domain, screenplay.texts, paths[0])

    steps = [pictures.plan(path, name, found.parts) for name, path in gallery.borrowed.items()]
    database = jsonc.dump(screenplay.database())
    return bundle, [Step(paths[0], write_entry, f"dialogs_{domain}.json", database), *steps]


class _Gallery:
    """The pictures that scripts may name: the case's own, its crime scenes and the resources."""

    def __init__(self, case, bundle, found):
        self.borrowed = {}
        """Resources to copy into the scripts' bundle, since a script can only name a bundle."""
        self._bundle = bundle
        self._case_bundle = f"{case}/case"
        self._scenes = {folder.name for owner, folder in found.crime_scenes if owner == case}
        self._sources = [source for source in found.sources if source.path.suffix == ".svg"]

    def find(self, name):
        if name in self._scenes:
            return {"AssetID": f"{name}_thumbnail", "BundleID": self._case_bundle}
        if self._paths(self._case_bundle, name):
            return {"AssetID": name, "BundleID": self._case_bundle}
        shared = self._paths(layout.RESOURCES, name)
        if len(shared) != 1:
            raise AssetError(f'{len(shared) or "no"} pictures are named "{name}"')
        self.borrowed[name] = shared[0]
        return {"AssetID": name, "BundleID": self._bundle}

    def _paths(self, archive, name):
        return [s.path for s in self._sources if s.archive == archive and s.path.stem == name]


@dataclass
class _Script:
    id: str
    background: dict | None = None
    lines: list = field(default_factory=list)
    is_left: dict = field(default_factory=dict)
    """Each character's side."""
    present: list = field(default_factory=list)
    """Those who are there from the start."""


class _Screenplay:
    """The scripts of one case, or the common ones."""

    def __init__(self, find_picture, has_text):
        self.texts = {}
        self._find_picture = find_picture
        self._has_text = has_text
        self._scripts = {}
        self._script = None

    def read(self, path):
        self._script = None
        for number, line in enumerate(path.read_text("utf-8").splitlines(), 1):
            try:
                self._read_line(line.strip())
            except AssetError as error:
                raise AssetError(f"{path}:{number}: {error}") from None

    def database(self):
        return {
            "Scripts": {
                script.id: {"Background": script.background, "Dialogs": script.lines}
                for script in self._scripts.values()
            }
        }

    def _read_line(self, line):
        if not line or line.startswith("#"):
            return
        if heading := _HEADING.fullmatch(line):
            self._begin(heading[1])
        elif not self._script:
            raise AssetError('a script starts with "== its_id"')
        elif speech := _SPEECH.fullmatch(line):
            self._say(*speech.groups())
        else:
            self._direct(line)

    def _begin(self, script_id):
        if script_id in self._scripts:
            raise AssetError(f'there is a script "{script_id}" already')
        self._script = self._scripts[script_id] = _Script(script_id)

    def _direct(self, line):
        match line.split():
            case ["place", picture]:
                self._script.background = self._find_picture(picture)
            case [("left" | "right") as side, *names] if not self._script.lines:
                self._cast(names, side == "left")
            case ["show", picture]:
                self._show(picture, _key_of(picture))
            case ["show", picture, "as", key]:
                self._show(picture, key)
            case ["exit", name]:
                self._exit(name)
            case _:
                raise AssetError(f'"{line}" is neither a line nor a direction that fits here')

    def _cast(self, names, is_left):
        for written in names:
            name = written.strip("()")
            self._script.is_left[name] = is_left
            if name == written:
                self._script.present.append(self._character(name))
        if list(self._script.is_left.values()).count(is_left) > _SLOTS_PER_SIDE:
            raise AssetError(f"a side has room for {_SLOTS_PER_SIDE} characters")

    def _say(self, name, mood, words):
        script = self._script
        if not script.background:
            raise AssetError('the script needs a "place" before its first line')
        if len(words) > _LETTERS_PER_LINE:
            raise AssetError(f"a line has room for {_LETTERS_PER_LINE} letters")
        key = _key_of(f"line_{script.id}_{len(script.lines) + 1}")
        self.texts[key] = _EMPHASIS.sub(r"<b><color=seal>\1</color></b>", words)
        line = {"$type": "ExtendedDialogVO", **self._character(name, mood), "TextID": key}
        if not script.lines:
            line["CharactersShow"] = script.present
        script.lines.append(line)

    def _show(self, picture, key):
        cards = self._last_line().setdefault("Evidences", [])
        cards.append({"EvidenceID": self._defined(key), "Sprite": self._find_picture(picture)})
        if len(cards) > _CARDS_PER_LINE:
            raise AssetError(f"a line has room for {_CARDS_PER_LINE} cards")

    def _exit(self, name):
        line, character = self._last_line(), self._character(name)
        if character["NameID"] == line["NameID"]:
            raise AssetError(f"{name} can only leave while someone else speaks")
        line.setdefault("CharactersLeave", []).append(character)

    def _last_line(self):
        if not self._script.lines:
            raise AssetError("this direction belongs under a line")
        return self._script.lines[-1]

    def _character(self, name, mood=None):
        if name not in self._script.is_left:
            raise AssetError(f'{name} is neither "left" nor "right"')
        return {
            "NameID": self._defined(_key_of(name)),
            "LeftSide": self._script.is_left[name],
            "Image": self._find_picture(f"{name}_{mood}" if mood else name),
        }

    def _defined(self, key):
        if not self._has_text(key):
            raise AssetError(f"{key} has no text")
        return key


def _key_of(name):
    return f"ID_{name.upper()}"
