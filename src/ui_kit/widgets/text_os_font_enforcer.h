#pragma once

#include <memory>
#include <vector>

#include "di/signal.h"
#include "engine/platform/system_locale.h"
#include "engine/text/text.h"

namespace tarnwick {

/// A text that takes the operating system's font in the languages that the game's own fonts cannot show.
class TextOSFontEnforcer : public Text {
public:
    static constexpr const char* kDefaultFont = "Arial";

    static std::vector<SystemLanguage>& OSFontRequiredLanguages();
    static Signal<>& OSFontChangedSignal();
    /// True once an operating-system font has been built.
    static bool IsAsianFont();
    /// Null in a language that needs none.
    static std::shared_ptr<Font> CurrentOSFont();
    static void RegenerateOSFont();

protected:
    void OnCreated() override;
    void OnStart() override { EnforceOSFont(); }

private:
    bool EnforceOSFont();
};

}  // namespace tarnwick
