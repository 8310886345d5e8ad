#pragma once

#include <memory>
#include <string>

#include "content/asset_references.h"
#include "engine/reflect/any_ptr.h"

namespace tarnwick {

/// What to show in a popup, and how.
struct PopupPayload {
    /// An entry of `PopupAssetReferences`.
    AssetReferenceVO AssetReference;
    /// Becomes the `Data` of the popup's first view.
    AnyPtr Data;
    std::string Id;
    /// `AddPopup` refuses it while a popup of the same id is queued or on screen.
    bool Unique = false;
    bool AllowCloseWhenClickingOutside = false;
    /// Shows over every layer of the screens, the tutorial's too: a question that the player may ask for at any moment
    /// and must be able to read and answer.
    bool Foremost = false;
    /// The queue shows higher ones first.
    int priority = 0;
};

/// Two requests are the same only when they are the same object.
using PopupRequest = std::shared_ptr<PopupPayload>;

/// `MakePopup({.AssetReference = PopupAssetReferences::TraitPopup, .Data = model, .priority = 2})`.
inline PopupRequest MakePopup(PopupPayload payload) {
    return std::make_shared<PopupPayload>(std::move(payload));
}

}  // namespace tarnwick
