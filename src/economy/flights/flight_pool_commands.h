/*
 * Describes the object pools for flight containers and flying icons by answering the three
 * questions of the base command: type, bundle and buffer size. The icon commands share the bundle
 * and size of the default command, so a change there reaches them all.
 */
#pragma once

#include "economy/flights/currency_animation_service.h"
#include "frame/file_utils.h"
#include "ui_kit/pools/pool_commands.h"

namespace tarnwick {

/// Creates the pool of the containers in which currency icons fly.
class CreateCurrencyAnimationContainerPoolCommand : public CreateObjectPoolsCommandBase {
    PoolType Type() const override { return PoolType::CurrencyAnimationContainer; }
    std::string BundleId() const override { return FileUtils::CommonUIBundleId; }
    // PrepareContainers draws its containers for all five currencies from this pool, so a smaller
    // buffer can mean fewer simultaneous flights.
    int BufferCount() const override { return CurrencyAnimationService::GetContainerPoolBuffer(); }
};

/// Creates a pool of one currency's flying icons, by default coins.
class CreateDefaultCurrencyAnimationPoolCommand : public CreateObjectPoolsCommandBase {
    PoolType Type() const override { return PoolType::SoftCurrency; }
    std::string BundleId() const override { return FileUtils::CommonUIBundleId; }
    int BufferCount() const override { return CurrencyAnimationService::GetPoolBuffer(); }
};

// Overrides nothing, because the default type is already SoftCurrency.
class CreateSoftCurrencyAnimationPoolCommand : public CreateDefaultCurrencyAnimationPoolCommand {};

// Replaces just the pool type, as the energy and star commands below do.
class CreateHardCurrencyAnimationPoolCommand : public CreateDefaultCurrencyAnimationPoolCommand {
    PoolType Type() const override { return PoolType::HardCurrency; }
};

class CreateEnergyCurrencyAnimationPoolCommand : public CreateDefaultCurrencyAnimationPoolCommand {
    PoolType Type() const override { return PoolType::EnergyCurrency; }
};

class CreateStarCurrencyAnimationPoolCommand : public CreateDefaultCurrencyAnimationPoolCommand {
    PoolType Type() const override { return PoolType::StarCurrency; }
};

}  // namespace tarnwick
