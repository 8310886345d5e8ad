/*
 * Reads the theme resource once and answers lookups of its colours, fonts and styles by name.
 * Colour names in data reach it through a function installed in `NamedColors`, which loads the
 * theme when it is first called. Fonts and their faces are built on request and then kept, so
 * equal names share one object.
 */
#include "engine/text/theme.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/named_colors.h"
#include "engine/scene/resources.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"

namespace tarnwick {
namespace {

// Turns a missing resource into an exception, so callers can use the result without a null check.
std::shared_ptr<TextAsset> LoadFile(const std::string& resource) {
    auto file = Resources::Load<TextAsset>(resource);
    if (!file) {
        throw std::runtime_error(fmt::format("The resource \"{}\" is missing", resource));
    }
    return file;
}

// The reference points into the map, so it lasts only as long as the entry does.
template <class Map>
const typename Map::mapped_type& Named(const Map& map, std::string_view kind, const std::string& name) {
    const auto entry = map.find(name);
    if (entry == map.end()) {
        throw JsonError(fmt::format("The theme has no {} \"{}\"", kind, name));
    }
    return entry->second;
}

}  // namespace

void Theme::Style::Describe(Fields& fields) {
    look.Describe(fields);
    fields.Add("color", color);
}

void Theme::FontFiles::Describe(Fields& fields) {
    fields.Add("regular", regular).Required();
    fields.Add("bold", bold);
    fields.Add("italic", italic);
}

Theme& Theme::Current() {
    auto& theme = Engine::Get<Theme>();
    // Marked first: reading the styles comes back here for the colours that they name.
    if (!std::exchange(theme._isLoaded, true)) {
        // Installed before loading, because colours inside the theme file are themselves looked up
        // through this function.
        ServeColorNames();
        theme.Load();
    }
    return theme;
}

void Theme::ServeColorNames() {
    Engine::Get<NamedColors>().Find = [](std::string_view name) { return Current().FindColor(name); };
}

// The theme's names come first; whatever is not among them is tried as a hex colour.
std::optional<Color> Theme::FindColor(std::string_view name) const {
    const auto named = _colors.find(name);
    return named != _colors.end() ? named->second : Color::FromHex(name);
}

Color Theme::GetColor(const std::string& name) const {
    return Named(_colors, "colour", name);
}

const Theme::Style& Theme::GetStyle(const std::string& name) const {
    return Named(_styles, "style", name);
}

std::shared_ptr<Font> Theme::GetFont(const std::string& name) {
    std::shared_ptr<Font>& font = _fonts[name];
    // A null entry means that the font has not been built yet.
    if (!font) {
        const FontFiles& files = Named(_fontFiles, "font", name);
        font = std::make_shared<Font>(Font::Faces{GetFace(files.regular), GetFace(files.bold), GetFace(files.italic)});
    }
    return font;
}

// The colours come first because the styles refer to them by name while being read.
void Theme::Describe(Fields& fields) {
    fields.Add("colors", _colors);
    fields.Add("fonts", _fontFiles);
    fields.Add("styles", _styles);
}

void Theme::Load() {
    try {
        JsonReader(kAuthoredDialect).ReadFields(Json::Parse(LoadFile("theme")->Text()), [this](Fields& fields) {
            Describe(fields);
        });
    } catch (JsonError& error) {
        // Adds the resource's name to the error and passes the same one on. A missing file throws
        // another type and goes past this handler.
        error.Within("theme");
        throw;
    }
}

// Faces are kept by resource, so fonts that name the same file share one. An empty name, as for a
// font without a bold file, gives null.
std::shared_ptr<FontFace> Theme::GetFace(const std::string& resource) {
    std::shared_ptr<FontFace>& face = _faces[resource];
    if (!face && !resource.empty()) {
        // The resources keep the file loaded for the run, so the face reads its bytes there rather than a copy.
        const std::shared_ptr<TextAsset> file = LoadFile(resource);
        // This pointer leads to the bytes but shares ownership of the whole file, so the bytes
        // live as long as the pointer's holders need them.
        face = std::make_shared<FontFace>(resource, std::shared_ptr<const std::string>(file, &file->Bytes()));
    }
    return face;
}

}  // namespace tarnwick
