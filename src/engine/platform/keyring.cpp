#include "engine/platform/keyring.h"

#include <libsecret/secret.h>

#include <memory>
#include <stdexcept>

#include "engine/platform/shared_library.h"

namespace tarnwick {
namespace {

constexpr const char* kScope = "scope";
constexpr const char* kKey = "key";

const SecretSchema kSchema{
    .name = "tarnwick.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{kScope, SECRET_SCHEMA_ATTRIBUTE_STRING}, {kKey, SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

/// The secret service's functions, from its library, which is loaded when the keyring is first used: a run that
/// keeps no secret does not load it, nor the desktop's libraries that it links.
struct SecretFunctions {
    SharedLibrary library{"libsecret-1.so.0"};
#define TARNWICK_SECRET_FUNCTION(name)         \
    decltype(&::secret_password_##name) name = \
        library.Find<decltype(::secret_password_##name)>("secret_password_" #name)
    TARNWICK_SECRET_FUNCTION(store_sync);
    TARNWICK_SECRET_FUNCTION(lookup_sync);
    TARNWICK_SECRET_FUNCTION(clear_sync);
    TARNWICK_SECRET_FUNCTION(free);
#undef TARNWICK_SECRET_FUNCTION
};

/// Null where the library is missing, which leaves the keyring absent.
const SecretFunctions* Secrets() {
    try {
        static const SecretFunctions functions;
        return &functions;
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

}  // namespace

bool DesktopKeyring::Store(const std::string& key, const std::string& secret) {
    const SecretFunctions* secrets = Secrets();
    return secrets && secrets->store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Tarnwick", secret.c_str(), nullptr,
                                          nullptr, kScope, _scope.c_str(), kKey, key.c_str(), nullptr) != 0;
}

std::optional<std::string> DesktopKeyring::Find(const std::string& key) {
    const SecretFunctions* secrets = Secrets();
    if (!secrets) {
        return std::nullopt;
    }
    const std::unique_ptr<char, void (*)(char*)> secret(
        secrets->lookup_sync(&kSchema, nullptr, nullptr, kScope, _scope.c_str(), kKey, key.c_str(), nullptr),
        secrets->free);
    return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

void DesktopKeyring::Remove(const std::string& key) {
    if (const SecretFunctions* secrets = Secrets()) {
        secrets->clear_sync(&kSchema, nullptr, nullptr, kScope, _scope.c_str(), kKey, key.c_str(), nullptr);
    }
}

}  // namespace tarnwick
