#include "core/scene/component_extensions.h"

#include "core/tasks/routine_helper.h"
#include "engine/log.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/messages.h"
#include "engine/scene/object_builder.h"

namespace tarnwick {

Ref<Component> CopyComponentTo(const Component& original, const Ref<SceneObject>& destination) {
    if (!destination) {
        return {};
    }
    const std::string_view typeName = TypeName(typeid(original));
    std::unique_ptr<Component> copy = Engine::Get<TypeRegistry>().CreateComponent(typeName);
    if (!copy) {
        throw std::invalid_argument(fmt::format("A {} cannot be copied: its type is not registered", typeName));
    }
    CopyFields(original, *copy);
    copy->SetEnabled(original.Enabled());
    Ref<Component> added = copy.get();
    destination->Attach(std::move(copy));
    return added;
}

void SendMessageDelayed(Ref<SceneObject> node, std::string message, Json param, SendMessageOptions options) {
    RoutineHelper::Instance()->ExecuteActionNextFrame(
        [node = std::move(node), message = std::move(message), param = std::move(param), options] {
            if (node && !SendMessage(node, message, param) && options == SendMessageOptions::RequireReceiver) {
                Log::Error("The message {} has no receiver on {}", message, node->Path());
            }
        });
}

}  // namespace tarnwick
