#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace tarnwick {
namespace {

using testing::HasSubstr;
using testing::Not;

/// What the dynamic loader loads with this program, which links all that the engine links.
std::string LoadedWithTheProgram() {
    FILE* listing = popen("LD_TRACE_LOADED_OBJECTS=1 /proc/self/exe", "r");
    std::string loaded;
    std::array<char, 4096> part{};
    for (std::size_t read = 0; listing != nullptr && (read = std::fread(part.data(), 1, part.size(), listing)) > 0;) {
        loaded.append(part.data(), read);
    }
    EXPECT_EQ(listing != nullptr ? pclose(listing) : -1, 0);
    return loaded;
}

TEST(SharedLibraryTest, LibrariesOpenedWhenFirstNeededAreNotLoadedWithTheProgram) {
    const std::string loaded = LoadedWithTheProgram();
    ASSERT_THAT(loaded, HasSubstr("libc.so"));
    // The windowing library would bring those of every display and sound server with it.
    for (const char* library : {"libSDL2-2.0", "libSDL2_mixer", "libcurl", "libsecret"}) {
        EXPECT_THAT(loaded, Not(HasSubstr(library)));
    }
}

}  // namespace
}  // namespace tarnwick
