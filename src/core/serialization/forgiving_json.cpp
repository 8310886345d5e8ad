#include "core/serialization/forgiving_json.h"

#include <optional>

#include "engine/reflect/names.h"

namespace tarnwick {
namespace {

constexpr int kMaxDepth = 128;
constexpr std::size_t kUnicodeEscapeLength = 6;

/// Consumes a text from the front. No value means that the text is broken there.
class ForgivingParser {
public:
    explicit ForgivingParser(std::string_view text) : _rest(text) {}

    std::optional<Json> ReadValue(int depth) {
        if (depth > kMaxDepth) {
            return std::nullopt;
        }
        if (Take('{')) {
            return ReadObject(depth);
        }
        if (Take('[')) {
            return ReadArray(depth);
        }
        return Take('"') ? ReadString() : ReadWord();
    }

private:
    std::string_view TakeFirst(std::size_t count) {
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    bool Take(char token) {
        TakeFirst(_rest.find_first_not_of(" \t\r\n"));
        return _rest.starts_with(token) && !TakeFirst(1).empty();
    }

    std::optional<Json> ReadObject(int depth) {
        Json object = Json::Object();
        while (!Take('}')) {
            if (!Take('"')) {
                return std::nullopt;
            }
            const std::string name = ReadString();
            std::optional<Json> value = Take(':') ? ReadValue(depth + 1) : std::nullopt;
            if (!value) {
                return std::nullopt;
            }
            object[name] = std::move(*value);
            Take(',');
        }
        return object;
    }

    std::optional<Json> ReadArray(int depth) {
        Json array = Json::Array();
        while (!Take(']')) {
            std::optional<Json> item = ReadValue(depth + 1);
            if (!item) {
                return std::nullopt;
            }
            array.Push(std::move(*item));
            Take(',');
        }
        return array;
    }

    std::string ReadString() {
        std::string text;
        while (true) {
            text += TakeFirst(_rest.find_first_of("\"\\"));
            if (!_rest.starts_with('\\')) {
                TakeFirst(1);
                return text;
            }
            text += ReadEscape();
        }
    }

    std::string ReadEscape() {
        std::string escape;
        // The two halves of a surrogate pair only make sense together.
        while (_rest.starts_with("\\u")) {
            escape += TakeFirst(kUnicodeEscapeLength);
        }
        if (escape.empty()) {
            escape = TakeFirst(2);
            if (escape.find_first_of("\"\\/bfnrt", 1) == std::string::npos) {
                return "";
            }
        }
        return Json::Parse('"' + escape + '"').AsString();
    }

    std::optional<Json> ReadWord() {
        const std::string_view word = TakeFirst(_rest.find_first_of(" \t\r\n{}[],:\""));
        if (word == "true" || word == "false" || word == "null") {
            return Json::Parse(word);
        }
        if (word.find_first_of("-0123456789") != 0) {
            return std::nullopt;
        }
        if (word.find('.') == std::string_view::npos) {
            return Json(detail::ParseWhole<std::int64_t>(word).value_or(0));
        }
        return Json(detail::ParseWhole<double>(word).value_or(0));
    }

    std::string_view _rest;
};

}  // namespace

Json ParseForgivingJson(std::string_view text) {
    return ForgivingParser(text).ReadValue(0).value_or(Json());
}

}  // namespace tarnwick
