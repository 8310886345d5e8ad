/*
 * Lets a script spoil the game's stored data and then check how the game coped. The damaging
 * commands read a save file, change it and write the result twice: over the save itself and to a
 * copy outside the save folder. The two expecting commands compare what the folder holds later
 * with that copy, so a damaging command for the same record has to run first. A separate command
 * makes writes under the data folder fail until it is switched off.
 */
#include <fmt/format.h>
#include <cerrno>

#include "driver/commands/commands.h"
#include "driver/game_driver.h"
#include "engine/engine.h"
#include "engine/platform/encoding.h"
#include "engine/platform/files.h"
#include "engine/reflect/json.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

fs::path SaveFolderPath() {
    return Engine::Options().dataFolder / "Save";
}

/// The save file of the current player whose name starts with `record`, such as "PlayerProfile".
fs::path SaveFileOf(const std::string& record) {
    std::error_code ignored;
    // With an error code the iterator does not throw: a missing folder gives an empty loop, and
    // the search ends in the DriveError below.
    for (const fs::directory_entry& file : fs::directory_iterator(SaveFolderPath(), ignored)) {
        const std::string name = file.path().filename();
        // The underscore keeps "Player" from matching "PlayerProfile_1". Names with a dot are
        // skipped, so a copy set aside as "PlayerProfile_1.damaged" is never taken for the live
        // save.
        if (name.starts_with(record + "_") && name.find('.') == std::string::npos) {
            return file.path();
        }
    }
    throw DriveError(fmt::format("there is no save file {}", record));
}

/// Beside the save folder, so that the game never reads it: the bytes that a damaging command has written.
fs::path WrittenCopyOf(const std::string& record) {
    return Engine::Options().dataFolder / (record + ".written");
}

void Overwrite(const std::string& record, const std::string& bytes) {
    // The save comes first: if the record has no file, SaveFileOf throws before a copy is written
    // that a later check could rely on.
    Files::Write(SaveFileOf(record), bytes);
    Files::Write(WrittenCopyOf(record), bytes);
}

/// Fails every durable write, as a full disk does, until the game restarts.
std::optional<FileInterceptor>& FullDisk() {
    static std::optional<FileInterceptor> interceptor;
    return interceptor;
}

}  // namespace

void AddSaveCommands(CommandTable& commands) {
    commands.Add("full-disk [off]", [](GameDriver&, const ScriptStep& step) {
        if (step.Has(0)) {
            if (step.Word(0) != "off") {
                throw DriveError("full-disk takes nothing or \"off\"");
            }
            FullDisk().reset();
            return;
        }
        // Replaces an interceptor that is already in place, so repeating the command is harmless.
        // The folder is captured as a string of its own because the callback outlives this
        // command.
        FullDisk().emplace(
            [folder = Engine::Options().dataFolder.string()](FileOperation operation, const fs::path& path) {
                return operation == FileOperation::Write && path.string().starts_with(folder) ? ENOSPC : 0;
            });
    });
    commands.Add("damage-save RECORD", [](GameDriver&, const ScriptStep& step) {
        std::string bytes = Files::Read(SaveFileOf(step.Word(0))).value_or("");
        if (bytes.empty()) {
            throw DriveError("the save file is empty");
        }
        // Flips one bit of the middle byte and leaves the length alone: of 101 bytes, the one at
        // index 50 changes, say from 0x41 to 0x51. A second run on the same bytes would flip it
        // back.
        bytes[bytes.size() / 2] ^= 0x10;
        Overwrite(step.Word(0), bytes);
    });
    commands.Add("misspell-save RECORD KEY", [](GameDriver&, const ScriptStep& step) {
        std::string text = Gunzip(Files::Read(SaveFileOf(step.Word(0))).value_or(""));
        const std::string key = fmt::format("\"{}\"", step.Word(1));
        const std::size_t at = text.find(key);
        if (at == std::string::npos) {
            throw DriveError(fmt::format("the save file has no key {}", key));
        }
        // Inserts before the closing quote of the first match, so "coins" becomes "coins_" and the
        // text stays valid JSON.
        text.insert(at + key.size() - 1, "_");
        Overwrite(step.Word(0), Gzip(text));
    });
    commands.Add("save-version VERSION", [](GameDriver&, const ScriptStep& step) {
        Json profile = Json::Parse(Gunzip(Files::Read(SaveFileOf("PlayerProfile")).value_or("")));
        profile["properties"]["v"] = std::int64_t{std::stoi(step.Word(0))};
        Overwrite("PlayerProfile", Gzip(profile.Dump()));
    });
    commands.Add("damage-save-entry ID", [](GameDriver&, const ScriptStep& step) {
        Json inventory = Json::Parse(Gunzip(Files::Read(SaveFileOf("PlayerInventory")).value_or("")));
        for (Json& entry : inventory["inventoryEntries"].Items()) {
            if (entry["id"].AsInt() != std::stoi(step.Word(0))) {
                continue;
            }
            // Garbled inside its encoding, so that the entry still looks like any other to the file's reader.
            Json& progression = entry["properties"]["progression"];
            std::string bytes = FromBase64(progression.AsString());
            if (bytes.empty()) {
                throw DriveError("the entry is empty");
            }
            bytes[bytes.size() / 2] ^= 0x10;
            progression = ToBase64(bytes);
            Overwrite("PlayerInventory", Gzip(inventory.Dump()));
            return;
        }
        throw DriveError(fmt::format("the inventory has no entry {}", step.Word(0)));
    });
    commands.Add("expect-entry-kept ID", [](GameDriver&, const ScriptStep& step) {
        // Gathers the progression of each entry with the ID, not just the first, so that a
        // duplicate makes the lists differ: one value written and two found is a failure.
        const auto progressionOf = [&](const std::string& bytes) {
            std::vector<std::string> found;
            const Json inventory = Json::Parse(Gunzip(bytes));
            for (const Json& entry : inventory["inventoryEntries"].Items()) {
                if (entry["id"] == Json(std::int64_t{std::stoi(step.Word(0))})) {
                    found.push_back(entry["properties"]["progression"].ToString());
                }
            }
            return found;
        };
        const auto written = Files::Read(WrittenCopyOf("PlayerInventory"));
        // Without this check, two empty lists would compare equal and an entry that never existed
        // would pass as kept.
        if (!written || progressionOf(*written).empty()) {
            throw DriveError(fmt::format("no entry {} was damaged", step.Word(0)));
        }
        if (progressionOf(Files::Read(SaveFileOf("PlayerInventory")).value_or("")) != progressionOf(*written)) {
            throw DriveError(fmt::format("the inventory's entry {} is not alone and as it was damaged", step.Word(0)));
        }
    });
    commands.Add("expect-kept-aside RECORD", [](GameDriver&, const ScriptStep& step) {
        const auto written = Files::Read(WrittenCopyOf(step.Word(0)));
        // SaveFileOf throws unless a save without a dot in its name is there too, so the game must
        // have written a new one beside the copy. More text may follow ".damaged".
        const std::string aside = SaveFileOf(step.Word(0)).filename().string() + ".damaged";
        std::error_code ignored;
        for (const fs::directory_entry& file : fs::directory_iterator(SaveFolderPath(), ignored)) {
            // Testing `written` first matters: if neither file could be read, two empty results
            // would be equal.
            if (written && file.path().filename().string().starts_with(aside) && Files::Read(file.path()) == written) {
                return;
            }
        }
        throw DriveError(fmt::format("{} was not kept aside as it was written", step.Word(0)));
    });
}

}  // namespace tarnwick
