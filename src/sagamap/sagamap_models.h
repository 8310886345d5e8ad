#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/event/event.h"
#include "engine/event/ref.h"
#include "profile/saved/medal_type.h"

namespace tarnwick {

class ICaseModel;
class SagaMapCaseNodeView;
class SceneObject;
class Sprite;

enum class SagaMapCaseNodeState { Locked, Unlocked, GateLocked, ComingSoon, Download, Downloading, DownloadFailed };
enum class NeighbourhoodState { Locked, Unlocked };
enum class CaseInfoPopupState {
    Default,
    Download,
    DownloadProgress,
    DownloadFailed,
    DownloadFailedNoSpace,
    ComingSoonDefault,
    ComingSoonAgeRestricted
};

/// What a node and its info popup show of a case.
class ISagaMapCaseNodeModel : public Tracked {
public:
    std::string CaseId;
    int CaseNumber = 0;
    std::string CaseDescriptionKey;
    /// Null unless it was cached.
    std::shared_ptr<Sprite> CaseSprite;
    int StarsAttained = 0;
    int MaxStars = 0;
    MedalType HighestMedalObtained = MedalType::None;
    bool IsConflicted = false;

    tarnwick::SagaMapCaseNodeState SagaMapCaseNodeState = tarnwick::SagaMapCaseNodeState::Locked;
    bool IsVisible = false;
    tarnwick::CaseInfoPopupState CaseInfoPopupState = tarnwick::CaseInfoPopupState::Default;
    bool CaseInfoPopupVisible = false;

    bool DownloadFailed = false;
    bool DownloadFailedNoSpace = false;
    float DownloadProgress = 0;
    Event<> CaseDownloadStartedSignal;
    Event<> CaseDownloadCompletedSignal;
    Event<float> CaseDownloadProgressSignal;  // from 0 to 1
    Event<bool> CaseDownloadFailedSignal;     // true for lack of space

    /// Copies from the case, and does not follow its later changes.
    virtual void Init(const ICaseModel& caseModel) = 0;
    virtual void DownloadCase() = 0;
    virtual bool IsCaseDownloaded() const = 0;
    virtual bool IsDownloadingCase() const = 0;
};

/// The node of a case that ships with the game, as all do.
class SagaMapCaseNodeModel : public ISagaMapCaseNodeModel {
public:
    void Init(const ICaseModel& caseModel) override;
    void DownloadCase() override {}
    bool IsCaseDownloaded() const override { return true; }
    bool IsDownloadingCase() const override { return false; }
};

/// A part of town, which is covered until a case in it is reached.
struct NeighbourhoodModel {
    std::string Id;
    std::string Name;
    /// The name plate shows at this zoom and below.
    float NamePlateZoomThreshold = 0;
    bool NamePlateEnabled = false;
    NeighbourhoodState State = NeighbourhoodState::Locked;
    Ref<SceneObject> CenterAnchor;
    float OverlayUnlockAnimationSeconds = 0;
};

/// Finds the nodes and neighbourhoods of the open map by id. A second registration replaces the first, and an unknown
/// id answers null.
class ISagaMapModel {
public:
    virtual ~ISagaMapModel() = default;

    virtual void RegisterCaseNodeView(const std::string& id, const Ref<SagaMapCaseNodeView>& view) = 0;
    virtual void UnregisterCaseNodeView(const std::string& id) = 0;
    virtual Ref<SagaMapCaseNodeView> GetCaseNodeView(const std::string& id) const = 0;

    virtual void RegisterCaseNodeModel(const std::string& id, std::shared_ptr<ISagaMapCaseNodeModel> model) = 0;
    virtual void UnregisterCaseNodeModel(const std::string& id) = 0;
    virtual std::shared_ptr<ISagaMapCaseNodeModel> GetCaseNodeModel(const std::string& id) const = 0;

    virtual void RegisterNeighbourhoodModel(const std::string& id, std::shared_ptr<NeighbourhoodModel> model) = 0;
    virtual void UnregisterNeighbourhoodModel(const std::string& id) = 0;
    virtual std::shared_ptr<NeighbourhoodModel> GetNeighbourhoodModel(const std::string& id) const = 0;
};

/// The registry of one visit to the map.
class SagaMapModel : public ISagaMapModel {
public:
    void RegisterCaseNodeView(const std::string& id, const Ref<SagaMapCaseNodeView>& view) override;
    void UnregisterCaseNodeView(const std::string& id) override { _caseNodeViews.erase(id); }
    Ref<SagaMapCaseNodeView> GetCaseNodeView(const std::string& id) const override;

    void RegisterCaseNodeModel(const std::string& id, std::shared_ptr<ISagaMapCaseNodeModel> model) override;
    void UnregisterCaseNodeModel(const std::string& id) override { _caseNodeModels.erase(id); }
    std::shared_ptr<ISagaMapCaseNodeModel> GetCaseNodeModel(const std::string& id) const override;

    void RegisterNeighbourhoodModel(const std::string& id, std::shared_ptr<NeighbourhoodModel> model) override;
    void UnregisterNeighbourhoodModel(const std::string& id) override { _neighbourhoodModels.erase(id); }
    std::shared_ptr<NeighbourhoodModel> GetNeighbourhoodModel(const std::string& id) const override;

private:
    std::map<std::string, Ref<SagaMapCaseNodeView>> _caseNodeViews;
    std::map<std::string, std::shared_ptr<ISagaMapCaseNodeModel>> _caseNodeModels;
    std::map<std::string, std::shared_ptr<NeighbourhoodModel>> _neighbourhoodModels;
};

}  // namespace tarnwick
