#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/serialization/json_adapter.h"
#include "core/serialization/xml.h"

namespace tarnwick {

/// The one entry for turning values into text and back. Without an adapter argument it uses the one set for the
/// run, and throws if there is none.
class Serializer {
public:
    static void SetJsonSerializationAdapter(std::shared_ptr<IJsonSerializationAdapter> adapter);
    static bool HasJsonAdapter();

    template <class T>
    static std::string JsonEncode(const T& value, const IJsonSerializationAdapter& adapter = Adapter()) {
        return adapter.JsonEncode(value);
    }

    template <class T = Json>
    static T JsonDecode(std::string_view text, const IJsonSerializationAdapter& adapter = Adapter()) {
        return adapter.JsonDecode<T>(text);
    }

    template <class T>
    static std::string XmlEncode(const T& value) {
        return ToXml(ToJson(value, {.TypeNames = true}));
    }

    template <class T>
    static T XmlDecode(std::string_view text) {
        return FromJson<T>(ParseXml(text));
    }

private:
    static const IJsonSerializationAdapter& Adapter();
};

}  // namespace tarnwick
