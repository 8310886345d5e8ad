/*
 * Turns requests to show or hide the economy bar, or a single counter in it, into commands that
 * take no arguments. Two base commands store what to dispatch and do the work in Execute. Their
 * constructors are protected, so they are used through subclasses, which differ only in the values
 * they pass up. A new variant therefore needs a constructor call and no Execute of its own.
 */
#pragma once

#include "di/command.h"
#include "profile/saved/currency_type.h"

namespace tarnwick {

struct EconomyBarVisibilityChangedSignal;
struct SetEconomyBarCurrencyViewVisibleSignal;
struct SetEconomyBarVisibleSignal;

/// Slides the bar in or out. While no bar is loaded there is nothing to wait for.
class SetEconomyBarVisibleCommand : public Command {
public:
    void Execute() override;

protected:
    // UntilSettled ties the command's release to the visibility changed signal, provided the bar's
    // scene is found. No just dispatches.
    enum class Waiting { No, UntilSettled };

    SetEconomyBarVisibleCommand(bool visible, Waiting wait) : _visible(visible), _wait(wait) {}

private:
    Inject<SetEconomyBarVisibleSignal> _setEconomyBarVisibleSignal{this};
    Inject<EconomyBarVisibilityChangedSignal> _economyBarVisibilityChangedSignal{this};

    bool _visible;
    Waiting _wait;
};

// Suits a sequence whose next step must not start while the bar is still moving.
struct ShowEconomyBarAndWaitCommand : SetEconomyBarVisibleCommand {
    ShowEconomyBarAndWaitCommand() : SetEconomyBarVisibleCommand(true, Waiting::UntilSettled) {}
};

struct ShowEconomyBarCommand : SetEconomyBarVisibleCommand {
    ShowEconomyBarCommand() : SetEconomyBarVisibleCommand(true, Waiting::No) {}
};

struct HideEconomyBarAndWaitCommand : SetEconomyBarVisibleCommand {
    HideEconomyBarAndWaitCommand() : SetEconomyBarVisibleCommand(false, Waiting::UntilSettled) {}
};

struct HideEconomyBarCommand : SetEconomyBarVisibleCommand {
    HideEconomyBarCommand() : SetEconomyBarVisibleCommand(false, Waiting::No) {}
};

/// Shows or hides one counter of the bar.
class SetEconomyBarCurrencyViewVisibleCommand : public Command {
public:
    void Execute() override;

protected:
    // The pair is dispatched unchanged, so which counters react is up to the listeners of the
    // signal.
    SetEconomyBarCurrencyViewVisibleCommand(CurrencyType currencyType, bool visible)
        : _currencyType(currencyType), _visible(visible) {}

private:
    Inject<SetEconomyBarCurrencyViewVisibleSignal> _setEconomyBarCurrencyViewVisibleSignal{this};

    CurrencyType _currencyType;
    bool _visible;
};

// The currency is a template argument, which gives each counter its own default-constructible
// type. ShowXpViewCommand, for example, ends as a dispatch of Xp and true.
template <CurrencyType kCurrency>
struct ShowEconomyBarCurrencyViewCommand : SetEconomyBarCurrencyViewVisibleCommand {
    ShowEconomyBarCurrencyViewCommand() : SetEconomyBarCurrencyViewVisibleCommand(kCurrency, true) {}
};

template <CurrencyType kCurrency>
struct HideEconomyBarCurrencyViewCommand : SetEconomyBarCurrencyViewVisibleCommand {
    HideEconomyBarCurrencyViewCommand() : SetEconomyBarCurrencyViewVisibleCommand(kCurrency, false) {}
};

// Empty structs instead of aliases, because a struct is a distinct type and can be forward
// declared by name.
struct ShowSoftCurrencyViewCommand : ShowEconomyBarCurrencyViewCommand<CurrencyType::Soft> {};
struct ShowHardCurrencyViewCommand : ShowEconomyBarCurrencyViewCommand<CurrencyType::Hard> {};
struct ShowStarsCurrencyViewCommand : ShowEconomyBarCurrencyViewCommand<CurrencyType::Stars> {};
struct ShowEnergyCurrencyViewCommand : ShowEconomyBarCurrencyViewCommand<CurrencyType::Energy> {};
struct ShowXpViewCommand : ShowEconomyBarCurrencyViewCommand<CurrencyType::Xp> {};

struct HideSoftCurrencyViewCommand : HideEconomyBarCurrencyViewCommand<CurrencyType::Soft> {};
struct HideHardCurrencyViewCommand : HideEconomyBarCurrencyViewCommand<CurrencyType::Hard> {};
struct HideStarsCurrencyViewCommand : HideEconomyBarCurrencyViewCommand<CurrencyType::Stars> {};
struct HideEnergyCurrencyViewCommand : HideEconomyBarCurrencyViewCommand<CurrencyType::Energy> {};
struct HideXpViewCommand : HideEconomyBarCurrencyViewCommand<CurrencyType::Xp> {};

}  // namespace tarnwick
