#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "backend/client/backend.h"
#include "case/model/case_save_data.h"
#include "engine/platform/encoding.h"
#include "engine/scene/asset.h"
#include "frame/json/tarnwick_json_adapter.h"
#include "localization/table/binary_io.h"
#include "localization/table/localization_data.h"
#include "profile/migration/saved_player_profile.h"
#include "profile/player_messages.h"
#include "profile/player_progression_strategies.h"
#include "profile/saved/purchase_records.h"

// The first byte of an input chooses the reader. A reader may throw only the error that its callers handle.
namespace tarnwick {
namespace {

constexpr std::size_t kMaxUnpackedBytes = std::size_t{1} << 20;

/// Whatever was accepted gets saved again, and the game must read that back as it was: written once more, it is
/// the same text.
template <class Record, class Write, class Read>
void RequireSameAgain(const Record& record, Write write, Read read) noexcept {
    const std::string written = write(record);
    if (write(read(written)) != written) {
        std::fprintf(stderr, "What was read back differs from what was written:\n%s\n", written.c_str());
        std::abort();
    }
}

template <class Saved, class Record = Saved>
std::shared_ptr<Record> DecodeSaved(std::string_view text) {
    return TarnwickJsonAdapter(kPlayerCopyResolver).JsonDecode<std::shared_ptr<Saved>>(text);
}

template <class Record>
std::string EncodeSaved(const std::shared_ptr<Record>& record) {
    return record ? TarnwickJsonAdapter(kPlayerCopyResolver).JsonEncode(*record) : "";
}

template <class Saved, class Record = Saved>
void ReadSaveFile(std::string_view bytes) {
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
    RequireSameAgain(
        Deserialize(std::string(text)), [](const InAppPurchaseTransactionEntry& ledger) { return Serialize(ledger); },
        [](const std::string& saved) { return TryDeserialize(saved).value(); });
}

template <class Answer>
void ReadAnswer(std::string_view body) {
    const Answer answer = Backend::Deserialize<Answer>(body);
    if (answer.Profile) {
        const std::shared_ptr<PlayerProfile> profile = answer.Profile->Clone();
        RequireSameAgain(profile, EncodeSaved<PlayerProfile>, DecodeSaved<SavedPlayerProfile, PlayerProfile>);
    }
}

void ReadLocalizationTable(std::string_view bytes) {
    LocalizationData table = LocalizationData::ReadFromFile(std::make_shared<TextAsset>(std::string(bytes)));
    for (const auto& [code, locale] : OrderedMap(table.LocaleMap())) {
        table.LoadLocale(code);
        for (const std::string& key : table.GetKeys()) {
            table.GetString(key);
        }
    }
}

void Read(char reader, std::string_view bytes) {
    switch (reader) {
        case 'A': return ReadSaveFile<PlayerAccount>(bytes);
        case 'P': return ReadSaveFile<SavedPlayerProfile, PlayerProfile>(bytes);
        case 'I': return ReadSaveFile<InventoryModel>(bytes);
        case 'T': return ReadStoredText(bytes);
        case 'C': return ReadCaseDocument<CaseProgressionSaveData>(bytes);
        case 'D': return ReadCaseDocument<CaseProgressionDetailsSaveData>(bytes);
        case 'R': return ReadLedger(bytes);
        case 'B': return ReadAnswer<InitPlayerProfileResponse>(bytes);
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
        if (!input.empty()) {
            tarnwick::Read(input.front(), input.substr(1));
        }
    } catch (const tarnwick::JsonError&) {
    } catch (const tarnwick::DecodeError&) {
    } catch (const tarnwick::LocalizationError&) {
    }
    return 0;
}
