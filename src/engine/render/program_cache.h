#pragma once

#include <GLES2/gl2.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwick {

/// Keeps linked programs from one run to the next, where the driver hands them out. A program loaded whole skips the
/// driver's compiler, whose first use in a run costs a software driver about ten milliseconds. A file that the driver
/// no longer takes, from another version of it or damaged, is compiled afresh and replaced.
class ProgramCache {
public:
    /// "tarnwick/programs" in the user's cache folder, or none without one.
    static std::filesystem::path DefaultFolder();

    /// Keeps nothing if the folder is empty or the driver cannot hand out programs. Needs a current context.
    explicit ProgramCache(std::filesystem::path folder);

    /// Links `program` from what was kept for these sources, and answers whether it is linked.
    bool Load(GLuint program, std::string_view sources) const;
    /// Keeps the linked `program` of these sources. Failing to is no error: the next run compiles it again.
    void Store(GLuint program, std::string_view sources) const;

private:
    /// What a program is kept for: the driver that made it and its sources.
    std::string KeyOf(std::string_view sources) const;
    std::filesystem::path PathOf(std::string_view key) const;

    std::filesystem::path _folder;
    /// Which driver made the programs, for their names.
    std::string _driver;
};

}  // namespace tarnwick
