/*
 * Builds one font from the installed fonts when the current language is on the required list, and
 * puts it on the texts of this class. The font, list and signal are shared state held by the
 * engine, and the signal makes texts that already exist fetch the font again.
 */
#include "ui_kit/widgets/text_os_font_enforcer.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/text/font.h"
#include "engine/text/installed_fonts.h"

namespace tarnwick {

namespace {

struct OSFontState {
    std::vector<SystemLanguage> requiredLanguages;
    Signal<> changed;
    std::shared_ptr<Font> font;
    bool isAsianFont = false;
};

OSFontState& State() {
    return Engine::Get<OSFontState>();
}

}  // namespace

std::vector<SystemLanguage>& TextOSFontEnforcer::OSFontRequiredLanguages() {
    return State().requiredLanguages;
}

Signal<>& TextOSFontEnforcer::OSFontChangedSignal() {
    return State().changed;
}

bool TextOSFontEnforcer::IsAsianFont() {
    return State().isAsianFont;
}

std::shared_ptr<Font> TextOSFontEnforcer::CurrentOSFont() {
    // A null result is not remembered, so in a language off the list each call checks the list
    // again.
    if (!State().font) {
        RegenerateOSFont();
    }
    return State().font;
}

void TextOSFontEnforcer::RegenerateOSFont() {
    OSFontState& state = State();
    if (std::ranges::count(state.requiredLanguages, Engine::Get<SystemLocale>().Language()) == 0) {
        state.font = nullptr;
        return;
    }
    std::vector<std::string> names = Engine::Get<InstalledFonts>().Names();
    names.insert(names.begin(), kDefaultFont);
    state.font = std::make_shared<Font>(std::move(names));
    state.isAsianFont = true;
    // The font is stored before this because listeners fetch it through CurrentOSFont, which would
    // start another build while it was still null.
    state.changed.Dispatch();
}

// The shift happens once, at creation; a size of 24 lowers the text by 2.
void TextOSFontEnforcer::OnCreated() {
    Text::OnCreated();
    if (EnforceOSFont()) {
        // Those fonts sit higher on their line.
        GetTransform().anchoredPosition.y -= std::nearbyint(Style.Size / 10);
    }
    OSFontChangedSignal().Add(this, &TextOSFontEnforcer::EnforceOSFont);
}

bool TextOSFontEnforcer::EnforceOSFont() {
    const std::shared_ptr<Font> font = CurrentOSFont();
    if (font) {
        SetFont(font);
    }
    return font != nullptr;
}

}  // namespace tarnwick
