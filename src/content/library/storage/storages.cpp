#include "content/library/storage/storages.h"

#include <stdexcept>

#include "content/library/storage/data_readers.h"

namespace tarnwick {

ContentTask<> ReaderTable::Load(TypeId type, const std::string& path, const LoadOptions& options) const {
    if (!Contains(type)) {
        return FailedTask({fmt::format("No reader specified for the given type [{0}]", type.Name()),
                           content::ErrorCode::DataReaderImplementationNotFound});
    }
    return ForwardTask(_readers.at(type)(path, options));
}

ReadableFileSystemStorageBase::ReadableFileSystemStorageBase(std::filesystem::path root, content::Logger logger)
    : _logger(logger), _root(std::move(root)) {
    _readers.AddReader(FileSystemBinaryDataReader());
    _readers.AddReader(FileSystemTextDataReader());
    _readers.AddReader(FileSystemTextureReader());
}

ContentTask<> ReadableFileSystemStorageBase::LoadAsset(TypeId type, ConfiguredItem item, const std::string& assetId,
                                                       const LoadOptions& options) const {
    const std::string url = std::string(kFileProtocol) + GetPath(item, assetId);
    if (_readers.Contains(type) && !DoesAssetExist(item, assetId)) {
        return FailedTask({fmt::format("File [{0}] does not exist", url)});
    }
    return _readers.Load(type, url, options);
}

bool ReadableFileSystemStorageBase::DoesAssetExist(ConfiguredItem item, const std::string& assetId) const {
    return IsFile(GetPath(item, assetId));
}

std::int64_t ReadableFileSystemStorageBase::FindAssetSize(ConfiguredItem item, const std::string& assetId) const {
    return DetermineFileSize(GetPath(item, assetId), assetId);
}

std::string ReadableFileSystemStorageBase::GetPath(ConfiguredItem item, const std::string& assetId) const {
    return fmt::format("{}/{}/{}", _root.string(), EnumName(item), assetId);
}

bool ReadableFileSystemStorageBase::IsFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::int64_t ReadableFileSystemStorageBase::DetermineFileSize(const std::string& path,
                                                              const std::string& assetId) const {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        _logger.Error("Failed to determine asset size aAssetId=[{0}] does not exist", assetId);
        return 0;
    }
    return static_cast<std::int64_t>(size);
}

StreamingAssetsStorage::StreamingAssetsStorage()
    : ReadableFileSystemStorageBase(Bundle::StreamingFolder(), {"ContentManager.StreamingAssetsStorage"}) {
    _readers.AddReader(FileSystemAssetBundleReader(/*forceUseLoadFromCacheOrDownload=*/true));
}

ResourcesStorage::ResourcesStorage() {
    _readers.AddReader(ResourceBinaryDataReader());
    _readers.AddReader(ResourceTextDataReader());
    _readers.AddReader(ResourceVendricObjectReader<Texture>());
}

ContentTask<> ResourcesStorage::LoadAsset(TypeId type, ConfiguredItem, const std::string& assetId,
                                          const LoadOptions& options) const {
    return _readers.Load(type, std::filesystem::path(assetId).stem().string(), options);
}

bool ResourcesStorage::DoesAssetExist(ConfiguredItem, const std::string&) const {
    throw std::logic_error("The resources storage cannot tell whether an asset exists");
}

std::int64_t ResourcesStorage::FindAssetSize(ConfiguredItem, const std::string&) const {
    throw std::logic_error("The resources storage cannot tell the size of an asset");
}

}  // namespace tarnwick
