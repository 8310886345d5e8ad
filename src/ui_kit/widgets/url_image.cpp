/*
 * Loads a picture in a routine that polls its download once a frame, then decodes it and shows it
 * as a sprite. An address with a stored copy is first swapped for the copy's own address, so both
 * cases share one path. A picture that did not come from a copy is written out as one. Several
 * loads may run at once, and _url decides which of them may show its picture.
 */
#include "ui_kit/widgets/url_image.h"

#include "engine/engine.h"
#include "engine/platform/download.h"
#include "engine/platform/files.h"
#include "engine/reflect/fields.h"
#include "engine/render/picture_file.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"

namespace tarnwick {
namespace {

constexpr std::string_view kFileProtocol = "file://";

}  // namespace

void URLImage::Describe(Fields& fields) {
    Image::Describe(fields);
    fields.Add("allowCaching", allowCaching);
    fields.Add("debugLabel", debugLabel).Optional();
    fields.Property("url", this, &URLImage::URL, &URLImage::SetURLProperty);
    fields.Method("SetURL", this, &URLImage::SetURL);
}

void URLImage::SetURLProperty(const std::string& url) {
    if (url != _url) {
        SetURL(url);
    }
}

void URLImage::OnEnabled() {
    Image::OnEnabled();
    SetURL(_url);
}

void URLImage::SetURL(const std::string& url) {
    // Stored before the activity check, so that OnEnabled can load an address that was set while
    // the image was inactive.
    _url = url;
    if (debugLabel) {
        debugLabel->SetText("");
    }
    if (!Object()->IsActiveInHierarchy()) {
        return;
    }
    if (url.empty()) {
        SetFromTexture2D(nullptr);
        return;
    }
    StartRoutine(Load(url));
}

Routine URLImage::Load(std::string url) {
    // SetWithCachePath may overwrite url, but the copy's name and the later comparison with _url
    // need the address as it was asked for.
    const std::string address = url;
    const bool cached = SetWithCachePath(url);
    const Download download(url);
    while (!download.IsDone()) {
        co_await NextFrame();
    }
    if (!download.Error().empty()) {
        co_return;
    }
    std::optional<Pixels> pixels;
    try {
        pixels = PictureFile(download.Bytes()).Decode();
    } catch (const std::exception&) {
        // A damaged picture is left unseen, as a failed download is.
        co_return;
    }
    // Done before the check for a newer address, so a download that comes too late to be shown
    // still leaves its copy for next time.
    if (!cached) {
        CacheTexture(*pixels, address, true);
    }
    // A slower download of an earlier address must not replace the picture of the current one.
    if (address != _url) {
        co_return;
    }
    SetFromTexture2D(std::make_shared<Texture>(std::move(*pixels)));
    if (debugLabel) {
        debugLabel->SetText(cached ? "cached" : "not cached");
    }
}

// Hashes the UTF-16 units up to the first zero, those at even indexes into first and those at odd
// ones into second. Unsigned arithmetic lets overflow wrap. For "a", first becomes (5381 * 33) ^
// 97 = 177604 and second stays 5381. The result may be negative, which puts a minus sign in the
// file name. A change here would orphan the copies already stored.
std::int32_t URLImage::StringHash(const std::string& url) {
    const std::u16string units = Unicode::ToUtf16(url);
    std::uint32_t first = 5381;
    std::uint32_t second = 5381;
    for (std::size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        first = (first * 33) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) {
            break;
        }
        second = (second * 33) ^ units[i + 1];
    }
    return static_cast<std::int32_t>(first + second * 1566083941U);
}

std::string URLImage::FileName(const std::string& url) {
    return "Cached" + std::to_string(StringHash(url));
}

std::string URLImage::GetCachedFilePath(const std::string& url, bool insertProtocol) {
    const std::string folder = Engine::Options().dataFolder.string();
    return (insertProtocol ? std::string(kFileProtocol) : "") + folder + "/" + FileName(url) + ".png";
}

bool URLImage::SetWithCachePath(std::string& url) const {
    if (allowCaching && std::filesystem::exists(GetCachedFilePath(url, false))) {
        url = GetCachedFilePath(url, true);
        return true;
    }
    return false;
}

void URLImage::CacheTexture(const Pixels& pixels, const std::string& url, bool) {
    const std::filesystem::path path = GetCachedFilePath(url, false);
    std::filesystem::create_directories(path.parent_path());
    Files::Write(path, pixels.EncodePng());
}

void URLImage::SetFromTexture2D(const std::shared_ptr<Texture>& texture) {
    if (texture) {
        auto sprite = std::make_shared<Sprite>(texture);
        // The name comes from _url and not from the texture, so _url must already hold the
        // picture's address.
        sprite->SetName(FileName(_url));
        SetSprite(std::move(sprite));
        SetColor({1, 1, 1, 1});
    } else {
        SetSprite(nullptr);
        // Zero alpha hides the image while it has no sprite. The other branch sets opaque white
        // again, replacing any tint.
        SetColor({1, 1, 1, 0});
    }
    Resources::UnloadUnusedAssets();
}

}  // namespace tarnwick
