#include "profile/storage/disk_providers.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "engine/platform/encoding.h"
#include "engine/reflect/json.h"
#include "frame/logging/abstract_logger.h"

namespace tarnwick {
namespace {

/// Written first, so that the stamp is found without reading the whole file.
constexpr std::string_view kStampStart = R"({"save_stamp":)";

/// One save a second would take far more than a lifetime to reach it, and every JSON reader holds it exactly. A file
/// whose stamp is beyond it was not stamped by the game, and counts as a file without a stamp: the stamps of later
/// saves thus stay far from overflowing.
constexpr std::int64_t kLargestStamp = (std::int64_t{1} << 53) - 1;

std::optional<std::int64_t> StampIn(std::string_view text) {
    std::int64_t stamp = 0;
    if (!text.starts_with(kStampStart) ||
        std::from_chars(text.begin() + kStampStart.size(), text.end(), stamp).ec != std::errc() || stamp < 0 ||
        stamp > kLargestStamp) {
        return std::nullopt;
    }
    return stamp;
}

void Stamp(std::string& text, std::int64_t stamp) {
    if (!text.starts_with('{')) {
        return;
    }
    const bool isEmpty = text.find_first_not_of(" \t\r\n", 1) == text.find('}');
    text.replace(0, 1, std::string(kStampStart) + std::to_string(stamp) + (isEmpty ? "" : ","));
}

/// The text itself; one with a NUL byte is damage, since its reader would drop what follows and the next save would
/// replace the file with the rest.
std::string WithoutNul(std::string text) {
    if (const std::string problem = NulByteProblem(text); !problem.empty()) {
        throw DecodeError(problem);
    }
    return text;
}

}  // namespace

bool CompressedBinaryJSONDiskProvider::ReadText(const std::string& key, Decoder decode) {
    const auto bytes = SaveFolder::Read(key);
    return bytes && decode(WithoutNul(Gunzip(*bytes)));
}

void CompressedBinaryJSONDiskProvider::Write(std::vector<SaveFile> files) {
    for (SaveFile& file : files) {
        file.Content = Gzip(JsonToAscii(file.Content));
    }
    SaveFolder::Write(files);
}

bool JSONDiskProvider::ReadText(const std::string& key, Decoder decode) {
    const auto text = SaveFolder::Read(key);
    return text && decode(WithoutNul(*text));
}

bool DiskProvider::ReadText(const std::string& key, Decoder decode) {
    const auto noticeStamp = [&](std::string_view text) {
        _saveStamp = std::max(_saveStamp, StampIn(text).value_or(0));
        return decode(text);
    };
    for (const bool isPlain : {_isPlainReaderFirst, !_isPlainReaderFirst}) {
        if (TryReader(isPlain ? *_plainReader : *_compressedReader, key, noticeStamp)) {
            _isPlainReaderFirst = isPlain;
            return true;
        }
    }
    return false;
}

void DiskProvider::Write(std::vector<SaveFile> files) {
    if (files.size() > 1) {
        // A save that failed after its first rename left the rest staged; writing anew would delete them.
        std::vector<std::string> keys;
        for (const SaveFile& file : files) {
            keys.push_back(file.Key);
        }
        CompleteWrite(keys);
    }
    ++_saveStamp;
    for (SaveFile& file : files) {
        Stamp(file.Content, _saveStamp);
    }
    _writeDiskProvider->Write(std::move(files));
}

void DiskProvider::CompleteWrite(const std::vector<std::string>& keys) {
    const auto isStaged = [](const std::string& key) {
        return SaveFolder::Read(SaveFolder::StagedKey(key)).has_value();
    };
    if (std::ranges::none_of(keys, isStaged)) {
        return;
    }
    std::vector<std::optional<std::int64_t>> placed;
    std::vector<std::optional<std::int64_t>> staged;
    for (const std::string& key : keys) {
        placed.push_back(StampOf(key));
        staged.push_back(StampOf(SaveFolder::StagedKey(key)));
    }
    // The files that a save has put in place carry its stamp; the others wait, whole, for their turn.
    bool isOfOneSave = false;
    for (const auto& stamp : placed) {
        const auto isOfThisSave = [&](std::size_t index) { return placed[index] == stamp || staged[index] == stamp; };
        if (stamp && std::ranges::all_of(std::views::iota(std::size_t{0}, keys.size()), isOfThisSave)) {
            for (std::size_t index = 0; index < keys.size(); ++index) {
                if (placed[index] != stamp) {
                    _logger->LogInfo("A save that was cut short is finished");
                    SaveFolder::PutInPlace(keys[index]);
                }
            }
            isOfOneSave = true;
            break;
        }
    }
    if (!isOfOneSave && std::ranges::any_of(placed, [](const auto& stamp) { return stamp.has_value(); })) {
        _logger->LogWarn("The save files are of different saves");
    }
    // What is still staged belongs to a save that put nothing in place.
    for (const std::string& key : keys) {
        SaveFolder::Remove(SaveFolder::StagedKey(key));
    }
}

std::optional<std::int64_t> DiskProvider::StampOf(const std::string& key) {
    const auto bytes = SaveFolder::Read(key);
    if (!bytes) {
        return std::nullopt;
    }
    std::optional<std::int64_t> stamp;
    try {
        stamp = StampIn(Gunzip(*bytes));
    } catch (const DecodeError&) {
        stamp = StampIn(*bytes);
    }
    _saveStamp = std::max(_saveStamp, stamp.value_or(0));
    return stamp;
}

bool DiskProvider::TryReader(IReadDiskProvider& reader, const std::string& key, Decoder decode) {
    std::string problem;
    try {
        return reader.ReadText(key, decode);
    } catch (const DecodeError& error) {
        problem = error.what();
    } catch (const JsonError&) {
        // The parser's own message quotes the file, which may hold the guest identifier or an old token.
        problem = "The text is not the expected JSON";
    }
    _logger->LogWarn("Reader was not valid, try next one: {0}", problem);
    return false;
}

}  // namespace tarnwick
