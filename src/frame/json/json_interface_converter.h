#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/fields.h"

namespace tarnwick {

/// Reads and writes an object through the interface `T` alone, with a type name on every object: the form of older
/// case documents. `T` lists its properties, then its bases', in `static void DescribeContract(T&, Fields&)`; of two
/// with one name the first counts.
///
/// A model that always goes through its contract says so with
/// `template <> struct Codec<ChapterModel> : JsonInterfaceConverter<IChapterModelContract> {};`
template <class T>
class JsonInterfaceConverter {
public:
    static std::string Serialize(const T& value) {
        JsonWriter writer;
        return Write(value, writer).Dump();
    }

    template <class TInstanceType>
    static std::shared_ptr<TInstanceType> Deserialize(std::string_view json) {
        auto instance = std::make_shared<TInstanceType>();
        Populate(json, *instance);
        return instance;
    }

    static void Populate(std::string_view json, T& target) {
        JsonReader reader;
        Read(target, Json::Parse(json), reader);
    }

    static void Read(T& target, const Json& json, JsonReader& reader) {
        reader.ReadFields(json, [&](Fields& fields) { T::DescribeContract(target, fields); });
    }

    static Json Write(const T& value, JsonWriter&) {
        const auto describe = [&](Fields& fields) { T::DescribeContract(const_cast<T&>(value), fields); };
        return JsonWriter::WithTypeName(JsonWriter({.AllTypeNames = true}).WriteFields(describe), typeid(value));
    }
};

}  // namespace tarnwick
