#pragma once

#include "di/mediator.h"
#include "di/view_registration.h"
#include "localization/composite_format.h"

namespace tarnwick {

class ILocalizationManager;
struct LocalizationUpdatedSignal;
class Text;
class TypeRegistry;

/// What the two components that localize the `Text` of their object share.
class LocalizedTextBase : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the text with its placeholders filled in.
    template <class... Values>
    void FormatText(const Values&... values) {
        Show(CompositeFormat(BaseText, values...));
    }

    Ref<Text> TextComponent;
    std::string LocalizationKey;
    /// The text before its placeholders are filled in.
    std::string BaseText;
    bool Initialized = false;

protected:
    void Show(const std::string& text) const;

private:
    bool _allCaps = false;
};

/// Takes the authored text of its object as a key: `"Text": {"text": "ID_OK"}, "LocalizationComponentView": {}`.
class LocalizationComponentView : public SelfRegistering<LocalizedTextBase> {
public:
    /// Takes whatever is shown now as the key.
    void Init();
    /// An empty text shows the key.
    void SetText(const std::string& text);

protected:
    void OnStart() override;
};

/// Looks the view's key up, at once and whenever the tables change.
class LocalizationComponentMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void Localize();

    InjectView<LocalizationComponentView> _view{this};
    Inject<ILocalizationManager> _localizationManager{this};
    Inject<LocalizationUpdatedSignal> _localizationUpdatedSignal{this};
};

/// Shows a text of the `Localization` table, and so needs no context.
class LocalizedText : public LocalizedTextBase {
public:
    void Describe(Fields& fields) override;
    void Init(bool autoSetTextKey);
    void SetTextKey(const std::string& key);

protected:
    void OnStart() override;
};

void RegisterLocalizationTypes(TypeRegistry& types);

}  // namespace tarnwick
