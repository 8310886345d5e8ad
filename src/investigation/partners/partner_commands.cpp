/*
 * Loads the partners into the game model and keeps the selected partner and the cool-down timers
 * up to date. The load command has to finish before the others find partners in the model. Timers
 * are keyed by partner id throughout.
 */
#include "investigation/partners/partner_commands.h"

#include <algorithm>

#include "case/model/game_model.h"
#include "content/cached_asset_loader.h"
#include "engine/reflect/fields.h"
#include "engine/render/sprite.h"
#include "frame/file_utils.h"
#include "profile/saved/timer_model.h"
#include "profile/time_service_interface.h"

namespace tarnwick {

namespace {

constexpr int kTutorialHints = 5;

}  // namespace

void InvestigationPartnerDatabase::Describe(Fields& fields) {
    fields.Add("_partnerVOs", _partnerVOs);
}

void LoadPartnersDatabaseCommand::Execute() {
    ReleaseOrFailWith(_assetProvider->LoadAsset<InvestigationPartnerDatabase>(FileUtils::PartnersDatabaseAssetId,
                                                                              FileUtils::StaticDataBundleId),
                      [this](const std::shared_ptr<InvestigationPartnerDatabase>& database) {
                          // The list is returned by value, so reordering the model's vector leaves
                          // the database's order alone, while the partner objects are shared.
                          _gameModel->InvestigationPartners = database->GetPartnersList();
                      });
}

void UpdatePartnersCommand::Execute() {
    for (const auto& partner : _gameModel->InvestigationPartners) {
        // A partner may have no timer at all, and one still running is left in place.
        if (const auto timer = _timeService->GetTimer(partner->id); timer && timer->Completed) {
            _timeService->RemoveTimer(partner->id);
        }
    }
}

void UpdatePartnerTimerCommand::Execute() {
    // A partner without a cool-down time never gets a timer. The cast drops any fraction.
    if (const auto& partner = _gameModel->SelectedPartnerVO; partner && partner->cooldownTime > 0) {
        _timeService->SetDeltaTimer(partner->id, static_cast<int>(partner->cooldownTime));
    }
}

void LoadDefaultPartnerCommand::Execute() {
    const auto& partners = _gameModel->InvestigationPartners;
    auto& selected = _gameModel->SelectedPartnerVO;
    // A partner with exactly this many hints replaces even an earlier selection. Otherwise the
    // first partner is only a fallback for an empty selection, and at() throws if the list is
    // empty.
    if (const auto tutor = std::ranges::find(partners, kTutorialHints, &InvestigationPartnerVO::numHints);
        tutor != partners.end()) {
        selected = *tutor;
        _timeService->ForceTimerCompletion(selected->id);
    } else if (!selected) {
        selected = partners.at(0);
    }
    ReleaseAfter(CachedAssetLoader<Sprite>::Load(selected->refImage, *_assetProvider));
}

}  // namespace tarnwick
