#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "investigation/case_screen/list_mediators.h"

namespace tarnwick {

class HorizontalLayoutGroup;
class ICaseModel;
class ITraitModel;
class SuspectTraitListElementView;
class Template;
class Text;
struct HighlightTraitsSignal;

using Traits = ModelList<ITraitModel>;

/// Says whose traits the list on its object shows.
class SuspectTraitListDataSource : public Component {
public:
    enum class DataSourceType { GameModel, Suspect };

    DataSourceType dataSourceType = DataSourceType::GameModel;

    void Describe(Fields& fields) override;
};
TARNWICK_ENUM(SuspectTraitListDataSource::DataSourceType, GameModel, Suspect);

/// The flash where a trait lands on the culprit's card.
class TraitMatchFeedbackView : public Component {
public:
    std::string MatchAnimationKey;

    void Describe(Fields& fields) override;
    Promise<> PlayMatchFeedbackAnimation() const;
};

/// A row of traits: those known of the culprit, or those that one suspect is known to share.
class SuspectTraitListView : public MediatedView {
public:
    Ref<HorizontalLayoutGroup> suspectTraitListLayoutGroup;
    std::shared_ptr<Template> elementPrefab;
    Ref<Text> titleLabel;
    float MatchingTraitTweenTime = 0.2F;
    EaseType MatchingTraitTweenType = EaseType::easeInBack;
    std::shared_ptr<Template> matchFeedbackPrefab;
    std::vector<Ref<SuspectTraitListElementView>> SuspectTraitListElementViews;

    void Describe(Fields& fields) override;
    void RefreshView() override;
    bool IsSuspect() const;

    /// Lets the traits describe themselves when pressed, or keeps them still.
    void SetInputEnabled(bool enabled);
    /// Makes the traits glow, or stops them.
    void SetHighlighted(bool on);

    /// Flies each trait in turn to the target of its kind. For an innocent suspect it resolves at once.
    Promise<> PlayMatchingTraitsAnimations(bool isGuilty, const Ref<SceneObject>& explicitTraitTarget,
                                           const Ref<SceneObject>& implicitTraitTarget);

private:
    Routine AnimateTraits(Ref<SceneObject> explicitTraitTarget, Ref<SceneObject> implicitTraitTarget, Promise<> done);
    Routine AnimateTrait(Ref<SuspectTraitListElementView> element, Ref<SceneObject> target);
};

/// Lists the culprit's known traits. A suspect's list gets its traits from its card.
class SuspectTraitListMediator : public AbstractListViewMediator {
    void PostConstruct() override;
    void OnRegister() override;
    AnyPtr GetData() override;

    InjectView<SuspectTraitListView> _view{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<HighlightTraitsSignal> _highlightTraitsSignal{this};
};

}  // namespace tarnwick
