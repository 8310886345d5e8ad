/*
 * Turns a hand-edited JSON text into strict JSON, mending missing and surplus commas and refusing
 * other mistakes with a message that says where they are. Mender reads by recursive descent:
 * ReadValue looks at the next character and hands over to a container, a text or a word, and each
 * leaves the position just behind what it read. Text is not copied as it is read. A mend copies
 * what lies between the last mend and itself, and Run adds the rest at the end. A refusal is an
 * exception, so no half-mended result gets out.
 */
#include "config/build/users_file_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace tarnwick::BuildInfo {
namespace {

// As deep as the JSON reader goes, so that a text nested deeper is refused here, in words, and not by the stack.
constexpr int kMaxDepth = 128;
constexpr std::string_view kSpace = " \t\r\n";

/// Walks the text once, copying it to strict JSON and keeping where it was mended.
class Mender {
public:
    explicit Mender(std::string_view text) : _text(text) {}

    UsersFileText Run() {
        // Looked for before the walk, because Next gives the same character to mean the end of the
        // text.
        if (const std::size_t nul = _text.find('\0'); nul != std::string_view::npos) {
            Refuse(fmt::format("there is a NUL byte at {}, and what follows it would be left out", Where(nul)));
        }
        SkipSpace();
        if (AtEnd()) {
            Refuse("there is no value", _position);
        }
        // Kept now because the position has moved on by the time the message needs it.
        const char first = _text[_position];
        ReadValue(0);
        SkipSpace();
        if (!AtEnd()) {
            Refuse(first == '{'   ? "there is text after the closing brace"
                   : first == '[' ? "there is text after the closing bracket"
                                  : "there is text after the value",
                   _position);
        }
        // Without a mend this copies the whole text. The result is moved out, so a Mender is good
        // for one run.
        _result.json.append(_text.substr(_copied));
        return std::move(_result);
    }

private:
    bool AtEnd() const { return _position == _text.size(); }
    char Next() const { return AtEnd() ? '\0' : _text[_position]; }

    // When nothing but space is left the search gives npos, and min turns that into the end of the
    // text.
    void SkipSpace() { _position = std::min(_text.find_first_not_of(kSpace, _position), _text.size()); }

    /// "line 3, column 14", counting characters rather than bytes, as an editor shows them. Mended places come in the
    /// order of the text, so the count goes on from the last one rather than from the start each time.
    std::string Where(std::size_t offset) {
        // A refusal may point back to an opening brace or quote that lies before the last mended
        // place, and the count then has to start afresh.
        if (offset < _counted) {
            _counted = 0;
            _line = 1;
            _column = 1;
        }
        for (; _counted < offset; ++_counted) {
            if (_text[_counted] == '\n') {
                ++_line;
                // In UTF-8 the bytes after a character's first have 10 as their top bits. Skipping
                // them makes a two-byte letter count as one column.
                _column = 1;
            } else if ((static_cast<unsigned char>(_text[_counted]) & 0xC0) != 0x80) {
                ++_column;
            }
        }
        return fmt::format("line {}, column {}", _line, _column);
    }

    [[noreturn]] static void Refuse(const std::string& what) { throw std::runtime_error(what); }
    [[noreturn]] void Refuse(std::string_view what, std::size_t offset) {
        Refuse(fmt::format("{} at {}", what, Where(offset)));
    }

    void InsertComma(std::size_t offset) {
        _result.json.append(_text.substr(_copied, offset - _copied)).push_back(',');
        _copied = offset;
        // The count goes on past kMendsTold while the list of messages stops there, so the total
        // stays right.
        if (++_result.mendedCount <= UsersFileText::kMendsTold) {
            _result.mended.push_back(
                fmt::format("a comma is missing at {}, and is read as if it were there", Where(offset)));
        }
    }

    void DropComma(std::size_t offset, std::string_view closing) {
        _result.json.append(_text.substr(_copied, offset - _copied));
        // Copying goes on behind the comma, which leaves it out: [1,] becomes [1].
        _copied = offset + 1;
        if (++_result.mendedCount <= UsersFileText::kMendsTold) {
            _result.mended.push_back(fmt::format("a comma before the closing {} at {} is read as if it were not there",
                                                 closing, Where(offset)));
        }
    }

    static bool StartsValue(char character) {
        return std::string_view("{[\"-0123456789tfn").find(character) != std::string_view::npos;
    }

    void ReadValue(int depth) {
        // Containers count as well as what they hold, but keys do not: an object whose one member
        // is a list of two numbers makes four values.
        if (++_values > UsersFileText::kMostValues) {
            Refuse(fmt::format("it holds more than {} values", UsersFileText::kMostValues), _position);
        }
        switch (Next()) {
            case '{': return ReadContainer(depth, '}');
            case '[': return ReadContainer(depth, ']');
            case '"': return ReadText();
            default: return ReadWord();
        }
    }

    /// An object or a list; `closing` tells which.
    void ReadContainer(int depth, char closing) {
        const bool isObject = closing == '}';
        const std::string_view closingName = isObject ? "brace" : "bracket";
        // The outermost container has depth 0, so 128 levels are accepted and the next one is
        // refused.
        if (depth == kMaxDepth) {
            Refuse(fmt::format("it is nested too deeply, more than {} levels", kMaxDepth), _position);
        }
        const std::size_t opening = _position++;
        SkipSpace();
        if (Next() == closing) {
            ++_position;
            return;
        }
        while (true) {
            if (isObject) {
                ReadMember(depth);
            } else {
                ReadValue(depth + 1);
            }
            // Taken before the space is skipped, so that a missing comma goes right behind the
            // value and is reported there, not on the line of the next one.
            const std::size_t valueEnd = _position;
            SkipSpace();
            if (Next() == closing) {
                ++_position;
                return;
            }
            if (Next() == ',') {
                const std::size_t comma = _position++;
                SkipSpace();
                if (Next() == closing) {
                    DropComma(comma, closingName);
                    ++_position;
                    return;
                }
                // Two commas could also mean a forgotten value, so this is refused and not mended.
                if (Next() == ',') {
                    Refuse("there are two commas in a row", _position);
                }
            } else if (AtEnd()) {
                Refuse(fmt::format("the {} that opens at {} is not closed: its closing {} is missing",
                                   isObject ? "object" : "list", Where(opening), closingName));
            } else if (isObject ? Next() == '"' : StartsValue(Next())) {
                // A comma is put in only where another element can begin: a quote in an object,
                // the first character of a value in a list. The element itself is still checked on
                // the next round.
                InsertComma(valueEnd);
            } else {
                Refuse(fmt::format("a comma or the closing {} is missing", closingName), _position);
            }
        }
    }

    void ReadMember(int depth) {
        if (Next() != '"') {
            Refuse(Next() == ',' ? "there is a comma where a key belongs" : "a key must be a text in double quotes",
                   _position);
        }
        ReadText();
        SkipSpace();
        if (Next() != ':') {
            Refuse("a colon is missing after the key", _position);
        }
        ++_position;
        SkipSpace();
        ReadValue(depth + 1);
    }

    void ReadText() {
        const std::size_t opening = _position++;
        while (true) {
            if (AtEnd()) {
                Refuse(fmt::format("the text that opens at {} is not closed: its closing double quote is missing",
                                   Where(opening)));
            }
            const char character = _text[_position];
            if (character == '"') {
                ++_position;
                return;
            }
            // Without the cast, bytes of 0x80 and above would be negative where char is signed,
            // and accented letters would be refused as control characters.
            if (static_cast<unsigned char>(character) < 0x20) {
                Refuse(
                    character == '\n' ? "a text runs on past the end of its line" : "a text holds a control character",
                    _position);
            }
            if (character == '\\') {
                // An escape is read as a whole, so that an escaped quote does not end the text.
                ReadEscape();
            } else {
                ++_position;
            }
        }
    }

    void ReadEscape() {
        const std::size_t backslash = _position++;
        if (Next() == 'u') {
            const std::string_view digits = _text.substr(_position + 1, 4);
            if (digits.size() < 4 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
                Refuse("a \\u in a text must be followed by four hexadecimal digits", backslash);
            }
            // Steps over the u and its four digits.
            _position += 5;
        } else if (std::string_view("\"\\/bfnrt").find(Next()) != std::string_view::npos) {
            ++_position;
        } else {
            Refuse("a backslash in a text must be followed by one of \" \\ / b f n r t u", backslash);
        }
    }

    /// A number, true, false or null.
    void ReadWord() {
        const std::size_t start = _position;
        // The word runs up to the next space, separator, bracket or quote, so 12abc is judged as
        // one wrong number and not as a number with text behind it.
        _position = std::min(_text.find_first_of(" \t\r\n,:{}[]\"", _position), _text.size());
        const std::string_view word = _text.substr(start, _position - start);
        if (word.empty()) {
            Refuse(Next() == ',' ? "there is a comma where a value belongs" : "a value is missing", start);
        }
        if (word == "true" || word == "false" || word == "null") {
            return;
        }
        if (word.find_first_of("-0123456789") != 0) {
            Refuse("a word that is no number, true, false or null must be a text in double quotes", start);
        }
        if (!IsNumber(word)) {
            Refuse("a number is written wrongly", start);
        }
    }

    /// JSON's own form: no "+", no leading zero, digits on both sides of a point.
    static bool IsNumber(std::string_view word) {
        // Both helpers eat from the front of word, and the number is well formed if the steps
        // below leave nothing over.
        const auto takeDigits = [&word] {
            const std::size_t count = std::min(word.find_first_not_of("0123456789"), word.size());
            word.remove_prefix(count);
            return count;
        };
        const auto take = [&word](std::string_view options) {
            const bool taken = !word.empty() && options.find(word.front()) != std::string_view::npos;
            if (taken) {
                word.remove_prefix(1);
            }
            return taken;
        };
        take("-");
        // A leading zero must stand alone: 01 leaves the 1 over and fails at the end, while 0.5
        // goes on to the point.
        if (word.starts_with('0')) {
            word.remove_prefix(1);
        } else if (takeDigits() == 0) {
            return false;
        }
        if (take(".") && takeDigits() == 0) {
            return false;
        }
        // The exponent's sign is optional but its digits are not: 1e+3 passes and 1e+ does not.
        if (take("eE")) {
            take("+-");
            if (takeDigits() == 0) {
                return false;
            }
        }
        return word.empty();
    }

    std::string_view _text;
    std::size_t _position = 0;
    /// The text before this has been copied to the result.
    std::size_t _copied = 0;
    /// Where the count of lines and columns has got to.
    std::size_t _counted = 0;
    std::size_t _line = 1;
    std::size_t _column = 1;
    std::size_t _values = 0;
    UsersFileText _result;
};

}  // namespace

// Throws std::runtime_error with the reason when the text cannot be mended. The text has to live
// only as long as the call, since the result holds copies.
UsersFileText MendUsersFileText(std::string_view text) {
    return Mender(text).Run();
}

}  // namespace tarnwick::BuildInfo
