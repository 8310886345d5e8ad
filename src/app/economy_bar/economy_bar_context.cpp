/*
 * Wires the economy bar's scene: which mediator serves each view, which commands start the bar,
 * and what follows when the player has the experience for a new level. The context view starts the
 * context, whose MapBindings fills the three binders for mediations, injections and commands.
 * After that, views and signals drive the work.
 */
#include "app/economy_bar/economy_bar_context.h"

#include "analytics/player_commands.h"
#include "di/command_binder.h"
#include "di/injector.h"
#include "di/mediation_binder.h"
#include "economy/ads/ads_container.h"
#include "economy/bar/currency_counters.h"
#include "economy/bar/economy_bar.h"
#include "economy/bar/economy_bar_scene.h"
#include "economy/bar/xp_counter.h"
#include "economy/events/starter_pack.h"
#include "economy/flights/flight_container.h"
#include "economy/flights/flight_layer.h"
#include "economy/flights/flight_pool_commands.h"
#include "economy/levels/level_commands.h"
#include "economy/store/energy_store.h"
#include "economy/store/hard_currency_store.h"
#include "economy/store/soft_currency_store.h"
#include "economy/store/stores_container.h"
#include "frame/contexts/base_context.h"
#include "onboarding/store_tutorial.h"
#include "signals/economy_signals.h"
#include "social/achievements/achievement_commands.h"

namespace tarnwick {
namespace {

/// The wiring of the bar, its counters and the coins that fly to them.
class EconomyBarContext : public BaseContext {
public:
    using BaseContext::BaseContext;

private:
    void MapBindings() override {
        BaseContext::MapBindings();

        // A view is tied to its mediator by type, so a new view in this scene needs a pair here
        // before a mediator can serve it. The stores, their elements and the currency animations
        // are covered along with the bar itself.
        Mediations().Bind<StarterPackView, StarterPackMediator>();
        Mediations().Bind<HardCurrencyStoreView, HardCurrencyStoreMediator>();
        Mediations().Bind<HardCurrencyStoreElementView, HardCurrencyStoreElementMediator>();
        Mediations().Bind<SoftCurrencyStoreView, SoftCurrencyStoreMediator>();
        Mediations().Bind<SoftCurrencyPackElementView, SoftCurrencyPackElementMediator>();
        Mediations().Bind<EnergyStoreView, EnergyStoreMediator>();
        Mediations().Bind<EnergyPacksView, EnergyPacksMediator>();
        Mediations().Bind<EnergyConsumablesView, EnergyConsumablesMediator>();
        Mediations().Bind<EnergyPackElementView, EnergyPackElementMediator>();
        Mediations().Bind<EnergyPackItemView, EnergyPackItemMediator>();
        Mediations().Bind<EnergyConsumableElementView, EnergyConsumableElementMediator>();
        Mediations().Bind<StoresContainerView, StoresContainerMediator>();
        Mediations().Bind<AdsContainerView, AdsContainerMediator>();
        Mediations().Bind<EconomyBarView, EconomyBarMediator>();
        Mediations().Bind<EconomyBarEnergyView, EconomyBarEnergyMediator>();
        Mediations().Bind<EconomyBarHardCurrencyView, EconomyBarHardCurrencyMediator>();
        Mediations().Bind<EconomyBarSoftCurrencyView, EconomyBarSoftCurrencyMediator>();
        Mediations().Bind<EconomyBarStarsView, EconomyBarStarsMediator>();
        Mediations().Bind<EconomyBarXpView, EconomyBarXpMediator>();
        Mediations().Bind<CurrencyAnimationView, CurrencyAnimationMediator>();
        Mediations().Bind<CurrencyAnimationContainerView, CurrencyAnimationContainerMediator>();
        Mediations().Bind<StoreTutorialView, StoreTutorialMediator>();

        // The signal is bound before the command that answers it. Once removes that command after
        // the first dispatch, so the end of the tutorial is handled a single time in the life of
        // this context.
        Injections().BindSingletons<StoreTutorialCompleteSignal>();
        Commands().Bind<StoreTutorialCompleteSignal>().Once().To<StoreTutorialCompleteCommand>();

        // The pool of currency animation containers is created before the bar starts, so that it
        // is there for the bar's first animation.
        Commands()
            .Bind<StartSignal>()
            .InSequence()
            .Once()
            .To<CreateCurrencyAnimationContainerPoolCommand, StartEconomyBarCommand>();
        // Not marked Once, as a player can gain several levels while the bar exists. The level is
        // raised first, because the analytics, popup and achievement steps concern the new one:
        // for a player going from 4 to 5, they must run when the level is already 5.
        Commands()
            .Bind<XpRequirementsMetSignal>()
            .InSequence()
            .To<IncrementPlayerLevelCommand,
                AnalyticsLevelUpCommand,
                LevelUpPopupCommand,
                AnalyticsKVXPlayerInfoCommand,
                RefillEnergyCommand,
                AchievementLevelCommand>();
    }
};

}  // namespace

void EconomyBarContextView::OnCreated() {
    BaseContextView::OnCreated();
    // The bar stays on screen from one scene to the next, so its root must not go with the scene
    // that loaded it.
    Node().KeepAcrossScenes();
}

void EconomyBarContextView::CreateContext() {
    StartContext<EconomyBarContext>();
}

}  // namespace tarnwick
