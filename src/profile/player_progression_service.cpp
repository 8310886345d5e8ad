/*
 * Picks a reader by the format name that a profile records, decodes with it, and encodes with the
 * one injected writer. The service works on its own injected strategies, while `ReadableFormats`
 * copies their shared handles into a `ProgressionFormats` for other threads. Both upgrade methods
 * end in the same loop. The locks are bookkeeping for callers; the reads and writes here do not
 * check them.
 */
#include "profile/player_progression_service.h"

#include <algorithm>

#include "frame/helpers/tarnwick_utils.h"
#include "frame/logging/abstract_logger.h"
#include "profile/player_progression_strategies.h"

namespace tarnwick {

bool ProgressionFormats::CanRead(std::string_view formattingType) const {
    return ReaderOf(formattingType) != nullptr;
}

std::vector<int> ProgressionFormats::UpgradeFormat(InventoryEntryList& entries,
                                                   IPlayerProgressionFormatDescriptor& descriptor) const {
    const std::string format = descriptor.GetFormattingType();
    const std::string written = _writer->GetWriteFormattingType();
    // A profile that names no format is older than the compressed one.
    const IPlayerProgressionReaderStrategy* reader = format.empty() ? _readers.front().get() : ReaderOf(format);
    // Both exits leave the entries and the descriptor untouched. An unknown name must not get past
    // this point, since the loop would have no reader to decode with.
    if (format == written || !reader) {
        return {};
    }

    std::vector<int> changedIds;
    for (InventoryEntry& entry : entries) {
        InventoryEntryProperties& stored = entry.Properties;
        // A crash between the two files of a save can leave new entries beside a profile that names the old format.
        if (!stored.Progression.starts_with(CompressedPlayerProgressionStrategy::kSignature)) {
            stored.Progression = _writer->Write(reader->Read(stored.Progression));
            // Only a new checksum makes a merge replace the backend's copy, which is still in the old format.
            stored.CheckSum = TarnwickUtils::CreateMD5(stored.Progression);
            changedIds.push_back(entry.Id);
        }
    }
    // Renamed only after the loop. If a damaged text throws midway, the profile still names the
    // old format, and another run skips the entries already compressed.
    descriptor.SetFormattingType(written);
    return changedIds;
}

const IPlayerProgressionReaderStrategy* ProgressionFormats::ReaderOf(std::string_view formattingType) const {
    const auto reader = std::ranges::find_if(
        _readers, [&](const auto& candidate) { return candidate->CanReadFormattingType(formattingType); });
    return reader == _readers.end() ? nullptr : reader->get();
}

std::optional<std::string> PlayerProgressionService::Read(const std::optional<std::string>& transcodedString,
                                                          const IPlayerProgressionFormatDescriptor& descriptor) const {
    // An empty format name matches neither reader, so such a profile yields nothing here until
    // `UpgradeFormat` has recorded one.
    const IPlayerProgressionReaderStrategy* reader = ReaderOf(descriptor.GetFormattingType());
    return transcodedString && reader ? std::optional(reader->Read(*transcodedString)) : std::nullopt;
}

std::string PlayerProgressionService::Write(std::string_view untranscodedString) const {
    return _writer->Write(untranscodedString);
}

std::string PlayerProgressionService::GetWriteFormattingType() const {
    return _writer->GetWriteFormattingType();
}

ProgressionFormats PlayerProgressionService::ReadableFormats() const {
    ProgressionFormats formats;
    // The order matters: `UpgradeFormat` takes the front reader for a profile that names no
    // format.
    formats._readers = {_plainTextReader.Shared(), _compressedReader.Shared()};
    formats._writer = _writer.Shared();
    return formats;
}

std::vector<int> PlayerProgressionService::UpgradeFormat(InventoryEntryList& entries,
                                                         IPlayerProgressionFormatDescriptor& descriptor) const {
    return ReadableFormats().UpgradeFormat(entries, descriptor);
}

void PlayerProgressionService::Lock(LockId id) {
    if (!IsLocked()) {
        _logger->LogDebug("Service -> LOCKED");
    }
    // A set, not a counter: an id locked twice is free after one unlock. With `SaveBuffer` and
    // `FromCommand` held, releasing `SaveBuffer` leaves the service locked.
    _locks.insert(id);
}

void PlayerProgressionService::Unlock(LockId id) {
    // The erase comes first, so the message appears only when this call removed the last lock.
    if (_locks.erase(id) > 0 && !IsLocked()) {
        _logger->LogDebug("Service -> UNLOCKED");
    }
}

const IPlayerProgressionReaderStrategy* PlayerProgressionService::ReaderOf(std::string_view formattingType) const {
    for (const IPlayerProgressionReaderStrategy* reader : {_plainTextReader.Get(), _compressedReader.Get()}) {
        if (reader->CanReadFormattingType(formattingType)) {
            return reader;
        }
    }
    return nullptr;
}

}  // namespace tarnwick
