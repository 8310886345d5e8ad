/*
 * Lists, filters and copies the contents of folders. `EntriesOf` reads a single level for the copy
 * and both searches, which call themselves for each sub-folder. It also gives an empty list for a
 * missing folder, where the directory iterator would throw.
 */
#include "core/extensions/io_util.h"

#include <fnmatch.h>

#include <algorithm>

#include "engine/text/unicode.h"

namespace tarnwick::IOUtil {
namespace {

namespace fs = std::filesystem;

using Paths = std::vector<fs::path>;

// `status()` follows symbolic links, so a link counts as what it points to. The entries come in
// the directory iterator's order, which is unspecified.
Paths EntriesOf(const fs::path& folder, fs::file_type type) {
    Paths entries;
    if (fs::exists(folder)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.status().type() == type) {
                entries.push_back(entry.path());
            }
        }
    }
    return entries;
}

}  // namespace

void DirectoryCopy(const fs::path& source, const fs::path& destination, bool recursive, bool overwrite,
                   const TestFileDelegate& fileTest) {
    if (!fs::exists(source)) {
        return;
    }
    // Listed first, so that a destination made inside the source is not copied into itself.
    const Paths folders = recursive ? EntriesOf(source, fs::file_type::directory) : Paths();
    // Runs before any file is tested, so a folder appears in the destination even when `fileTest`
    // rejects everything in it.
    fs::create_directories(destination);
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    // With `none`, `copy_file` throws on an existing target; the files copied before that stay in
    // place.
    for (const fs::path& file : EntriesOf(source, fs::file_type::regular)) {
        if (!fileTest || fileTest(file)) {
            fs::copy_file(file, destination / file.filename(), options);
        }
    }
    for (const fs::path& folder : folders) {
        DirectoryCopy(folder, destination / folder.filename(), recursive, overwrite, fileTest);
    }
}

Paths FileSearch(const fs::path& source, bool recursive, const TestFileDelegate& fileTest) {
    if (!fileTest) {
        return {};
    }
    Paths found = EntriesOf(source, fs::file_type::regular);
    std::erase_if(found, std::not_fn(fileTest));
    if (recursive) {
        for (const fs::path& folder : EntriesOf(source, fs::file_type::directory)) {
            std::ranges::move(FileSearch(folder, recursive, fileTest), std::back_inserter(found));
        }
    }
    return found;
}

// Folders that do not match are still searched, since deeper ones may match. The matches of one
// level come before those found below it.
Paths DirectoryRecursiveSearch(const fs::path& source, const std::string& searchPattern) {
    const Paths folders = EntriesOf(source, fs::file_type::directory);
    Paths found;
    std::ranges::copy_if(folders, std::back_inserter(found), [&](const fs::path& folder) {
        // Only the folder's own name is compared, not its path. FNM_NOESCAPE makes a backslash an
        // ordinary character.
        return ::fnmatch(searchPattern.c_str(), folder.filename().c_str(), FNM_NOESCAPE) == 0;
    });
    for (const fs::path& folder : folders) {
        std::ranges::move(DirectoryRecursiveSearch(folder, searchPattern), std::back_inserter(found));
    }
    return found;
}

bool IsNotMeta(const fs::path& file) {
    // Lowering the case first means that "A.META" is rejected too.
    return fs::exists(file) && !Unicode::ToLower(file.string()).ends_with(".meta");
}

void CreateFolderIfNeeded(const fs::path& filename) {
    if (!filename.has_parent_path()) {
        throw std::invalid_argument("The path names no folder: " + filename.string());
    }
    fs::create_directories(filename.parent_path());
}

}  // namespace tarnwick::IOUtil
