#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/image.h"
#include "engine/scene/routine.h"

namespace tarnwick {

class Text;
class Texture;

/// An image that shows a picture downloaded from an address, and keeps a PNG copy of it in the data folder to show on
/// later loads.
class URLImage : public Image {
public:
    void Describe(Fields& fields) override;

    const std::string& URL() const { return _url; }
    /// A different address loads its picture; the same one does nothing.
    void SetURLProperty(const std::string& url);
    /// Loads the picture of this address, or shows none for an empty one. An inactive image loads when enabled.
    void SetURL(const std::string& url);

    /// Where the copy of the address's picture is kept, as a path or, with `insertProtocol`, as a "file://" address.
    static std::string GetCachedFilePath(const std::string& url, bool insertProtocol);
    /// "Cached" and the address's hash.
    static std::string FileName(const std::string& url);
    /// The hash that names a picture's copy.
    static std::int32_t StringHash(const std::string& url);
    /// Turns the address into that of the copy, when there is one and copies are used.
    bool SetWithCachePath(std::string& url) const;
    static void CacheTexture(const Pixels& pixels, const std::string& url, bool needsBackup);
    /// Shows the picture, in a sprite named after the current address's copy, or none.
    void SetFromTexture2D(const std::shared_ptr<Texture>& texture);

    bool allowCaching = true;
    /// Shows whether the last picture came from its copy.
    Ref<Text> debugLabel;

protected:
    void OnEnabled() override;

private:
    Routine Load(std::string url);

    std::string _url;
};

}  // namespace tarnwick
