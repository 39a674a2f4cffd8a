#include "core/quadratic.h"

#include "core/extended.h"
#include "core/real_conversions.h"

namespace core {

QuadraticAnswer SolveQuadratic(double a, double b, double c, char32_t decimalSymbol) {
    const Extended bb = checkedMultiply(b, b);
    const Extended fourA = checkedMultiply(4, a);
    const Extended fourAc = checkedMultiply(fourA, c);
    const double discriminant = storeDouble(checkedSubtract(bb, fourAc));

    if (discriminant < 0) {
        return {"розвязків немає", std::nullopt};
    }
    const Extended minusB = -static_cast<Extended>(b);
    const Extended twoA = checkedMultiply(2, a);
    if (discriminant == 0) {
        const Extended x = checkedDivide(minusB, twoA);
        return {"1 розвязок" + RealToText(x, decimalSymbol), std::nullopt};
    }
    const Extended root = checkedSqrt(discriminant);
    const Extended x1 = checkedDivide(checkedSubtract(minusB, root), twoA);
    QuadraticAnswer answer{"1 розвязок x1=" + RealToText(x1, decimalSymbol), std::nullopt};
    const Extended x2 = checkedDivide(checkedAdd(minusB, root), twoA);
    answer.secondLine = "2 розвязок x2=" + RealToText(x2, decimalSymbol);
    return answer;
}

std::string SolveIncompleteQuadratic(double a, double b, char32_t decimalSymbol) {
    const Extended minusB = -static_cast<Extended>(b);
    return "x2=" + RealToText(checkedDivide(minusB, a), decimalSymbol);
}

} // namespace core
