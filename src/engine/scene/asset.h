#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/reflect/record.h"

namespace tarnwick {

/// A damaged or wrongly authored file. The message names it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something loaded from a bundle or the resources. It is shared, and outlives the bundle it came from.
///
/// A class derived from it that lists its fields and is in the `TypeRegistry` is a data asset: the file
/// "<name>.data.json" names the class in "$type".
class Asset : public Record {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// False once its bundle was unloaded together with its assets. Holders should then load it again.
    bool IsAlive() const { return _alive; }

    /// Another asset that answers to the same name, as a sprite's texture does.
    virtual std::shared_ptr<Asset> Inner() const { return nullptr; }

private:
    friend class AssetLibrary;

    std::string _name;
    bool _alive = true;
};

/// A file's bytes, unmodified.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string bytes) : _bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return _bytes; }
    /// The bytes without a byte order mark.
    std::string Text() const { return _bytes.starts_with("\xEF\xBB\xBF") ? _bytes.substr(3) : _bytes; }

private:
    std::string _bytes;
};

}  // namespace tarnwick
