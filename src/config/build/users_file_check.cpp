#include "config/build/users_file_check.h"

#include "config/build_info.h"

namespace tarnwick {

void CheckUsersBuildInfoCommand::Execute() {
    BuildInfo::CheckUsersFile();
}

}  // namespace tarnwick
