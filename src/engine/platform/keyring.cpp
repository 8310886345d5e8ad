#include "engine/platform/keyring.h"

#include <libsecret/secret.h>

#include <memory>

namespace tarnwick {
namespace {

constexpr const char* kScope = "scope";
constexpr const char* kKey = "key";

const SecretSchema kSchema{
    .name = "tarnwick.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{kScope, SECRET_SCHEMA_ATTRIBUTE_STRING}, {kKey, SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

}  // namespace

bool DesktopKeyring::Store(const std::string& key, const std::string& secret) {
    return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Tarnwick", secret.c_str(), nullptr, nullptr,
                                      kScope, _scope.c_str(), kKey, key.c_str(), nullptr) != 0;
}

std::optional<std::string> DesktopKeyring::Find(const std::string& key) {
    const std::unique_ptr<char, void (*)(char*)> secret(
        secret_password_lookup_sync(&kSchema, nullptr, nullptr, kScope, _scope.c_str(), kKey, key.c_str(), nullptr),
        secret_password_free);
    return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

void DesktopKeyring::Remove(const std::string& key) {
    secret_password_clear_sync(&kSchema, nullptr, nullptr, kScope, _scope.c_str(), kKey, key.c_str(), nullptr);
}

}  // namespace tarnwick
