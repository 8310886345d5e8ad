/*
 * Puts localized texts on Text components in two ways. LocalizationComponentView uses the authored
 * text as its key, and its mediator looks that up in the injected manager again at each signal.
 * LocalizedText has a key field of its own and reads the Localization table directly, without
 * listening for changes. Both keep the result in BaseText, from which FormatText starts each time.
 */
#include "localization/localized_texts.h"

#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"
#include "localization/localization_manager.h"
#include "localization/localization_signals.h"

namespace tarnwick {

void LocalizedTextBase::Describe(Fields& fields) {
    fields.Add("AllCaps", _allCaps);
}

void LocalizedTextBase::Show(const std::string& text) const {
    TextComponent->SetText(_allCaps ? Unicode::ToUpper(text) : text);
}

void LocalizationComponentView::Init() {
    TextComponent = GetComponent<Text>();
    LocalizationKey = TextComponent->GetText();
    Initialized = true;
}

void LocalizationComponentView::SetText(const std::string& text) {
    if (text.empty()) {
        TextComponent->SetText(LocalizationKey);
    } else {
        Show(text);
    }
    // Read back from the component, so it holds the key after an empty text, and capitals if
    // _allCaps is set.
    BaseText = TextComponent->GetText();
}

// A text that code has set by now thus survives later look-ups, which answer it as an unknown key.
void LocalizationComponentView::OnStart() {
    SelfRegistering::OnStart();
    Init();
}

void LocalizationComponentMediator::OnRegister() {
    // A view that already has its key keeps what it shows until the next signal.
    if (!_view->Initialized) {
        _view->Init();
        Localize();
    }
    _localizationUpdatedSignal->Add(this, &LocalizationComponentMediator::Localize);
}

void LocalizationComponentMediator::Localize() {
    _view->SetText(_localizationManager->GetString(_view->LocalizationKey));
}

void LocalizedText::Describe(Fields& fields) {
    LocalizedTextBase::Describe(fields);
    fields.Add("LocalizationKey", LocalizationKey);
}

void LocalizedText::Init(bool autoSetTextKey) {
    TextComponent = GetComponent<Text>();
    Initialized = true;
    if (autoSetTextKey && !LocalizationKey.empty()) {
        SetTextKey(LocalizationKey);
    }
}

void LocalizedText::SetTextKey(const std::string& key) {
    // False stops Init from calling back here. It also marks the component initialized, so a key
    // set before OnStart is not replaced by the authored one.
    Init(false);
    LocalizationKey = key;
    BaseText = Localization::GetString(key);
    Show(BaseText);
}

void LocalizedText::OnStart() {
    if (!Initialized) {
        Init(true);
    }
}

void RegisterLocalizationTypes(TypeRegistry& types) {
    types.Add<LocalizationComponentView, LocalizedText>();
}

}  // namespace tarnwick
