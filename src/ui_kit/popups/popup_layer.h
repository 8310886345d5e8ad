#pragma once

#include <optional>
#include <string>
#include <vector>

#include "di/mediator.h"
#include "engine/scene/routine.h"
#include "frame/views/mediated_view.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

class AbstractLogger;
class Button;
class IAssetProvider;
struct ClosePopupWithAssetIDSignal;
struct ClosePopupWithGameObjectSignal;
struct DisableGlobalInputBlockingSignal;
struct EnableGlobalInputBlockingSignal;

/// The one place where popups appear. Its animations run one after another, and their promises never fail.
class PopupManagerView : public MediatedView {
public:
    void Describe(Fields& fields) override;

    /// Waits, at most a second, until the window has decoded the pictures of `popup`, which lies hidden among the
    /// covered popups meanwhile, so that the frames that show it decode none. The wait counts as an animation.
    Promise<> DecodePicturesOf(const Ref<SceneObject>& popup);
    Promise<> PlayInAnimation(bool animateInputBlocker);
    Promise<> PlayOutAnimation(bool animateInputBlocker);
    Promise<> PlayResetUpAnimation() { return PlayAnimation(_resetUpAnimationKey); }
    /// The last animation asked for, until it ends.
    const std::optional<Promise<>>& PlayingPromise() const { return _playingPromise; }

    /// Holds the popup on top, and has a `CanvasGroup`.
    Ref<SceneObject> shownPopupsContainer;
    /// Hides the covered popups; its last child was covered last.
    Ref<SceneObject> preloadedPopupsContainer;
    /// A button with an image that fills the screen behind the popups.
    Ref<SceneObject> inputBlocker;
    float InputBlockerAnimationDuration = 0.2F;
    float InputBlockerVisibleAlpha = 0.8F;
    /// Where the layer sorts while a foremost popup is on top: over the tutorial's layer, under the loading screen.
    int ForemostSortingOrder = 900;

private:
    Promise<> PlayAnimation(const std::string& key);
    Routine WaitForPictures(Ref<SceneObject> popup, Promise<> decoded);
    void StartAnimation(const std::string& key, const Promise<>& ended);
    void SetPlayingPromise(std::optional<Promise<>> promise);
    void FadeInputBlocker(float from, float to);

    std::string _popupAnimationKey = "Anim_Popup";
    std::string _popupNoInputBlockerAnimationKey = "Anim_Popup_NoInputBlocker";
    std::string _popdownAnimationKey = "Anim_Popdown";
    std::string _popupDownNoInputBlockerAnimationKey = "Anim_Popdown_NoInputBlocker";
    std::string _resetUpAnimationKey = "ResetUp";
    std::optional<Promise<>> _playingPromise;
};

/// Loads, opens, covers and closes popups for the popup manager. Input is blocked while any of that goes on.
class PopupManagerMediator : public Mediator, public IPopupDisplay {
public:
    void OnRegister() override;
    void OnRemove() override;

    void DisplayPopup(const PopupRequest& payload, int stackingOrder) override;
    Signal<PopupRequest>& OnPopupClosed() override { return _onPopupClosed; }
    bool IsPopupDisplayed(const std::string& id) const override;

private:
    struct OpenPopup {
        Ref<SceneObject> root;
        PopupRequest payload;
    };

    void Render(const std::shared_ptr<Template>& prefab, const PopupRequest& payload);
    /// Brings the popup out from among the covered ones, once its pictures are decoded, over the one on top until then.
    void Show(const Ref<SceneObject>& root);
    void OnLoadFailed(const PopupRequest& payload, const Error& error);
    /// Waits for a playing animation first.
    void ClosePopup(OpenPopup popup);
    bool IsOpen(const OpenPopup& popup) const;
    void OnPopupOutAnimationCompleted(const OpenPopup& popup);
    void Remove(const OpenPopup& popup);
    void MovePreloadedToCurrent();
    void OnResetCompleted();
    bool HasCoveredPopups() const { return _view->preloadedPopupsContainer->ChildCount() > 0; }
    void UpdateInputBlocker();
    /// Raises the layer, with its darkening, over every other while the popup on top is foremost.
    void UpdateSortingOrder();
    void ReleaseInputIfIdle();

    static bool ClosesOnClickOutside(const OpenPopup& popup);
    /// The one button of a popup that allows a tap outside but has no close button to show for it, such as a
    /// discovery's Continue: the tap answers with it. Empty where there are several to choose from.
    static Ref<Button> AnswerToClickOutside(const OpenPopup& popup);
    void OnClickInputBlocker();
    void OnClickBesideControls();
    static void Refuse(const OpenPopup& popup);
    void OnClosePopupWithGameObject(const Ref<SceneObject>& object);
    void OnClosePopupWithAssetID(const std::string& assetId);

    InjectView<PopupManagerView> _view{this};
    Inject<IPopupDisplayRegistry> _popupDisplayRegistry{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<IAssetProvider> _assetProvider{this};
    Inject<ClosePopupWithGameObjectSignal> _closePopupWithGameObjectSignal{this};
    Inject<ClosePopupWithAssetIDSignal> _closePopupWithAssetIDSignal{this};
    Inject<EnableGlobalInputBlockingSignal> _enableGlobalInputBlockingSignal{this};
    Inject<DisableGlobalInputBlockingSignal> _disableGlobalInputBlockingSignal{this};
    Inject<AbstractLogger> _logger{this};

    /// The one on top is last.
    std::vector<OpenPopup> _openPopups;
    /// Asked for, and not on screen yet.
    std::vector<PopupRequest> _comingPopups;
    Signal<PopupRequest> _onPopupClosed;
    /// The layer's own place among the screens.
    std::optional<int> _sortingOrder;
};

}  // namespace tarnwick
