#pragma once

#include "content/commands/load_asset_commands.h"
#include "di/mediator.h"
#include "frame/views/mediated_view.h"
#include "minigames/hidden_object/tray_items_model.h"

namespace tarnwick {

class ICaseModel;
class IGameConfigDatabase;
class IPlayModel;
class IZoomService;
class Pickup;
class Text;
class UITrayItem;
struct EndSignal;
struct HOGCollectAnimationCompleteSignal;
struct PickupCollectedSignal;
struct ZoomViewWindowChangedSignal;

/// The row of slots, with the count of what has been found.
class HOGTrayItemsView : public MediatedView {
public:
    Ref<Text> ItemsFoundText;

    void Describe(Fields& fields) override;
    /// Finds the slots and empties them.
    void Init() override;
    const std::vector<Ref<UITrayItem>>& Items() const { return _items; }

private:
    void OnPointerDownOnItem(const Ref<UITrayItem>& item);
    void OnPointerUpOnItem(const Ref<UITrayItem>& item);

    std::vector<Ref<UITrayItem>> _items;
    Ref<UITrayItem> _currentItem;
};

/// Keeps the slots in step with the active pool and with the part of the room that is in view.
class HOGTrayItemsMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void AddPickup(const Ref<Pickup>& pickup);
    void Refresh();

    InjectView<HOGTrayItemsView> _view{this};
    Inject<IHOGTrayItemsModel> _trayItemsModel{this};
    Inject<IPlayModel> _playModel{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<IZoomService> _zoomService{this};
    Inject<PickupCollectedSignal> _pickupCollectedSignal{this};
    Inject<HOGCollectAnimationCompleteSignal> _collectAnimationCompleteSignal{this};
    Inject<ZoomViewWindowChangedSignal> _zoomViewWindowChangedSignal{this};
    Inject<EndSignal> _endSignal{this};
};

/// Puts the row of slots on the tray.
class LoadHOGTrayItemCommand : public LoadAssetCommandBase<Template> {
    std::string AssetName() const override { return "Prefab_TrayItemsView"; }
    std::string BundleName() const override { return "included/tray_asset"; }
    void OnSuccess(const std::shared_ptr<Template>& prefab) override;
};

}  // namespace tarnwick
