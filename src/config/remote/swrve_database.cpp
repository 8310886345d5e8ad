/*
 * Writes a remote attribute into a component's field, addressed by a path of entity, component,
 * field and optional steps into the field's content. The field is read out as JSON, one value in
 * it is replaced, and the whole is set back. A path that can't be followed ends quietly without a
 * change.
 */
#include "config/remote/swrve_database.h"

#include <span>

#include "core/extensions/string_extensions.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/names.h"
#include "frame/logging/abstract_logger.h"

namespace tarnwick {
namespace {

/// The item that a step of a path numbers, or the member that it names in any letter case.
Json* Child(Json& parent, const std::string& step) {
    if (parent.IsArray()) {
        // A step that is not a number becomes -1, which the range check turns away.
        const int index = StringExtensions::TryParseInt(step).value_or(-1);
        return index >= 0 && index < std::ssize(parent.Items()) ? &parent.Items()[index] : nullptr;
    }
    if (parent.IsObject()) {
        for (auto& [name, member] : parent.Members()) {
            if (detail::SameName(name, step)) {
                return &member;
            }
        }
    }
    return nullptr;
}

bool SetAtPath(ComponentBase& component, std::span<const std::string> steps, const std::string& value) {
    const Fields fields = Fields::Of(component);
    const Field* field = fields.Find(steps.front());
    if (!field) {
        return false;
    }
    Json content = field->Get();
    Json* target = &content;
    for (const std::string& step : steps.subspan(1)) {
        target = target ? Child(*target, step) : nullptr;
    }
    // Only a single value can be replaced, so a path that stops at a list or an object is refused.
    if (!target || target->IsArray() || target->IsObject()) {
        return false;
    }
    // Copied before the new value goes in, as the handler below needs the old content.
    const Json original = content;
    *target = value;
    try {
        field->Set(content);
        return true;
    } catch (const JsonCastError&) {
        field->Set(original);  // A list is emptied before it is read.
        return false;
    }
}

}  // namespace

void SwrveAttributesDatabaseUpdater::ApplyAttribute(const std::string& path, const std::string& value) const {
    const std::vector<std::string> steps = StringExtensions::SplitDroppingEmpty(path, "/");
    // Three steps are the least that name a field, which also guarantees `SetAtPath` a first step
    // to look up.
    const auto entity = steps.size() >= 3 ? _db.Get(steps[0]) : nullptr;
    const auto component = entity ? entity->GetComponent(steps[1]) : nullptr;
    // The logger is tested last, so the value is set even without one.
    if (component && SetAtPath(*component, std::span(steps).subspan(2), value) && _logger) {
        _logger->LogDebug("[Basic Data Type] > Set Value [ {0} ] for Attribute Property [ {1} ]", value, path);
    }
}

}  // namespace tarnwick
