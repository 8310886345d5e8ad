/*
 * Shows achievements on screen for the local platform and sets that platform up from authored
 * data. LocalSocialConfig hands its rows and templates to a new LocalSocialPlatform, which later
 * instantiates them as the unlocked banner or the menu. The menu copies one row for each
 * description, and each AchievementItem gets just an id and looks up the rest through the active
 * platform. While open, the menu takes the back button and stops the map zoom, and it returns both
 * when destroyed.
 */
#include "social/platform/local_social_views.h"

#include <fmt/format.h>

#include "di/injector.h"
#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/image.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "localization/localization_manager_interfaces.h"
#include "social/login/connection_result_popups.h"
#include "social/rate_this_app_popups.h"
#include "ui_kit/input/back_button.h"
#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {

void AchievementItem::Describe(Fields& fields) {
    ContextComponent::Describe(fields);
    fields.Add("Image", Image);
    fields.Add("Title", Title);
    fields.Add("Description", Description);
    fields.Add("Points", Points);
}

// May come before or after OnStart. Before the item is registered with its context the id is only
// kept, and OnStart fills the view later.
void AchievementItem::SetId(const std::string& id) {
    _id = id;
    if (RegisteredWithContext()) {
        Refresh();
    }
}

void AchievementItem::OnStart() {
    ContextComponent::OnStart();
    // An empty id means that SetId has not run yet; it will then refresh the view itself.
    if (!_id.empty()) {
        Refresh();
    }
}

// Needs a platform that answers both loads before they return, as LocalSocialPlatform does: the
// callbacks write into locals by reference, and these are read straight afterwards.
void AchievementItem::Refresh() {
    const std::string& id = _id;
    auto& platform = Engine::Get<SocialPlatform>();
    std::optional<PlatformAchievement> achievement;
    std::optional<PlatformAchievementDescription> description;
    platform.LoadAchievements([&](const std::vector<PlatformAchievement>& achievements) {
        for (const auto& candidate : achievements) {
            if (candidate.Id == id) {
                achievement = candidate;
            }
        }
    });
    platform.LoadAchievementDescriptions([&](const std::vector<PlatformAchievementDescription>& descriptions) {
        for (const auto& candidate : descriptions) {
            if (candidate.Id == id) {
                description = candidate;
            }
        }
    });
    // For an id missing from either list the view keeps what its template shows.
    if (!achievement || !description) {
        return;
    }
    Image->SetSprite(description->Image);
    // What is still to win stays faint, so that the won ones stand out in the list.
    Image->SetAlpha(achievement->Completed ? 1.0F : 0.4F);
    const auto show = [this](const std::string& titleKey, const std::string& descriptionKey) {
        Title->SetText(_localizationManager->GetString(titleKey));
        Description->SetText(_localizationManager->GetString(descriptionKey));
    };
    // Completed is tested before Hidden, so that winning reveals a secret. A hidden achievement at
    // 60 percent shows the secret text in both places at 0.4 opacity; at 100 it shows its own
    // title and achieved description at full opacity.
    if (achievement->Completed) {
        show(description->Title, description->AchievedDescription);
    } else if (description->Hidden) {
        show("ID_ACHIEVEMENT_SECRET", "ID_ACHIEVEMENT_SECRET");
    } else {
        show(description->Title, description->UnachievedDescription);
    }
    Points->SetText(fmt::format("{}", description->Points));
}

void AchievementItemUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("HideDelay", HideDelay);
}

void AchievementItemUI::OnStart() {
    StartRoutine(HideLater());
}

// Takes the whole scene object away after HideDelay seconds, not just this component.
Routine AchievementItemUI::HideLater() {
    co_await Seconds(HideDelay);
    Node().Destroy();
}

void AchievementsMenu::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("Item", Item);
}

void AchievementsMenu::OnStart() {
    NeedsDestructionHook();
    Injector& game = Injector::CrossContext();
    // Either service may be absent, and the menu then works without it. The pointers are kept
    // because OnDestroyed has to undo the same registration and zoom change.
    if ((_backButtonPressedService = game.TryGet<IBackButtonPressedService>())) {
        _backButtonPressedService->Register({this, &AchievementsMenu::Close}, "AchievementsMenu", 0);
    }
    // The map below would follow the wheel and the fingers through the list.
    if ((_zoomService = game.TryGet<IZoomService>())) {
        // Remembered so that a zoom which was already off when the menu opened stays off after it
        // closes.
        _zoomWasEnabled = _zoomService->ZoomEnabled();
        _zoomService->SetZoomEnabled(false);
    }
}

// The undoing sits here and not in Close, because the quit button destroys its object without
// calling Close.
void AchievementsMenu::OnDestroyed() {
    if (_backButtonPressedService) {
        _backButtonPressedService->UnregisterLatest({this, &AchievementsMenu::Close});
    }
    if (_zoomService && _zoomWasEnabled) {
        _zoomService->SetZoomEnabled(true);
    }
}

void AchievementsMenu::Close() {
    Node().Destroy();
}

// Item is both the pattern and the marker of the place: copies go under its parent. Each copy is
// activated explicitly, so the pattern itself can stay inactive in the menu.
void AchievementsMenu::AddItem(const PlatformAchievementDescription& description) {
    const Ref<SceneObject> row = Instantiate(Item, Item->Parent());
    row->SetActive(true);
    if (const auto item = row->GetComponent<AchievementItem>()) {
        item->SetId(description.Id);
    }
}

void AchievementsMenuBtnQuit::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("ObjectToDestroyOnClose", ObjectToDestroyOnClose);
    fields.Method("OnButtonQuit", this, &AchievementsMenuBtnQuit::OnButtonQuit);
}

// Destroys the assigned object, which need not be the button's own; with none assigned a press
// does nothing.
void AchievementsMenuBtnQuit::OnButtonQuit() {
    if (ObjectToDestroyOnClose) {
        ObjectToDestroyOnClose->Destroy();
    }
}

void LocalSocialConfig::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("AchievementDatas", AchievementDatas);
    fields.Add("AchievementUnlocked", AchievementUnlocked);
    fields.Add("AchievementMenu", AchievementMenu);
}

// Each call makes a fresh platform with a signed-out user, while achievement progress carries over
// through the preferences. The templates are set last, which is early enough because they are used
// only on a completing report or when the menu is shown.
void LocalSocialConfig::ActivatePlatform() const {
    LocalSocialPlatform& platform = LocalSocialPlatform::Activate();
    platform.SetAchievementDatas(AchievementDatas);
    platform.AchievementUnlockedPrefab = AchievementUnlocked;
    platform.AchievementMenuPrefab = AchievementMenu;
}

// The rating, email and connection popup views are registered here along with the achievement
// components, though their classes are declared in other headers.
void RegisterSocialTypes(TypeRegistry& types) {
    types.Add<AchievementItem, AchievementItemUI, AchievementsMenu, AchievementsMenuBtnQuit, LocalSocialConfig>();
    types.Add<RateThisAppView, EmailUsView, FBConnectionFailedView, FBConnectionSucceededView>();
}

}  // namespace tarnwick
