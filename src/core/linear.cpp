#include "core/linear.h"

#include "core/error.h"
#include "core/notation.h"
#include "core/real_showing.h"
#include "core/shown_texts.h"

#include <utility>

namespace core {

using notation::Chain;

std::string SolveLinear(const Real& a, const Real& c, char32_t decimalSymbol, Working* working) {
    // The equation itself is the task, the working's first line.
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
    const Real x = c / a;
    Chain formula("x");
    if (working != nullptr) {
        const Shown cShown = Show(c, decimalSymbol);
        const Shown aShown = Show(a, decimalSymbol);
        const notation::Term quotient =
            notation::Number(cShown) + notation::kDivide + notation::Factor(aShown);
        if (!quotient.rounded ||
            notation::Holds(notation::ShownValue(cShown) / notation::ShownValue(aShown), x)) {
            formula.Then(quotient);
        }
    }
    CheckRange(x, Format::Double, formula, "x", decimalSymbol, working);
    const Real held = Fit(x, Format::Double);
    Shown shown = Show(held, decimalSymbol);
    AddLine(working, Chain(formula).Result(x, held, shown).Line());
    return std::move(shown.text);
}

} // namespace core
