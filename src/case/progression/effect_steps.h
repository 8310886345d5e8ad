#pragma once

#include "case/progression/progression_step.h"
#include "engine/reflect/ordered_map.h"
#include "profile/saved/currency_type.h"

// Steps that do something. Each is authored with the verb in its `kVerb`.
namespace tarnwick {

class ICutsceneService;
struct AddOrUpdateTrackerConsumablesSignal;
struct AdditionalInvestigationCompletedSignal;
struct NewRewardPopupSignal;

/// Opens the first chapter, once.
class StartCaseStep : public CaseComponentProgressionStep {
public:
    static constexpr std::string_view kVerb = "Start";

    void Describe(Fields& fields) override { DescribeComponent(fields, kVerb); }
    void Activate() override;

private:
    bool IsFulfilled() const override;
};

/// Sets the state of the case's own model of a component.
class ChangeCaseComponentState : public CaseComponentProgressionStep {
public:
    static constexpr std::string_view kVerb = "Set";

    void Describe(Fields& fields) override;
    void Activate() override;

private:
    CaseComponentState _changeTo = CaseComponentState::Unknown;
};

/// Sets the state of a clue in its scene, or of a suspect's trait or interrogation.
class ChangeNestedCaseComponentState : public ChangeCaseComponentState {
public:
    /// The key that tells it from its base, whose verb it shares.
    static constexpr std::string_view kParentKey = "In";

    void Describe(Fields& fields) override;
    CaseComponentVOs AssociatedCaseComponentVOs() const override;

private:
    std::shared_ptr<ICaseComponentModel> ComponentModel() const override;

    std::shared_ptr<ScriptableEnclosingCaseComponentVO> _parentCaseComponent;
};

/// Sets the state of the case itself.
class ChangeCaseState : public TarnwickBaseProgressionStep {
public:
    static constexpr std::string_view kVerb = "SetCase";

    void Describe(Fields& fields) override;
    void Activate() override;

private:
    CaseComponentState _changeTo = CaseComponentState::Unknown;
};

/// Queues a cutscene, and waits until it has been seen.
class PlayCutscene : public CaseComponentProgressionStep {
public:
    static constexpr std::string_view kVerb = "Play";

    void Describe(Fields& fields) override { DescribeComponent(fields, kVerb); }
    void Activate() override;

private:
    bool IsFulfilled() const override;

    Inject<ICutsceneService> _cutsceneService{this};
};

/// Queues a reward's popups, which grant it.
class AttributeReward : public TarnwickBaseProgressionStep {
public:
    static constexpr std::string_view kVerb = "Reward";

    void Describe(Fields& fields) override;
    void Activate() override;

private:
    /// By the name of the currency. Energy consumables are never granted.
    OrderedMap<CurrencyType, int> _amounts;
    Inject<NewRewardPopupSignal> _newRewardPopupSignal{this};
};

/// Announces the end of the additional investigation, on which the better medals depend.
class NotifyAdditionalInvestigationCompletionState : public TarnwickBaseProgressionStep {
public:
    static constexpr std::string_view kVerb = "CompleteAdditionalInvestigation";

    void Activate() override;

private:
    Inject<AdditionalInvestigationCompletedSignal> _additionalInvestigationCompletedSignal{this};
};

/// Has the tracker offer its consumables. It does not listen: unless they are fulfilled at once, it passes only when
/// the case is opened again.
class AddConsumablesToTracker : public TarnwickBaseProgressionStep {
public:
    static constexpr std::string_view kVerb = "AddConsumablesToTracker";

    void Activate() override;

private:
    bool IsFulfilled() const override;

    Inject<AddOrUpdateTrackerConsumablesSignal> _addConsumablesToTrackerSignal{this};
};

/// Marks where a case would ask for a rating. No prompt is shown.
class RateThisAppAction : public TarnwickBaseProgressionStep {
public:
    static constexpr std::string_view kVerb = "RateThisApp";

    void Activate() override;
};

}  // namespace tarnwick
