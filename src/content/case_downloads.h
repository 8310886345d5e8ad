#pragma once

#include <stdexcept>

#include "di/command.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Slider;
class Text;

// Every case ships with the game, so nothing is downloaded yet. These are what the map is written against.

enum class CaseDownloadStatus { DownloadStarted, DownloadSucceeded, DownloadFailed, DownloadAborted };

struct CaseDownloadStartedSignal : Signal<int> {};                        // case number
struct CaseDownloadCompletedSignal : Signal<int, CaseDownloadStatus> {};  // case number

/// Fetches the content of a case, by its number.
class ICaseDownloadService {
public:
    virtual ~ICaseDownloadService() = default;
    virtual bool IsDownloading() const = 0;
    virtual Promise<> CancelCurrentDownload() = 0;
    virtual Promise<> DownloadCase(int caseNumber) = 0;
    virtual bool IsCaseDownloaded(int caseNumber) const = 0;
};

struct CaseDownloadAbortedException : std::runtime_error {
    using runtime_error::runtime_error;
};
struct CaseDownloadErrorException : std::runtime_error {
    using runtime_error::runtime_error;
};
struct CaseDownloadNoSpaceException : std::runtime_error {
    using runtime_error::runtime_error;
};
struct CaseDownloadTimedOutException : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Shows how far the download of a case has come.
class CaseDownloadProgressbar : public Component {
public:
    Ref<Text> ProgressText;
    Ref<Slider> ProgressSlider;

    void Describe(Fields& fields) override;

    /// From 0 to 1.
    void SetProgress(float progress);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

protected:
    void OnCreated() override { SetProgress(0); }
};

/// Runs when a case starts. No download can be under way, so it ends at once.
class CancelCaseDownloadCommand : public Command {
public:
    void Execute() override {}
};

}  // namespace tarnwick
