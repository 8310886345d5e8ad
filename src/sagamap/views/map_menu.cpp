#include "sagamap/views/map_menu.h"

#include "engine/engine.h"
#include "engine/platform/social_platform.h"
#include "engine/reflect/fields.h"
#include "engine/ui/button.h"
#include "signals/social_signals.h"

namespace tarnwick {

void SagaMapMenuView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("GameServices", GameServices);
}

void SagaMapMenuMediator::OnRegister() {
    _view->GameServices->OnClick.Add(this, &SagaMapMenuMediator::OnGameServices);
}

void SagaMapMenuMediator::OnGameServices() {
    auto& platform = Engine::Get<SocialPlatform>();
    if (!platform.IsLocalUserAuthenticated()) {
        _startSocialSignal->Dispatch();
    }
    // A platform that signs in at once shows the list at the same tap, so that the button never seems dead.
    if (platform.IsLocalUserAuthenticated()) {
        platform.ShowAchievementsUI();
    }
}

}  // namespace tarnwick
