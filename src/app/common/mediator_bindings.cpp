/*
 * Pairs each shared view type with the mediator type that serves it, in two groups for two
 * contexts. The first group belongs to the common context, which lasts for the whole run; the
 * second belongs to the context of the common views scene, which the reload chains unload and load
 * again. A view therefore has to be bound in the group whose context it lives under.
 */
#include "app/common/common_bindings.h"

#include "analytics/providers/swrve_gui.h"
#include "backend/network/updater_popup.h"
#include "backend/version/mandatory_update_popup.h"
#include "case/dialogs/overlay/dialog_character_mediator.h"
#include "case/dialogs/overlay/dialog_character_view.h"
#include "case/dialogs/overlay/dialog_evidence.h"
#include "case/dialogs/overlay/dialog_mediator.h"
#include "case/dialogs/overlay/dialog_text.h"
#include "case/dialogs/overlay/dialog_view.h"
#include "economy/events/lumira_concert_popup.h"
#include "economy/events/starter_pack.h"
#include "economy/gate/coming_soon_popup.h"
#include "economy/gate/content_gate_popup.h"
#include "economy/levels/level_up_popup.h"
#include "economy/purchase/in_app_confirm_popup.h"
#include "economy/rewards/free_reward_popup.h"
#include "investigation/discoveries/new_case_component_popup.h"
#include "investigation/progression/case_progression_screen.h"
#include "investigation/traits/trait_popup.h"
#include "minigames/forensic_games/dusting/tutorial_popup.h"
#include "screens/notifications/notifications_popup.h"
#include "screens/settings/options.h"
#include "screens/settings/settings_popup.h"
#include "social/login/connection_result_popups.h"
#include "social/rate_this_app_popups.h"
#include "ui_kit/input/global_input_blocker.h"
#include "ui_kit/loading/loading_screen.h"
#include "ui_kit/popups/generic_popup.h"
#include "ui_kit/popups/generic_popup_button.h"
#include "ui_kit/popups/popup_layer.h"
#include "ui_kit/widgets/timer_view.h"

namespace tarnwick {

// These three do not depend on the common views scene, so the input blocker and the update popups
// keep their mediators while that scene is being replaced.
void BindCommonMediators(MediationBinder& mediations) {
    mediations.Bind<GlobalInputBlockerView, GlobalInputBlockerMediator>();
    mediations.Bind<UpdaterPopupView, UpdaterPopupMediator>();
    mediations.Bind<MandatoryUpdatePopupView, MandatoryUpdatePopupMediator>();
}

// Runs anew with each context the scene creates, so it should hold nothing but bindings and rely
// on nothing left from an earlier run.
void BindCommonViewsMediators(MediationBinder& mediations) {
    mediations.Bind<MainLoadingView, MainLoadingMediator>();
    // The dialog overlay is split into four views, this one and the three below, each with its own
    // mediator. A new part of the overlay needs its own pair here.
    mediations.Bind<DialogView, DialogMediator>();
    mediations.Bind<DialogEvidenceView, DialogEvidenceMediator>();
    mediations.Bind<DialogCharacterView, DialogCharacterMediator>();
    mediations.Bind<DialogTextView, DialogTextMediator>();
    mediations.Bind<PopupManagerView, PopupManagerMediator>();
    mediations.Bind<CaseProgressionView, CaseProgressionMediator>();
    mediations.Bind<TimerView, TimerMediator>();
    mediations.Bind<ContentGatePopupView, ContentGatePopupMediator>();
    mediations.Bind<NewCaseComponentPopupView, NewCaseComponentPopupMediator>();
    mediations.Bind<TraitPopupView, TraitPopupMediator>();
    mediations.Bind<LevelUpPopupView_WendrixKeldrove, LevelUpPopupMediator>();
    mediations.Bind<FreeRewardPopupView, FreeRewardPopupMediator>();
    mediations.Bind<MinigameTutorialPopupView, MinigameTutorialPopupMediator>();
    mediations.Bind<LumiraConcertPopupView, LumiraConcertPopupMediator>();
    mediations.Bind<StarterPackView, StarterPackMediator>();
    mediations.Bind<SettingsView, SettingsMediator>();
    mediations.Bind<OptionsView, OptionsMediator>();
    mediations.Bind<ComingSoonPopupView, ComingSoonPopupMediator>();
    // The popup and its buttons are bound separately, the buttons a little further down, so a
    // generic popup works in full only with both lines.
    mediations.Bind<GenericPopupView, GenericPopupMediator>();
    mediations.Bind<InAppConfirmView, InAppConfirmMediator>();
    mediations.Bind<GenericPopupButtonView, GenericPopupButtonMediator>();
    mediations.Bind<TraitButtonView, TraitButtonMediator>();
    mediations.Bind<NotificationsPopupView, NotificationsPopupMediator>();
    mediations.Bind<SwrveGuiView, SwrveGuiMediator>();
    mediations.Bind<RateThisAppView, RateThisAppMediator>();
    mediations.Bind<EmailUsView, EmailUsMediator>();
    // Success and failure of the connection are distinct view types, so each result needs its own
    // pair.
    mediations.Bind<FBConnectionFailedView, FBConnectionFailedMediator>();
    mediations.Bind<FBConnectionSucceededView, FBConnectionSucceededMediator>();
}

}  // namespace tarnwick
