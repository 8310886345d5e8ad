/*
 * Packs a map of files into an uncompressed zip archive, replacing any file at the path.
 */
#include "support/bundle_file.h"

#include <gtest/gtest.h>
#include <zip.h>

namespace tarnwick {

void WriteBundleFile(const std::filesystem::path& path, const std::map<std::string, std::string>& files) {
    std::filesystem::create_directories(path.parent_path());
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, bytes] : files) {
        // The source only points at the map's bytes, which libzip reads in `zip_close`, so they
        // must stay alive until then.
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

}  // namespace tarnwick
