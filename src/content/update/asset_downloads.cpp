/*
 * Downloads assets into temporary files, one coroutine per asset, under an aggregate coroutine
 * that steps each of them in turn. Both kinds run their first step in the constructor, so a
 * created task is already at work. The aggregate keeps started downloads in `_running`, moves
 * ended attempts to `_completedTaskList`, and starts waiting factories as earlier ones succeed.
 * Cancelling only sets a flag, which a coroutine reads when it is next resumed, so a cancelled
 * task needs a further `Advance` to end.
 */
#include "content/update/asset_downloads.h"

#include <algorithm>
#include <limits>

#include "content/library/storage/storage_controller.h"
#include "engine/platform/download.h"

namespace tarnwick {
namespace {

using DownloadStatus = ContentStatus<>;

constexpr content::Logger kAssetLogger{"ContentManager.AssetDownloadTask"};
constexpr content::Logger kAggregateLogger{"ContentManager.AggregateAssetDownloadTask"};

/// Byte counts that the sizes of a remote manifest add up to, which no sum may take past the largest or below zero.
std::int64_t Plus(std::int64_t total, std::int64_t size) {
    // Comparing before adding keeps the sum from overflowing: a total 10 below the maximum plus a
    // size of 20 gives the maximum. `total` must not be negative, or the subtraction itself could
    // overflow.
    size = std::max<std::int64_t>(size, 0);
    return size > std::numeric_limits<std::int64_t>::max() - total ? std::numeric_limits<std::int64_t>::max()
                                                                   : total + size;
}

DownloadStatus WithProgress(DownloadStatus status, float progress) {
    status.SetProgress(progress);
    return status;
}

}  // namespace

void DownloadTaskBase::Start(ContentTask<> task) {
    _task = std::move(task);
    _task.Prime();
}

std::shared_ptr<AssetDownloadTask> AssetDownloadTaskFactory::Create() const {
    return std::make_shared<AssetDownloadTask>(*this);
}

AssetDownloadTask::AssetDownloadTask(const AssetDownloadTaskFactory& factory)
    : _assetId(factory.AssetId), _expectedAssetSize(factory.ExpectedAssetSize) {
    // Comes after the member initialisers because the first step, run here, already reads the
    // asset id and the expected size.
    Start(Steps(factory));
}

std::string AssetDownloadTask::BuildRemoteAssetURL(const ContentServiceInfo& service, const std::string& assetId) {
    return service.RootUrl() + "/" + assetId;
}

// The factory is taken by value, so the coroutine's frame owns it and its shared storage
// controller; the reference `storage` stays valid for as long as the coroutine exists.
ContentTask<> AssetDownloadTask::Steps(AssetDownloadTaskFactory factory) {
    StorageController& storage = *factory.StorageController;
    const auto storageId = factory.ConfiguredItemStorageId;
    const ConfiguredItem item = factory.ContentServiceInfo.Item;

    bool download = true;
    if (factory.ConfigUseDownloadedFileSize && storage.DoesTemporaryAssetExist(storageId, item, _assetId)) {
        const std::int64_t size = storage.FindTemporaryAssetSize(storageId, item, _assetId);
        // Only the size is compared: with 100 bytes expected, a file of 100 is reused and one of
        // 60 is fetched again from the start. The digest is left to the code that commits the
        // file.
        download = size != _expectedAssetSize;
        kAssetLogger.Debug(
            "{0}.download file found. Check downloaded file size: {1} vs. Expected Asset size: {2}. {3} download.",
            _assetId, size, _expectedAssetSize, download ? "Do" : "Skip");
    }
    if (_canceled) {
        co_yield DownloadStatus::CreateCanceled();
        co_return;
    }
    if (!download) {
        _bytesDownloaded = _expectedAssetSize;
        co_yield DownloadStatus::CreateSuccess();
        co_return;
    }

    const std::string url = BuildRemoteAssetURL(factory.ContentServiceInfo, _assetId);
    // A body that runs past the size its manifest gives is wrong whatever its digest, so it is not fetched on. The
    // manifest gives every size, so one of 0, or below, stands for an empty file rather than for one of any size.
    auto request = std::make_unique<Download>(url, HttpHeaders{},
                                              static_cast<std::size_t>(std::max<std::int64_t>(_expectedAssetSize, 0)));
    co_yield DownloadStatus::CreateActive();

    float progress = 0;
    // Turns the request's fraction into bytes: 0.25 of an expected 1000 gives 250. The fraction is
    // clamped first, so a result never exceeds the expected size.
    const auto measure = [&] {
        progress = std::clamp(request->Progress(), 0.0F, 1.0F);
        // A manifest's size may be as large as the type holds, which a double rounds up past it.
        const double bytes = static_cast<double>(progress) * static_cast<double>(_expectedAssetSize);
        _bytesDownloaded =
            bytes >= 0x1p63 ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(bytes);
    };
    while (request->Error().empty() && !request->IsDone() && !_canceled) {
        measure();
        co_yield WithProgress(DownloadStatus::CreateActive(), progress);
    }
    // The request may have moved on since the last pass of the loop, so the final figures are
    // taken here, while it still exists.
    measure();

    DownloadStatus outcome = DownloadStatus::CreateActive();
    // Cancellation is tested first, so a request that finished just as it was cancelled is not
    // saved.
    if (_canceled) {
        outcome = DownloadStatus::CreateCanceled();
    } else if (request->Error().empty()) {
        kAssetLogger.Debug("Saving downloaded asset configuredItem=[{0}] assetId=[{1}]", EnumName(item), _assetId);
        ContentTask<> save = storage.SaveTemporaryAsset(storageId, item, _assetId, request->Bytes());
        request.reset();
        // The flag is not read while saving: once the save has begun, its own result decides the
        // outcome.
        while (save.Advance()) {
            co_yield WithProgress(DownloadStatus::CreateActive(), progress);
        }
        outcome = save.HasError() ? DownloadStatus::CreateError(save.Error()) : DownloadStatus::CreateSuccess();
    } else {
        outcome = DownloadStatus::CreateError(
            {fmt::format("Failed to download [{0}]; {1}", url, request->Error()), content::ErrorCode::WWW});
    }
    request.reset();
    co_yield WithProgress(outcome, progress);
}

std::shared_ptr<AggregateAssetDownloadTask> AggregateAssetDownloadTaskFactory::Create() const {
    return std::make_shared<AggregateAssetDownloadTask>(_assetDownloadTaskFactoryList, ConcurrentCount, RetryCount);
}

AggregateAssetDownloadTask::AggregateAssetDownloadTask(std::vector<AssetDownloadTaskFactory> factories,
                                                       int concurrentCount, int retryCount)
    : _concurrentCount(concurrentCount), _retryCount(retryCount) {
    Start(Steps(std::move(factories)));
}

AggregateAssetDownloadTask::TaskList AggregateAssetDownloadTask::ActiveTaskList() const {
    TaskList tasks;
    for (const Running& running : _running) {
        tasks.push_back(running.task);
    }
    return tasks;
}

// Needs `_next` to be below the number of factories. The index is stored with the download so that
// a retry can create a new task from the same factory.
void AggregateAssetDownloadTask::StartNext() {
    const AssetDownloadTaskFactory& factory = _factories.at(_next);
    kAggregateLogger.Debug("Starting download for assetId=[{0}]", factory.AssetId);
    _running.push_back({factory.Create(), _next});
    ++_next;
}

void AggregateAssetDownloadTask::StopActive() {
    kAggregateLogger.Debug("One of the requests has failed or been canceled. Stopping all active downloads.");
    for (const Running& running : _running) {
        kAggregateLogger.Debug("Stopping download for assetId=[{0}]", running.task->AssetId());
        running.task->Cancel();
        // The extra step lets a download that is still fetching see the flag, drop its request and
        // end as cancelled before it leaves `_running`.
        if (!running.task->IsDone()) {
            running.task->Advance();
        }
        _completedTaskList.push_back(running.task);
    }
    _running.clear();
}

float AggregateAssetDownloadTask::ShareDone() const {
    if (TotalBytesToDownload <= 0) {
        // Nothing to measure by bytes, so count the assets.
        return TotalItemsToDownload == 0 ? 1.0F
                                         : static_cast<float>(static_cast<double>(TotalItemsDownloaded) /
                                                              static_cast<double>(TotalItemsToDownload));
    }
    // With 300 of 1200 bytes done the share is 0.25.
    const double share = static_cast<double>(TotalBytesDownloaded) / static_cast<double>(TotalBytesToDownload);
    return static_cast<float>(std::clamp(share, 0.0, 1.0));
}

ContentTask<> AggregateAssetDownloadTask::Steps(std::vector<AssetDownloadTaskFactory> factories) {
    _factories = std::move(factories);
    DownloadStatus result = DownloadStatus::CreateActive();
    const bool limited = _concurrentCount > 0;
    for (const AssetDownloadTaskFactory& factory : _factories) {
        ++TotalItemsToDownload;
        TotalBytesToDownload = Plus(TotalBytesToDownload, factory.ExpectedAssetSize);
        // `_next` counts the downloads started so far, so with a limit of 2 and five assets the
        // first two start here and the rest wait. Without a limit all of them start here.
        if (!limited || _next < static_cast<std::size_t>(_concurrentCount)) {
            StartNext();
        }
    }

    bool first = true;
    while (true) {
        // The first round skips the end checks, so even an empty list yields one active status
        // before it succeeds.
        if (!first) {
            if (!result.IsActive()) {
                StopActive();
                break;
            }
            // Done only when every asset has been started and none is still under way: a download that reuses its
            // ".download" file ends as it starts, and must be counted before the next ones begin.
            if (_running.empty() && _next == _factories.size()) {
                break;
            }
        }
        first = false;

        for (const Running& running : _running) {
            if (running.task->IsActive()) {
                running.task->Advance();
            }
        }
        // Successes are taken out before failures are looked at, so an asset that finishes in the
        // same round as another fails still counts as downloaded.
        for (auto running = _running.begin(); running != _running.end();) {
            if (!running->task->HasSucceeded()) {
                ++running;
                continue;
            }
            kAggregateLogger.Debug("Completed download for assetId=[{0}]", running->task->AssetId());
            ++TotalItemsDownloaded;
            _bytesOfSucceeded = Plus(_bytesOfSucceeded, running->task->BytesDownloaded());
            _completedTaskList.push_back(running->task);
            running = _running.erase(running);
        }
        // One download cancelled on its own cancels the whole aggregate.
        if (std::ranges::any_of(_running, [](const Running& running) { return running.task->HasBeenCanceled(); })) {
            _canceled = true;
        }
        for (auto running = _running.begin(); running != _running.end();) {
            if (!running->task->HasError()) {
                ++running;
                continue;
            }
            // A failed attempt is listed even if it is tried again. With a retry count of 2 an
            // asset gets up to three attempts, and the new one takes over the place of the old in
            // `_running`.
            _completedTaskList.push_back(running->task);
            if (running->retries < _retryCount) {
                kAggregateLogger.Debug("Retrying download for assetId=[{0}]", running->task->AssetId());
                running->task = _factories.at(running->factory).Create();
                ++running->retries;
                ++running;
                continue;
            }
            const content::Error error = running->task->Error();
            kAggregateLogger.Error("{}", error.ToString());
            // The first final failure becomes the result; later ones in the same round are only
            // logged.
            if (result.IsActive()) {
                result = WithProgress(DownloadStatus::CreateError(error), 1);
            }
            running = _running.erase(running);
        }

        // Summed anew in each round rather than added to, since a retried download begins again at
        // 0 and the total may then fall.
        TotalBytesDownloaded = _bytesOfSucceeded;
        for (const Running& running : _running) {
            TotalBytesDownloaded = Plus(TotalBytesDownloaded, running.task->BytesDownloaded());
        }
        // An error found in this round takes precedence over a cancellation.
        if (_canceled && result.IsActive()) {
            result = WithProgress(DownloadStatus::CreateCanceled(), 1);
        }
        if (limited) {
            // Started minus succeeded is what still occupies a slot: with a limit of 2, four
            // started and three succeeded leave one, so one more begins.
            while (_next < _factories.size() &&
                   static_cast<std::int64_t>(_next) - TotalItemsDownloaded < _concurrentCount) {
                StartNext();
            }
        }
        co_yield WithProgress(DownloadStatus::CreateActive(), ShareDone());
    }

    // Still active means that neither an error nor a cancellation was seen. A cancellation that
    // comes after the last success was counted has no effect.
    if (result.IsActive()) {
        result = WithProgress(DownloadStatus::CreateSuccess(), 1);
    }
    co_yield result;
}

}  // namespace tarnwick
