#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/view_registration.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "social/platform/local_social_platform.h"

namespace tarnwick {

class IBackButtonPressedService;
class Image;
class ILocalizationManager;
class IZoomService;
class Template;
class Text;
class TypeRegistry;

/// One achievement as a row of the menu or as the unlocked banner, filled from the active platform by its id.
class AchievementItem : public ContextComponent {
public:
    Ref<tarnwick::Image> Image;
    Ref<Text> Title;
    Ref<Text> Description;
    Ref<Text> Points;

    void Describe(Fields& fields) override;
    const std::string& Id() const { return _id; }
    /// Shows the achievement once the item has started.
    void SetId(const std::string& id);

protected:
    void OnStart() override;

private:
    void Refresh();

    std::string _id;
    Inject<ILocalizationManager> _localizationManager{this};
};

/// The unlocked banner, which goes by itself.
class AchievementItemUI : public Component {
public:
    float HideDelay = 2;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Routine HideLater();
};

/// The list of every achievement. While it is open, the back button closes it and the screen below does not zoom.
class AchievementsMenu : public Component {
public:
    /// The row that each achievement copies, under the same parent.
    Ref<SceneObject> Item;

    void Describe(Fields& fields) override;
    void AddItem(const PlatformAchievementDescription& description);

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    void Close();

    /// The game's, which the platform layer that creates the menu does not know: none where no game runs.
    std::shared_ptr<IBackButtonPressedService> _backButtonPressedService;
    std::shared_ptr<IZoomService> _zoomService;
    bool _zoomWasEnabled = false;
};

/// Closes the achievements menu.
class AchievementsMenuBtnQuit : public Component {
public:
    Ref<SceneObject> ObjectToDestroyOnClose;

    void Describe(Fields& fields) override;
    void OnButtonQuit();
};

/// The authored achievements and the two templates of the local platform, which it activates when it is created.
class LocalSocialConfig : public Component {
public:
    std::vector<AchievementData> AchievementDatas;
    std::shared_ptr<Template> AchievementUnlocked;
    std::shared_ptr<Template> AchievementMenu;

    void Describe(Fields& fields) override;
    /// Makes a local platform of this data the active one, with nobody signed in yet.
    void ActivatePlatform() const;

protected:
    void OnStart() override { ActivatePlatform(); }
};

void RegisterSocialTypes(TypeRegistry& types);

}  // namespace tarnwick
