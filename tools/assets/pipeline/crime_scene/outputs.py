"""The assets that the game needs of a crime scene."""

import shutil

from PIL import Image

from .. import jsonc, pictures
from ..steps import AssetError, Step, blame, write_entry
from . import painter, scene as scenes, split, tiles, visuals

_EASY, _CLUE = 0, 3
_HIDDEN_OBJECT_CLASSIC = 1
_THUMBNAIL_AREA = (256, 320, 2304, 1600)
_THUMBNAIL_SIZE = (800, 500)
GAME_CONFIG = tiles.CONFIG


def plan(case, folder, parts, strings, game_config=None):
    """Maps bundles to the scene's step for each; adds its pickups' names to the case's texts.

    `game_config` is the crime scenes' configuration, which a tiles swap's board is checked against.
    """
    scene = scenes.read(folder, parts)
    source = folder / "props.json"
    texels_per_unit = 1
    if scene.mode == tiles.MODE:
        with blame(source):
            if scene.pickups:
                raise AssetError(f'a tiles swap has nothing to find, so "{scene.pickups[0].name}" could never be found')
            tiles.check(game_config or {}, case)
            texels_per_unit = tiles.texels_per_unit(game_config or {}, case)
    differences = 0
    if scene.mode == split.MODE:
        with blame(source):
            differences = split.most_differences(game_config or {}, case)
    names = {f"ID_{scene.name}_{pickup.id}".upper(): pickup.name for pickup in scene.pickups}
    strings.add(case, names, source)

    painted = Step(source, _paint, scene, texels_per_unit, differences)
    bundle = f"{case}/{scene.name}"
    return {
        bundle: Step(source, _take, painted, "visuals"),
        f"{bundle}_background_asset": Step(source, _take, painted, "background"),
        f"{case}/case": Step(source, _take, painted, "thumbnail"),
    }


def _take(folder, painted, share):
    shutil.copytree(painted / share, folder, dirs_exist_ok=True)


def _paint(folder, scene, texels_per_unit, differences):
    painting = painter.paint(scene)
    if faults := painting.faults():
        raise AssetError("; ".join(faults))
    if scene.mode == split.MODE:
        split.check(scene, painting, differences)
    _write_visuals(folder / "visuals", scene, painting)
    whole = painting.flattened(with_clues=False)
    # A tiles swap's picture may span more units than it has texels, so that its board fits between HUD and tray.
    scale = {"scale": texels_per_unit} if texels_per_unit != 1 else {}
    pictures.write_sprite(folder / "background", "Background", whole, "jpg", **scale)
    thumbnail = whole.resize(_THUMBNAIL_SIZE, Image.LANCZOS, _THUMBNAIL_AREA)
    pictures.write_sprite(folder / "thumbnail", f"{scene.name}_thumbnail", thumbnail, "jpg")


def _write_visuals(folder, scene, painting):
    pictures.write_sprite(folder, visuals.ROOM_SPRITE, painting.room, "jpg")
    for painted in painting.pickups:
        for role, patch in painted.patches.items():
            options = {"readable": True} if role == "hit" else {}
            pictures.write_sprite(folder, visuals.sprite_name(painted.pickup, role), patch.image, **options)
    content = split.CONTAINER if scene.mode == split.MODE else "Content"
    write_entry(folder, f"{scene.name}.template.json", jsonc.dump(visuals.template(painting, content)))
    write_entry(folder, f"{scene.name}_SceneConfig.json", jsonc.dump(_configuration(scene)))
    write_entry(folder, f"{scene.name}_Overrides.json", jsonc.dump(_overrides(scene)))


def _configuration(scene):
    return {
        "ConfigProperties": [
            {"Id": p.id, "Difficulty": _CLUE if p.is_clue else _EASY, "Star": p.star, "Tags": []}
            for p in scene.pickups
        ],
        "Percent": [[100] * (stars + 1) for stars in range(scenes.STAR_LEVELS)],
    }


def _overrides(scene):
    if not scene.tutorial:
        return []
    script = {"Type": "Onboarding", "Stars": 0, "Items": scene.tutorial}
    return [{"GameplayModeType": _HIDDEN_OBJECT_CLASSIC, "ItemsOverrides": [script]}]
