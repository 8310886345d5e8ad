/*
 * Stores loaded sprites and animations under their own names and shares ownership with callers; a
 * failed lookup adds no entry.
 */
#include "case/dialogs/overlay/dialog_model.h"

#include "engine/animation/animator_controller.h"
#include "engine/render/sprite.h"

namespace tarnwick {

std::shared_ptr<Sprite> DialogModel::GetSpriteByName(const std::string& name) const {
    return _sprites.contains(name) ? _sprites.at(name) : nullptr;
}

std::shared_ptr<AnimatorController> DialogModel::GetAnimationByName(const std::string& name) const {
    return _animations.contains(name) ? _animations.at(name) : nullptr;
}

void DialogModel::AddSprites(const std::shared_ptr<Sprite>& sprite) {
    _sprites[sprite->Name()] = sprite;
}

void DialogModel::AddAnimation(const std::shared_ptr<AnimatorController>& clip) {
    // `emplace` does nothing for a name already present, unlike the assignment in `AddSprites`.
    _animations.emplace(clip->Name(), clip);
}

}  // namespace tarnwick
