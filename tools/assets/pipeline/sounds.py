"""Music from ABC tunes, and effects from sox recipes."""

import re
import shlex
import tempfile
from pathlib import Path

from .steps import AssetError, run, write_entry

SOUNDFONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
_RATE = 44100
# The game plays every file as it is, so the balance is struck here: music under the effects, with room for both.
_LOOP_PEAK_DB = -13
_STINGER_PEAK_DB = -9
# A sound holds one of its event's voices for as long as its file lasts.
_TRIM_END = ["norm", -3, "reverse", "silence", 1, 0.005, "-56d", "reverse"]


def render_tune(folder, name, tune):
    # Without its soundfont the synthesizer takes another, or renders silence, and succeeds.
    if not SOUNDFONT.is_file():
        raise AssetError(f"the soundfont {SOUNDFONT} is not installed")
    with tempfile.TemporaryDirectory() as scratch:
        abc, midi, wave = (Path(scratch, f"tune.{ending}") for ending in ("abc", "mid", "wav"))
        abc.write_text(tune, "utf-8")
        report = run("abc2midi", abc, "-o", midi).decode(errors="replace")
        if errors := re.findall(r"^Error.*", report, re.MULTILINE):
            raise AssetError("; ".join(errors))
        run("fluidsynth", "-niq", "-r", _RATE, "-O", "float", "-F", wave, SOUNDFONT, midi)
        loops = re.search(r"^% *loop *$", tune, re.MULTILINE)
        inputs, effects = _folded(wave, _seconds_of(midi)) if loops else ([wave], _TRIM_END)
        peak = _LOOP_PEAK_DB if loops else _STINGER_PEAK_DB
        _encode(folder, f"{name}.ogg", [*inputs, "-C", 4], [*effects, "norm", peak])


def render_effect(folder, name, recipe):
    layers = [words for line in recipe.splitlines() if (words := shlex.split(line, comments=True))]
    finish = layers.pop()[1:] if layers and layers[-1][0] == "mix" else []
    if not layers:
        raise AssetError("the recipe has no layer")
    with tempfile.TemporaryDirectory() as scratch:
        waves = [Path(scratch, f"{index}.wav") for index in range(len(layers))]
        for wave, effects in zip(waves, layers):
            run("sox", "-R", "-r", _RATE, "-c", 1, "-n", wave, *effects)
        mix = ["-m"] if len(waves) > 1 else []
        _encode(folder, f"{name}.wav", [*mix, *waves, "-b", 16], finish)


def _encode(folder, entry, arguments, effects):
    write_entry(folder, entry, b"")
    run("sox", "-R", *arguments, folder / entry, *effects)


def _folded(wave, seconds):
    """The inputs and effects that cut a recording short and lay the rest over its start."""
    tail = wave.with_stem("tail")
    run("sox", "-R", wave, tail, "pad", 0, 1, "trim", seconds)
    return ["-m", wave, tail], ["trim", 0, seconds]


def _seconds_of(midi):
    """The written length, closing rests included. Tracks end a few ticks late, so it is rounded to half a beat."""
    listing = run("mftext", midi).decode(errors="replace")
    beat = int(re.search(r"division=(\d+)", listing)[1])
    last_tick = max(map(int, re.findall(r"Time=(\d+)", listing)))
    end = round(last_tick * 2 / beat) * beat / 2
    changes = re.findall(r"Time=(\d+) +Tempo, microseconds-per-MIDI-quarter-note=(\d+)", listing)
    tempos = sorted({int(tick): int(tempo) for tick, tempo in changes}.items())
    stops = [tick for tick, _ in tempos[1:]] + [end]
    return sum((stop - tick) * tempo for (tick, tempo), stop in zip(tempos, stops)) / beat / 1e6
