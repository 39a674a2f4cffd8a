#include "core/quadratic.h"

#include "core/real_conversions.h"

namespace core {

QuadraticAnswer SolveQuadratic(const Real& a, const Real& b, const Real& c,
                               char32_t decimalSymbol) {
    const Real discriminant = b * b - 4 * a * c;
    CheckOverflow(discriminant, Format::Double);

    if (discriminant < 0) {
        return {"розвязків немає", std::nullopt};
    }
    const Real minusB = -b;
    const Real twoA = 2 * a;
    if (discriminant == 0) {
        return {"1 розвязок" + RealToText(Divide(minusB, twoA), decimalSymbol), std::nullopt};
    }
    const Surd x1 = SurdQuotient(minusB, -1, discriminant, twoA);
    QuadraticAnswer answer{"1 розвязок x1=" + RealToText(x1, decimalSymbol), std::nullopt};
    const Surd x2 = SurdQuotient(minusB, 1, discriminant, twoA);
    answer.secondLine = "2 розвязок x2=" + RealToText(x2, decimalSymbol);
    return answer;
}

std::string SolveIncompleteQuadratic(const Real& a, const Real& b, char32_t decimalSymbol) {
    return "x2=" + RealToText(Divide(-b, a), decimalSymbol);
}

} // namespace core
