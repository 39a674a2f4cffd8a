#include "core/quadratic.h"

#include "core/error.h"
#include "core/notation.h"
#include "core/real_showing.h"
#include "core/shown_texts.h"

namespace core {

namespace {

using notation::Chain;
using notation::Factor;
using notation::Number;

// The numbers of the roots' formulas, each shown once for all the lines that
// write it: −b, the square root of D (√D itself when rational, else "√" and
// D), and a after a sign; and the values those texts stand for.
struct RootNumbers {
    notation::Term minusB;
    notation::Term root;
    notation::Term a;
    Real minusBShown;
    Surd rootShown; // √D as shown: its rounded value, or √ of D as shown
    Real aShown;
};

// x₁ or x₂ of two roots, written with its numbers put in where they give the
// root at face value; adds the line and returns the root as the answer shows
// it. `sign` is −1 for x₁ and +1 for x₂. Only a zero divisor makes the
// division fail, and a = 0 has been ruled out before.
Shown writeRoot(const Real& minusB, int sign, const Real& discriminant, const Real& a,
                const RootNumbers& numbers, char32_t decimalSymbol, Working* working) {
    const notation::Term withNumbers = "(" + numbers.minusB +
                                       (sign < 0 ? notation::kMinusSign : notation::kPlus) +
                                       numbers.root + ") : (2·" + numbers.a + ")";
    const Surd x = SurdQuotient(minusB, sign, discriminant, 2 * a);
    Shown shown = Show(x, decimalSymbol);
    Chain line(sign < 0 ? "x₁ = (−b − √D) : (2a)" : "x₂ = (−b + √D) : (2a)");
    if (!withNumbers.rounded ||
        (working != nullptr &&
         notation::Holds(Surd{numbers.minusBShown + sign * numbers.rootShown.offset,
                              sign * numbers.rootShown.sign, numbers.rootShown.radicand,
                              2 * numbers.aShown},
                         notation::ShownValue(shown)))) {
        line.Then(withNumbers);
    }
    AddLine(working, line.Result(x, shown).Line());
    return shown;
}

// What the error box says for a = 0, where the computation itself would
// fail: D = b² past the double range overflows; otherwise the first root's
// division by 2a = 0 fails, of −b − √(b²) = −b − |b|, which is zero for
// b ≤ 0 (an invalid operation) and not for b > 0 (a division by zero).
Message notQuadraticMessage(const Real& b) {
    try {
        CheckOverflow(b * b, Format::Double);
    } catch (const Error& error) {
        return error.failure().message;
    }
    return b <= 0 ? Message::InvalidOperation : Message::ZeroDivide;
}

// The roots and their working, written as they are computed; without a
// working the lines are simply not kept. A teacher checks a ≠ 0 first: with
// a = 0 the working says the equation is not quadratic, while the answer
// fails as the division by 2·a makes it fail.
QuadraticAnswer solve(const Real& a, const Real& b, const Real& c, char32_t decimalSymbol,
                      Working* working) {
    if (a == 0) {
        Fail(working, "a = 0", Reason::NotQuadratic, notQuadraticMessage(b));
    }
    const Real discriminant = b * b - 4 * a * c;
    const Shown aShown = Show(a, decimalSymbol);
    const Shown bShown = Show(b, decimalSymbol);
    const Shown cShown = Show(c, decimalSymbol);
    const notation::Term aFactor = Factor(aShown);
    const notation::Term withNumbers =
        notation::Base(bShown) + "² − 4·" + aFactor + notation::kTimes + Factor(cShown);
    Chain formula("D = b² − 4ac");
    if (!withNumbers.rounded) {
        formula.Then(withNumbers);
    } else if (working != nullptr) {
        const Real bValue = notation::ShownValue(bShown);
        if (notation::Holds(bValue * bValue -
                                4 * notation::ShownValue(aShown) * notation::ShownValue(cShown),
                            discriminant)) {
            formula.Then(withNumbers);
        }
    }
    CheckRange(discriminant, Format::Double, formula, "D", decimalSymbol, working);
    const Shown discriminantShown = Show(discriminant, decimalSymbol);
    AddLine(working, Chain(formula).Result(discriminant, discriminantShown).Line());

    if (discriminant < 0) {
        AddLine(working, "D < 0: " + notation::RootsText(notation::Roots::None));
        return {std::string(answer::kNoRoots), std::nullopt};
    }
    const Real minusB = -b;
    const Shown minusBShown = Show(minusB, decimalSymbol);
    const notation::Term minusBTerm = Number(minusBShown);
    if (discriminant == 0) {
        AddLine(working, "D = 0: " + notation::RootsText(notation::Roots::One));
        const notation::Term quotient = minusBTerm + " : (2·" + aFactor + ")";
        const Real x = Divide(minusB, 2 * a);
        Chain line("x = −b : (2a)");
        if (!quotient.rounded ||
            (working != nullptr &&
             notation::Holds(notation::ShownValue(minusBShown) / (2 * notation::ShownValue(aShown)),
                             x))) {
            line.Then(quotient);
        }
        const Shown shown = Show(x, decimalSymbol);
        AddLine(working, line.Result(x, shown).Line());
        return {std::string(answer::kOneRoot) + shown.text, std::nullopt};
    }
    AddLine(working, "D > 0: " + notation::RootsText(notation::Roots::Two));
    const Surd root = SquareRoot(discriminant);
    const Shown rootShown = Show(root, decimalSymbol);
    const notation::Term discriminantRoot = "√" + Number(discriminantShown);
    // √D is written with D as shown: √ of the rounded D is within the
    // rounding of √D, so the line holds at face value.
    AddLine(working, Chain("√D").Then(discriminantRoot).Result(root, rootShown).Line());
    const bool rational = RationalValue(root).has_value();
    RootNumbers numbers{minusBTerm, rational ? Number(rootShown) : discriminantRoot, aFactor, 0, {},
                        0};
    if (working != nullptr && (minusBTerm.rounded || numbers.root.rounded || aFactor.rounded)) {
        numbers.minusBShown = notation::ShownValue(minusBShown);
        numbers.aShown = notation::ShownValue(aShown);
        numbers.rootShown = rational ? Surd{notation::ShownValue(rootShown), 1, 0, 1}
                                     : Surd{0, 1, notation::ShownValue(discriminantShown), 1};
    }
    const Shown x1 = writeRoot(minusB, -1, discriminant, a, numbers, decimalSymbol, working);
    QuadraticAnswer answer{std::string(answer::kFirstRoot) + x1.text, std::nullopt};
    const Shown x2 = writeRoot(minusB, 1, discriminant, a, numbers, decimalSymbol, working);
    answer.secondLine = std::string(answer::kSecondRoot) + x2.text;
    return answer;
}

} // namespace

QuadraticAnswer SolveQuadratic(const Real& a, const Real& b, const Real& c, char32_t decimalSymbol,
                               Working* working) {
    return solve(a, b, c, decimalSymbol, working);
}

std::string SolveIncompleteQuadratic(const Real& a, const Real& b, char32_t decimalSymbol,
                                     Working* working) {
    const Real minusB = -b;
    if (a == 0) {
        // The division −b : a is what fails.
        Fail(working, "a = 0", Reason::NotQuadratic,
             b == 0 ? Message::InvalidOperation : Message::ZeroDivide);
    }
    if (working != nullptr) {
        // The equation itself is the task, the working's first line.
        if (b == 0) {
            // a·x² = 0 has the one root 0, counted twice.
            if (a != 1) {
                AddLine(working, "x² = 0");
            }
            AddLine(working, "x₁ = x₂ = 0");
        } else {
            const notation::Term factored =
                "x(" + notation::SumOfTerms({{a, "x"}, {b, ""}}, true, decimalSymbol) + ") = 0";
            // With a rounded number the task is given in letters, and so is
            // the factored form.
            AddLine(working, factored.rounded ? "x(ax + b) = 0" : factored.text);
            AddLine(working, "x₁ = 0");
        }
    }
    const Real x = Divide(minusB, a);
    const Shown shown = Show(x, decimalSymbol);
    if (b != 0 && working != nullptr) {
        const Shown minusBShown = Show(minusB, decimalSymbol);
        const Shown aShown = Show(a, decimalSymbol);
        const notation::Term quotient = Number(minusBShown) + notation::kDivide + Factor(aShown);
        Chain line("x₂ = −b : a");
        if (!quotient.rounded ||
            notation::Holds(notation::ShownValue(minusBShown) / notation::ShownValue(aShown), x)) {
            line.Then(quotient);
        }
        AddLine(working, line.Result(x, shown).Line());
    }
    return std::string(answer::kIncompleteSecondRoot) + shown.text;
}

} // namespace core
