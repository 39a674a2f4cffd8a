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
// D), and a after a sign.
struct RootNumbers {
    notation::Term minusB;
    notation::Term root;
    notation::Term a;
};

// x₁ or x₂ of two roots, written with its numbers put in; adds the line and
// returns the root as the answer shows it. `sign` is −1 for x₁ and +1 for x₂.
// Only a zero divisor makes the division fail, and a = 0 has been ruled out
// before.
Shown writeRoot(const Real& minusB, int sign, const Real& discriminant, const Real& a,
                const RootNumbers& numbers, char32_t decimalSymbol, Working* working) {
    const Chain formula =
        Chain(sign < 0 ? "x₁ = (−b − √D) : (2a)" : "x₂ = (−b + √D) : (2a)")
            .Then("(" + numbers.minusB + (sign < 0 ? notation::kMinusSign : notation::kPlus) +
                  numbers.root + ") : (2·" + numbers.a + ")");
    const Surd x = SurdQuotient(minusB, sign, discriminant, 2 * a);
    Shown shown = Show(x, decimalSymbol);
    AddLine(working, Chain(formula).Result(x, shown).Line());
    return shown;
}

// The roots and their working, written as they are computed; without a
// working the lines are simply not kept. A teacher checks a ≠ 0 first: with
// a = 0 the working says the equation is not quadratic, while the answer
// fails as the division by 2·a makes it fail.
QuadraticAnswer solve(const Real& a, const Real& b, const Real& c, char32_t decimalSymbol,
                      Working* working) {
    if (working != nullptr && a == 0) {
        try {
            solve(a, b, c, decimalSymbol, nullptr);
        } catch (const Error& error) {
            Fail(working, "a = 0", reason::kNotQuadratic, error.what());
        }
    }
    const Real discriminant = b * b - 4 * a * c;
    const notation::Term aFactor = Factor(a, decimalSymbol);
    const Chain formula = Chain("D = b² − 4ac")
                              .Then(notation::Base(b, decimalSymbol) + "² − 4·" + aFactor +
                                    notation::kTimes + Factor(c, decimalSymbol));
    try {
        CheckOverflow(discriminant, Format::Double);
    } catch (const Error& error) {
        AddLine(working, formula.Line());
        Fail(working, "D = " + notation::Signed(RealToText(discriminant, decimalSymbol)),
             reason::kTooLarge, error.what());
    }
    const Shown discriminantShown = Show(discriminant, decimalSymbol);
    AddLine(working, Chain(formula).Result(discriminant, discriminantShown).Line());

    if (discriminant < 0) {
        AddLine(working, "D < 0: " + notation::RootsText(notation::Roots::None));
        return {std::string(answer::kNoRoots), std::nullopt};
    }
    const Real minusB = -b;
    const notation::Term minusBTerm = Number(minusB, decimalSymbol);
    if (discriminant == 0) {
        AddLine(working, "D = 0: " + notation::RootsText(notation::Roots::One));
        const Chain formula = Chain("x = −b : (2a)").Then(minusBTerm + " : (2·" + aFactor + ")");
        const Real x = Divide(minusB, 2 * a);
        const Shown shown = Show(x, decimalSymbol);
        AddLine(working, Chain(formula).Result(x, shown).Line());
        return {std::string(answer::kOneRoot) + shown.text, std::nullopt};
    }
    AddLine(working, "D > 0: " + notation::RootsText(notation::Roots::Two));
    const Surd root = SquareRoot(discriminant);
    const Shown rootShown = Show(root, decimalSymbol);
    const notation::Term discriminantRoot = "√" + Number(discriminantShown);
    AddLine(working, Chain("√D").Then(discriminantRoot).Result(root, rootShown).Line());
    const RootNumbers numbers{minusBTerm,
                              RationalValue(root) ? Number(rootShown) : discriminantRoot, aFactor};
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
    if (working != nullptr) {
        if (a == 0) {
            try {
                SolveIncompleteQuadratic(a, b, decimalSymbol, nullptr);
            } catch (const Error& error) {
                Fail(working, "a = 0", reason::kNotQuadratic, error.what());
            }
        }
        const notation::Term ax = notation::Coefficient(a, "x", decimalSymbol);
        if (b == 0) {
            // a·x² = 0 has the one root 0, counted twice.
            for (std::string& line :
                 notation::Equation(notation::Coefficient(a, "x²", decimalSymbol) + " = 0",
                                    "a·x² = 0", {{"a", a}}, decimalSymbol)) {
                AddLine(working, std::move(line));
            }
            if (a != 1) {
                AddLine(working, "x² = 0");
            }
            AddLine(working, "x₁ = x₂ = 0");
        } else {
            const notation::Term factored =
                "x(" + ax +
                (b < 0 ? notation::kMinusSign + Number(minusB, decimalSymbol)
                       : notation::kPlus + Number(b, decimalSymbol)) +
                ") = 0";
            for (std::string& line : notation::Equation(factored, "x(a·x + b) = 0",
                                                        {{"a", a}, {"b", b}}, decimalSymbol)) {
                AddLine(working, std::move(line));
            }
            AddLine(working, "x₁ = 0");
        }
    }
    const Real x = Divide(minusB, a);
    const Shown shown = Show(x, decimalSymbol);
    if (b != 0) {
        AddLine(working, Chain("x₂ = −b : a")
                             .Then(Number(minusB, decimalSymbol) + notation::kDivide +
                                   Factor(a, decimalSymbol))
                             .Result(x, shown)
                             .Line());
    }
    return std::string(answer::kIncompleteSecondRoot) + shown.text;
}

} // namespace core
