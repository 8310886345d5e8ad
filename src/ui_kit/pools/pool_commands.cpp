/*
 * Creates a pool once its template has loaded, and releases all pools on command.
 */
#include "ui_kit/pools/pool_commands.h"

namespace tarnwick {

void CreateObjectPoolsCommandBase::OnSuccess(const std::shared_ptr<Template>& prefab) {
    _objectPool->CreatePool(Type(), prefab, BufferCount());
}

void ReleaseAllPoolsCommand::Execute() {
    _objectPool->ReleaseAll();
}

}  // namespace tarnwick
