#include <nlohmann/json.hpp>
#include <utility>

#include "engine/reflect/json.h"

namespace tarnwick {
namespace {

using Printable = nlohmann::ordered_json;

/// Everything that walks a value recurses, so outside text must not nest without limit.
constexpr std::size_t kMaxDepth = 128;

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

Printable ToPrintable(const Json& json) {
    Printable result;
    if (json.IsObject()) {
        result = Printable::object();
        result.get_ref<Printable::object_t&>().reserve(json.Size());
        for (const auto& [key, member] : json.Members()) {
            result[key] = ToPrintable(member);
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
        result = json.AsDouble();
    } else if (json.IsBool()) {
        result = json.AsBool();
    }
    return result;
}

std::string Print(const Json& json, int indent) {
    return ToPrintable(json).dump(indent, ' ', /*ensure_ascii=*/false, Printable::error_handler_t::replace);
}

}  // namespace

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    Printable::sax_parse(text, &builder, Printable::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return builder.Take();
}

std::string Json::Dump() const {
    return Print(*this, -1);
}

std::string Json::DumpIndented() const {
    return Print(*this, 2);
}

}  // namespace tarnwick
