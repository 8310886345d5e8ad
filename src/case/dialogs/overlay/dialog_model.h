#pragma once

#include <map>
#include <memory>
#include <string>

namespace tarnwick {

class AnimatorController;
class Sprite;

/// The pictures and animations that the overlay has loaded, by their asset names.
class IDialogModel {
public:
    virtual ~IDialogModel() = default;

    /// Null for an unknown name.
    virtual std::shared_ptr<Sprite> GetSpriteByName(const std::string& name) const = 0;
    virtual std::shared_ptr<AnimatorController> GetAnimationByName(const std::string& name) const = 0;

    /// Replaces a picture of the same name.
    virtual void AddSprites(const std::shared_ptr<Sprite>& sprite) = 0;
    /// Keeps an earlier animation of the same name.
    virtual void AddAnimation(const std::shared_ptr<AnimatorController>& clip) = 0;
};

/// Keeps them for as long as the game runs.
class DialogModel : public IDialogModel {
public:
    std::shared_ptr<Sprite> GetSpriteByName(const std::string& name) const override;
    std::shared_ptr<AnimatorController> GetAnimationByName(const std::string& name) const override;
    void AddSprites(const std::shared_ptr<Sprite>& sprite) override;
    void AddAnimation(const std::shared_ptr<AnimatorController>& clip) override;

private:
    std::map<std::string, std::shared_ptr<Sprite>> _sprites;
    std::map<std::string, std::shared_ptr<AnimatorController>> _animations;
};

}  // namespace tarnwick
