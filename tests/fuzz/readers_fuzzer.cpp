/*
 * Feeds arbitrary bytes to the readers of saves, server answers and localization tables, and ends
 * the process when one breaks its rules. LLVMFuzzerTestOneInput passes the bytes to Read, which
 * picks the reader. Except for localization tables, what a reader accepts goes on to
 * RequireSameAgain, which writes it, reads that text and writes it again. The first read of the
 * raw input may throw a handled error; the round trip after it may not throw at all.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "backend/client/backend.h"
#include "backend/player/sign_in_answer.h"
#include "case/model/case_save_data.h"
#include "di/injector.h"
#include "engine/engine.h"
#include "engine/platform/encoding.h"
#include "engine/scene/asset.h"
#include "frame/json/tarnwick_json_adapter.h"
#include "frame/logging/game_logger.h"
#include "localization/table/binary_io.h"
#include "localization/table/localization_data.h"
#include "profile/migration/saved_player_profile.h"
#include "profile/player_messages.h"
#include "profile/player_progression_service.h"
#include "profile/player_progression_strategies.h"
#include "profile/saved/purchase_records.h"

// The first byte of an input chooses the reader. A reader may throw only the error that its callers handle.
namespace tarnwick {
namespace {

// One mebibyte, 1048576 bytes, is the limit handed to Gunzip, because a short packed input can
// unpack to a very long text.
constexpr std::size_t kMaxUnpackedBytes = std::size_t{1} << 20;

/// Whatever was accepted gets saved again, and the game must read that back as it was: written once more, it is
/// the same text.
template <class Record, class Write, class Read>
void RequireSameAgain(const Record& record, Write write, Read read) noexcept {
    // Since the function is noexcept, an exception from any step here, even a JsonError, ends the
    // process and never reaches the handlers in LLVMFuzzerTestOneInput. Callers read the raw input
    // while they build the first argument, outside this function, so that read may still fail in
    // the ordinary way.
    const std::string written = write(record);
    // Two written texts are compared, so the records need no equality of their own. The raw input
    // takes no part, as it may hold the same data in another layout.
    if (write(read(written)) != written) {
        std::fprintf(stderr, "What was read back differs from what was written:\n%s\n", written.c_str());
        std::abort();
    }
}

template <class Saved, class Record = Saved>
std::shared_ptr<Record> DecodeSaved(std::string_view text) {
    // JSON is decoded as Saved but handed on as Record, so a pointer to Saved must convert to a
    // pointer to Record, as with SavedPlayerProfile and PlayerProfile.
    return TarnwickJsonAdapter(kPlayerCopyResolver).JsonDecode<std::shared_ptr<Saved>>(text);
}

template <class Record>
std::string EncodeSaved(const std::shared_ptr<Record>& record) {
    // Null becomes an empty text. If a written record reads back as null, the texts then differ
    // and RequireSameAgain reports it, with no null dereferenced.
    return record ? TarnwickJsonAdapter(kPlayerCopyResolver).JsonEncode(*record) : "";
}

template <class Saved, class Record = Saved>
void ReadSaveFile(std::string_view bytes) {
    // Packed and plain saves are both accepted here, but the round trip runs on plain JSON alone.
    // A null record ends the matter without one.
    if (const auto record = DecodeSaved<Saved, Record>(IsGzip(bytes) ? Gunzip(bytes, kMaxUnpackedBytes) : bytes)) {
        RequireSameAgain(record, EncodeSaved<Record>, DecodeSaved<Saved, Record>);
    }
}

template <class Document>
void ReadCaseDocument(std::string_view text) {
    RequireSameAgain(
        Document::Parse(text), [](const Document& document) { return document.Serialize(); }, Document::Parse);
}

void ReadStoredText(std::string_view text) {
    const CompressedPlayerProgressionStrategy strategy;
    RequireSameAgain(
        strategy.Read(text), [&](const std::string& plain) { return strategy.Write(plain); },
        [&](const std::string& stored) { return strategy.Read(stored); });
}

void ReadLedger(std::string_view text) {
    using namespace InAppPurchaseTransactionEntryExtension;
    // The saved text is read with TryDeserialize, and value() throws if that yields no ledger.
    // Inside RequireSameAgain such a throw ends the process, so a ledger that was written must be
    // readable.
    RequireSameAgain(
        Deserialize(std::string(text)), [](const InAppPurchaseTransactionEntry& ledger) { return Serialize(ledger); },
        [](const std::string& saved) { return TryDeserialize(saved).value(); });
}

/// The game's own, with the formats that it reads. Its injector keeps the run's state in an engine, and both last as
/// long as the process.
const PlayerProgressionService& Progression() {
    static const std::shared_ptr<Injector> injector = [] {
        new Engine({});
        auto bound = std::make_shared<Injector>();
        bound->Bind<AbstractLogger>().ToSingleton<GameLogger>();
        bound->Bind<IPlayerProgressionReaderStrategy>("PlainTextPlayerProgressionStrategy")
            .ToSingleton<PlainTextPlayerProgressionStrategy>();
        bound->Bind<IPlayerProgressionReaderStrategy>("CompressedPlayerProgressionStrategy")
            .ToSingleton<CompressedPlayerProgressionStrategy>();
        bound->Bind<IPlayerProgressionWriterStrategy>().ToSingleton<CompressedPlayerProgressionStrategy>();
        bound->BindSingletons<PlayerProgressionService>();
        return bound;
    }();
    // Initialized after the injector, so at exit it is destroyed before it.
    static const std::shared_ptr<PlayerProgressionService> service = injector->Get<PlayerProgressionService>();
    return *service;
}

/// The device's files hold the profile as the game saves it, and read back through the reader of every copy.
std::shared_ptr<PlayerProfile> ReadProfileFile(std::string_view text) {
    // The text holds a profile alone, so an empty object fills the inventory's place. Only the
    // profile is returned: a flaw found in the copy shows up here only if it changes or removes
    // that profile.
    return PlayerCopyReader::Read(
               {.From = PlayerCopy::Origin::Device, .Profile = Json::Parse(text), .Inventory = Json::Object()},
               Progression().ReadableFormats())
        .Profile;
}

/// As the game reads a sign-in answer. A copy that can be played is saved on the device, whatever account came with it.
void ReadSignIn(std::string_view body) {
    const SignInAnswer answer = ReadSignInAnswer(body, Progression().ReadableFormats());
    if (answer.Copy.Profile && answer.Copy.Flaw.empty()) {
        RequireSameAgain(answer.Copy.Profile, EncodeSaved<PlayerProfile>, ReadProfileFile);
    }
}

template <class Answer>
void ReadAnswer(std::string_view body) {
    const Answer answer = Backend::Deserialize<Answer>(body);
    if (answer.Profile) {
        // The round trip starts from a clone, so anything that Clone yields and the saved form
        // cannot keep is caught as well.
        const std::shared_ptr<PlayerProfile> profile = answer.Profile->Clone();
        RequireSameAgain(profile, EncodeSaved<PlayerProfile>, DecodeSaved<SavedPlayerProfile, PlayerProfile>);
    }
}

void ReadLocalizationTable(std::string_view bytes) {
    LocalizationData table = LocalizationData::ReadFromFile(std::make_shared<TextAsset>(std::string(bytes)));
    // The strings are fetched and dropped. Nothing is compared: the point is that each locale and
    // key listed by an accepted table can be looked up without an unexpected error.
    for (const auto& [code, locale] : OrderedMap(table.LocaleMap())) {
        table.LoadLocale(code);
        for (const std::string& key : table.GetKeys()) {
            table.GetString(key);
        }
    }
}

void Read(char reader, std::string_view bytes) {
    // An input of P followed by JSON is read as a profile save. A letter without a case does
    // nothing.
    switch (reader) {
        case 'A': return ReadSaveFile<PlayerAccount>(bytes);
        case 'P': return ReadSaveFile<SavedPlayerProfile, PlayerProfile>(bytes);
        case 'I': return ReadSaveFile<InventoryModel>(bytes);
        case 'T': return ReadStoredText(bytes);
        case 'C': return ReadCaseDocument<CaseProgressionSaveData>(bytes);
        case 'D': return ReadCaseDocument<CaseProgressionDetailsSaveData>(bytes);
        case 'R': return ReadLedger(bytes);
        case 'B': return ReadSignIn(bytes);
        case 'S': return ReadAnswer<SavePlayerProfileResponse>(bytes);
        case 'L': return ReadLocalizationTable(bytes);
        default: return;
    }
}

}  // namespace
}  // namespace tarnwick

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        // front() on an empty view is undefined, and the fuzzer may pass no bytes.
        if (!input.empty()) {
            tarnwick::Read(input.front(), input.substr(1));
        }
    } catch (const tarnwick::JsonError&) {
    } catch (const tarnwick::DecodeError&) {
    } catch (const tarnwick::LocalizationError&) {
    }
    return 0;
}
