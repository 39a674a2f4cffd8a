#include "core/extended.h"

#include "core/error.h"

#include <cmath>

namespace core {

namespace {

// A finite computation that gave an infinity overflowed; one that gave a NaN
// was invalid. Operands are always finite here: every value comes from a
// checked conversion or a checked operation.
Extended checked(Extended result) {
    if (std::isnan(result)) {
        throw Error(message::kInvalidOperation);
    }
    if (std::isinf(result)) {
        throw Error(message::kOverflow);
    }
    return result;
}

} // namespace

Extended checkedAdd(Extended a, Extended b) {
    return checked(a + b);
}

Extended checkedSubtract(Extended a, Extended b) {
    return checked(a - b);
}

Extended checkedMultiply(Extended a, Extended b) {
    return checked(a * b);
}

Extended checkedDivide(Extended a, Extended b) {
    if (b == 0) {
        throw Error(a == 0 ? message::kInvalidOperation : message::kZeroDivide);
    }
    return checked(a / b);
}

Extended checkedSqrt(Extended a) {
    // Negative zero is not negative: its root is negative zero.
    if (a < 0) {
        throw Error(message::kInvalidOperation);
    }
    return std::sqrt(a);
}

double storeDouble(Extended value) {
    const auto stored = static_cast<double>(value);
    if (std::isinf(stored) && !std::isinf(value)) {
        throw Error(message::kOverflow);
    }
    return stored;
}

} // namespace core
