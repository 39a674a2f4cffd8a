#include "core/linear.h"

#include "core/real_conversions.h"

namespace core {

std::string SolveLinear(const Real& a, const Real& c, char32_t decimalSymbol) {
    if (a == 0) {
        return c == 0 ? "безліч" : "немає";
    }
    if (c == 0) {
        return "0";
    }
    return RealToText(Fit(c / a, Format::Double), decimalSymbol);
}

} // namespace core
