/*
 * Loads a context's binding texts one after another and files each in the bindings model under a
 * key taken from its name. A call registers a pending request and clears what an earlier attempt
 * left behind; then LoadNext takes one id at a time until none is left and the promise resolves. A
 * text that fails to load is logged and passed over, so the promise resolves even then. The stored
 * ids outlive the request, which is how a later attempt is recognised.
 */
#include "content/game_bindings_provider.h"

#include <algorithm>
#include <array>

#include "content/asset_provider.h"
#include "frame/file_utils.h"
#include "frame/logging/abstract_logger.h"

namespace tarnwick {
namespace {

/// A kind of binding text: what its asset's name contains, and the key that the model files it under.
struct BindingKind {
    const char* marker;
    const char* key;
};

constexpr std::array kBindingKinds{
    BindingKind{"_MediationBindings", FileUtils::MediationBindingsKey},
    BindingKind{"_InjectionBindings", FileUtils::InjectionBindingsKey},
    BindingKind{"_CommandBindings", FileUtils::CommandBindingsKey},
};

std::string GetBindingKey(const std::string& bindingId) {
    // The marker may stand anywhere in the id: "Map_CommandBindings_2" gets CommandBindingsKey.
    const auto* kind = std::ranges::find_if(kBindingKinds, [&](const BindingKind& candidate) {
        return bindingId.find(candidate.marker) != std::string::npos;
    });
    return kind == kBindingKinds.end() ? "UnknownBindings" : kind->key;
}

}  // namespace

Promise<> GameBindingsProvider::LoadBindings(const std::string& contextId, const std::string& bundleId,
                                             const std::vector<std::string>& bindingIds) {
    const RequestKey key{bindingIds.size(), contextId, bundleId};
    const auto [request, isNew] = _pendingRequests.try_emplace(
        key, GameBindingsRequest{contextId, bundleId, {bindingIds.begin(), bindingIds.end()}, Promise<>()});
    // Copied before LoadNext, because an empty id list makes that call remove the request at once,
    // which leaves the iterator invalid.
    Promise<> promise = request->second.promise;
    if (isNew) {
        DropEarlierAttempt(contextId, bindingIds);
        LoadNext(key);
    }
    return promise;
}

/// Texts stay in the model if their scene fails to load, and would be applied twice after the next attempt.
void GameBindingsProvider::DropEarlierAttempt(const std::string& contextId,
                                              const std::vector<std::string>& bindingIds) {
    std::set<std::string>& stored = _storedIds[contextId];
    const bool isRepeated = std::ranges::any_of(bindingIds, [&](const std::string& id) { return stored.contains(id); });
    // With "A" stored, a request for "A" and "B" drops the context and loads both afresh, while
    // one for "B" alone adds to it. If the model holds no texts of the known kinds, the stored ids
    // are stale and go as well.
    if (isRepeated || !ModelHasTexts(contextId)) {
        _gameBindingsModel->RemoveBindingsContext(contextId);
        stored.clear();
    }
}

bool GameBindingsProvider::ModelHasTexts(const std::string& contextId) const {
    return std::ranges::any_of(kBindingKinds, [&](const BindingKind& kind) {
        return !_gameBindingsModel->GetBindings(contextId, kind.key).empty();
    });
}

void GameBindingsProvider::LoadNext(const RequestKey& key) {
    GameBindingsRequest& request = _pendingRequests.at(key);
    if (request.bindingIds.empty()) {
        // The request leaves the map before its promise resolves, so a callback that asks for the
        // same bindings starts a new request.
        _pendingRequests.extract(key).mapped().promise.Resolve();
        return;
    }
    const std::string id = request.bindingIds.front();
    request.bindingIds.pop_front();

    _logger->LogInfo("ContextId: {0} | AssetId: {1} | BundleId: {2}", request.contextId, id, request.bundleId);
    _assetProvider->LoadAsset<TextAsset>(id, request.bundleId)
        .Then(this,
              [this, id, contextId = request.contextId,
               bundleId = request.bundleId](const std::shared_ptr<TextAsset>& text) {
                  _gameBindingsModel->AddBindings(contextId, GetBindingKey(id), text->Text());
                  // Recorded only once the text is in the model, so an id that failed does not
                  // count as repeated next time.
                  _storedIds[contextId].insert(id);
                  _logger->LogInfo("ContextId: {0} | AssetId: {1} | BundleId: {2} | Bindings: {3}", contextId, id,
                                   bundleId, text->Text());
              })
        .Fail(this, [this, id] { _logger->LogDebug("Could not load bindings for {0} - Loading next bindings", id); })
        .Finally(this, [this, key] { LoadNext(key); });
}

}  // namespace tarnwick
