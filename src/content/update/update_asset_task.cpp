/*
 * Reads an update's downloads and its error out of the current status, where both are held as
 * `std::any`. `Cancel` only sets the flag on the downloads; the update notices when its next steps
 * are run.
 */
#include "content/update/update_asset_task.h"

#include "content/update/asset_downloads.h"
#include "content/update/update_controller.h"

namespace tarnwick {

std::shared_ptr<AggregateAssetDownloadTask> UpdateAssetTask::AggregateAssetDownloadTask() const {
    const std::any stored = Current().GetProperty(UpdateController::kAggregateAssetDownloadTaskKey);
    if (!stored.has_value()) {
        return nullptr;
    }
    return std::any_cast<std::shared_ptr<tarnwick::AggregateAssetDownloadTask>>(stored);
}

content::Error UpdateAssetTask::Error() const {
    const std::any& error = Current().Error();
    if (!error.has_value()) {
        return {};
    }
    // The pointer form of the cast gives null on another type, so the plain text case can be
    // tested without an exception.
    if (const auto* text = std::any_cast<std::string>(&error)) {
        return {*text, content::ErrorCode::Other};
    }
    return std::any_cast<content::Error>(error);
}

void UpdateAssetTask::Cancel() const {
    if (const auto downloads = AggregateAssetDownloadTask()) {
        downloads->Cancel();
    }
}

}  // namespace tarnwick
