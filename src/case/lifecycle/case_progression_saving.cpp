/*
 * Puts the open case's progress into the inventory, either through workers or at once. `Save`
 * copies both documents, has two workers serialise the copies, and stores the encoded texts only
 * if the inventory still holds what it held at the snapshot. `_isBusy` admits one such save at a
 * time. The command at the end stores directly and may overtake a running save, whose older result
 * is dropped if the stored texts have changed.
 */
#include "case/lifecycle/case_progression_saving.h"

#include "case/lifecycle/case_documents.h"
#include "case/model/case_model_interface.h"
#include "case/model/case_save_data.h"
#include "di/injector.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/background_work.h"
#include "frame/helpers/promise_utils.h"
#include "profile/player_model.h"
#include "profile/player_progression_service.h"

namespace tarnwick {
namespace {

/// The texts that the inventory holds for a case.
auto StoredTexts(InventoryModel& inventory, const CaseVO& definition) {
    return std::pair(inventory.GetProgressionForCase(definition.Id, definition.CaseNumber),
                     inventory.GetProgressionDetailsForCase(definition.Id, definition.CaseNumber));
}

void StoreDocuments(InventoryModel& inventory, const CaseVO& definition, const PlayerProgressionService& encoder,
                    const std::string& progression, const std::string& details) {
    inventory.SetProgressionForCase(definition.CaseNumber, definition.Id, encoder.Write(progression));
    inventory.SetProgressionDetailForCase(definition.CaseNumber, definition.Id, encoder.Write(details));
}

void LogFailure(const Error& error) {
    Log::Error("[SAVE] The case could not be serialised: {0}", MessageOf(error));
}

}  // namespace

/// Each worker reads one document and writes its text; the main thread keeps off until both have finished.
struct MultiThreadedCaseProgressionSaveService::Snapshot {
    CaseProgressionSaveData progression;
    CaseProgressionDetailsSaveData details;
    // Shared ownership keeps the definition and the inventory alive until the texts are stored,
    // even if the case is closed meanwhile.
    std::shared_ptr<CaseVO> definition;
    std::shared_ptr<InventoryModel> inventory;
    // What the inventory held at the time of the snapshot, for `Store` to compare with.
    std::pair<std::optional<std::string>, std::optional<std::string>> storedTexts;
    std::string serializedProgression;
    std::string serializedDetails;
};

Promise<> MultiThreadedCaseProgressionSaveService::Save() {
    const auto caseModel = Injector::CrossContext().TryGet<ICaseModel>();
    // A refused call is not queued. Its promise is resolved all the same, so a resolved promise
    // does not prove that anything was stored.
    if (!caseModel || _isBusy.GetValue()) {
        Log::Info("[SAVE] MultiThreadedProgressionSaveService::Save() - REFUSED!");
        return Promise<>::Resolved();
    }
    const auto snapshot = TakeSnapshot(*caseModel);
    if (!snapshot) {
        return Promise<>::Resolved();
    }

    // Set only once there is a snapshot. The returns above never reach the `Finally` that clears
    // it, and would otherwise block all later saves.
    _isBusy.SetValue(true);
    Log::Info("[SAVE] MultiThreadedProgressionSaveService::Save() - ACCEPTED!");
    auto& workers = Engine::Get<BackgroundWork>();
    const Promise<> promise;
    // Both jobs hold the snapshot by shared pointer, so it outlives this method, and each writes a
    // string that the other does not touch.
    PromisesWrapper({workers.Run([snapshot] { snapshot->serializedProgression = snapshot->progression.Serialize(); }),
                     workers.Run([snapshot] { snapshot->serializedDetails = snapshot->details.Serialize(); })})
        .Then(this, [this, snapshot] { Store(*snapshot); })
        .Fail(this, [](const Error& error) { LogFailure(error); })
        .Finally(this, [this, promise] {
            // Runs after success and failure alike, so a logged failure still resolves the
            // promise. The flag is cleared first, so that whoever waits on the promise can save
            // again at once.
            _isBusy.SetValue(false);
            promise.Resolve();
        });
    return promise;
}

/// Null when there is nothing to save.
auto MultiThreadedCaseProgressionSaveService::TakeSnapshot(const ICaseModel& caseModel) const
    -> std::shared_ptr<Snapshot> {
    // A case that is bound but not yet filled would be saved as empty, and unreadable progress
    // must keep its stored texts.
    if (!caseModel.IsInit() || caseModel.UnreadableProgress) {
        return nullptr;
    }
    try {
        const auto& inventory = _playerModel->GetInventoryModel();
        // The stored texts are taken together with the copies, so a difference found later means
        // that something else has stored the case since.
        return std::make_shared<Snapshot>(Snapshot{caseModel.CopyToSaveData(), caseModel.CopyDetailsToSaveData(),
                                                   caseModel.TypedVO(), inventory,
                                                   StoredTexts(*inventory, caseModel.VO())});
    } catch (const std::exception&) {
        // A failed copy is logged and treated like having nothing to save; `_isBusy` has not been
        // set at this point.
        LogFailure(std::current_exception());
        return nullptr;
    }
}

void MultiThreadedCaseProgressionSaveService::Store(const Snapshot& snapshot) {
    // Whatever has been stored since the snapshot was taken is newer.
    if (StoredTexts(*snapshot.inventory, *snapshot.definition) == snapshot.storedTexts) {
        StoreDocuments(*snapshot.inventory, *snapshot.definition, *_playerProgressionService,
                       snapshot.serializedProgression, snapshot.serializedDetails);
    }
}

void UpdatePlayerProfileCaseProgressionDetailsCommandIfNeeded::Execute() {
    Log::Info("[SAVE] UpdatePlayerProfileCaseProgressionDetailsCommandIfNeeded::Execute()");
    // A case is bound some frames before it is filled, and would then overwrite its progress with an empty document.
    if (const auto caseModel = Injector::CrossContext().TryGet<ICaseModel>(); caseModel && caseModel->IsInit()) {
        // Runs without regard to `_isBusy`. A case with unreadable progress is turned away inside
        // the call.
        StoreCaseDocuments(*caseModel, *_playerProgressionService, *_playerModel->GetInventoryModel());
    }
}

}  // namespace tarnwick
