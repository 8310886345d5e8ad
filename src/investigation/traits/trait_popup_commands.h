#pragma once

#include <string>
#include <vector>

#include "case/model/story_model_interfaces.h"
#include "di/command.h"
#include "ui_kit/popups/popup_payload.h"

namespace tarnwick {

class ICaseModel;
class IExtendedLocalizationManager;
class IPopupManager;
class PlayerModel;
class TraitPopupModel;
struct NewSuspectTraitPopupSignal;
struct RegisterPopupPayloadForCaseComponentIdSignal;

/// Announces new traits of the culprit. They count as seen once the popup has closed; until it opens, it takes in
/// whatever else is discovered.
class NewCaseTraitPopupCommand : public Command {
public:
    void Execute() override;

protected:
    using Traits = ModelList<ITraitModel>;

    virtual std::string PayloadId() const { return "CaseTraitPopup"; }
    virtual std::string TitleKey(bool plural) const;
    virtual int PopupPriority() const { return 2; }
    /// Whether the traits count as seen without the popup.
    virtual bool FakeClosedPopup() const { return false; }
    virtual Traits GetKnownTraits() const;
    virtual std::string GetInfoPopupKey(const TraitVO& trait) const { return trait.DescriptionKey; }
    virtual std::shared_ptr<Sprite> GetPictureSprite() const { return nullptr; }
    /// The text key of the name under the picture; empty for none.
    virtual std::string PictureCaptionKey() const { return {}; }
    virtual void RegisterPayload(const PopupRequest& payload, const Traits& newTraits);
    virtual void ShowRelatedUnlocks(const Traits& newTraits);

    Inject<ICaseModel> _caseModel{this};

private:
    std::shared_ptr<TraitPopupModel> CreateModel(const Traits& newTraits, const Traits& seenTraits) const;
    std::string GetBulletpointForm(const TraitVO& trait) const;
    void ProcessPopupPayload(const PopupRequest& payload, bool isNewPayload);
    void SetTraitsCompleted();

    Inject<IPopupManager> _popupManager{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<RegisterPopupPayloadForCaseComponentIdSignal> _registerPopupPayloadSignal{this};
    Inject<NewSuspectTraitPopupSignal> _newSuspectTraitPopupSignal{this};
};

/// Announces the known traits of the culprit that a suspect has turned out to share. The tutorial tells them itself.
class NewSuspectTraitPopupCommand : public NewCaseTraitPopupCommand {
    std::string PayloadId() const override;
    std::string TitleKey(bool plural) const override;
    int PopupPriority() const override { return 1; }
    bool FakeClosedPopup() const override;
    Traits GetKnownTraits() const override;
    std::string GetInfoPopupKey(const TraitVO& trait) const override { return trait.SuspectDescriptionKey(); }
    std::shared_ptr<Sprite> GetPictureSprite() const override;
    std::string PictureCaptionKey() const override;
    // An unseen trait of a suspect is found again by its state, and leads to nothing further.
    void RegisterPayload(const PopupRequest& /*payload*/, const Traits& /*newTraits*/) override {}
    void ShowRelatedUnlocks(const Traits& /*newTraits*/) override {}

    Inject<ISuspectModel> _suspect{this};
    Inject<PlayerModel> _playerModel{this};
};

}  // namespace tarnwick
