#pragma once

#include "case/model/case_component_model.h"
#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

struct LoadingScreenModel;
struct TransitionCompleteSignal;

/// Feeds a list of the case screen with whatever `GetData` answers.
class AbstractListViewMediator : public Mediator {
public:
    void PostConstruct() override;

protected:
    virtual void RefreshData() { _listView->SetData(GetData()); }
    virtual AnyPtr GetData() = 0;

    /// Refreshes whenever the case's signal tells of a component that was unknown until now.
    template <class TModel>
    void RefreshOnDiscovery(Event<TModel, bool>& stateChanged) {
        stateChanged.Add(this, [this](const TModel&, bool wasUnknown) {
            if (wasUnknown) {
                RefreshData();
            }
        });
    }

private:
    InjectView<MediatedView> _listView{this};
};

/// Keeps a card in step with the state of the component that is its data, except while the screen is being covered.
class CaseComponentElementMediator : public Mediator {
public:
    void OnRegister() override;

protected:
    // An override of any of these calls its base.
    virtual void Init();
    virtual void RegisterState();
    virtual void UnregisterState();
    virtual void OnDataStateChanged(const StateChange& change);
    virtual void DoRefreshView();
    virtual bool CanRefreshView() const;
    /// Refreshes now, or when the running transition completes.
    void RefreshState();

    InjectView<MediatedView> _element{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};

private:
    virtual std::shared_ptr<ICaseComponentModel> ObservedModel() const = 0;
    void OnViewDataWillChange();
    void OnViewDataChanged();
    void OnTransitionComplete();

    Inject<LoadingScreenModel> _loadingScreenModel{this};
    Inject<TransitionCompleteSignal> _transitionCompleteSignal{this};
    bool _refreshPending = false;
};

/// The base of the mediator of a card that shows one `T`.
template <class T>
class MainMenuCaseComponentMediator : public CaseComponentElementMediator {
protected:
    /// Null when the card's data is something else.
    std::shared_ptr<T> ViewData() const { return _element->Data().template As<T>(); }

private:
    std::shared_ptr<ICaseComponentModel> ObservedModel() const override { return ViewData(); }
};

}  // namespace tarnwick
