#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "di/command.h"
#include "profile/inventory_model.h"
#include "profile/player_progression_format_descriptor.h"

namespace tarnwick {

class AbstractLogger;
class IPlayerProgressionReaderStrategy;
class IPlayerProgressionWriterStrategy;

/// The formats of stored progression that can be read, and the one that is written. It holds the readers and the
/// writer themselves, so that any thread may use it, as a copy of the player that is read or re-encoded off the frame
/// thread does.
class ProgressionFormats {
public:
    bool CanRead(std::string_view formattingType) const;
    /// See `PlayerProgressionService::UpgradeFormat`.
    std::vector<int> UpgradeFormat(InventoryEntryList& entries, IPlayerProgressionFormatDescriptor& descriptor) const;

private:
    friend class PlayerProgressionService;

    const IPlayerProgressionReaderStrategy* ReaderOf(std::string_view formattingType) const;

    /// The plain text's reader first.
    std::vector<std::shared_ptr<const IPlayerProgressionReaderStrategy>> _readers;
    std::shared_ptr<const IPlayerProgressionWriterStrategy> _writer;
};

/// Encodes case progressions and the purchase ledger for the inventory, and decodes them.
class PlayerProgressionService : public Injectable {
public:
    enum class LockId { AnimationModel, FromCommand, SaveBuffer, Onboarding };

    /// Follows the format that the descriptor records. Nothing for no text or an unknown format; throws `DecodeError`
    /// for a damaged text.
    std::optional<std::string> Read(const std::optional<std::string>& transcodedString,
                                    const IPlayerProgressionFormatDescriptor& descriptor) const;
    std::string Write(std::string_view untranscodedString) const;
    std::string GetWriteFormattingType() const;
    bool CanReadFormattingType(std::string_view formattingType) const { return ReaderOf(formattingType) != nullptr; }
    /// The same, and `UpgradeFormat`, for another thread, which must not ask the service: the game may let go of its
    /// readers and its writer meanwhile.
    ProgressionFormats ReadableFormats() const;

    /// Brings a player's entries to the format that `Write` uses, and gives the ids of those that it changed.
    /// Data in an unknown format is left alone.
    std::vector<int> UpgradeFormat(InventoryEntryList& entries, IPlayerProgressionFormatDescriptor& descriptor) const;

    // A lock marks a phase in which progression must not be disturbed. It does not block reading or writing.
    void Lock(LockId id);
    void Unlock(LockId id);
    bool IsLocked() const { return !_locks.empty(); }

private:
    const IPlayerProgressionReaderStrategy* ReaderOf(std::string_view formattingType) const;

    Inject<IPlayerProgressionReaderStrategy> _plainTextReader{this, "PlainTextPlayerProgressionStrategy"};
    Inject<IPlayerProgressionReaderStrategy> _compressedReader{this, "CompressedPlayerProgressionStrategy"};
    Inject<IPlayerProgressionWriterStrategy> _writer{this};
    Inject<AbstractLogger> _logger{this};
    std::set<LockId> _locks;
};

/// Opens a phase in which progression must not be disturbed.
class LockPlayerProgressionCommand : public Command {
public:
    void Execute() override { _playerProgressionService->Lock(PlayerProgressionService::LockId::FromCommand); }

private:
    Inject<PlayerProgressionService> _playerProgressionService{this};
};

/// Ends the phase that `LockPlayerProgressionCommand` opened.
class UnlockPlayerProgressionCommand : public Command {
public:
    void Execute() override { _playerProgressionService->Unlock(PlayerProgressionService::LockId::FromCommand); }

private:
    Inject<PlayerProgressionService> _playerProgressionService{this};
};

}  // namespace tarnwick
