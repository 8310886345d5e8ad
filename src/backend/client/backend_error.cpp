/*
 * Formats a failed request as one line of text.
 */
#include "backend/client/backend_error.h"

#include "engine/log.h"

namespace tarnwick {

std::string BackendError::ToString() const {
    // Null when the variant holds the exception, so the std::get below cannot throw.
    const Json* body = std::get_if<Json>(&Error);
    return fmt::format("[BackendError: Route={0}, StatusCode={1}, StatusMessage={2}, Error={3}]", Route, StatusCode,
                       StatusMessage, body ? body->ToString() : MessageOf(std::get<std::exception_ptr>(Error)));
}

}  // namespace tarnwick
