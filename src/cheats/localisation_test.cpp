/*
 * Runs a test screen where a sample text can be shown in different languages and fonts, together
 * with the simple dropdown it uses. Choosing a language raises the dropdown's event, which changes
 * only the font; the text changes when its own button is pressed and the caption is turned into
 * the path of a sample file. Choosing a font changes nothing until the font button is pressed.
 * Captions serve as keys throughout, so the option texts and the comparisons must agree.
 */
#include "cheats/localisation_test.h"

#include <algorithm>

#include "engine/reflect/fields.h"
#include "engine/scene/asset.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace tarnwick {
namespace {

/// English, French, Italian, German and Spanish share one sample file and one font.
constexpr const char* kEfigs = "efigs";
/// The family that every text falls back to, which covers every script of the samples.
constexpr const char* kFallbackFamily = "DejaVu Sans";

// The comparison is exact, so the names must match the entries of _languages letter for letter.
bool IsEfigs(const std::string& language) {
    static const std::vector<std::string> group = {"English", "French", "Italian", "German", "Spanish"};
    return std::ranges::find(group, language) != group.end();
}

}  // namespace

// OnLanguageValueChanged uses the dropdown's index to look up this list, so the dropdown must hold
// these entries in this order. Names outside the shared group also decide their sample's file
// name.
const std::vector<std::string> LocalisationTest::_languages = {"English",
                                                               "French",
                                                               "Italian",
                                                               "German",
                                                               "Spanish",
                                                               "Brazilian Portuguese",
                                                               "Korean",
                                                               "Traditional Chinese",
                                                               "Simplified Chinese",
                                                               "Japanese",
                                                               "Russian"};
// OnUpdateFontButtonClicked compares against the last two names, and any other caption, "Arial"
// included, selects ArialFont.
const std::vector<std::string> LocalisationTest::_efigsFonts = {"Arial", "Museo Sans Cyrl", "Bree Serif"};

void DebugDropdown::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("CaptionButton", CaptionButton);
    fields.Add("CaptionText", CaptionText);
    fields.Add("OptionList", OptionList);
    fields.Add("OptionTemplate", OptionTemplate);
}

// The template stays inactive because it only serves as the source of copies.
void DebugDropdown::OnCreated() {
    CaptionButton->OnClick.Add(this, [this] { SetOpen(!OptionList->IsActiveSelf()); });
    OptionTemplate->SetActive(false);
    OptionList->SetActive(false);
}

// The first options to arrive put their front entry in the caption without raising OnValueChanged,
// so a listener hears nothing of that initial choice. Later additions leave the caption as it is.
void DebugDropdown::AddOptions(const std::vector<std::string>& options) {
    const bool wasEmpty = _options.empty();
    _options.insert(_options.end(), options.begin(), options.end());
    if (wasEmpty && !_options.empty()) {
        CaptionText->SetText(_options.front());
    }
}

const std::string& DebugDropdown::Caption() const {
    return CaptionText->GetText();
}

// An index out of range is ignored. The list is closed before the event goes out, so listeners see
// the new value, the new caption and a closed list. Choosing the current option again still raises
// the event.
void DebugDropdown::SetValue(int index) {
    if (index < 0 || index >= static_cast<int>(_options.size())) {
        return;
    }
    _value = index;
    CaptionText->SetText(_options[static_cast<std::size_t>(index)]);
    SetOpen(false);
    OnValueChanged.Dispatch(index);
}

// Old copies are removed on opening as well as on closing, so opening twice does not double the
// rows. The template lives in the same list and has to be spared.
void DebugDropdown::SetOpen(bool open) {
    for (const Ref<SceneObject>& child : OptionList->Children()) {
        if (child != OptionTemplate) {
            child->Destroy();
        }
    }
    OptionList->SetActive(open);
    if (!open) {
        return;
    }
    for (std::size_t index = 0; index < _options.size(); ++index) {
        const Ref<SceneObject> option = Instantiate(OptionTemplate, OptionList);
        option->name = _options[index];
        // The template is inactive, so its copy has to be switched on.
        option->SetActive(true);
        option->GetComponentInChildren<Text>()->SetText(_options[index]);
        option->GetComponent<Button>()->OnClick.Add(this, [this, index] { SetValue(static_cast<int>(index)); });
    }
}

// These fields are optional, which is why the methods below check each reference before using it.
void LocalisationTest::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("LanguageDropdown", LanguageDropdown).Optional();
    fields.Add("FontDropdown", FontDropdown).Optional();
    fields.Add("LocText", LocText).Optional();
    fields.Add("MuseoFont", MuseoFont).Optional();
    fields.Add("BreeFont", BreeFont).Optional();
    fields.Add("ArialFont", ArialFont).Optional();
    fields.Add("Root", Root).Optional();
    fields.Method("OnUpdateTextButtonClicked", this, &LocalisationTest::OnUpdateTextButtonClicked);
    fields.Method("OnUpdateFontButtonClicked", this, &LocalisationTest::OnUpdateFontButtonClicked);
    fields.Method("OnCloseButtonClicked", this, &LocalisationTest::OnCloseButtonClicked);
}

void LocalisationTest::OnStart() {
    if (LanguageDropdown) {
        LanguageDropdown->AddOptions(_languages);
        LanguageDropdown->OnValueChanged.Add(this, &LocalisationTest::OnLanguageValueChanged);
    }
    if (FontDropdown) {
        FontDropdown->AddOptions(_efigsFonts);
    }
    // Replaces whatever the scene has set, so the choice "Arial" uses the fallback family.
    ArialFont = kFallbackFamily;
}

void LocalisationTest::OnUpdateTextButtonClicked() {
    if (!LanguageDropdown) {
        return;
    }
    const std::string& caption = LanguageDropdown->Caption();
    UpdateLanguage(IsEfigs(caption) ? kEfigs : caption);
}

// "Brazilian Portuguese" becomes "LocalisationTest/brazilian_portuguese", while the five languages
// of the shared group arrive here as "efigs". The unsigned char parameter keeps the argument of
// std::tolower within the range it accepts.
std::string LocalisationTest::GetLocFilePath(const std::string& language) {
    std::string name = language;
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return c == ' ' ? '_' : std::tolower(c); });
    return "LocalisationTest/" + name;
}

// When no sample can be loaded, the previous text stays.
void LocalisationTest::UpdateLanguage(const std::string& language) {
    const auto asset = Resources::Load<TextAsset>(GetLocFilePath(language));
    if (asset && LocText) {
        LocText->SetText(std::string(asset->Text()));
    }
}

void LocalisationTest::OnUpdateFontButtonClicked() {
    if (!FontDropdown) {
        return;
    }
    const std::string& caption = FontDropdown->Caption();
    UpdateFont(caption == "Museo Sans Cyrl" ? MuseoFont : caption == "Bree Serif" ? BreeFont : ArialFont);
}

void LocalisationTest::OnLanguageValueChanged(int index) {
    if (index < 0 || index >= static_cast<int>(_languages.size())) {
        return;
    }
    UpdateFont(IsEfigs(_languages[static_cast<std::size_t>(index)]) ? MuseoFont : ArialFont);
}

// An empty family, such as a font field that the scene left unset, keeps the current font.
void LocalisationTest::UpdateFont(const std::string& font) {
    if (LocText && !font.empty()) {
        LocText->SetFont(std::make_shared<Font>(std::vector<std::string>{font}));
    }
}

void LocalisationTest::OnCloseButtonClicked() {
    if (Root) {
        Root->Destroy();
    }
}

}  // namespace tarnwick
