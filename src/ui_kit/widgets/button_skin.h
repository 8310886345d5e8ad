#pragma once

#include <optional>
#include <vector>

#include "content/icons/task_type.h"
#include "engine/render/image.h"
#include "engine/scene/asset.h"
#include "engine/ui/selectable.h"
#include "profile/saved/case_enums.h"

namespace tarnwick {

/// The looks of a task button, by the task's type and the state of its component.
class ButtonSkin : public Asset {
public:
    /// One look.
    struct SpriteMapping {
        std::shared_ptr<tarnwick::Sprite> Sprite;
        tarnwick::ImageType ImageType = tarnwick::ImageType::Simple;
        bool ApplyTint = true;
        Color Tint;
        SelectableTransition Transition = SelectableTransition::SpriteSwap;
        tarnwick::SpriteState SpriteState;
        ColorBlock Colors;

        void Describe(Fields& fields);
    };

    /// A look, and when it applies.
    struct TaskTypeSpriteMapping : SpriteMapping {
        tarnwick::TaskType TaskType = tarnwick::TaskType::VisitCrimeScene;
        tarnwick::CaseComponentState CaseComponentState = tarnwick::CaseComponentState::Unknown;
        /// Otherwise it may stand in for the states that have no look.
        bool ExactStateMatch = false;

        void Describe(Fields& fields);
    };

    SpriteMapping DefaultSpriteMapping;
    /// Of two for the same type and state, the later holds.
    std::vector<TaskTypeSpriteMapping> TaskTypeSpriteMappingList;

    void Describe(Fields& fields) override;
    /// The state's own look, or else the stand-in of the highest state, or else the default.
    const SpriteMapping& GetSpriteMapping(TaskType type, CaseComponentState state) const;
};

/// Dresses the button on its object from a skin.
class ButtonSkinner : public Component {
public:
    std::shared_ptr<tarnwick::ButtonSkin> ButtonSkin;
    /// Takes the object's own image if the button has no target.
    bool AutoSetImage = true;
    std::optional<tarnwick::ButtonSkin::SpriteMapping> AppliedSpriteMapping;

    void Describe(Fields& fields) override;
    void RefreshSkin();
    void RefreshSkin(TaskType type, CaseComponentState state);

private:
    void OnCreated() override;
    void Apply(const tarnwick::ButtonSkin::SpriteMapping* look);
};

}  // namespace tarnwick
