#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/reflect/json.h"

namespace tarnwick {
namespace {

using Printable = nlohmann::ordered_json;

/// Everything that walks a value recurses, so outside text must not nest without limit.
constexpr std::size_t kMaxDepth = 128;

/// The parser stops at a number beyond every double, and cannot go on from there.
struct NumberOverflow {};

/// Builds a value from the parser's events.
class JsonBuilder final : public nlohmann::json_sax<Printable> {
public:
    Json Take() { return std::move(_root); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        return Add(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        _key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Printable::exception& error) override {
        constexpr int kNumberOverflow = 406;
        if (error.id == kNumberOverflow) {
            throw NumberOverflow();
        }
        const std::string_view message = error.what();
        const std::size_t afterErrorCode = message.find(' ') + 1;
        throw JsonError(std::string(message.substr(afterErrorCode)));
    }

private:
    Json& NextSlot() {
        if (_open.empty()) {
            return _root;
        }
        Json& parent = *_open.back();
        return parent.IsArray() ? parent.Items().emplace_back() : parent[_key];
    }

    bool Add(Json value) {
        NextSlot() = std::move(value);
        return true;
    }

    bool Open(Json container) {
        if (_open.size() == kMaxDepth) {
            throw JsonError("the text is nested too deeply");
        }
        _open.push_back(&(NextSlot() = std::move(container)));
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    Json _root;
    std::vector<Json*> _open;
    std::string _key;
};

/// JSON has no infinity and no NaN, and the printer would write null in their place, which a number's reader refuses.
/// An infinity is written as the largest number of its sign, which reads back to what an infinity reads as.
double Finite(double number) {
    if (std::isnan(number)) {
        throw JsonError("NaN has no form in JSON");
    }
    constexpr double kLargest = std::numeric_limits<double>::max();
    return std::clamp(number, -kLargest, kLargest);
}

Printable ToPrintable(const Json& json) {
    Printable result;
    if (json.IsObject()) {
        result = Printable::object();
        // The keys are known to differ, and the printer's own insertion would search them all each time.
        auto& members = static_cast<Printable::object_t::Container&>(result.get_ref<Printable::object_t&>());
        members.reserve(json.Size());
        for (const auto& [key, member] : json.Members()) {
            members.emplace_back(key, ToPrintable(member));
        }
    } else if (json.IsArray()) {
        result = Printable::array();
        for (const Json& item : json.Items()) {
            result.push_back(ToPrintable(item));
        }
    } else if (json.IsString()) {
        result = json.AsString();
    } else if (json.IsInteger()) {
        result = json.AsInt64();
    } else if (json.IsNumber()) {
        result = Finite(json.AsDouble());
    } else if (json.IsBool()) {
        result = json.AsBool();
    }
    return result;
}

std::string Print(const Json& json, int indent) {
    return ToPrintable(json).dump(indent, ' ', /*ensure_ascii=*/false, Printable::error_handler_t::replace);
}

/// The code point that starts at `text[at]`, advancing `at` past it; U+FFFD for a byte that starts none.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || text.size() - at < static_cast<std::size_t>(length - 1)) {
        return U'\uFFFD';
    }
    char32_t point = lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(text[at + index - 1]);
        if ((next & 0xC0) != 0x80) {
            return U'\uFFFD';
        }
        point = (point << 6) | (next & 0x3F);
    }
    at += length - 1;
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    return overlong || point > 0x10FFFF || (point >= 0xD800 && point < 0xE000) ? U'\uFFFD' : point;
}

/// Whether a number is too large for a double, rather than too small or within them. Read whatever the locale.
bool IsBeyondDoubles(std::string_view number) {
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc::result_out_of_range) {
        return false;
    }
    const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    long exponent = 0;
    if (exponentAt < number.size()) {
        std::string_view digits = number.substr(exponentAt + 1);
        digits.remove_prefix(digits.starts_with('+') ? 1 : 0);
        std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    }
    std::string_view whole = number.substr(0, std::min(number.find('.'), exponentAt));
    whole.remove_prefix(std::min(whole.find_first_not_of("-0"), whole.size()));
    return static_cast<long>(whole.size()) + exponent > 0;
}

/// The text with every number beyond a double written as the largest of its sign, which is what a number's reader
/// makes of it; strings and comments are passed over.
std::string WithFiniteNumbers(std::string_view text) {
    std::string finite;
    finite.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char next = text[at];
        std::size_t end = at + 1;
        if (next == '"') {
            while (end < text.size() && text[end] != '"') {
                end += text[end] == '\\' ? 2 : 1;
            }
            end = std::min(end + 1, text.size());
        } else if (text.substr(at).starts_with("//")) {
            end = std::min(text.find('\n', at), text.size());
        } else if (text.substr(at).starts_with("/*")) {
            end = std::min(text.find("*/", at + 2), text.size() - 2) + 2;
        } else if (next == '-' || (next >= '0' && next <= '9')) {
            end = text.find_first_not_of("0123456789+-.eE", at);
            end = end == std::string_view::npos ? text.size() : end;
            if (IsBeyondDoubles(text.substr(at, end - at))) {
                finite += fmt::format("{}{}", next == '-' ? "-" : "", std::numeric_limits<double>::max());
                at = end;
                continue;
            }
        }
        finite += text.substr(at, end - at);
        at = end;
    }
    return finite;
}

}  // namespace

std::string JsonToAscii(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ascii += text[at++];
            continue;
        }
        const char32_t point = NextCodePoint(text, at);
        if (point < 0x10000) {
            ascii += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(point));
        } else {
            const char32_t offset = point - 0x10000;
            ascii += fmt::format("\\u{:04x}\\u{:04x}", static_cast<std::uint32_t>(0xD800 + (offset >> 10)),
                                 static_cast<std::uint32_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
    return ascii;
}

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    try {
        Printable::sax_parse(text, &builder, Printable::input_format_t::json, /*strict=*/true,
                             /*ignore_comments=*/true);
    } catch (const NumberOverflow&) {
        const std::string finite = WithFiniteNumbers(text);
        if (finite == text) {
            throw JsonError("a number is beyond what JSON is read into");
        }
        return Parse(finite);
    }
    return builder.Take();
}

std::string Json::Dump() const {
    return Print(*this, -1);
}

std::string Json::DumpIndented() const {
    return Print(*this, 2);
}

}  // namespace tarnwick
