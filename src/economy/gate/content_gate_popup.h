#pragma once

#include "case/case_signals.h"
#include "ui_kit/popups/generic_popup.h"

namespace tarnwick {

class CostVO;
class IContentGateModel;
class ICurrencyService;
class ILocalNotificationService;
struct AnalyticsKVXInAppCurrencySignal;
struct AnalyticsPurchaseSignal;
struct UnlockSagaMapCaseNodeSignal;

/// Shows the days left before a gated case opens and the price of opening it now, or that it is ready.
class ContentGatePopupView : public GenericPopupView {
public:
    void Describe(Fields& fields) override;
    void RefreshView() override;

    using GenericPopupView::SetData;
    void SetData(int waitDays, bool hasSocialFeatures);

    Ref<SceneObject> FriendsSection;
    Ref<SceneObject> FacebookLogInContainer;
    Ref<SceneObject> FacebookFindFriendsContainer;
    Ref<Image> PurchaseButtonCostImage;
    Ref<Button> PurchaseButton;
    Ref<Text> WaitDescriptionText;
    Ref<Text> WaitTimerText;
    Ref<Text> FacebookButtonText;
    Ref<Text> PurchaseButtonText;
    Ref<Text> PurchaseButtonCostText;
    std::vector<Ref<Text>> FriendsButtonText;
    std::shared_ptr<tarnwick::CostVO> CostVO;

private:
    /// An empty text hides the label.
    static void RenderText(const Ref<Text>& label, const std::string& text);
    void RenderSocialFeatures();
    void RenderContentGateWait();

    int _waitDays = 0;
    bool _hasSocialFeatures = false;
};

/// Opens the gated case: for free after the wait, and for the popup's price before.
class ContentGatePopupMediator : public GenericPopupMediator {
public:
    void PostConstruct() override;
    void OnRegister() override;

private:
    void RemoveListeners() override;
    void OnBuyCaseUnlockButtonClicked();
    void Pay(const CostVO& cost);
    void UnlockCase(CaseUnlockType type);

    InjectView<ContentGatePopupView> _gateView{this};
    Inject<UnlockSagaMapCaseNodeSignal> _unlockSagaMapCaseNodeSignal{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<IContentGateModel> _contentGateModel{this};
    Inject<AnalyticsKVXInAppCurrencySignal> _analyticsKVXInAppCurrencySignal{this};
    Inject<AnalyticsPurchaseSignal> _analyticsPurchaseSignal{this};
    Inject<ILocalNotificationService> _localNotificationService{this};
};

}  // namespace tarnwick
