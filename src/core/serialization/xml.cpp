#include "core/serialization/xml.h"

#include <pugixml.hpp>
#include <sstream>

namespace tarnwick {
namespace {

constexpr int kMaxDepth = 128;

pugi::xml_node Append(pugi::xml_node parent, const Json& value) {
    if (value.IsObject()) {
        const pugi::xml_node element = parent.append_child("object");
        for (const auto& [name, member] : value.Members()) {
            Append(element, member).append_attribute("name") = name.c_str();
        }
        return element;
    }
    if (value.IsArray()) {
        const pugi::xml_node element = parent.append_child("array");
        for (const Json& item : value.Items()) {
            Append(element, item);
        }
        return element;
    }
    const pugi::xml_node element = parent.append_child(value.IsString() ? "string" : "value");
    element.text() = (value.IsString() ? value.AsString() : value.Dump()).c_str();
    return element;
}

Json Read(pugi::xml_node element, int depth) {
    const std::string_view kind = element.name();
    if (kind == "string" || kind == "value") {
        return kind == "string" ? element.child_value() : Json::Parse(element.child_value());
    }
    if ((kind != "object" && kind != "array") || depth > kMaxDepth) {
        throw JsonError("unexpected XML element \"" + std::string(kind) + '"');
    }
    Json container = kind == "object" ? Json(Json::Object()) : Json(Json::Array());
    for (const pugi::xml_node child : element.children()) {
        if (container.IsObject()) {
            container[child.attribute("name").value()] = Read(child, depth + 1);
        } else {
            container.Push(Read(child, depth + 1));
        }
    }
    return container;
}

}  // namespace

std::string ToXml(const Json& value) {
    pugi::xml_document document;
    Append(document, value);
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

Json ParseXml(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        throw JsonError(result.description());
    }
    return Read(document.document_element(), 0);
}

}  // namespace tarnwick
