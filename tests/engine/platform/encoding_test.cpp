/*
 * Runs the digests, text encodings, compression and ciphers against known results and reads back
 * what they wrote. Input that is cut short, altered or malformed has to end in a DecodeError
 * instead of in partial output. The tests share no state.
 */
#include "engine/platform/encoding.h"

#include "engine/platform/crypto.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

TEST(EncodingTest, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(EncodingTest, Base64PadsAndRefusesMalformedText) {
    // The lengths 0, 1, 2 and 4 cover no padding, two signs and one. The byte 0xff brings a slash
    // into the text, which the URL variant of the alphabet would write differently.
    for (const auto& [bytes, text] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xff", "Zm9v/w=="}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text + std::string("\r\n")), bytes);
    }
    // In turn: padding left out, too much padding, nothing but padding, data after the padding,
    // and a character outside the alphabet.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9*"}) {
        EXPECT_THROW(FromBase64(text), DecodeError) << text;
    }
}

TEST(EncodingTest, GunzipReadsOtherWritersAndRefusesDamageAndBombs) {
    const std::string foreign = FromBase64("H4sIAAAAAAAAA8tIzcnJBwCGphA2BQAAAA==");
    EXPECT_EQ(Gunzip(foreign), "hello");
    // Every shorter prefix is tried, the empty one included, so a cut within the trailer counts as
    // damage even though the text itself is complete by then.
    for (std::size_t length = 0; length < foreign.size(); ++length) {
        EXPECT_THROW(Gunzip(foreign.substr(0, length)), DecodeError) << length;
    }
    std::string garbled = foreign;
    garbled[12] ^= 1;
    EXPECT_THROW(Gunzip(garbled), DecodeError);

    // The random half hardly shrinks and the zeros shrink to almost nothing. The limit applies to
    // the unpacked size and is inclusive: 200,000 passes and 199,999 throws.
    const std::string large = SecureRandomBytes(100'000) + std::string(100'000, '\0');
    EXPECT_TRUE(IsGzip(Gzip(large)));
    EXPECT_EQ(Gunzip(Gzip(large), large.size()), large);
    EXPECT_THROW(Gunzip(Gzip(large), large.size() - 1), DecodeError);
}

TEST(EncodingTest, SealedBytesNeedTheirSecretAndShowTampering) {
    std::string sealed = Seal("token", "secret");
    EXPECT_EQ(Unseal(sealed, "secret"), "token");
    EXPECT_THROW(Unseal(sealed, "other"), DecodeError);
    EXPECT_THROW(Unseal("short", "secret"), DecodeError);
    sealed.back() ^= 1;
    EXPECT_THROW(Unseal(sealed, "secret"), DecodeError);
}

TEST(EncodingTest, DesMatchesThePublishedVectorAndPadsEveryLength) {
    const DesBlock key{'\x01', '\x23', '\x45', '\x67', '\x89', '\xab', '\xcd', '\xef'};
    const DesBlock iv{'\x12', '\x34', '\x56', '\x78', '\x90', '\xab', '\xcd', '\xef'};
    // The published cipher-block-chaining example, then a whole block of padding.
    EXPECT_EQ(ToHex(DesCbcEncrypt("Now is the time for all ", key, iv)),
              "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f662c16a27e4fcf277");
    // Lengths up to 17 cross two block boundaries. Padding adds 1 to 8 bytes, so 7 bytes become 8
    // but 8 become 16.
    for (std::size_t length = 0; length <= 17; ++length) {
        const std::string text(length, 'x');
        std::string sealed = DesCbcEncrypt(text, key, iv);
        EXPECT_EQ(sealed.size(), (length / 8 + 1) * 8) << length;
        EXPECT_EQ(DesCbcDecrypt(sealed, key, iv), text) << length;
        EXPECT_THROW(DesCbcDecrypt(sealed.substr(1), key, iv), DecodeError) << length;
        // Changing the last block garbles its padding when decrypted. Key and vector are fixed, so
        // the outcome is the same on each run.
        sealed.back() ^= 1;
        EXPECT_THROW(DesCbcDecrypt(sealed, key, iv), DecodeError) << length;
    }
    // Even an empty text encrypts to one block, so no bytes at all can't be a valid message.
    EXPECT_THROW(DesCbcDecrypt("", key, iv), DecodeError);
}

TEST(EncodingTest, GuidsAreFreshAndWellFormed) {
    // The fixed 4 and the digit from 8 to b are the version and variant marks of a random GUID.
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
}  // namespace tarnwick
