#pragma once

#include <memory>
#include <string>

#include "frame/views/mediated_view.h"

namespace tarnwick {

class Template;
class Text;

/// An element that explains itself in a small panel for as long as a finger is held on it.
class InfoBubbleBasicView : public MediatedView,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerEnterHandler,
                            public IPointerExitHandler {
public:
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetContent(const std::string& content) = 0;
    void SetText(const std::string& title, const std::string& content);
    virtual void ShowInfoBubble() { SetShown(true); }
    virtual void HideInfoBubble() { SetShown(false); }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

    Signal<> InfoBubbleShown;
    Signal<> InfoBubbleHidden;
    bool InputEnable = true;
    /// A proxy handles the pointer in its place.
    bool HasProxy = false;

protected:
    /// What is shown and hidden.
    virtual Ref<SceneObject> InfoBubbleGO() const { return Object(); }

    void OnCreated() override;

private:
    bool HandlesPointer() const { return InputEnable && !HasProxy; }
    void SetShown(bool shown);

    bool _pointerDown = false;
};

/// An element whose template holds its bubble.
class InfoBubbleView : public InfoBubbleBasicView {
public:
    void Describe(Fields& fields) override;
    void SetTitle(const std::string& title) override;
    void SetContent(const std::string& content) override;

    Ref<SceneObject> infoBubble;
    Ref<Text> infoBubbleTitle;
    Ref<Text> infoBubbleContent;

protected:
    Ref<SceneObject> InfoBubbleGO() const override { return infoBubble; }
};

/// An element that makes its bubble from a template, such as "ui/info_bubble", when it first needs it.
class InfoBubbleProxy : public InfoBubbleBasicView {
public:
    void Describe(Fields& fields) override;
    void SetTitle(const std::string& title) override;
    void SetContent(const std::string& content) override;
    void ShowInfoBubble() override;
    void HideInfoBubble() override;

    /// Its root holds an `InfoBubbleView`.
    std::shared_ptr<Template> InfoBubblePrefab;

protected:
    void OnStart() override;

private:
    /// Answers whether there is an instance.
    bool CreateInstance();

    Ref<InfoBubbleView> _instance;
};

}  // namespace tarnwick
