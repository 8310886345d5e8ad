#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// Copies and searches of folders. A source that does not exist counts as empty; other errors are thrown.
namespace tarnwick::IOUtil {

using TestFileDelegate = std::function<bool(const std::filesystem::path&)>;

/// Without a test every file is copied. Meeting an existing file is an error unless `overwrite` is set.
void DirectoryCopy(const std::filesystem::path& source, const std::filesystem::path& destination, bool recursive,
                   bool overwrite, const TestFileDelegate& fileTest = {});

/// A folder's own files come before those of its sub-folders. Without a test nothing is found.
std::vector<std::filesystem::path> FileSearch(const std::filesystem::path& source, bool recursive,
                                              const TestFileDelegate& fileTest);

/// The folders below `source`, at any depth, whose names match a pattern with "*" and "?".
std::vector<std::filesystem::path> DirectoryRecursiveSearch(const std::filesystem::path& source,
                                                            const std::string& searchPattern);

/// A file test that passes existing files whose names do not end in ".meta".
bool IsNotMeta(const std::filesystem::path& file);

/// Creates the folders that lead to a file. A bare file name throws std::invalid_argument.
void CreateFolderIfNeeded(const std::filesystem::path& filename);

}  // namespace tarnwick::IOUtil
