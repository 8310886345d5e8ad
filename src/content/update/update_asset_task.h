#pragma once

#include <memory>

#include "content/library/content_task.h"

namespace tarnwick {

class AggregateAssetDownloadTask;

/// A content update (`UpdateController::UpdateAssetList`) seen from outside: it reaches the downloads that run, to
/// show their progress or cancel them.
class UpdateAssetTask : public TaskEnumerator<> {
public:
    explicit UpdateAssetTask(TaskEnumerator<> task) : TaskEnumerator<>(std::move(task)) {}

    /// What the current status carries; none before the downloads start. Throws std::bad_any_cast if it carries
    /// something else under that name.
    std::shared_ptr<AggregateAssetDownloadTask> AggregateAssetDownloadTask() const;
    /// The update's error, a plain text one given the code `Other`; an empty one while the update has not failed.
    /// Throws std::bad_any_cast for any other kind.
    content::Error Error() const;
    /// Cancels the downloads, if any run; the update then ends cancelled.
    void Cancel() const;
};

}  // namespace tarnwick
