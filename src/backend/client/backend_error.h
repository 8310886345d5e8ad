#pragma once

#include <exception>
#include <string>
#include <variant>

#include "engine/reflect/json.h"

namespace tarnwick {

/// Why a request to the gateway failed.
struct BackendError {
    /// The request's whole address.
    std::string Route;
    /// 0 when no response came.
    int StatusCode = 0;
    std::string StatusMessage;
    /// The body of the response, or the exception that stopped the request.
    std::variant<Json, std::exception_ptr> Error;

    std::string ToString() const;
};

}  // namespace tarnwick
