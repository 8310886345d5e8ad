#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/crypto.h"

namespace tarnwick {

/// The keychain file's cipher: Base64 of DES-CBC over UTF-16 little-endian text.
namespace KeyChainCrypto {

struct Keys {
    DesBlock key;
    DesBlock iv;
};

/// The secret's first eight bytes, and its last eight in reverse. An empty secret throws std::invalid_argument.
Keys GetKeys(std::string_view secret);
std::string Crypt(std::string_view text, std::string_view secret);
/// Throws DecodeError.
std::string Decrypt(std::string_view text, std::string_view secret);

}  // namespace KeyChainCrypto

struct KeyChainData {
    /// The guest device identifier. It alone logs the guest in, so it must never be logged.
    std::string applicationKey;
    std::string data;
};

/// The owner-only file in the data folder that keeps the guest device identifier. No file error gets out of it.
class KeyChainBinding {
public:
    /// A keychain file holds some hundred bytes.
    static constexpr std::size_t kLargestFile = std::size_t{64} << 10;

    /// The cipher key text is a build setting. Changing it would cut every player off from their saves.
    explicit KeyChainBinding(std::string cipherKeyText);

    /// False when the file could not be written. An unreadable file is kept aside, not overwritten.
    bool SetKeyChainData(const std::string& applicationKey, const std::string& data) const;
    /// Two empty texts when there is no file. Nothing when it is unreadable or its key is not a GUID, since the key
    /// becomes part of file names.
    std::optional<KeyChainData> GetKeyChainData() const;
    void DeleteKeyChainData() const;
    /// Names the file and why when it is too large to be a keychain, which the start stops for rather than set such a
    /// file aside. Empty otherwise.
    std::string SizeProblem() const;

private:
    std::string _cipherKeyText;
    std::filesystem::path _savePath;
};

}  // namespace tarnwick
