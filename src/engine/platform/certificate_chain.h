#pragma once

#include <openssl/types.h>

#include <vector>

#include "engine/platform/http.h"

namespace tarnwick {

/// The chain that validation built, which leaves out whatever else the server chose to send.
std::vector<Certificate> ValidatedChain(X509_STORE_CTX* validation);

}  // namespace tarnwick
