#include "core/serialization/serializer.h"

#include <stdexcept>

#include "engine/engine.h"

namespace tarnwick {
namespace {

struct SerializerState {
    std::shared_ptr<IJsonSerializationAdapter> Adapter;
};

}  // namespace

void Serializer::SetJsonSerializationAdapter(std::shared_ptr<IJsonSerializationAdapter> adapter) {
    Engine::Get<SerializerState>().Adapter = std::move(adapter);
}

bool Serializer::HasJsonAdapter() {
    return Engine::Get<SerializerState>().Adapter != nullptr;
}

const IJsonSerializationAdapter& Serializer::Adapter() {
    if (!HasJsonAdapter()) {
        throw std::logic_error("The serializer has no JSON adapter");
    }
    return *Engine::Get<SerializerState>().Adapter;
}

}  // namespace tarnwick
