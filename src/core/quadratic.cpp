#include "core/quadratic.h"

#include "core/error.h"
#include "core/real_conversions.h"

namespace core {

namespace {

// b as the base of b²: a factor, also in brackets in scientific notation
// ("(1E200)²").
std::string powerBase(const Real& b, char32_t decimalSymbol) {
    std::string text = FactorText(b, decimalSymbol);
    if (!text.starts_with('(') && text.find('E') != std::string::npos) {
        text = "(" + text + ")";
    }
    return text;
}

// A root as `divide` computes it, written after `formula`. The only way the
// division fails is a = 0, and the working then says so.
template <class Division>
auto writeQuotient(const std::string& formula, Division divide, char32_t decimalSymbol,
                   Working* working) {
    try {
        auto x = divide();
        AddLine(working, formula + ResultText(x, decimalSymbol));
        return x;
    } catch (const Error& error) {
        AddLine(working, formula);
        Fail(working, "a = 0", reason::kDivisionByZero, error.what());
    }
}

// x₁ or x₂ of two roots, written with its numbers put in; adds the line and
// returns the root. `sign` is −1 for x₁ and +1 for x₂.
Surd writeRoot(const Real& minusB, int sign, const Real& discriminant, const Real& a,
               char32_t decimalSymbol, Working* working) {
    const Surd root = SquareRoot(discriminant);
    const auto rational = RationalValue(root);
    const std::string rootText = rational ? FactorText(*rational, decimalSymbol)
                                          : "√" + FactorText(discriminant, decimalSymbol);
    const std::string formula =
        std::string(sign < 0 ? "x₁ = (−b − √D) : (2·a) = (" : "x₂ = (−b + √D) : (2·a) = (") +
        NumberText(minusB, decimalSymbol) + (sign < 0 ? " − " : " + ") + rootText + ") : (2·" +
        FactorText(a, decimalSymbol) + ")";
    return writeQuotient(
        formula, [&] { return SurdQuotient(minusB, sign, discriminant, 2 * a); }, decimalSymbol,
        working);
}

// The roots and their working, written as they are computed; without a
// working the lines are simply not kept.
QuadraticAnswer solve(const Real& a, const Real& b, const Real& c, char32_t decimalSymbol,
                      Working* working) {
    const Real discriminant = b * b - 4 * a * c;
    const std::string formula = "D = b² − 4·a·c = " + powerBase(b, decimalSymbol) + "² − 4·" +
                                FactorText(a, decimalSymbol) + "·" + FactorText(c, decimalSymbol);
    try {
        CheckOverflow(discriminant, Format::Double);
    } catch (const Error& error) {
        AddLine(working, formula);
        Fail(working, "D = " + RealToText(discriminant, decimalSymbol), reason::kTooLarge,
             error.what());
    }
    AddLine(working, formula + ResultText(discriminant, decimalSymbol));

    if (discriminant < 0) {
        AddLine(working, "D < 0: розв'язків немає");
        return {"розвязків немає", std::nullopt};
    }
    const Real minusB = -b;
    if (discriminant == 0) {
        AddLine(working, "D = 0: один розв'язок");
        const std::string root = "x = −b : (2·a) = " + NumberText(minusB, decimalSymbol) +
                                 " : (2·" + FactorText(a, decimalSymbol) + ")";
        const Real x = writeQuotient(
            root, [&] { return Divide(minusB, 2 * a); }, decimalSymbol, working);
        return {"1 розвязок" + RealToText(x, decimalSymbol), std::nullopt};
    }
    AddLine(working, "D > 0: два розв'язки");
    const Surd root = SquareRoot(discriminant);
    AddLine(working,
            "√D = √" + FactorText(discriminant, decimalSymbol) + ResultText(root, decimalSymbol));
    const Surd x1 = writeRoot(minusB, -1, discriminant, a, decimalSymbol, working);
    QuadraticAnswer answer{"1 розвязок x1=" + RealToText(x1, decimalSymbol), std::nullopt};
    const Surd x2 = writeRoot(minusB, 1, discriminant, a, decimalSymbol, working);
    answer.secondLine = "2 розвязок x2=" + RealToText(x2, decimalSymbol);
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
    AddLine(working, "x·(" + FactorText(a, decimalSymbol) + "·x" +
                         (b < 0 ? " − " + NumberText(minusB, decimalSymbol)
                                : " + " + NumberText(b, decimalSymbol)) +
                         ") = 0");
    AddLine(working, "x₁ = 0");
    const std::string root =
        "x₂ = −b : a = " + NumberText(minusB, decimalSymbol) + " : " + FactorText(a, decimalSymbol);
    const Real x = writeQuotient(
        root, [&] { return Divide(minusB, a); }, decimalSymbol, working);
    return "x2=" + RealToText(x, decimalSymbol);
}

} // namespace core
