#include "profile/save_problem.h"

#include <cerrno>
#include <exception>
#include <system_error>

#include "engine/platform/encoding.h"
#include "engine/reflect/json.h"

namespace tarnwick {

SaveProblem SaveProblemOf(const Error& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const std::nested_exception& wrapper) {
        // A reader that adds what it was reading to the message keeps the error that it met inside.
        if (wrapper.nested_ptr()) {
            return SaveProblemOf(wrapper.nested_ptr());
        }
    } catch (const std::system_error& failure) {
        switch (failure.code().default_error_condition().value()) {
            case ENOSPC:
            case EDQUOT: return SaveProblem::NoSpace;
            case EACCES:
            case EPERM:
            case EROFS: return SaveProblem::NoPermission;
            // What stands in a save's place is no file that the game wrote: a folder, a pipe, a device or a file of
            // more than a save may hold.
            case EISDIR:
            case EINVAL:
            case EFBIG: return SaveProblem::Damaged;
            default: break;
        }
    } catch (const DecodeError&) {
        return SaveProblem::Damaged;
    } catch (const JsonError&) {
        return SaveProblem::Damaged;
    } catch (...) {
    }
    return SaveProblem::Unknown;
}

std::string_view SaveProblemTextKey(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::NoSpace: return "ID_SAVE_PROBLEM_NO_SPACE";
        case SaveProblem::NoPermission: return "ID_SAVE_PROBLEM_NO_PERMISSION";
        case SaveProblem::Damaged: return "ID_SAVE_PROBLEM_DAMAGED";
        case SaveProblem::Unknown: break;
    }
    return "ID_SAVE_PROBLEM_UNKNOWN";
}

}  // namespace tarnwick
