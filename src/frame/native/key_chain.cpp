/*
 * Keeps the guest identifier and its data in one encrypted file. SetKeyChainData joins the two
 * with a separator, encrypts and writes them; GetKeyChainData reads, decrypts and has Parse split
 * and check them. When reading yields nullopt, SetKeyChainData takes it as the sign to set the
 * file aside. An oversized file counts as unreadable too, so SizeProblem has to be asked before
 * anything is stored.
 */
#include "frame/native/key_chain.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/text/unicode.h"

namespace tarnwick {
namespace {

constexpr char kSeparator = '|';

std::string ToUtf16LittleEndian(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : Unicode::ToUtf16(text)) {
        // Low byte first, whatever the machine's own order: U+20AC becomes AC 20.
        bytes += static_cast<char>(unit & 0xff);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string FromUtf16LittleEndian(std::string_view bytes) {
    std::u16string units;
    // An odd last byte is dropped.
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        // The unsigned casts stop a low byte of 0x80 or more from spilling its sign into the high
        // half.
        units +=
            static_cast<char16_t>(static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8);
    }
    return Unicode::FromUtf16(units);
}

std::optional<KeyChainData> Parse(const std::string& text) {
    const std::size_t keyEnd = text.find(kSeparator);
    const std::string key = text.substr(0, keyEnd);
    if (keyEnd == std::string::npos || !IsGuid(key)) {
        return std::nullopt;
    }
    const std::string rest = text.substr(keyEnd + 1);
    // Data ends at a second separator: of "x|y" only "x" is kept.
    return KeyChainData{key, rest.substr(0, rest.find(kSeparator))};
}

}  // namespace

KeyChainCrypto::Keys KeyChainCrypto::GetKeys(std::string_view secret) {
    if (secret.empty()) {
        throw std::invalid_argument("The keychain's cipher key text is empty");
    }
    Keys keys{};
    const std::size_t last = secret.size() - 1;
    for (std::size_t index = 0; index < keys.key.size(); ++index) {
        // A short secret repeats its edge: "abc" gives the key "abcccccc" and the iv "cbaaaaaa".
        keys.key[index] = secret[std::min(index, last)];
        keys.iv[index] = secret[last - std::min(index, last)];
    }
    return keys;
}

std::string KeyChainCrypto::Crypt(std::string_view text, std::string_view secret) {
    const auto [key, iv] = GetKeys(secret);
    return ToBase64(DesCbcEncrypt(ToUtf16LittleEndian(text), key, iv));
}

std::string KeyChainCrypto::Decrypt(std::string_view text, std::string_view secret) {
    const auto [key, iv] = GetKeys(secret);
    return FromUtf16LittleEndian(DesCbcDecrypt(FromBase64(text), key, iv));
}

KeyChainBinding::KeyChainBinding(std::string cipherKeyText)
    : _cipherKeyText(std::move(cipherKeyText)), _savePath(Engine::Options().dataFolder / "keyChainStore.dat") {}

bool KeyChainBinding::SetKeyChainData(const std::string& applicationKey, const std::string& data) const {
    try {
        // Encrypting comes first, so an empty cipher key throws before the old file is touched.
        const std::string content = KeyChainCrypto::Crypt(applicationKey + kSeparator + data, _cipherKeyText);
        // A missing file gives an empty KeyChainData, which still counts as a value, so nothing is
        // set aside then.
        if (!GetKeyChainData()) {
            Files::SetAside(_savePath);
        }
        Files::Write(_savePath, content, FileAccess::OwnerOnly);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<KeyChainData> KeyChainBinding::GetKeyChainData() const {
    try {
        const std::optional<std::string> content = Files::Read(_savePath, kLargestFile);
        return content ? Parse(KeyChainCrypto::Decrypt(*content, _cipherKeyText)) : KeyChainData();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string KeyChainBinding::SizeProblem() const {
    try {
        Files::Read(_savePath, kLargestFile);
    } catch (const FileTooLargeError& error) {
        return fmt::format("{0} cannot be read: {1}", _savePath.string(), error.what());
    } catch (const std::exception&) {
        // Any other flaw is met by setting the file aside when the identifier is next stored.
    }
    return "";
}

void KeyChainBinding::DeleteKeyChainData() const {
    // With an error code a failed removal does not throw, and a missing file is no error.
    std::error_code ignored;
    std::filesystem::remove(_savePath, ignored);
}

}  // namespace tarnwick
