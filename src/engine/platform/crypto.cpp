/*
 * Digests, random bytes, GUIDs and two ciphers, built on OpenSSL and the kernel's generator. Seal
 * hashes the secret into a key, enciphers under a fresh nonce and lays out nonce, tag and body;
 * Unseal cuts the same layout apart and checks the tag. The DES pair shares one routine that
 * differs only in padding and direction. Library failures surface as std::runtime_error, while
 * input that cannot be deciphered surfaces as DecodeError, so callers can tell the two apart. No
 * state outlives a call.
 */
#include "engine/platform/crypto.h"

// DES's own functions, though deprecated, set up nothing: the cipher interface would first gather every cipher of the
// default provider, which costs the start far more than the keychain's few blocks.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/des.h>
#include <openssl/evp.h>
#include <sys/random.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <istream>
#include <memory>
#include <system_error>

namespace tarnwick {
namespace {

constexpr std::string_view kGuidPattern = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
// Both sizes are part of the sealed layout, so changing either makes data that is already stored
// unreadable. Twelve bytes is also the length that OpenSSL's GCM expects unless told otherwise,
// which is why no call sets it.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// OpenSSL reports some failures as 0 and others as negative numbers, so only exactly 1 counts as
// success.
void Require(int result) {
    if (result != 1) {
        throw std::runtime_error("The cryptography library failed");
    }
}

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
    std::string digest(static_cast<std::size_t>(EVP_MD_get_size(algorithm)), '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr));
    return digest;
}

// The values go straight to EVP_CipherInit, where 0 means decrypt and 1 encrypt, so they must not
// be renumbered.
enum class Direction { Decrypt = 0, Encrypt = 1 };

/// One pass of a cipher over one message.
class Cipher {
public:
    // OpenSSL takes no lengths here and reads as many bytes as the algorithm needs: for
    // AES-256-GCM the key must hold 32 and the nonce 12.
    Cipher(const EVP_CIPHER* algorithm, Direction direction, std::string_view key, std::string_view iv) {
        Require(EVP_CipherInit(_context.get(), algorithm, In(key), In(iv), static_cast<int>(direction)));
    }

    // Call it once per object, since the final step ends the message. The output starts one block
    // larger than the input, the most that a cipher may add, and is then cut to what was written.
    std::string Run(std::string_view input) {
        std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
        int body = 0;
        int tail = 0;
        Require(EVP_CipherUpdate(_context.get(), Out(output), &body, In(input), static_cast<int>(input.size())));
        // When GCM decrypts, this is the step that compares the tag. Until it succeeds the output
        // is unverified, and the exception keeps it from the caller.
        if (EVP_CipherFinal_ex(_context.get(), Out(output) + body, &tail) != 1) {
            throw DecodeError("The data is damaged or was enciphered with another key");
        }
        output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
        return output;
    }

    // The tag exists only once Run has finished enciphering.
    std::string Tag() {
        std::string tag(kTagSize, '\0');
        Require(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_AEAD_GET_TAG, kTagSize, tag.data()));
        return tag;
    }

    // Must come before Run, whose final step compares against this tag. The copy is there because
    // the library takes a pointer to mutable bytes.
    void ExpectTag(std::string tag) {
        Require(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_AEAD_SET_TAG, kTagSize, tag.data()));
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> _context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

constexpr std::size_t kDesBlockSize = sizeof(DesBlock);

std::string DesCbc(Direction direction, std::string_view bytes, const DesBlock& key, const DesBlock& iv) {
    std::string input(bytes);
    if (direction == Direction::Encrypt) {
        // PKCS#7: one to eight bytes, each the count.
        const std::size_t padding = kDesBlockSize - input.size() % kDesBlockSize;
        // Thirteen bytes gain three bytes of value 3, while sixteen gain a whole block of eights.
        // Since there is always padding, the last byte tells decryption how much to remove.
        input.append(padding, static_cast<char>(padding));
    } else if (input.empty() || input.size() % kDesBlockSize != 0) {
        // Padded output is never empty and always whole blocks. Refusing anything else here also
        // guarantees that the output has a last byte to read below.
        throw DecodeError("The data is damaged or was enciphered with another key");
    }
    DES_cblock keyBlock;
    // DES_ncbc_encrypt overwrites its chaining block as it goes, so it works on a copy of the
    // caller's iv.
    DES_cblock chain;
    std::memcpy(keyBlock, key.data(), kDesBlockSize);
    std::memcpy(chain, iv.data(), kDesBlockSize);
    DES_key_schedule schedule;
    // The unchecked form takes the key as it is, without refusing wrong parity bits or weak keys.
    DES_set_key_unchecked(&keyBlock, &schedule);
    std::string output(input.size(), '\0');
    DES_ncbc_encrypt(In(input), Out(output), static_cast<long>(input.size()), &schedule, &chain,
                     direction == Direction::Encrypt ? DES_ENCRYPT : DES_DECRYPT);
    // A plain memset on a variable about to go out of scope could be optimised away; this one is
    // not.
    OPENSSL_cleanse(&schedule, sizeof(schedule));
    if (direction == Direction::Decrypt) {
        const auto padding = static_cast<unsigned char>(output.back());
        // The range is tested first so that stepping back from the end stays inside the string: a
        // last byte of 9 is refused before it is used.
        if (padding == 0 || padding > kDesBlockSize ||
            !std::all_of(output.end() - padding, output.end(),
                         [padding](char byte) { return static_cast<unsigned char>(byte) == padding; })) {
            throw DecodeError("The data is damaged or was enciphered with another key");
        }
        output.resize(output.size() - padding);
    }
    return output;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}

std::string Md5(std::istream& stream) {
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Require(EVP_DigestInit(context.get(), EVP_md5()));
    std::array<char, 1 << 16> piece;
    // The last, short read sets the stream's fail bit but still delivers bytes, so the loop goes
    // by the count. A stream of 100000 bytes gives 65536, then 34464, then 0.
    while (stream.read(piece.data(), piece.size()).gcount() > 0) {
        Require(EVP_DigestUpdate(context.get(), piece.data(), static_cast<std::size_t>(stream.gcount())));
    }
    // Reaching the end sets only the end and fail bits; the bad bit means that reading itself
    // broke.
    if (stream.bad()) {
        throw std::runtime_error("The data to digest cannot be read");
    }
    std::string digest(static_cast<std::size_t>(EVP_MD_get_size(EVP_md5())), '\0');
    Require(EVP_DigestFinal(context.get(), Out(digest), nullptr));
    return digest;
}

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string SecureRandomBytes(std::size_t count) {
    // Straight from the kernel's generator, which spares the cryptography library setting up a generator of its own.
    std::string bytes(count, '\0');
    // The kernel may return fewer bytes than asked, or be interrupted by a signal, so this repeats
    // until the string is full.
    for (std::size_t filled = 0; filled < count;) {
        const ssize_t read = getrandom(bytes.data() + filled, count - filled, 0);
        if (read < 0 && errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "No random bytes");
        }
        filled += read < 0 ? 0 : static_cast<std::size_t>(read);
    }
    return bytes;
}

std::string NewGuid() {
    std::string bytes = SecureRandomBytes(16);
    // The mask keeps the low half of the byte: 0xab becomes 0x4b, so the third group starts with
    // 4.
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);  // RFC 4122: version 4
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);  // and its variant
    const std::string digits = ToHex(bytes);
    std::string guid(kGuidPattern);
    auto digit = digits.begin();
    // Sixteen bytes give 32 digits, exactly one for each x in the pattern.
    for (char& place : guid) {
        if (place != '-') {
            place = *digit++;
        }
    }
    return guid;
}

// Texts of another length compare unequal, so nothing is read past either end. The version and
// variant digits are not checked.
bool IsGuid(std::string_view text) {
    return std::ranges::equal(text, kGuidPattern, [](char actual, char place) {
        return place == '-' ? actual == '-' : std::isxdigit(static_cast<unsigned char>(actual)) != 0;
    });
}

std::string DesCbcEncrypt(std::string_view bytes, const DesBlock& key, const DesBlock& iv) {
    return DesCbc(Direction::Encrypt, bytes, key, iv);
}

std::string DesCbcDecrypt(std::string_view bytes, const DesBlock& key, const DesBlock& iv) {
    return DesCbc(Direction::Decrypt, bytes, key, iv);
}

std::string Seal(std::string_view bytes, std::string_view secret) {
    // A nonce must not repeat under one key in GCM, and the same secret always gives the same key,
    // so each call draws a new one.
    const std::string nonce = SecureRandomBytes(kNonceSize);
    Cipher cipher(EVP_aes_256_gcm(), Direction::Encrypt, Sha256(secret), nonce);
    // Kept in a variable because Tag must run after it, and operands of + have no fixed order. Ten
    // bytes come out as 12 + 16 + 10 = 38.
    const std::string body = cipher.Run(bytes);
    return nonce + cipher.Tag() + body;
}

std::string Unseal(std::string_view sealed, std::string_view secret) {
    // Exactly 28 bytes is valid and holds an empty message; with fewer, the substr calls below
    // would run past the end.
    if (sealed.size() < kNonceSize + kTagSize) {
        throw DecodeError("The sealed data is cut short");
    }
    Cipher cipher(EVP_aes_256_gcm(), Direction::Decrypt, Sha256(secret), sealed.substr(0, kNonceSize));
    cipher.ExpectTag(std::string(sealed.substr(kNonceSize, kTagSize)));
    return cipher.Run(sealed.substr(kNonceSize + kTagSize));
}

}  // namespace tarnwick
