#pragma once

#include "engine/reflect/enum_names.h"

namespace tarnwick {

/// Which way a balance moves. A `GameResultsCredit` is a gain that the results screen shows itself.
enum class TransactionType { Unknown, Debit, Credit, GameResultsCredit };
TARNWICK_ENUM(TransactionType, Unknown, Debit, Credit, GameResultsCredit);

}  // namespace tarnwick
