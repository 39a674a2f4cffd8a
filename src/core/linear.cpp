#include "core/linear.h"

#include "core/error.h"
#include "core/real_conversions.h"

namespace core {

std::string SolveLinear(const Real& a, const Real& c, char32_t decimalSymbol, Working* working) {
    AddLine(working, FactorText(a, decimalSymbol) + "·x = " + NumberText(c, decimalSymbol));
    if (a == 0) {
        // 0·x is 0 for every x.
        AddLine(working, c == 0 ? "0·x = 0 при будь-якому x: розв'язків безліч"
                                : "0·x = 0 ≠ " + NumberText(c, decimalSymbol) +
                                      " при будь-якому x: розв'язків немає");
        return c == 0 ? "безліч" : "немає";
    }
    if (c == 0) {
        AddLine(working, "x = 0 : " + FactorText(a, decimalSymbol) + " = 0");
        return "0";
    }
    const std::string formula =
        "x = " + NumberText(c, decimalSymbol) + " : " + FactorText(a, decimalSymbol);
    const Real x = c / a;
    try {
        const Real held = Fit(x, Format::Double);
        AddLine(working, formula + ResultText(x, held, decimalSymbol));
        return RealToText(held, decimalSymbol);
    } catch (const Error& error) {
        AddLine(working, formula);
        Fail(working, "x = " + RealToText(x, decimalSymbol), reason::kTooLarge, error.what());
    }
}

} // namespace core
