#pragma once

#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace tarnwick {
namespace detail {

constexpr std::string_view WithoutNamespace(std::string_view name) {
    const auto colons = name.substr(0, name.find('<')).rfind("::");
    return colons == name.npos ? name : name.substr(colons + 2);
}

template <class T>
constexpr std::string_view SpellType() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("T = ") + 4);
    return WithoutNamespace(text.substr(0, text.find_first_of(";]")));
}

/// Its address stands for the type. Not const, so that a linker cannot fold two equal ones.
template <class T>
inline constinit std::string_view typeTag = SpellType<T>();

}  // namespace detail

/// The name of a type without its namespace. The type need only be declared.
template <class T>
std::string_view TypeName() {
    return detail::typeTag<T>;
}

/// The same name for a type known at run time, as in `TypeName(typeid(*this))`.
std::string_view TypeName(const std::type_info& type);

/// Identifies a type that may be only declared, which `typeid` cannot.
class TypeId {
public:
    template <class T>
    static constexpr TypeId Of() {
        return TypeId(&detail::typeTag<std::remove_cv_t<T>>);
    }

    std::string_view Name() const { return *_tag; }
    friend auto operator<=>(TypeId, TypeId) = default;

private:
    constexpr explicit TypeId(const std::string_view* tag) : _tag(tag) {}

    const std::string_view* _tag;
};

}  // namespace tarnwick
