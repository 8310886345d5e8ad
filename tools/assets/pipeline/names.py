"""Text keys and sounds are plain strings to the loader, so they are checked against their tables here."""

import re

from . import jsonc, plan

# A whole key, between quotes, brackets or commas. One that ends in "_" is only the start of a key.
_TEXT_KEY = re.compile(r'(?<=["\[, ])(ID_\w*[^\W_])(?=["\],])')
# A member such as "StartPlaylist" or "soundName", unless it refers to an object.
_AUTHORED_SOUND = re.compile(r'"\w*(?:[Ss]ound|[Pp]laylist)(?:Name|Id)?"\s*:\s*"([^"@]+)"')
_SOUND_CONSTANT = re.compile(r'= "(\w+)";')
_COMMENT = re.compile(r"(^|\s)//\s.*|^\s*///.*")


def unknown(sources, code):
    """One message for each use of a name that no table has."""
    authored = sorted(sources.rglob("*.json"))
    texts = plan.text_keys(sources)
    sounds = {name for path in authored for name in _sounds_in(jsonc.load(path))}
    checks = (
        ([*authored, *sorted(code.rglob("*.[ch]*"))], _TEXT_KEY, texts, "text"),
        (authored, _AUTHORED_SOUND, sounds, "sound"),
        (code.rglob("sound_event_names.h"), _SOUND_CONSTANT, sounds, "sound"),
    )
    return [
        f'{path}:{number}: there is no {kind} "{name}"'
        for paths, pattern, defined, kind in checks
        for path in paths
        for number, line in enumerate(path.read_text("utf-8").splitlines(), 1)
        for name in pattern.findall(_COMMENT.sub("", line))
        if name not in defined
    ]


def _sounds_in(value):
    """The sounds, playlists and playlist clips of every audio bank in a document."""
    if isinstance(value, dict):
        bank = value.get("AudioBank", {})
        yield from (sound.get("Clip") for sound in bank.get("Sounds", ()))
        for playlist, clips in bank.get("Playlists", {}).items():
            yield from (playlist, *clips)
        value = list(value.values())
    if isinstance(value, list):
        for item in value:
            yield from _sounds_in(item)
