#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnwick {

/// A method of a named scene object, which the operating system's side calls with one text.
struct MessageTarget {
    std::string objectName;
    std::string method;
};

/// A dialog of the operating system. `onClosed` receives the pressed button's index.
struct SystemAlert {
    std::string title;
    std::string body;
    /// An empty text means no such button.
    std::vector<std::string> buttons;
    MessageTarget onClosed;
    bool cancelable = true;
    int style = 0;
    int keyboardType = 0;
};

/// What a phone offers beyond the screen, the disk and the network: `Engine::Get<Device>()`. This class gives the
/// desktop's answers, which for most services is to do nothing; a port or a test provides a derived one.
class Device {
public:
    virtual ~Device() = default;

    virtual std::string ModelName() const;
    /// Room left for the data folder; 0 when unknown.
    virtual std::int64_t AvailableStorageBytes() const;
    /// The mobile system's API level. A desktop counts as one that asks for permissions by itself.
    virtual int ApiLevel() const { return 23; }
    /// The language that the user chose for this program alone; empty where there is no such setting.
    virtual std::string PreferredLanguage() const { return ""; }
    /// True unless a camera reports that it has no light.
    virtual bool HasTorch() const { return true; }

    /// Works without any asset, and returns once the player has read it.
    virtual void ShowFatalError(const std::string& title, const std::string& text);
    virtual void ShowAlert(const SystemAlert& /*alert*/) {}
    virtual void WatchMusicEvents(const MessageTarget& /*listener*/) {}
    virtual void SetAudioFocus(bool /*hasFocus*/) {}
    virtual void ScheduleNotification(const std::string& /*text*/, std::chrono::seconds /*delay*/) {}
    virtual void ClearNotifications() {}
    virtual void Share(const std::string& /*text*/, const std::filesystem::path& /*picture*/) {}
};

}  // namespace tarnwick
