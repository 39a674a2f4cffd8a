#include "core/linear.h"

#include "core/error.h"
#include "core/notation.h"
#include "core/real_showing.h"
#include "core/shown_texts.h"

#include <utility>

namespace core {

using notation::Chain;

std::string SolveLinear(const Real& a, const Real& c, char32_t decimalSymbol, Working* working) {
    if (working != nullptr) {
        const notation::Term equation = notation::Coefficient(a, "x", decimalSymbol) + " = " +
                                        notation::Number(c, decimalSymbol);
        for (std::string& line :
             notation::Equation(equation, "a·x = c", {{"a", a}, {"c", c}}, decimalSymbol)) {
            AddLine(working, std::move(line));
        }
    }
    if (a == 0) {
        // 0·x is 0 for every x.
        AddLine(working, c == 0 ? "0·x = 0 при будь-якому x: " +
                                      notation::RootsText(notation::Roots::Infinitely)
                                : "0·x = 0 при будь-якому x, а 0 ≠ " +
                                      notation::Number(c, decimalSymbol).text + ": " +
                                      notation::RootsText(notation::Roots::None));
        return std::string(c == 0 ? answer::kEveryNumber : answer::kNoNumber);
    }
    if (c == 0) {
        AddLine(working, Chain("x = 0 : " + notation::Factor(a, decimalSymbol).text)
                             .Result(Real(0), decimalSymbol)
                             .Line());
        return "0";
    }
    const Chain formula = Chain("x").Then(notation::Number(c, decimalSymbol) + notation::kDivide +
                                          notation::Factor(a, decimalSymbol));
    const Real x = c / a;
    try {
        const Real held = Fit(x, Format::Double);
        Shown shown = Show(held, decimalSymbol);
        AddLine(working, Chain(formula).Result(x, held, shown).Line());
        return std::move(shown.text);
    } catch (const Error& error) {
        AddLine(working, formula.Line());
        Fail(working, "x = " + notation::Signed(RealToText(x, decimalSymbol)), reason::kTooLarge,
             error.what());
    }
}

} // namespace core
