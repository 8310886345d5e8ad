#include "core/serialization/json_adapter.h"

#include "core/serialization/forgiving_json.h"

namespace tarnwick {

Json IJsonSerializationAdapter::Parse(std::string_view text) const {
    return Json::Parse(text);
}

bool IJsonSerializationAdapter::TryRead(std::string_view text, Reading read) const {
    const Json json = Parse(text);
    JsonReader reader(Dialect());
    try {
        read(json, reader);
        return true;
    } catch (const JsonCastError&) {
        return false;
    }
}

Json SimpleJsonAdapter::Parse(std::string_view text) const {
    return ParseForgivingJson(text);
}

bool SimpleJsonAdapter::TryRead(std::string_view text, Reading read) const {
    const Json json = Parse(text);
    if (json.IsNull()) {
        return false;
    }
    JsonReader reader(Dialect());
    read(json, reader);
    return true;
}

}  // namespace tarnwick
