#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick {

/// Turns a stored progression text back into the raw one.
class IPlayerProgressionReaderStrategy {
public:
    virtual ~IPlayerProgressionReaderStrategy() = default;
    virtual bool CanReadFormattingType(std::string_view formattingType) const = 0;
    /// Throws `DecodeError` for a damaged text.
    virtual std::string Read(std::string_view transcodedString) const = 0;
};

/// Turns a raw progression text into the stored one.
class IPlayerProgressionWriterStrategy {
public:
    virtual ~IPlayerProgressionWriterStrategy() = default;
    virtual std::string GetWriteFormattingType() const = 0;
    virtual std::string Write(std::string_view untranscodedString) const = 0;
};

/// The format of old saves: the text as it is.
class PlainTextPlayerProgressionStrategy : public IPlayerProgressionReaderStrategy,
                                           public IPlayerProgressionWriterStrategy {
public:
    std::string GetWriteFormattingType() const override { return "PlainText"; }
    bool CanReadFormattingType(std::string_view type) const override { return type == GetWriteFormattingType(); }
    std::string Read(std::string_view transcodedString) const override { return std::string(transcodedString); }
    std::string Write(std::string_view untranscodedString) const override { return std::string(untranscodedString); }
};

/// Base64 of a gzip stream.
class CompressedPlayerProgressionStrategy : public IPlayerProgressionReaderStrategy,
                                            public IPlayerProgressionWriterStrategy {
public:
    /// How the gzip header begins in Base64. No JSON text begins like this.
    static constexpr std::string_view kSignature = "H4sI";
    /// What one entry's text may unpack to. The game's largest entries hold a few kilobytes and a purchase ledger
    /// holds a few receipts at most, so a larger text was not written by it, and reading it would stop the frames.
    static constexpr std::size_t kLargestText = std::size_t{256} << 10;

    std::string GetWriteFormattingType() const override { return "Compressed"; }
    bool CanReadFormattingType(std::string_view type) const override { return type == GetWriteFormattingType(); }
    std::string Read(std::string_view transcodedString) const override;
    std::string Write(std::string_view untranscodedString) const override;
};

}  // namespace tarnwick
