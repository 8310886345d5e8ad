#pragma once

#include <optional>
#include <string>

namespace tarnwick {

/// A service that guards secrets for the user. It may be absent or locked at any time.
class Keyring {
public:
    virtual ~Keyring() = default;

    virtual bool Store(const std::string& key, const std::string& secret) = 0;
    virtual std::optional<std::string> Find(const std::string& key) = 0;
    virtual void Remove(const std::string& key) = 0;
};

/// The desktop's secret service. Entries made under different scopes do not meet.
class DesktopKeyring : public Keyring {
public:
    explicit DesktopKeyring(std::string scope) : _scope(std::move(scope)) {}

    bool Store(const std::string& key, const std::string& secret) override;
    std::optional<std::string> Find(const std::string& key) override;
    void Remove(const std::string& key) override;

private:
    std::string _scope;
};

}  // namespace tarnwick
