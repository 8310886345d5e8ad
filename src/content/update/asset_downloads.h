#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/library/content_service_info.h"
#include "content/library/content_task.h"
#include "content/library/storage/storages.h"

namespace tarnwick {

class StorageController;

/// A download of the content library. `Cancel` takes effect at its next step.
class DownloadTaskBase {
public:
    DownloadTaskBase(const DownloadTaskBase&) = delete;
    DownloadTaskBase& operator=(const DownloadTaskBase&) = delete;
    virtual ~DownloadTaskBase() = default;

    /// Steps once; false once the task has ended.
    bool Advance() { return _task.Advance(); }
    ContentStatus<> Status() const { return _task.Status(); }
    bool IsActive() const { return _task.IsActive(); }
    bool IsDone() const { return _task.IsDone(); }
    bool HasSucceeded() const { return _task.HasSucceeded(); }
    bool HasError() const { return _task.HasError(); }
    bool HasBeenCanceled() const { return _task.HasBeenCanceled(); }
    float Progress() const { return _task.Progress(); }
    /// Only after an error.
    const content::Error& Error() const { return _task.Error(); }

    bool Canceled() const { return _canceled; }
    void SetCanceled(bool canceled) { _canceled = canceled; }
    void Cancel() { _canceled = true; }

protected:
    DownloadTaskBase() = default;
    /// Runs the first step at once.
    void Start(ContentTask<> task);

    bool _canceled = false;

private:
    ContentTask<> _task;
};

class AssetDownloadTask;

/// How to download one asset of a content service into the ".download" file of a writable storage. Each attempt is
/// a new task.
struct AssetDownloadTaskFactory {
    std::shared_ptr<tarnwick::StorageController> StorageController;
    tarnwick::ConfiguredItemStorageId ConfiguredItemStorageId = tarnwick::ConfiguredItemStorageId::persistent;
    tarnwick::ContentServiceInfo ContentServiceInfo;
    /// The file's name on the service and in the storage; it may name sub-folders.
    std::string AssetId;
    std::int64_t ExpectedAssetSize = 0;
    /// Whether a ".download" file of exactly the expected size counts as downloaded.
    bool ConfigUseDownloadedFileSize = false;

    /// Started: its request is under way, or it has already ended.
    std::shared_ptr<AssetDownloadTask> Create() const;
};

/// Fetches one asset and saves it whole as its storage's temporary file. It never touches the committed file.
class AssetDownloadTask : public DownloadTaskBase {
public:
    explicit AssetDownloadTask(const AssetDownloadTaskFactory& factory);

    /// The service's root address, "/" and the asset id as it is.
    static std::string BuildRemoteAssetURL(const ContentServiceInfo& service, const std::string& assetId);

    const std::string& AssetId() const { return _assetId; }
    std::int64_t ExpectedAssetSize() const { return _expectedAssetSize; }
    /// The request's progress times the expected size; the expected size once done.
    std::int64_t BytesDownloaded() const { return _bytesDownloaded; }

private:
    ContentTask<> Steps(AssetDownloadTaskFactory factory);

    std::string _assetId;
    std::int64_t _expectedAssetSize;
    std::int64_t _bytesDownloaded = 0;
};

class AggregateAssetDownloadTask;

/// The downloads of one update, with how many may run at once and how often each is tried again.
class AggregateAssetDownloadTaskFactory {
public:
    /// A count of 0 or less sets no limit.
    AggregateAssetDownloadTaskFactory(int concurrentCount, int retryCount)
        : ConcurrentCount(concurrentCount), RetryCount(retryCount) {}

    void AddAssetDownloadTaskFactory(AssetDownloadTaskFactory factory) {
        _assetDownloadTaskFactoryList.push_back(std::move(factory));
    }
    const std::vector<AssetDownloadTaskFactory>& AssetDownloadTaskFactoryList() const {
        return _assetDownloadTaskFactoryList;
    }
    /// Started over the factories added so far.
    std::shared_ptr<AggregateAssetDownloadTask> Create() const;

    int ConcurrentCount;
    int RetryCount;

private:
    std::vector<AssetDownloadTaskFactory> _assetDownloadTaskFactoryList;
};

/// Runs the downloads of an update, at most `ConcurrentCount` beyond those that have succeeded. The first asset that
/// fails after its retries stops the others, and so does a cancellation; it succeeds once every asset has.
class AggregateAssetDownloadTask : public DownloadTaskBase {
public:
    AggregateAssetDownloadTask(std::vector<AssetDownloadTaskFactory> factories, int concurrentCount, int retryCount);

    using TaskList = std::vector<std::shared_ptr<AssetDownloadTask>>;
    /// The downloads that run, or wait to be tried again.
    TaskList ActiveTaskList() const;
    /// Every attempt that has ended or was stopped, in that order: successes, failures that were retried, and the
    /// downloads that a failure or a cancellation stopped. An asset may appear more than once.
    const TaskList& CompletedTaskList() const { return _completedTaskList; }

    std::int64_t TotalItemsToDownload = 0;
    std::int64_t TotalItemsDownloaded = 0;
    std::int64_t TotalBytesToDownload = 0;
    /// Of the succeeded downloads, and the estimate of those that run.
    std::int64_t TotalBytesDownloaded = 0;

private:
    struct Running {
        std::shared_ptr<AssetDownloadTask> task;
        std::size_t factory;
        int retries = 0;
    };

    ContentTask<> Steps(std::vector<AssetDownloadTaskFactory> factories);
    void StartNext();
    void StopActive();
    float ShareDone() const;

    int _concurrentCount;
    int _retryCount;
    std::vector<AssetDownloadTaskFactory> _factories;
    std::size_t _next = 0;
    std::vector<Running> _running;
    TaskList _completedTaskList;
    std::int64_t _bytesOfSucceeded = 0;
};

}  // namespace tarnwick
