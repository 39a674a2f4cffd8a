#include "core/system.h"

#include "core/extended.h"
#include "core/real_conversions.h"

namespace core {

namespace {

// u·v − w·z with each product and the difference in extended precision.
Extended differenceOfProducts(double u, double v, double w, double z) {
    return checkedSubtract(checkedMultiply(u, v), checkedMultiply(w, z));
}

SystemAnswer verdict(bool infinitelyMany) {
    if (infinitelyMany) {
        return {SystemOutcome::InfinitelyMany, std::string(kInfinitelyManyVerdict), {}, {}};
    }
    return {SystemOutcome::NoSolution, std::string(kNoSolutionVerdict), {}, {}};
}

} // namespace

SystemAnswer SolveSystem(double a1, double b1, double c1, double a2, double b2, double c2,
                         char32_t decimalSymbol) {
    // Products of two doubles always fit the extended range, so the singular
    // tests cannot fail.
    if (checkedMultiply(a1, b2) == checkedMultiply(b1, a2)) {
        if (a1 == 0 && b1 == 0 && a2 == 0 && b2 == 0) {
            // Both equations read 0 = c.
            return verdict(c1 == 0 && c2 == 0);
        }
        // The rows are parallel and one of them is not all zero: the system
        // is consistent exactly when the right-hand sides are in the same
        // proportion.
        const bool proportional = checkedMultiply(b1, c2) == checkedMultiply(b2, c1) &&
                                  checkedMultiply(a1, c2) == checkedMultiply(a2, c1);
        return verdict(proportional);
    }

    const double determinant = storeDouble(differenceOfProducts(a1, b2, b1, a2));
    const double numeratorX = storeDouble(differenceOfProducts(c1, b2, c2, b1));
    const double numeratorY = storeDouble(differenceOfProducts(a1, c2, a2, c1));
    const double x = storeDouble(checkedDivide(numeratorX, determinant));
    const double y = storeDouble(checkedDivide(numeratorY, determinant));
    return {SystemOutcome::OneSolution,
            {},
            "x = " + RealToText(x, decimalSymbol),
            "y = " + RealToText(y, decimalSymbol)};
}

} // namespace core
