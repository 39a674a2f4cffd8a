#include "core/system.h"

#include "core/error.h"
#include "core/notation.h"
#include "core/real_showing.h"
#include "core/shown_texts.h"

namespace core {

namespace {

SystemAnswer verdict(bool infinitelyMany) {
    if (infinitelyMany) {
        return {
            SystemOutcome::InfinitelyMany, std::string(answer::kInfinitelyManySolutions), {}, {}};
    }
    return {SystemOutcome::NoSolution, std::string(answer::kNoSolution), {}, {}};
}

using notation::Chain;
using notation::Factor;
using notation::Number;

constexpr std::string_view kInfinitelyManyWorking = "система має безліч розв’язків";
constexpr std::string_view kNoSolutionWorking = "система не має розв’язків";

// "p·q − r·s" with the numbers put in.
notation::Term differenceOfProducts(const Real& p, const Real& q, const Real& r, const Real& s,
                                    char32_t decimalSymbol) {
    return Number(p, decimalSymbol) + notation::kTimes + Factor(q, decimalSymbol) +
           notation::kMinusSign + Factor(r, decimalSymbol) + notation::kTimes +
           Factor(s, decimalSymbol);
}

// "`name` = `formula` = <numbers put in>".
Chain determinant(std::string_view name, std::string_view formula, const notation::Term& numbers) {
    return Chain(std::string(name) + " = " + std::string(formula)).Then(numbers);
}

// Writes the determinant's line with its value, or stops the working when the
// value is past the double range.
void writeDeterminant(std::string_view name, const Chain& formula, const Real& value,
                      char32_t decimalSymbol, Working* working) {
    try {
        CheckOverflow(value, Format::Double);
    } catch (const Error& error) {
        AddLine(working, formula.Line());
        Fail(working,
             std::string(name) + " = " + notation::Signed(RealToText(value, decimalSymbol)),
             reason::kTooLarge, error.what());
    }
    AddLine(working, Chain(formula).Result(value, decimalSymbol).Line());
}

// Writes "`name` = `numerator name` : Δ = p : q = value" for a value held
// within the double range and returns the value held; stops the working past
// it. `rounded` tells whether the line came to a rounded value.
Real writeUnknown(std::string_view name, std::string_view numeratorName, const Real& numerator,
                  const Real& determinant, char32_t decimalSymbol, Working* working,
                  bool& rounded) {
    const Chain line = Chain(std::string(name) + " = " + std::string(numeratorName) + " : Δ")
                           .Then(Number(numerator, decimalSymbol) + notation::kDivide +
                                 Factor(determinant, decimalSymbol));
    const Real exact = numerator / determinant;
    try {
        const Real held = Fit(exact, Format::Double);
        const Chain written = Chain(line).Result(exact, held, decimalSymbol);
        rounded = written.Approximate();
        AddLine(working, written.Line());
        return held;
    } catch (const Error& error) {
        AddLine(working, line.Line());
        Fail(working,
             std::string(name) + " = " + notation::Signed(RealToText(exact, decimalSymbol)),
             reason::kTooLarge, error.what());
    }
}

// The equality 0 = c of an equation with no unknown left.
std::string equality(const Real& c, char32_t decimalSymbol) {
    return "0 = " + Number(c, decimalSymbol).text;
}

// The singular system, Δ = 0, with its working.
SystemAnswer singularWithWorking(const Real& a1, const Real& b1, const Real& c1, const Real& a2,
                                 const Real& b2, const Real& c2, char32_t decimalSymbol,
                                 Working* working) {
    if (a1 == 0 && b1 == 0 && a2 == 0 && b2 == 0) {
        AddLine(working, "a₁ = b₁ = a₂ = b₂ = 0: рівняння мають вигляд 0·x + 0·y = " +
                             Number(c1, decimalSymbol).text +
                             " і 0·x + 0·y = " + Number(c2, decimalSymbol).text);
        std::string why;
        if (c1 == 0 && c2 == 0) {
            why = "при будь-яких x і y обидві рівності правильні";
        } else if (c1 != 0 && c2 != 0) {
            why = "рівності " + equality(c1, decimalSymbol) + " і " + equality(c2, decimalSymbol) +
                  " неправильні";
        } else {
            why = "рівність " + equality(c1 != 0 ? c1 : c2, decimalSymbol) + " неправильна";
        }
        const bool infinitelyMany = c1 == 0 && c2 == 0;
        AddLine(working,
                why + ": " +
                    std::string(infinitelyMany ? kInfinitelyManyWorking : kNoSolutionWorking));
        return verdict(infinitelyMany);
    }
    AddLine(working, "Δ = 0: коефіцієнти при x і y пропорційні");
    // Δ₁ and Δ₂ of Cramer's rule: both are zero exactly when the right-hand
    // sides are in the proportion of the coefficients.
    const Real first = c1 * b2 - c2 * b1;
    const Real second = a1 * c2 - a2 * c1;
    AddLine(working, Chain(determinant("Δ₁", "c₁b₂ − c₂b₁",
                                       differenceOfProducts(c1, b2, c2, b1, decimalSymbol)))
                         .Result(first, decimalSymbol)
                         .Line());
    AddLine(working, Chain(determinant("Δ₂", "a₁c₂ − a₂c₁",
                                       differenceOfProducts(a1, c2, a2, c1, decimalSymbol)))
                         .Result(second, decimalSymbol)
                         .Line());
    const bool infinitelyMany = first == 0 && second == 0;
    AddLine(working, std::string(infinitelyMany ? "Δ = Δ₁ = Δ₂ = 0: "
                                 : first != 0   ? "Δ = 0 і Δ₁ ≠ 0: "
                                                : "Δ = 0 і Δ₂ ≠ 0: ") +
                         std::string(infinitelyMany ? kInfinitelyManyWorking : kNoSolutionWorking));
    return verdict(infinitelyMany);
}

// The answer and its working, written as it is computed; without a working
// the lines are simply not kept.
SystemAnswer solve(const Real& a1, const Real& b1, const Real& c1, const Real& a2, const Real& b2,
                   const Real& c2, char32_t decimalSymbol, Working* working) {
    const Real delta = a1 * b2 - a2 * b1;
    writeDeterminant(
        "Δ", determinant("Δ", "a₁b₂ − a₂b₁", differenceOfProducts(a1, b2, a2, b1, decimalSymbol)),
        delta, decimalSymbol, working);
    if (delta == 0) {
        return singularWithWorking(a1, b1, c1, a2, b2, c2, decimalSymbol, working);
    }
    const Real numeratorX = c1 * b2 - c2 * b1;
    writeDeterminant(
        "Δ₁", determinant("Δ₁", "c₁b₂ − c₂b₁", differenceOfProducts(c1, b2, c2, b1, decimalSymbol)),
        numeratorX, decimalSymbol, working);
    const Real numeratorY = a1 * c2 - a2 * c1;
    writeDeterminant(
        "Δ₂", determinant("Δ₂", "a₁c₂ − a₂c₁", differenceOfProducts(a1, c2, a2, c1, decimalSymbol)),
        numeratorY, decimalSymbol, working);
    bool xRounded = false;
    bool yRounded = false;
    const Real x = writeUnknown("x", "Δ₁", numeratorX, delta, decimalSymbol, working, xRounded);
    const Real y = writeUnknown("y", "Δ₂", numeratorY, delta, decimalSymbol, working, yRounded);
    const std::string xText = RealToText(x, decimalSymbol);
    const std::string yText = RealToText(y, decimalSymbol);
    AddLine(working, Chain("(x; y)")
                         .Then({notation::Point(notation::Signed(xText), notation::Signed(yText)),
                                xRounded || yRounded})
                         .Line());
    return {SystemOutcome::OneSolution,
            {},
            std::string(answer::kX) + xText,
            std::string(answer::kY) + yText};
}

} // namespace

SystemAnswer SolveSystem(const Real& a1, const Real& b1, const Real& c1, const Real& a2,
                         const Real& b2, const Real& c2, char32_t decimalSymbol, Working* working) {
    return solve(a1, b1, c1, a2, b2, c2, decimalSymbol, working);
}

} // namespace core
