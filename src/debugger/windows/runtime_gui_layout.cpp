#include "debugger/windows/runtime_gui_layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/imgui/gui.h"

namespace tarnwick::debugger {
namespace {

constexpr float kEdgeSpace = 5;

/// At least `width`, and room for the names of most fields at the window's size of type, so that the values of one
/// inspector line up.
float NameColumn(float width) {
    constexpr std::string_view kTypicalName = "_refreshInterval";
    return std::max(width, gui::TextWidth(kTypicalName) + kEdgeSpace);
}

/// The name label, at least `width` wide, or an empty space of that width.
void NameLabel(std::string_view name, float width) {
    width = NameColumn(width);
    gui::AlignTextToFields();
    gui::HorizontalSpace(kEdgeSpace);
    gui::SameRow();
    if (!name.empty()) {
        gui::Label(name);
        gui::SameRow();
        width = std::max(0.0F, width - gui::TextWidth(name));
    }
    gui::HorizontalSpace(width);
    gui::SameRow();
}

/// Ends the row with a label against its right edge, `kEdgeSpace` in from it. A text too long for the row starts where
/// the row stands and wraps at the window's edge rather than running past it.
void RightAlignedLabel(std::string_view text) {
    const float space = gui::AvailableWidth() - gui::RowGap() - gui::TextWidth(text) - kEdgeSpace;
    if (space >= kEdgeSpace) {
        gui::HorizontalSpace(space);
        gui::SameRow();
    }
    gui::Label(text, Color::White(), space < kEdgeSpace);
}

/// The value's text in a field that fills the rest of the row, at least `minWidth` wide; answers the edited text.
std::string ValueText(std::string_view id, std::string text, float minWidth = 0) {
    gui::TextField(id, text, std::max(minWidth, gui::AvailableWidth() - kEdgeSpace), false, false);
    gui::SameRow();
    gui::HorizontalSpace(kEdgeSpace);
    return text;
}

template <class T>
T NumberRow(std::string_view name, T value, float nameWidth) {
    NameLabel(name, nameWidth);
    return RuntimeGUILayout::Parsed<T>(ValueText(name, fmt::format("{}", value)), value);
}

}  // namespace

template <class T>
T RuntimeGUILayout::Parsed(std::string_view text, T old) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end ? value : old;
}

template float RuntimeGUILayout::Parsed<float>(std::string_view, float);
template double RuntimeGUILayout::Parsed<double>(std::string_view, double);
template int RuntimeGUILayout::Parsed<int>(std::string_view, int);
template std::int64_t RuntimeGUILayout::Parsed<std::int64_t>(std::string_view, std::int64_t);

float RuntimeGUILayout::FloatField_Internal(std::string_view name, float value, float nameWidth) {
    return NumberRow(name, value, nameWidth);
}

double RuntimeGUILayout::DoubleField_Internal(std::string_view name, double value, float nameWidth) {
    return NumberRow(name, value, nameWidth);
}

int RuntimeGUILayout::IntField_Internal(std::string_view name, int value, float nameWidth) {
    return NumberRow(name, value, nameWidth);
}

std::int64_t RuntimeGUILayout::LongField_Internal(std::string_view name, std::int64_t value, float nameWidth) {
    return NumberRow(name, value, nameWidth);
}

std::string RuntimeGUILayout::StringField_Internal(std::string_view name, std::string value, float nameWidth) {
    NameLabel(name, nameWidth);
    return ValueText(name, std::move(value));
}

bool RuntimeGUILayout::BoolField(std::string_view name, bool value) {
    NameLabel(name, _kNameMinSize);
    return gui::Toggle(name, value);
}

std::int64_t RuntimeGUILayout::EnumField(std::string_view name, const EnumNames& names, std::int64_t number) {
    NameLabel(name, _kNameMinSize);
    const std::string label = fmt::format("Enum:{}", names.NameOf(number));
    RightAlignedLabel(label);
    // A label is no control: kept under its text, so that the driver and the tests find what it shows.
    gui::NameLastItem(label);
    return number;
}

void RuntimeGUILayout::ReadOnlyField(std::string_view name, std::string_view value) {
    gui::HorizontalSpace(kEdgeSpace);
    gui::SameRow();
    gui::Label(name);
    gui::SameRow();
    RightAlignedLabel(value);
}

namespace {

/// One row of labelled components, "x:" and its number after each other.
template <std::size_t N>
void VectorRow(std::string_view name, const std::array<std::string_view, N>& labels,
               const std::array<float*, N>& components, float rowWidth) {
    gui::AlignTextToFields();
    gui::HorizontalSpace(kEdgeSpace);
    gui::SameRow();
    if (!name.empty()) {
        gui::Label(name);
        gui::SameRow();
        gui::HorizontalSpace(std::max(0.0F, NameColumn(RuntimeGUILayout::_kNameMinSize) - gui::TextWidth(name)));
        gui::SameRow();
    }
    constexpr float kMinEditorWidth = 100;
    const float available = rowWidth > 0 ? rowWidth : gui::AvailableWidth();
    const float each = std::max(
        kMinEditorWidth, available / static_cast<float>(N) - RuntimeGUILayout::_kVector3TextSize - 2 * kEdgeSpace);
    for (std::size_t index = 0; index < N; ++index) {
        gui::Label(labels[index]);
        gui::SameRow();
        const std::string id = fmt::format("{}.{}", name, labels[index].substr(0, 1));
        std::string text = fmt::format("{}", *components[index]);
        // Wider than the others where its number needs it: a float's shortest exact text may run to many digits.
        gui::TextField(id, text, std::max(each, gui::TextWidth(text + "  ")), false, false);
        *components[index] = RuntimeGUILayout::Parsed(text, *components[index]);
        gui::SameRow();
    }
    gui::HorizontalSpace(kEdgeSpace);
}

}  // namespace

Vec2 RuntimeGUILayout::Vector2Field(std::string_view name, Vec2 value, float rowWidth) {
    VectorRow<2>(name, {"x:", "y:"}, {&value.x, &value.y}, rowWidth);
    return value;
}

Vec3 RuntimeGUILayout::Vector3Field(std::string_view name, Vec3 value, float rowWidth) {
    VectorRow<3>(name, {"x:", "y:", "z:"}, {&value.x, &value.y, &value.z}, rowWidth);
    return value;
}

Vec4 RuntimeGUILayout::Vector4Field(std::string_view name, Vec4 value, float rowWidth) {
    VectorRow<4>(name, {"w:", "x:", "y:", "z:"}, {&value.w, &value.x, &value.y, &value.z}, rowWidth);
    return value;
}

}  // namespace tarnwick::debugger
