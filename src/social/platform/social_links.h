#pragma once

#include <string>

namespace tarnwick {

/// The store page where the player can review the game.
class RateMyApp {
public:
    /// The game's id in the iOS store, from the build settings.
    static std::string AppleStoreId();
    /// The review link of the store that this build is for. Empty for a store without one, and without a bundle
    /// identifier.
    static std::string StoreLink();
    /// The link to open. Nothing opens it: the game sends the player to no outside page of its own accord.
    static std::string ShowUI() { return StoreLink(); }
};

/// A link that lets the player tweet a text.
class Twitter {
public:
    static constexpr const char* kAddress = "https://twitter.com/intent/tweet";

    /// The tweet-intent link. Nothing opens it.
    static std::string Tweet(const std::string& text, const std::string& linkUrl, const std::string& related,
                             const std::string& language);
};

}  // namespace tarnwick
