#include "core/serialization/serializer.h"

#include "support/engine_test.h"

namespace tarnwick {
namespace {

using SerializerTest = EngineTest;
using Numbers = std::optional<std::vector<int>>;

TEST_F(SerializerTest, NeedsAnAdapter) {
    EXPECT_THROW(Serializer::JsonEncode(1), std::logic_error);
    Serializer::SetJsonSerializationAdapter(std::make_shared<TypedJsonAdapter>());
    EXPECT_EQ(Serializer::JsonEncode(Serializer::JsonDecode<Numbers>("[1, 2]")), "[1,2]");
    Serializer::SetJsonSerializationAdapter(nullptr);
    EXPECT_FALSE(Serializer::HasJsonAdapter());
}

TEST_F(SerializerTest, OnlyTheTypedAdapterSwallowsCastErrors) {
    EXPECT_EQ(TypedJsonAdapter().JsonDecode<Numbers>("[1, {}]"), std::nullopt);
    EXPECT_THROW(TypedJsonAdapter().JsonDecode<Numbers>("[1,"), JsonError);
    EXPECT_THROW(SimpleJsonAdapter().JsonDecode<Json::Object>("[1]"), JsonCastError);
}

TEST_F(SerializerTest, TheSimpleAdapterForgivesMalformedText) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": 0, "a": 1, "b": 1.5, "c": [true, null]} trailing)", R"({"a":1,"b":1.5,"c":[true,null]})"},
        {"[1e3, 99999999999999999999]", "[0,0]"},
        {R"("a\q\n\u00e9\ud83d\ude00 unended\)", "\"a\\né😀 unended\""},
        {R"({"a" 1})", "null"},
        {"[1, [2", "null"},
        {"", "null"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(SimpleJsonAdapter().JsonDecode(text).Dump(), expected) << text;
    }
    EXPECT_THROW(SimpleJsonAdapter().JsonDecode(R"("\u12xy")"), JsonError);
}

TEST_F(SerializerTest, XmlRoundTrips) {
    const Json value = Json::Parse(R"({"a <b>": [1, 2.5, null, {}], "text": " x & y ", "blank": " ", "empty": ""})");
    EXPECT_EQ(Serializer::XmlDecode<Json>(Serializer::XmlEncode(value)).Dump(), value.Dump());
    EXPECT_THROW(Serializer::XmlDecode<Json>("<object>"), JsonError);
}

}  // namespace
}  // namespace tarnwick
