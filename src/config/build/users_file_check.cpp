/*
 * Runs the checks of the player's files as commands, and throws the text of a problem found in the
 * device files.
 */
#include "config/build/users_file_check.h"

#include "config/build_info.h"
#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "frame/native/key_chain.h"

namespace tarnwick {

void CheckUsersBuildInfoCommand::Execute() {
    BuildInfo::CheckUsersFile();
}

void CheckUsersDeviceFilesCommand::Execute() {
    std::string problem = Engine::Get<Preferences>().ReadProblem();
    // The keychain is looked at once the preferences have no problem, so one problem is told at a
    // time.
    if (problem.empty()) {
        problem = KeyChainBinding(BuildInfo::KeyChainCipherKeyText()).SizeProblem();
    }
    if (!problem.empty()) {
        throw std::runtime_error(problem);
    }
}

}  // namespace tarnwick
