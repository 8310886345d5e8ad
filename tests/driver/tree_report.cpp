/*
 * Turns the live scene into indented text. A depth-first walk starts at one object or at each
 * active root, writes the object's own line and then recurses into its active children. A line
 * joins the name and rectangle, the components with their state, and the result of a reach check
 * for objects that handle presses.
 */
#include "driver/tree_report.h"

#include <fmt/ranges.h>

#include <boost/core/demangle.hpp>

#include "driver/object_query.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace tarnwick {
namespace {

std::string ClassNameOf(const Component& component) {
    const std::string name = boost::core::demangle(typeid(component).name());
    // Cuts off the namespaces but looks only up to the first '<', so a template argument keeps its
    // own: a::View<b::Context> gives View<b::Context>. A name without a colon stays whole, because
    // npos + 1 is 0.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

std::vector<std::string> DetailsOf(const Ref<Component>& component) {
    std::vector<std::string> details;
    if (!component->Enabled()) {
        details.emplace_back("disabled");
    }
    // The first match in this chain wins; an image without a sprite and a fully opaque group add
    // nothing.
    if (const auto text = component.As<Text>()) {
        // The debug format quotes the text and escapes its line breaks, which keeps the object on
        // one line.
        details.push_back(fmt::format("{:?}", text->GetText()));
    } else if (const auto image = component.As<Image>(); image && image->GetSprite()) {
        details.push_back(image->GetSprite()->Name());
    } else if (const auto toggle = component.As<Toggle>()) {
        details.emplace_back(toggle->IsOn() ? "on" : "off");
    } else if (const auto slider = component.As<Slider>()) {
        details.push_back(fmt::format("{:g} of {:g}", slider->Value(), slider->MaxValue()));
    } else if (const auto canvas = component.As<Canvas>()) {
        details.push_back(fmt::format("order {}", canvas->SortingOrder));
    } else if (const auto group = component.As<CanvasGroup>(); group && group->Alpha < 1) {
        details.push_back(fmt::format("alpha {:.2g}", group->Alpha));
    }
    // Stands outside the chain, so that a graphic can add its alpha to a detail found above.
    if (const auto graphic = component.As<Graphic>(); graphic && graphic->GetColor().a < 1) {
        details.push_back(fmt::format("alpha {:.2g}", graphic->GetColor().a));
    }
    return details;
}

std::string DescribeObject(const Ref<SceneObject>& object) {
    const Rect rect = ScreenRectOf(*object);
    // Screen y grows upwards, while a screenshot counts from the top: on a display 720 high, a
    // rectangle with max.y 700 starts at 20.
    std::string line = fmt::format("{} [{},{} {}x{}]", object->name, std::lround(rect.min.x),
                                   std::lround(Engine::Display().size.y - rect.max.y), std::lround(rect.Width()),
                                   std::lround(rect.Height()));
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        line += " " + ClassNameOf(*component);
        if (const std::vector<std::string> details = DetailsOf(component); !details.empty()) {
            line += fmt::format("({})", fmt::join(details, ", "));
        }
    }
    if (object->GetComponent<IPointerDownHandler>()) {
        const Reach reach = ReachOf(object);
        line += reach.Point ? " <tappable>" : " <not tappable: " + reach.Obstacle + ">";
    }
    return line;
}

void AppendTree(std::string& report, const Ref<SceneObject>& object, std::size_t depth) {
    report += std::string(2 * depth, ' ') + DescribeObject(object);
    // Inactive children are only named, on their parent's line, so they are gathered before the
    // recursion starts new lines.
    std::vector<std::string> inactive;
    for (const Ref<SceneObject>& child : object->Children()) {
        if (!child->IsActiveSelf()) {
            inactive.push_back(child->name);
        }
    }
    report += inactive.empty() ? "\n" : fmt::format(" {{inactive: {}}}\n", fmt::join(inactive, ", "));
    for (const Ref<SceneObject>& child : object->Children()) {
        if (child->IsActiveSelf()) {
            AppendTree(report, child, depth + 1);
        }
    }
}

}  // namespace

std::string DescribeTree(const Ref<SceneObject>& object) {
    std::string report;
    AppendTree(report, object, 0);
    return report;
}

std::string DescribeWorld() {
    std::string report;
    for (const auto& root : Engine::Get<World>().Roots()) {
        report += root->IsActiveSelf() ? DescribeTree(root.get()) : root->name + " {inactive}\n";
    }
    return report;
}

}  // namespace tarnwick
