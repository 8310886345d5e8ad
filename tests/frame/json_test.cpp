/*
 * Checks two ways of handling JSON: the adapter, which writes the game's indented dialect from the
 * fields a type describes, and the interface converter, which reads and writes typed documents
 * through a contract. Progress has one field for each rule on empty and missing values. Folder
 * shows that only what the contract offers is read or written.
 */
#include "frame/json/json_interface_converter.h"
#include "frame/json/tarnwick_json_adapter.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

// Written as its number, so Introduction becomes the key "1", while reading accepts both the name
// and the number.
enum class Step { None, Introduction };
TARNWICK_ENUM(Step, None, Introduction);

struct Progress {
    std::string note;
    std::vector<int> dropped;
    std::vector<int> kept;
    std::optional<std::vector<int>> unset;
    std::map<Step, std::vector<int>> steps;

    // An empty list is left out unless AlwaysWrite is set, and an unset optional is written as
    // null. The rule does not reach inside the map, where an empty list stays as "[]".
    void Describe(Fields& fields) {
        fields.Add("note", note);
        fields.Add("dropped", dropped);
        fields.Add("kept", kept).AlwaysWrite();
        fields.Add("unset", unset);
        fields.Add("steps", steps);
    }
};

struct IFolderContract {
    virtual ~IFolderContract() = default;
    virtual void Offer(Fields& fields) = 0;
    static void DescribeContract(IFolderContract& self, Fields& fields) { self.Offer(fields); }
};

struct Folder : IFolderContract {
    int stars = 0;
    int secret = 7;
    std::vector<std::shared_ptr<Folder>> inner;

    void Offer(Fields& fields) override;
};

}  // namespace

// Must stand outside the unnamed namespace, beside the primary template, and before Offer is
// defined: adding the inner folders there uses this codec, and a specialisation has to be declared
// before its first use.
template <>
struct Codec<Folder> : JsonInterfaceConverter<IFolderContract> {};

namespace {

void Folder::Offer(Fields& fields) {
    fields.Add("Stars", stars);
    // A name offered twice belongs to the first field. With "Stars" 2 in the document, stars
    // becomes 2 and secret keeps 7, and the written text has "Stars" once.
    fields.Add("Stars", secret);
    fields.Add("Inner", inner);
}

using GameJsonTest = EngineTest;

TEST_F(GameJsonTest, TheGamesDialectRoundTrips) {
    const TarnwickJsonAdapter adapter;
    const auto progress = adapter.JsonDecode<std::shared_ptr<Progress>>(R"({"steps": {"Introduction": []}, "x": 1})");
    const std::string text = adapter.JsonEncode(progress);
    EXPECT_EQ(text, "{\n  \"note\": \"\",\n  \"kept\": [],\n  \"unset\": null,\n  \"steps\": {\n    \"1\": []\n  }\n}");
    EXPECT_EQ(adapter.JsonDecode<Progress>(text).steps, progress->steps);

    // Well-formed JSON of the wrong shape gives a null pointer, but broken text throws, and so
    // does a type name that is not accepted for Record.
    EXPECT_EQ(adapter.JsonDecode<std::shared_ptr<Progress>>("[]"), nullptr);
    EXPECT_THROW(adapter.JsonDecode<Progress>("{"), JsonError);
    EXPECT_THROW(adapter.JsonDecode<std::shared_ptr<Record>>(R"({"$type": "System.Process"})"), JsonError);
}

TEST_F(GameJsonTest, OlderDocumentsGoThroughTheContractAlone) {
    using Converter = JsonInterfaceConverter<IFolderContract>;
    // The type is fixed by the caller, so the old names in "$type" do not matter here, and writing
    // puts the current name in their place. The "secret" entry is ignored because the contract has
    // no such field.
    const auto folder = Converter::Deserialize<Folder>(R"({"$type": "Old.Folder, Game", "Stars": 2, "secret": 1,
        "Inner": {"$type": "List", "$values": [{"$type": "Old.Folder, Game", "Stars": 3}]}})");
    EXPECT_EQ(folder->secret, 7);

    const std::string text = Converter::Serialize(*folder);
    EXPECT_THAT(text, testing::StartsWith(R"({"$type":"Tarnwick.Folder, Tarnwick","Stars":2,"Inner":{"$type":)"));
    EXPECT_EQ(Converter::Deserialize<Folder>(text)->inner.at(0)->stars, 3);
}

}  // namespace
}  // namespace tarnwick
