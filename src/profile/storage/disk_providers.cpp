#include "profile/storage/disk_providers.h"

#include "engine/platform/encoding.h"
#include "engine/reflect/json.h"
#include "frame/logging/abstract_logger.h"

namespace tarnwick {

bool CompressedBinaryJSONDiskProvider::ReadText(const std::string& key, Decoder decode) {
    const auto bytes = SaveFolder::Read(key);
    return bytes && decode(Gunzip(*bytes));
}

void CompressedBinaryJSONDiskProvider::Write(std::vector<SaveFile> files) {
    for (SaveFile& file : files) {
        file.Content = Gzip(JsonToAscii(file.Content));
    }
    SaveFolder::Write(files);
}

bool JSONDiskProvider::ReadText(const std::string& key, Decoder decode) {
    const auto text = SaveFolder::Read(key);
    return text && decode(*text);
}

bool DiskProvider::ReadText(const std::string& key, Decoder decode) {
    for (const bool isPlain : {_isPlainReaderFirst, !_isPlainReaderFirst}) {
        if (TryReader(isPlain ? *_plainReader : *_compressedReader, key, decode)) {
            _isPlainReaderFirst = isPlain;
            return true;
        }
    }
    return false;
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
