/*
 * Fills the debugger with commands and buttons that try out parts of the game and print facts
 * about the device. Loading only asks for registration, which waits for common start-up; unloading
 * takes the same names back, so the two lists must stay in step. Handlers that need an injected
 * service look it up when they run and skip their work if it cannot be resolved. The glyph overlay
 * is built at its first toggle, then refreshed both by the update and by the font signal. The ad
 * locations are remembered from registration so that unloading can rebuild their names.
 */
#include "cheats/general_debugger_module.h"

#include <fmt/format.h>

#include <charconv>
#include <variant>

#include "cheats/cheat_signals.h"
#include "cheats/startup_registration.h"
#include "content/case_downloads.h"
#include "content/provider/bundle_asset_provider.h"
#include "economy/ads/mopub_ad_data.h"
#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/scene_object.h"
#include "engine/text/glyph_atlas.h"
#include "frame/lifecycle/application_signals.h"
#include "frame/native/device_info.h"
#include "frame/native/local_notification_service_interface.h"
#include "profile/player_model.h"
#include "profile/profile_signals.h"
#include "sagamap/sagamap_signals.h"
#include "screens/notifications/notification_service.h"
#include "signals/economy_signals.h"
#include "ui_kit/widgets/text_os_font_enforcer.h"

namespace tarnwick {
namespace {

// A command and the menu path of its button, kept together because registering and unregistering
// need both. The path is the command with slashes for dots, except for the two case downloads,
// where "case.downloadCase3" goes with "case/download/Case 3". Both members point at string
// literals, so a copied row stays valid.
struct Row {
    const char* command;
    const char* path;
};

constexpr Row kDownloadCase3{"case.downloadCase3", "case/download/Case 3"};
constexpr Row kDownloadCase4{"case.downloadCase4", "case/download/Case 4"};
constexpr Row kSupportedTextures{"device.supportedTextures", "device/supportedTextures"};
constexpr Row kScreenFacts{"device.screenSpecs", "device/screenSpecs"};
constexpr Row kBackendUrl{"general.backend.url", "general/backend/url"};
constexpr Row kMoreGames{"general.orvane.moreOrvane", "general/orvane/moreOrvane"};
constexpr Row kUnrestrictedPickups{"general.hog.unrestricted.pickups.enable",
                                   "general/hog/unrestricted/pickups/enable"};
constexpr Row kReloadLandingMenu{"general.signals.reloadLandingMenu", "general/signals/reloadLandingMenu"};
constexpr Row kReloadSagaMap{"general.signals.reloadSagaMap", "general/signals/reloadSagaMap"};
constexpr Row kBundleSwap{"general.assets.printBundleSwapEntries", "general/assets/printBundleSwapEntries"};
constexpr Row kBundleCache{"general.assets.printBundleCacheEntries", "general/assets/printBundleCacheEntries"};
constexpr Row kNotificationPermission{"general.notification.notificationPermission",
                                      "general/notification/notificationPermission"};
constexpr Row kFontTexture{"font.toggleOSFontTexture", "font/toggleOSFontTexture"};
constexpr Row kTestPopups{"general.popups.testQueue", "general/popups/testQueue"};
constexpr Row kCancelNotifications{"general.notification.cancelAll", "general/notification/cancelAll"};

/// A test notification: its label and its delay in seconds. Its id is the delay plus 5000.
struct TestNotification {
    const char* label;
    int delay;
};

// The label ends the command name and the delay makes the id, so a new entry needs a label and a
// delay that no other entry has.
constexpr TestNotification kTestNotifications[] = {{"10s", 10}, {"20s", 20},  {"1m", 60},
                                                   {"5m", 300}, {"10m", 600}, {"20m", 1200}};
// Added to the delay to form the id, so the ids here run from 5010 for "10s" to 6200 for "20m".
constexpr int kTestNotificationIdBase = 5000;

constexpr const char* kFontTextureLayer = "OSFontTexture";
constexpr int kFontTextureSortingOrder = 900;
constexpr float kFontTextureSize = 640;
constexpr Color kFontTextureSheet{0.11F, 0.17F, 0.23F, 0.92F};

// Called once to register and again to unregister, so the label alone must decide the result:
// "10s" gives "general.notification.postNotification10s".
std::string NotificationCommand(const TestNotification& notification) {
    return fmt::format("general.notification.postNotification{}", notification.label);
}
std::string NotificationPath(const TestNotification& notification) {
    return fmt::format("general/notification/postNotification{}", notification.label);
}

// For the "1m" entry the delay is 60, so the id is 5060, the title is "Debug notification (5060)"
// and the message is "60". The id depends on nothing but the entry, so pressing the same button
// again posts under the same id.
std::string PostTestNotification(const TestNotification& test) {
    const int id = test.delay + kTestNotificationIdBase;
    Engine::Get<INotificationService>().Post({.Id = id,
                                              .Title = fmt::format("Debug notification ({})", id),
                                              .Message = std::to_string(test.delay),
                                              .Delay = static_cast<double>(test.delay)});
    return fmt::format("Posted debug notitification {} with delay {}", id, test.delay);
}

// The location id goes in unchanged, and OnUnload must pass the same text again to reach the
// command that was registered.
std::string AdCommand(const std::string& location) {
    return fmt::format("general.mopub.rewardedVideoByLocation.{}", location);
}
std::string AdPath(const std::string& location) {
    return fmt::format("general/mopub/rewardedVideoByLocation/{}", location);
}

/// The case number of the second word, or the message that explains why there is none.
std::variant<int, std::string> CaseNumberOf(const std::vector<std::string>& argv) {
    // The first word is skipped and words after the second are ignored, so a single word means
    // that the argument was left out.
    if (argv.size() < 2) {
        return std::string("Please specify a case number.");
    }
    const std::string& word = argv[1];
    int number = 0;
    // The whole word has to be a number. "12" is accepted, "12a" stops with the end pointer at the
    // "a", an empty word or "+3" fails to parse, and a value too large for an int reports an
    // error. A leading minus is accepted, so "-3" gives -3.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size()) {
        return std::string("Invalid case number.");
    }
    return number;
}

std::string Nothing(const std::vector<std::string>& /*argv*/) {
    return "";
}

}  // namespace

// The module itself is the key of the wait, and OnUnload hands over the same key to end it.
// Register depends on the wait as much as its handlers do, because it reads the ad table at once
// to name the ad buttons.
void GeneralDebuggerModule::OnLoad() {
    WhenCommonStartupCompleted(this, [this] { Register(); });
}

// Whatever is added here needs its counterpart in OnUnload, since many handlers capture this
// module and must not stay registered after it. The two commands that take a case number are
// registered without a button, because a press has no argument to give.
void GeneralDebuggerModule::Register() {
    debugger::CLI::RegisterCommand("case.isdownloaded", &IsCaseDownloaded, "");
    debugger::CLI::RegisterCommand(
        "case.download", [this](const std::vector<std::string>& argv) { return DownloadCase(argv); }, "");
    // The button already knows its number, so it goes past the parsing in DownloadCase and
    // straight to DownloadCaseNumber.
    RegisterCommandButton(kDownloadCase3.command, kDownloadCase3.path, "Download Case 3",
                          [this](const std::vector<std::string>& /*argv*/) {
                              DownloadCaseNumber(3);
                              return std::string();
                          });
    RegisterCommandButton(kDownloadCase4.command, kDownloadCase4.path, "Download Case 4",
                          [this](const std::vector<std::string>& /*argv*/) {
                              DownloadCaseNumber(4);
                              return std::string();
                          });
    RegisterCommandButton(kSupportedTextures.command, kSupportedTextures.path, "Print supported textures",
                          &SupportedTextures);
    RegisterCommandButton(kScreenFacts.command, kScreenFacts.path, "Print screen facts", &ScreenFacts);
    RegisterCommandButton(kBackendUrl.command, kBackendUrl.path, "Show URL", &Nothing);
    RegisterCommandButton(kMoreGames.command, kMoreGames.path, "More Orvane",
                          [](const std::vector<std::string>& /*argv*/) { return std::string("0"); });
    RegisterCommandButton(kUnrestrictedPickups.command, kUnrestrictedPickups.path, "Enable all pickup in scene",
                          Dispatcher<EnableUnrestrictedPickupsSignal>());
    RegisterCommandButton(kReloadLandingMenu.command, kReloadLandingMenu.path, "ReloadLandingMenu",
                          Dispatcher<ReloadLandingMenuSignal>());
    RegisterCommandButton(kReloadSagaMap.command, kReloadSagaMap.path, "ReloadSagaMap",
                          Dispatcher<ReloadSagaMapSignal>());
    RegisterCommandButton(kBundleSwap.command, kBundleSwap.path, "PrintBundleSwapEntries",
                          [this](const std::vector<std::string>& /*argv*/) {
                              // Provider gives null when the game's assets come from another kind
                              // of provider. Nothing is listed then, and the command returns the
                              // same "0".
                              if (AssetProvider* provider = Provider()) {
                                  provider->PrintBundleSwapEntries();
                              }
                              return std::string("0");
                          });
    RegisterCommandButton(kBundleCache.command, kBundleCache.path, "PrintBundleCacheEntries",
                          [this](const std::vector<std::string>& /*argv*/) {
                              if (AssetProvider* provider = Provider()) {
                                  provider->PrintBundleCacheEntries();
                              }
                              return std::string("0");
                          });
    RegisterCommandButton(kNotificationPermission.command, kNotificationPermission.path,
                          "Accept Notification Permission",
                          [this](const std::vector<std::string>& /*argv*/) { return AcceptNotificationPermission(); });
    // Each handler captures its own copy of the entry, so it does not depend on the loop variable
    // after registration.
    for (const TestNotification& notification : kTestNotifications) {
        RegisterCommandButton(
            NotificationCommand(notification), NotificationPath(notification),
            fmt::format("Post Notification {}", notification.label),
            [notification](const std::vector<std::string>& /*argv*/) { return PostTestNotification(notification); });
    }
    RegisterCommandButton(kCancelNotifications.command, kCancelNotifications.path, "Cancel All Notifications",
                          [](const std::vector<std::string>& /*argv*/) {
                              Engine::Get<INotificationService>().CancelAll();
                              return std::string();
                          });
    RegisterCommandButton(kFontTexture.command, kFontTexture.path, "Toggle OS Font Texture",
                          [this](const std::vector<std::string>& /*argv*/) { return ToggleOSFontTexture(); });
    RegisterCommandButton(kTestPopups.command, kTestPopups.path, "Runs the checks of the popup queue",
                          Dispatcher<TestPopupsSignal>());
    // The ids are stored before the buttons are made, so that OnUnload removes exactly these names
    // even if the table has changed or can no longer be resolved by then.
    _registeredAdLocations = AdLocations();
    for (const std::string& location : _registeredAdLocations) {
        RegisterCommandButton(AdCommand(location), AdPath(location), location,
                              [this](const std::vector<std::string>& /*argv*/) {
                                  // The signal is resolved at the press rather than at
                                  // registration. Without the container or the signal nothing is
                                  // dispatched, and the command still returns "0".
                                  if (Injector* binder = InjectionBinder()) {
                                      if (const auto signal = binder->TryGet<ShowMopubAdSignal>()) {
                                          signal->Dispatch(AdsLocation::HardCurrencyStore);
                                      }
                                  }
                                  return std::string("0");
                              });
    }
}

// Takes back by name what Register added. The font signal is dropped before the early return, so
// the module stops listening to it on either way out.
void GeneralDebuggerModule::OnUnload() {
    TextOSFontEnforcer::OSFontChangedSignal().RemoveAll(this);
    // A false result ends the unload with every name left alone, so it has to mean that Register
    // has not run.
    if (!StopWaitingForCommonStartup(this)) {
        return;
    }
    debugger::CLI::UnregisterCommand("case.isdownloaded");
    debugger::CLI::UnregisterCommand("case.download");
    // The rows are copied into a temporary list, which is cheap because each holds two pointers.
    // The rows that are missing from this list are unregistered one by one further down.
    for (const Row& row : {kDownloadCase3, kDownloadCase4, kSupportedTextures, kScreenFacts, kBackendUrl, kMoreGames,
                           kUnrestrictedPickups, kReloadLandingMenu, kReloadSagaMap, kBundleSwap, kBundleCache,
                           kNotificationPermission}) {
        UnregisterCommandButton(row.command, row.path);
    }
    for (const TestNotification& notification : kTestNotifications) {
        UnregisterCommandButton(NotificationCommand(notification), NotificationPath(notification));
    }
    UnregisterCommandButton(kCancelNotifications.command, kCancelNotifications.path);
    UnregisterCommandButton(kFontTexture.command, kFontTexture.path);
    UnregisterCommandButton(kTestPopups.command, kTestPopups.path);
    // The exchange empties the member and keeps the old list alive for the length of the loop, so
    // a second unload finds no ad buttons to remove.
    for (const std::string& location : std::exchange(_registeredAdLocations, {})) {
        UnregisterCommandButton(AdCommand(location), AdPath(location));
    }
}

std::string GeneralDebuggerModule::IsCaseDownloaded(const std::vector<std::string>& argv) {
    const auto number = CaseNumberOf(argv);
    if (const auto* message = std::get_if<std::string>(&number)) {
        return *message;
    }
    return "False";
}

// The variant holds either the number or a message, and returning the message first guarantees
// that std::get<int> finds an int. With "3" as the second word this asks for case 3 and returns an
// empty text, whether or not a download service was there to take the request.
std::string GeneralDebuggerModule::DownloadCase(const std::vector<std::string>& argv) {
    const auto number = CaseNumberOf(argv);
    if (const auto* message = std::get_if<std::string>(&number)) {
        return *message;
    }
    DownloadCaseNumber(std::get<int>(number));
    return "";
}

// Shared by the typed command and the two buttons. A missing container and a missing service both
// end as a null here, and the request is then dropped without a message. The number is passed on
// as given, with no range check.
void GeneralDebuggerModule::DownloadCaseNumber(int caseNumber) {
    Injector* binder = InjectionBinder();
    if (const auto downloads = binder ? binder->TryGet<ICaseDownloadService>() : nullptr) {
        // The outcome shows on the map's node; the command itself waits for nothing.
        downloads->DownloadCase(caseNumber).Fail([](const Error& /*error*/) {});
    }
}

std::string GeneralDebuggerModule::SupportedTextures(const std::vector<std::string>& /*argv*/) {
    // The renderer decodes every picture into one format before it uploads it, whatever the device could take.
    return "\nRGBA32";
}

// The size is cut to whole pixels. The screen size and the current resolution come from the same
// two values, so a display of 1920 by 1080 prints "1920x1080" on both lines.
std::string GeneralDebuggerModule::ScreenFacts(const std::vector<std::string>& /*argv*/) {
    const Screen& screen = Engine::Display();
    const int width = static_cast<int>(screen.size.x);
    const int height = static_cast<int>(screen.size.y);
    return fmt::format("DPI : {}\nScreenSize : {}x{}\nCurrent resolution : {}x{}\nPhysical size : {}in", screen.dpi,
                       width, height, width, height, DeviceDetectionHelper::GetInchSize());
}

// Gives null without a container, without a provider, or when the provider is of another type. The
// pointer carries no ownership, so use it at once and do not store it.
AssetProvider* GeneralDebuggerModule::Provider() {
    Injector* binder = InjectionBinder();
    const auto provider = binder ? binder->TryGet<IAssetProvider>() : nullptr;
    // Only the provider that reads bundles has bundles to list.
    return dynamic_cast<AssetProvider*>(provider.get());
}

// Does by command what accepting notifications involves: it sets the flag in the profile,
// initializes the local notifications and asks for a save. Each step is skipped on its own when
// its service is missing, and the others still run.
std::string GeneralDebuggerModule::AcceptNotificationPermission() {
    Injector* binder = InjectionBinder();
    if (!binder) {
        return "";
    }
    // The profile is checked before Properties is used, so a player model without a profile leaves
    // the flag untouched.
    if (const auto player = binder->TryGet<PlayerModel>(); player && player->GetPlayerProfile()) {
        player->Properties().HasAcceptedNotifications = true;
    }
    if (const auto notifications = binder->TryGet<ILocalNotificationService>()) {
        notifications->Initialize();
    }
    // The save is requested last, so the flag set above is already in the profile by then.
    if (const auto save = binder->TryGet<RequestSaveSignal>()) {
        save->Dispatch();
    }
    return "";
}

// Builds the overlay at the first call and flips its visibility at every call. The first call
// therefore reports "ToggleOSFontTexture enabled : True" and the second one "False".
std::string GeneralDebuggerModule::ToggleOSFontTexture() {
    if (!_fontTextureMeshRenderer) {
        // An overlay of its own, over every screen, that shows the page of glyphs that the texts draw from. The
        // glyphs are white, so a dark sheet goes under them.
        const Ref<SceneObject> layer = SceneObject::Create(kFontTextureLayer);
        // The module keeps a reference to the plane from one toggle to the next, so the overlay
        // has to outlive a change of scene.
        layer->KeepAcrossScenes();
        layer->AddComponent<Canvas>()->SortingOrder = kFontTextureSortingOrder;
        const Ref<SceneObject> sheet = SceneObject::Create("Sheet", layer);
        sheet->transform.SetSize({kFontTextureSize, kFontTextureSize});
        sheet->AddComponent<Image>()->SetColor(kFontTextureSheet);
        const Ref<SceneObject> plane = SceneObject::Create("FontTexture", layer);
        plane->transform.SetSize({kFontTextureSize, kFontTextureSize});
        _fontTextureMeshRenderer = plane->AddComponent<RawImage>();
        _fontTextureMeshRenderer->RaycastTarget = false;
        // The new overlay starts hidden so that the flip below turns it on; if it started active,
        // the first toggle would hide it.
        layer->SetActive(false);
    }
    // The plane sits directly under the layer, so its parent is the object to switch. An object
    // put between the two would be switched in place of the whole overlay.
    SceneObject& layer = *_fontTextureMeshRenderer->Node().Parent();
    if (layer.IsActiveSelf()) {
        TextOSFontEnforcer::OSFontChangedSignal().RemoveAll(this);
        layer.SetActive(false);
    } else {
        // The layer has to be active first, because ShowCurrentFontTexture does nothing while the
        // plane is inactive. The signal is listened to only while the overlay shows, and the other
        // branch removes the listener, so repeated toggles do not pile listeners up.
        layer.SetActive(true);
        ShowCurrentFontTexture();
        TextOSFontEnforcer::OSFontChangedSignal().Add(this, &GeneralDebuggerModule::ShowCurrentFontTexture);
    }
    return fmt::format("ToggleOSFontTexture enabled : {}", layer.IsActiveSelf() ? "True" : "False");
}

// Runs at every update as well as on the font signal, so it returns at once while the overlay is
// hidden or was never made. The page is fetched anew each time because the atlas can move on to
// another one.
void GeneralDebuggerModule::ShowCurrentFontTexture() {
    if (_fontTextureMeshRenderer && _fontTextureMeshRenderer->Node().IsActiveInHierarchy()) {
        const std::shared_ptr<Texture>& page = Engine::Get<GlyphAtlas>().CurrentPage();
        // Before the first glyph there is no page, and the sheet shows alone.
        _fontTextureMeshRenderer->SetEnabled(page != nullptr);
        _fontTextureMeshRenderer->SetTexture(page);
    }
}

// Returns the ids in the order of the table, repeats included, and passes over entities without ad
// data. An empty result means that Register adds no ad buttons.
std::vector<std::string> GeneralDebuggerModule::AdLocations() {
    std::vector<std::string> locations;
    Injector* binder = InjectionBinder();
    const auto ads = binder ? binder->TryGet<MopubAdDatabase>() : nullptr;
    if (!ads) {
        return locations;
    }
    for (const auto& entity : ads->EnumerateEntities()) {
        if (const auto row = entity->GetComponent<MopubAdData>()) {
            locations.push_back(row->locationId);
        }
    }
    return locations;
}

}  // namespace tarnwick
