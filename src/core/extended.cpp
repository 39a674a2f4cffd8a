/*
 * Narrows an Extended to double; a finite value that becomes infinite throws, an infinity passes
 * through.
 */
#include "core/extended.h"

#include "core/error.h"

#include <cmath>

namespace core {

double storeDouble(Extended value) {
    const auto stored = static_cast<double>(value);
    if (std::isinf(stored) && !std::isinf(value)) {
        throw Error(message::kOverflow);
    }
    return stored;
}

} // namespace core
