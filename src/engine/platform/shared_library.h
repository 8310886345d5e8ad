#pragma once

#include <string>

namespace tarnwick {

/// A system library opened when it is first needed rather than with the program, so that a run that never needs it
/// does not pay for loading it and everything that it links. It stays loaded until the process ends.
class SharedLibrary {
public:
    /// Throws `std::runtime_error` if the library cannot be opened.
    explicit SharedLibrary(const std::string& fileName);

    /// The function called `name`, of type `F`. Throws `std::runtime_error` if the library lacks it.
    template <class F>
    F* Find(const char* name) const {
        return reinterpret_cast<F*>(FindSymbol(name));
    }

private:
    void* FindSymbol(const char* name) const;

    std::string _fileName;
    void* _handle;
};

}  // namespace tarnwick
