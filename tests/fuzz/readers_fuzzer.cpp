#include <cstdint>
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

/// Whatever was accepted gets saved again, and the game must be able to read that.
template <class Write, class Read>
void RequireReadableAgain(Write write, Read read) noexcept {
    read(write());
}

template <class Saved, class Record = Saved>
void ReadSaveFile(std::string_view bytes) {
    const TarnwickJsonAdapter adapter;
    const auto decode = [&](std::string_view text) { return adapter.JsonDecode<std::shared_ptr<Saved>>(text); };
    if (const std::shared_ptr<Record> record = decode(IsGzip(bytes) ? Gunzip(bytes, kMaxUnpackedBytes) : bytes)) {
        RequireReadableAgain([&] { return adapter.JsonEncode(*record); }, decode);
    }
}

template <class Document>
void ReadCaseDocument(std::string_view text) {
    const Document document = Document::Parse(text);
    RequireReadableAgain([&] { return document.Serialize(); }, Document::Parse);
}

void ReadStoredText(std::string_view text) {
    CompressedPlayerProgressionStrategy().Read(text);
}

void ReadLedger(std::string_view text) {
    using namespace InAppPurchaseTransactionEntryExtension;
    const InAppPurchaseTransactionEntry ledger = Deserialize(std::string(text));
    RequireReadableAgain([&] { return Serialize(ledger); },
                         [](const std::string& saved) { TryDeserialize(saved).value(); });
}

template <class Answer>
void ReadAnswer(std::string_view body) {
    const Answer answer = Backend::Deserialize<Answer>(body);
    if (answer.Profile) {
        RequireReadableAgain([&] { return TarnwickJsonAdapter().JsonEncode(*answer.Profile->Clone()); },
                             ReadSaveFile<SavedPlayerProfile, PlayerProfile>);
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
