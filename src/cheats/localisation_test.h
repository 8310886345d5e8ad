#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/inject.h"
#include "engine/event/event.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Button;
class Font;
class Text;

/// A caption that opens the list of its options below it; choosing one closes the list and raises `OnValueChanged`.
class DebugDropdown : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Button> CaptionButton;
    Ref<Text> CaptionText;
    /// Holds one copy of `OptionTemplate` per option while it is open.
    Ref<SceneObject> OptionList;
    Ref<SceneObject> OptionTemplate;
    Event<int> OnValueChanged;

    void AddOptions(const std::vector<std::string>& options);
    const std::vector<std::string>& Options() const { return _options; }
    int Value() const { return _value; }
    /// Shows the option and raises `OnValueChanged`.
    void SetValue(int index);
    const std::string& Caption() const;
    void SetOpen(bool open);

protected:
    void OnCreated() override;

private:
    std::vector<std::string> _options;
    int _value = 0;
};

/// The scene that shows a sample text in each supported language, in one of the fonts that the texts use.
class LocalisationTest : public Component, public InjectionTarget {
public:
    void Describe(Fields& fields) override;

    Ref<DebugDropdown> LanguageDropdown;
    Ref<DebugDropdown> FontDropdown;
    Ref<Text> LocText;
    /// Font families; `ArialFont` is replaced at start by the family that every text falls back to.
    std::string MuseoFont;
    std::string BreeFont;
    std::string ArialFont;
    Ref<SceneObject> Root;

    void OnUpdateTextButtonClicked();
    void OnUpdateFontButtonClicked();
    void OnLanguageValueChanged(int index);
    void OnCloseButtonClicked();
    void UpdateLanguage(const std::string& language);
    void UpdateFont(const std::string& font);
    static std::string GetLocFilePath(const std::string& language);

protected:
    void OnStart() override;

private:
    static const std::vector<std::string> _languages;
    static const std::vector<std::string> _efigsFonts;
};

}  // namespace tarnwick
