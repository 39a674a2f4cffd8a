#include "core/linear.h"

#include "core/extended.h"
#include "core/real_conversions.h"

namespace core {

std::string SolveLinear(double a, double c, char32_t decimalSymbol) {
    if (a == 0) {
        return c == 0 ? "безліч" : "немає";
    }
    if (c == 0) {
        return "0";
    }
    // a is not zero, so the division cannot fail; only storing x can.
    const double x = storeDouble(checkedDivide(c, a));
    return RealToText(x, decimalSymbol);
}

} // namespace core
