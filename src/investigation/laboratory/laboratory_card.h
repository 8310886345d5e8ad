#pragma once

#include <string>

#include "investigation/case_screen/list_mediators.h"
#include "signals/ads_location.h"

namespace tarnwick {

class AdsService;
class Button;
class CurrencyAnimationService;
class ICaseModel;
class ILaboratoryClueModel;
class ITimeDispatcher;
class ITimeFormatUtils;
class ITimeService;
class Image;
class PlayerModel;
class TaskButtonView;
class Text;
struct AdPreloadCompleteSignal;
struct AnalyzeCluePopupSignal;
struct BuyoutLaboratoryClueAnalysisSignal;
struct CallToActionStartSignal;
struct CollectLaboratoryClueAnalysisSignal;
struct MopubAdCollectRewardSignal;
struct SelectLaboratoryClueSignal;
struct SelectTaskSignal;
struct StartLaboratoryClueAnalysisSignal;

/// A laboratory clue with the state of its analysis, and the one button that takes that further.
class LaboratoryListElementView : public MediatedView {
public:
    Ref<TaskButtonView> taskButtonView;
    Ref<SceneObject> background;
    Ref<SceneObject> backgroundWhenComplete;
    Ref<SceneObject> detailsGroup;
    Ref<SceneObject> timerGroup;
    Ref<SceneObject> statusGroup;
    Ref<Button> selectButton;
    Ref<Button> analysisButton;
    Ref<Button> watchAd;
    Ref<Text> nameText;
    Ref<Text> detailText;
    Ref<Text> statusText;
    Ref<Text> instantText;
    Ref<Text> timerText;
    Ref<Image> clueImage;
    Ref<Image> buttonHighlight;
    Ref<SceneObject> currencyAnimationTarget;
    /// Whether starting the analysis opens the popup that offers to skip it.
    bool ShowBuyoutPopup = true;
    std::shared_ptr<ITimeFormatUtils> TimeFormatUtils;

    void Describe(Fields& fields) override;
    void RefreshView() override;
    /// Lets the tutorial point at the card and the parts that act on its analysis, under `name` and names that
    /// begin with it; held, `name` + ".Buyout" starts an analysis without the offer to skip it.
    void RegisterTargets(const std::string& name);

private:
    void RefreshStatus(const ILaboratoryClueModel& clue);
    std::string GetTimerString(const ILaboratoryClueModel& clue) const;
};

/// Starts, skips and collects a card's analysis, and keeps its countdown and price up to date.
class LaboratoryListElementMediator : public MainMenuCaseComponentMediator<ILaboratoryClueModel> {
    void Init() override;
    void OnDataStateChanged(const StateChange& change) override;
    void UpdateTimers();
    void OnSelectClicked();
    void OnAnalysisClicked();
    void OnClueSelected(const std::shared_ptr<ILaboratoryClueModel>& clue);
    void Highlight();

    // Skipping by a rewarded video
    void InitAdSkip();
    void OnRemove() override;
    bool IsAdSkipOffered() const;
    void TryPreloadAd();
    void OnAdPreloaded(AdsLocation location);
    void OnWatchAdClicked();
    void OnAdReward(AdsLocation location);

    InjectView<LaboratoryListElementView> _view{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<AdsService> _adsService{this};
    Inject<CurrencyAnimationService> _currencyAnimationService{this};
    Inject<ITimeDispatcher> _timeDispatcher{this};
    Inject<ITimeFormatUtils> _timeFormatUtils{this};
    Inject<ITimeService> _timeService{this};
    Inject<SelectTaskSignal> _selectTaskSignal{this};
    Inject<SelectLaboratoryClueSignal> _selectLaboratoryClueSignal{this};
    Inject<StartLaboratoryClueAnalysisSignal> _startLaboratoryClueAnalysisSignal{this};
    Inject<BuyoutLaboratoryClueAnalysisSignal> _buyoutLaboratoryClueAnalysisSignal{this};
    Inject<CollectLaboratoryClueAnalysisSignal> _collectLaboratoryClueAnalysisSignal{this};
    Inject<AnalyzeCluePopupSignal> _analyzeCluePopupSignal{this};
    Inject<CallToActionStartSignal> _callToActionStartSignal{this};
    Inject<AdPreloadCompleteSignal> _adPreloadCompleteSignal{this};
    Inject<MopubAdCollectRewardSignal> _mopubAdCollectRewardSignal{this};
    bool _adIsLoading = false;
    /// A video was watched, and its reward is awaited.
    bool _adClicked = false;
};

}  // namespace tarnwick
