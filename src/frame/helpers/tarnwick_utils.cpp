/*
 * Gathers independent helpers that keep no state of their own; only CreateMD5 builds on another,
 * hashing what ToAscii leaves of its text.
 */
#include "frame/helpers/tarnwick_utils.h"

#include "engine/engine.h"
#include "engine/platform/crypto.h"
#include "engine/platform/encoding.h"
#include "engine/platform/preferences.h"
#include "engine/text/unicode.h"

namespace tarnwick {

std::string TarnwickUtils::ToAscii(std::string_view text) {
    std::string ascii;
    // Goes by UTF-16 unit, so a character stored as a surrogate pair gives two question marks.
    for (const char16_t unit : Unicode::ToUtf16(text)) {
        ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return ascii;
}

std::string TarnwickUtils::CreateMD5(std::string_view input) {
    return Unicode::ToUpper(ToHex(Md5(ToAscii(input))));
}

float TarnwickUtils::GetDeviceDiagonalSizeInInches() {
    return (Engine::Display().size / Engine::Display().dpi).Length();
}

void PlayerPrefsUtils::SetBool(std::string_view key, bool value) {
    Engine::Get<Preferences>().SetInt(key, value ? 1 : 0);
}

bool PlayerPrefsUtils::GetBool(std::string_view key, bool defaultValue) {
    // Any stored number but 0 counts as true.
    return Engine::Get<Preferences>().GetInt(key, defaultValue ? 1 : 0) != 0;
}

Json GetPropValue(const Fields& fields, std::string_view path) {
    std::size_t dot = path.find('.');
    const Field* field = fields.Find(path.substr(0, dot));
    Json value = field ? field->Get() : Json();
    // For "A.B.C", A comes from the fields, then B and C from the JSON, until no dot is left.
    while (dot != path.npos) {
        path.remove_prefix(dot + 1);
        dot = path.find('.');
        // The element is copied before the assignment replaces the value that holds it.
        value = Json(std::as_const(value)[path.substr(0, dot)]);
    }
    return value;
}

}  // namespace tarnwick
