#include "core/system.h"

#include "core/real_conversions.h"

namespace core {

namespace {

SystemAnswer verdict(bool infinitelyMany) {
    if (infinitelyMany) {
        return {SystemOutcome::InfinitelyMany, std::string(kInfinitelyManyVerdict), {}, {}};
    }
    return {SystemOutcome::NoSolution, std::string(kNoSolutionVerdict), {}, {}};
}

} // namespace

SystemAnswer SolveSystem(const Real& a1, const Real& b1, const Real& c1, const Real& a2,
                         const Real& b2, const Real& c2, char32_t decimalSymbol) {
    if (a1 * b2 == b1 * a2) {
        if (a1 == 0 && b1 == 0 && a2 == 0 && b2 == 0) {
            // Both equations read 0 = c.
            return verdict(c1 == 0 && c2 == 0);
        }
        // The rows are parallel and one of them is not all zero: the system
        // is consistent exactly when the right-hand sides are in the same
        // proportion.
        return verdict(b1 * c2 == b2 * c1 && a1 * c2 == a2 * c1);
    }

    const Real determinant = a1 * b2 - b1 * a2;
    CheckOverflow(determinant, Format::Double);
    const Real numeratorX = c1 * b2 - c2 * b1;
    CheckOverflow(numeratorX, Format::Double);
    const Real numeratorY = a1 * c2 - a2 * c1;
    CheckOverflow(numeratorY, Format::Double);
    const Real x = Fit(numeratorX / determinant, Format::Double);
    const Real y = Fit(numeratorY / determinant, Format::Double);
    return {SystemOutcome::OneSolution,
            {},
            "x = " + RealToText(x, decimalSymbol),
            "y = " + RealToText(y, decimalSymbol)};
}

} // namespace core
