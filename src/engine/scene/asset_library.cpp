/*
 * Loads the assets of one archive and keeps track of which are alive, so that a file that is still
 * held is not made twice. Load looks for a live object, then decodes a self-contained file or
 * reads a JSON one, whose names lead back through FindAsset to further loads. Adopt names and
 * records the result. Prepare does the decoding ahead of time: it follows the names in the JSON
 * files, decodes on a worker and adopts the results afterwards. The table of live assets is shared
 * between libraries opened on the same version of an archive, and read passes keep JSON assets
 * loaded between nested reads.
 */
#include "engine/scene/asset_library.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/background_work.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace tarnwick {
namespace {

std::string_view EndingOf(std::string_view file) {
    return Engine::Get<AssetDecoders>().EndingOf(file);
}

// Folders stay part of the name: "ui/hero.data.json" becomes "ui/hero".
std::string AssetNameOf(std::string_view file) {
    return std::string(file.substr(0, file.size() - EndingOf(file).size()));
}

const AssetDecoder& DecoderOf(std::string_view file) {
    const AssetDecoders& decoders = Engine::Get<AssetDecoders>();
    return decoders.For(decoders.EndingOf(file));
}

// Zip folders are entries that end in a slash, and sidecars are only read along with the file they
// belong to.
bool IsAsset(std::string_view file) {
    const AssetDecoders& decoders = Engine::Get<AssetDecoders>();
    return !file.ends_with('/') && !decoders.IsSidecar(decoders.EndingOf(file));
}

}  // namespace

/// One file for the worker.
struct AssetLibrary::Decoding {
    // Keeps the library alive while the worker runs. It may be the resources' library rather than
    // the one that prepares.
    std::shared_ptr<AssetLibrary> library;
    std::string file;
    std::string name;
    AssetDecoder decoder;
    // Stays null when decoding fails, and is then skipped when the results are adopted.
    std::shared_ptr<Asset> result;
};

// What one Prepare gathers. The caller fills it, the worker writes the results, and the promise's
// callback reads them.
struct AssetLibrary::Plan {
    // Files already planned, which also ends the recursion when JSON files name each other in a
    // circle.
    std::set<std::pair<const AssetLibrary*, std::string>> visited;
    /// The texts already looked up as names, by the library that looked.
    std::set<std::pair<const AssetLibrary*, std::string>> names;
    std::vector<Decoding> decodings;
};

/// The run's live assets, for each version of each archive.
struct AssetLibrary::Shared {
    // Keyed by normalized path and fingerprint, so reopening an unchanged file finds its live
    // assets again, while changed contents start with an empty table.
    std::map<std::pair<std::filesystem::path, std::uint64_t>, std::shared_ptr<LiveAssets>> archives;
    int openPasses = 0;
    /// What the open passes have read.
    std::vector<std::shared_ptr<Asset>> read;
    /// The libraries that hold files a plan parsed. Whatever is left when the passes close is dropped, since a plan
    /// is followed at once by the reads that it was made for.
    std::vector<std::weak_ptr<AssetLibrary>> holdingParsed;
};

AssetReadPass::AssetReadPass() {
    ++Engine::Get<AssetLibrary::Shared>().openPasses;
}

AssetReadPass::~AssetReadPass() {
    auto& shared = Engine::Get<AssetLibrary::Shared>();
    // Passes nest, since a read may load files that open passes of their own. Only the outermost
    // one lets go.
    if (--shared.openPasses == 0) {
        // Released only once the lists are empty again, since a template may hold the last hold on another library.
        const std::vector<std::shared_ptr<Asset>> read = std::exchange(shared.read, {});
        for (const std::weak_ptr<AssetLibrary>& holding : std::exchange(shared.holdingParsed, {})) {
            if (const auto library = holding.lock()) {
                library->_parsed.clear();
            }
        }
    }
}

AssetLibrary::AssetLibrary(const std::filesystem::path& path, std::uint32_t crc)
    : _archive(std::make_shared<const Archive>(path, crc)) {
    // The table outlives this library, and its pointers are weak, so it does not keep the assets
    // loaded by itself.
    auto& live = Engine::Get<Shared>().archives[{path.lexically_normal(), _archive->Fingerprint()}];
    if (!live) {
        live = std::make_shared<LiveAssets>();
    }
    _live = live;
}

std::vector<std::string> AssetLibrary::Files() const {
    std::vector<std::string> files;
    std::ranges::copy_if(_archive->Entries(), std::back_inserter(files), IsAsset);
    return files;
}

std::vector<std::string> AssetLibrary::FilesNamed(std::string_view name) const {
    std::vector<std::string> files;
    const auto& entries = _archive->Entries();
    // The entries are sorted, so those that begin with the name lie side by side. For "hero" the
    // loop passes "hero.png" and "hero2.png", and the comparison of whole names drops the second.
    for (auto file = entries.lower_bound(name); file != entries.end() && file->starts_with(name); ++file) {
        if ((*file == name || AssetNameOf(*file) == name) && IsAsset(*file)) {
            files.push_back(*file);
        }
    }
    // Self-contained files come first, because trying one cannot lead back to the file that asks.
    std::ranges::stable_partition(files, [](const std::string& file) { return !DecoderOf(file).Read; });
    return files;
}

std::shared_ptr<Asset> AssetLibrary::Load(const std::string& file) {
    if (auto asset = FindLive(file)) {
        return asset;
    }
    try {
        const AssetDecoder& decoder = DecoderOf(file);
        return Adopt(file, decoder.Read ? Read(file, decoder) : Decode(file, AssetNameOf(file), decoder));
    } catch (const std::exception& error) {
        // A failure in a nested load is wrapped again at each level, so the message shows the
        // chain of files that led to it.
        throw AssetError(fmt::format("{} in {}: {}", file, Path().string(), error.what()));
    }
}

bool AssetLibrary::FindOwnAsset(std::string_view name, AssetTaker take) {
    // Stops at the first asset that the taker accepts. A taker that refuses, say for the wrong
    // type, gets the inner asset and then the next file, but a file that fails to load ends the
    // search with its exception.
    return std::ranges::any_of(FilesNamed(name), [&](const std::string& file) {
        const std::shared_ptr<Asset> asset = Load(file);
        return take(asset) || (asset->Inner() && take(asset->Inner()));
    });
}

bool AssetLibrary::FindAsset(std::string_view name, AssetTaker take) {
    return FindOwnAsset(name, take) || (Fallback() && Fallback()->FindOwnAsset(name, take));
}

Promise<> AssetLibrary::Prepare(const std::vector<std::string>& files) {
    const auto plan = std::make_shared<Plan>();
    for (const std::string& file : files) {
        AddToPlan(file, *plan);
    }
    // The worker only uses the plan and the const Decode, whose archive reads are locked. The
    // library's own tables are left to the callback below.
    Promise<> done = Engine::Get<BackgroundWork>().Run([plan] {
        for (Decoding& decoding : plan->decodings) {
            try {
                decoding.result = decoding.library->Decode(decoding.file, decoding.name, decoding.decoder);
            } catch (const std::exception&) {
                // Reported by the load that really needs the file.
            }
        }
    });
    done.Then([plan] {
        for (const Decoding& decoding : plan->decodings) {
            // A load may have made the same asset while the worker was busy. That one is kept, so
            // that its holders and later loads share one object.
            if (decoding.result && !decoding.library->FindLive(decoding.file)) {
                decoding.library->Adopt(decoding.file, decoding.result);
            }
        }
    });
    return done;
}

void AssetLibrary::RetireAssets() {
    // The table is emptied for every library that shares it, so their next load makes new objects.
    for (const auto& [file, live] : std::exchange(*_live, {})) {
        for (auto asset = live.lock(); asset; asset = asset->Inner()) {
            asset->_alive = false;
        }
    }
    _decoded.clear();
}

// Null for the resources' own library, which keeps it from being searched twice, and also when
// there is no such library.
AssetLibrary* AssetLibrary::Fallback() const {
    AssetLibrary* resources = Resources::All().Library().get();
    return resources == this ? nullptr : resources;
}

void AssetLibrary::AddToPlan(const std::string& file, Plan& plan) {
    if (!plan.visited.emplace(this, file).second) {
        return;
    }
    const AssetDecoder& decoder = DecoderOf(file);
    if (decoder.Read) {
        try {
            auto parsed = _parsed.find(file);
            if (parsed == _parsed.end()) {
                parsed = _parsed.emplace(file, Json::Parse(_archive->Read(file))).first;
                Engine::Get<Shared>().holdingParsed.push_back(weak_from_this());
            }
            // Planning may add more parsed files to the map meanwhile, which leaves references to
            // a std::map's elements valid.
            AddNamesToPlan(parsed->second, plan);
        } catch (const std::exception&) {
            // Reported by the load that really needs the file.
        }
    } else if (!FindLive(file)) {
        plan.decodings.push_back({shared_from_this(), file, AssetNameOf(file), decoder, nullptr});
    }
}

/// Which strings are asset names is only known once their fields are read. A wrong guess merely decodes too much.
void AssetLibrary::AddNamesToPlan(const Json& json, Plan& plan) {
    if (json.IsObject()) {
        for (const auto& [key, member] : json.Members()) {
            AddNamesToPlan(member, plan);
        }
    } else if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            AddNamesToPlan(item, plan);
        }
    } else if (json.IsString() && !json.AsString().empty() && plan.names.emplace(this, json.AsString()).second) {
        AssetLibrary* owner = this;
        std::vector<std::string> files = FilesNamed(json.AsString());
        // The resources are only tried when this archive has no file of that name. Without them
        // the list stays empty, and the null owner is not used.
        if (files.empty()) {
            owner = Fallback();
            files = owner ? owner->FilesNamed(json.AsString()) : files;
        }
        for (const std::string& file : files) {
            // A scene that is merely named is not followed, so its contents are not decoded along
            // with the file that names it. One passed to Prepare directly is.
            if (!file.ends_with(Scene::kEnding)) {
                owner->AddToPlan(file, plan);
            }
        }
    }
}

std::shared_ptr<Asset> AssetLibrary::Decode(const std::string& file, std::string name,
                                            const AssetDecoder& decoder) const {
    // Built before the name is moved into the source below.
    const std::string sidecar = name + decoder.SidecarEnding;
    // The function captures the archive and not the library, so an asset that keeps it holds the
    // zip open without forming a cycle with the library's hold on its decoded assets.
    AssetFile source{std::move(name), decoder.ReadsParts ? std::string() : _archive->Read(file), std::nullopt,
                     [archive = _archive, file] { return archive->Read(file); }};
    if (decoder.ReadsParts) {
        source.Size = _archive->SizeOf(file);
        source.ReadPart = [archive = _archive, file](std::size_t offset, std::size_t count) {
            return archive->ReadPart(file, offset, count);
        };
    }
    // Without a sidecar ending the path would be the bare name, which could match an unrelated
    // entry.
    if (!decoder.SidecarEnding.empty() && _archive->Entries().contains(sidecar)) {
        source.Sidecar = _archive->Read(sidecar);
    }
    return decoder.Decode(std::move(source));
}

std::shared_ptr<Asset> AssetLibrary::Read(const std::string& file, const AssetDecoder& decoder) {
    // A file that names itself, directly or through others, arrives here again while its first
    // read is still running. This throw lies outside the try block, so the first read's mark stays
    // in place.
    if (!_beingRead.insert(file).second) {
        throw AssetError("it needs itself");
    }
    try {
        const AssetReadPass pass;
        JsonReader reader(kAuthoredDialect, this);
        // Takes the parsed JSON out of the map, so it serves one read, and a later one parses the
        // file again.
        auto parsed = _parsed.extract(file);
        const Json json = parsed ? std::move(parsed.mapped()) : Json::Parse(_archive->Read(file));
        auto asset = decoder.Read(json, reader);
        _beingRead.erase(file);
        // Added while the pass is open, so the asset stays loaded at least until the outermost
        // pass closes.
        Engine::Get<Shared>().read.push_back(asset);
        return asset;
    } catch (...) {
        _beingRead.erase(file);
        throw;
    }
}

std::shared_ptr<Asset> AssetLibrary::FindLive(const std::string& file) {
    auto asset = (*_live)[file].lock();
    // Finding a decoded asset also makes this library hold it, until RetireAssets or the end of
    // the library. JSON assets are left to their holders.
    if (asset && !DecoderOf(file).Read) {
        _decoded.insert(asset);
    }
    return asset;
}

std::shared_ptr<Asset> AssetLibrary::Adopt(const std::string& file, std::shared_ptr<Asset> asset) {
    if (!asset) {
        throw AssetError("it holds nothing");
    }
    for (auto part = asset; part; part = part->Inner()) {
        part->SetName(AssetNameOf(file));
    }
    (*_live)[file] = asset;
    // Goes through FindLive so that a newly decoded asset is held by the library as well. The
    // table alone would let it go.
    return FindLive(file);
}

}  // namespace tarnwick
