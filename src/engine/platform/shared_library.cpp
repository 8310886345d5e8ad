/*
 * Opens a library through the dynamic loader and finds its symbols, turning either failure into an
 * exception.
 */
#include "engine/platform/shared_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>

namespace tarnwick {

// RTLD_NOW resolves the library's undefined functions here, so one that is missing fails now and
// not at its first call.
SharedLibrary::SharedLibrary(const std::string& fileName)
    : _fileName(fileName), _handle(dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!_handle) {
        throw std::runtime_error(fmt::format("{} cannot be loaded: {}", fileName, dlerror()));
    }
}

void* SharedLibrary::FindSymbol(const char* name) const {
    void* symbol = dlsym(_handle, name);
    if (!symbol) {
        throw std::runtime_error(fmt::format("{} has no {}", _fileName, name));
    }
    return symbol;
}

}  // namespace tarnwick
