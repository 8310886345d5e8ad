/*
 * Splits the configured tip ids into a shuffled list and answers each request from the registry
 * with the next tip's text. An index walks the list, which is shuffled again after its last id.
 * The answer is empty when the player gets no tips or the text is missing.
 */
#include "ui_kit/loading/loading_tips.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "config/game_config_database_interface.h"
#include "engine/engine.h"
#include "engine/platform/random.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/player_model.h"

namespace tarnwick {

void LoadingScreenTipsProvider::PostConstruct() {
    std::string ids = _gameConfigDatabase->LoadingTipsConfig->Ids;
    // Spaces and commas both separate ids: "a, b,,c" gives a, b and c.
    std::ranges::replace(ids, ',', ' ');
    std::istringstream words(ids);
    _loadingTipIds.assign(std::istream_iterator<std::string>(words), {});
    Shuffle();
    _tipsReceiverRegistry->NeedsTip.Add(this, &LoadingScreenTipsProvider::OnNeedTips);
}

void LoadingScreenTipsProvider::OnNeedTips(const Ref<ITipsReceiver>& receiver) {
    const std::string id = NextTipId();
    const std::string tip = id.empty() ? id : _localizationManager->GetString(id);
    receiver->DisplayTip(tip == id ? "" : tip);
}

std::string LoadingScreenTipsProvider::NextTipId() {
    if (!_playerModel->GetPlayerProfile() || !_playerModel->Properties().IsTutorialCompleted() ||
        _loadingTipIds.empty()) {
        return {};
    }
    // Copied out, since the shuffle below may put another id in this slot.
    std::string id = _loadingTipIds[_tipIndex];
    if (++_tipIndex == _loadingTipIds.size()) {
        Shuffle();
        _tipIndex = 0;
    }
    return id;
}

void LoadingScreenTipsProvider::Shuffle() {
    // Deals the ids at random into a front and a back group; each group keeps its order.
    std::ranges::stable_partition(_loadingTipIds,
                                  [](const std::string&) { return Engine::Get<Random>().Range(0, 2) == 0; });
}

}  // namespace tarnwick
