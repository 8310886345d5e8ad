#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/text_style.h"

namespace tarnwick {

class Font;
class FontFace;

/// The named colours, fonts and text styles of the resource "theme".
class Theme {
public:
    struct Style {
        TextStyle look;
        Color color;

        void Describe(Fields& fields);
    };

    /// The run's theme, read on first use.
    static Theme& Current();
    /// Lets data give colours by their names, without reading the theme yet.
    static void ServeColorNames();

    /// Takes a colour's name, "#rrggbb" or "#rrggbbaa".
    std::optional<Color> FindColor(std::string_view name) const;

    // These throw for an unknown name.
    Color GetColor(const std::string& name) const;
    const Style& GetStyle(const std::string& name) const;
    std::shared_ptr<Font> GetFont(const std::string& name);

private:
    /// The resources that hold a font's faces; all but the first may be empty.
    struct FontFiles {
        std::string regular;
        std::string bold;
        std::string italic;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields);
    void Load();
    std::shared_ptr<FontFace> GetFace(const std::string& resource);

    bool _isLoaded = false;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, FontFiles> _fontFiles;
    std::map<std::string, Style> _styles;
    std::map<std::string, std::shared_ptr<Font>> _fonts;
    std::map<std::string, std::shared_ptr<FontFace>> _faces;
};

}  // namespace tarnwick
