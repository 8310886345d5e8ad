#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/reflect/ordered_map.h"

namespace tarnwick::debugger {

/// Reads typed values out of a command's words: by position, as declared flags (a bare word) and as declared named
/// arguments ("name=value"). It never throws on bad input: every problem becomes a line of `ParseError`, and the
/// value is the type's default.
///
/// The typed operations take bool, int, std::int64_t, float, double, std::string, Vec2, Vec3 and Vec4.
class ArgumentParser {
public:
    void AddArgument(std::string arg);
    void AddFlag(std::string flag);

    /// Reads the words, the command first. Whether no error has been recorded, now or before.
    bool ParseArgs(const std::vector<std::string>& argv);
    /// The errors under a header, which is there even when nothing failed.
    std::string ParseError() const;

    bool GetFlag(std::string_view flagName) const;
    /// The value of a declared argument; none when it was not given, and "" when it was never declared.
    std::optional<std::string> GetVal(std::string_view argName) const;
    template <class T>
    T GetVal(std::string_view argName);
    /// The word at `index`, 0 being the command.
    template <class T>
    T GetValAt(std::size_t index);
    template <class T>
    bool TryGetValAt(std::size_t index, T& val);
    template <class T>
    bool TryGetVal(std::string_view argName, T& val);

    const std::optional<std::string>& Description() const { return _description; }
    void SetDescription(std::string text) { _description = std::move(text); }
    const std::optional<std::string>& Usage() const { return _usage; }
    void SetUsage(std::string text) { _usage = std::move(text); }

private:
    template <class T>
    T ConvertValue(const std::optional<std::string>& text);

    std::vector<std::string> _parameters;
    OrderedMap<std::string, std::optional<std::string>> _arguments;
    OrderedMap<std::string, bool> _flags;
    std::optional<std::string> _description;
    std::optional<std::string> _usage;
    std::string _parseError;
};

/// Hex colour texts for the button window.
class ColorConverter {
public:
    /// Six hex digits, or eight with alpha, in either letter case.
    static Color HexToRGB(std::string_view color);
    /// Eight upper-case hex digits, alpha last.
    static std::string RGBToHex(Color color);
};

}  // namespace tarnwick::debugger
