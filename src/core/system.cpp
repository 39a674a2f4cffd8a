#include "core/system.h"

#include "core/error.h"
#include "core/notation.h"
#include "core/real_showing.h"
#include "core/shown_texts.h"

#include <utility>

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

// "p·q − r·s" with the numbers put in, each as the working shows it.
notation::Term differenceOfProducts(const Shown& p, const Shown& q, const Shown& r,
                                    const Shown& s) {
    return Number(p) + notation::kTimes + Factor(q) + notation::kMinusSign + Factor(r) +
           notation::kTimes + Factor(s);
}

// "`name` = `formula` = <numbers put in>" for the determinant p·q − r·s,
// the numbers left out when, shown rounded, they would not give its value.
Chain determinant(std::string_view name, std::string_view formula, const Shown& p, const Shown& q,
                  const Shown& r, const Shown& s, const Real& value) {
    Chain chain(std::string(name) + " = " + std::string(formula));
    const notation::Term numbers = differenceOfProducts(p, q, r, s);
    if (!numbers.rounded || notation::Holds(notation::ShownValue(p) * notation::ShownValue(q) -
                                                notation::ShownValue(r) * notation::ShownValue(s),
                                            value)) {
        chain.Then(numbers);
    }
    return chain;
}

// Writes the determinant's line with its value and returns the value as it
// is shown, or stops the working when the value is past the double range.
Shown writeDeterminant(std::string_view name, const Chain& formula, const Real& value,
                       char32_t decimalSymbol, Working* working) {
    CheckRange(value, Format::Double, formula, name, decimalSymbol, working);
    Shown shown = Show(value, decimalSymbol);
    AddLine(working, Chain(formula).Result(value, shown).Line());
    return shown;
}

// An unknown as the answer shows it, and whether the working's line for it
// came to a rounded value.
struct Unknown {
    Shown shown;
    bool rounded = false;
};

// Writes "`name` = `numerator name` : Δ = p : q = value" for a value held
// within the double range and returns it as shown; stops the working past it.
// The numerator and the determinant come with their texts from their own
// lines.
Unknown writeUnknown(std::string_view name, std::string_view numeratorName, const Real& numerator,
                     const Shown& numeratorShown, const Real& determinant,
                     const Shown& determinantShown, char32_t decimalSymbol, Working* working) {
    const Real exact = numerator / determinant;
    Chain line(std::string(name) + " = " + std::string(numeratorName) + " : Δ");
    const notation::Term quotient =
        Number(numeratorShown) + notation::kDivide + Factor(determinantShown);
    if (!quotient.rounded ||
        notation::Holds(
            notation::ShownValue(numeratorShown) / notation::ShownValue(determinantShown), exact)) {
        line.Then(quotient);
    }
    CheckRange(exact, Format::Double, line, name, decimalSymbol, working);
    const Real held = Fit(exact, Format::Double);
    Shown shown = Show(held, decimalSymbol);
    const Chain written = Chain(line).Result(exact, held, shown);
    AddLine(working, written.Line());
    return {std::move(shown), written.Approximate()};
}

// The equality 0 = c of an equation with no unknown left.
std::string equality(const Shown& c) {
    return "0 = " + Number(c).text;
}

// The six coefficients and each as the working shows it, rounded once.
struct Coefficients {
    Coefficients(const Real& a1, const Real& b1, const Real& c1, const Real& a2, const Real& b2,
                 const Real& c2, char32_t decimalSymbol)
        : a1(a1), b1(b1), c1(c1), a2(a2), b2(b2), c2(c2), a1Shown(Show(a1, decimalSymbol)),
          b1Shown(Show(b1, decimalSymbol)), c1Shown(Show(c1, decimalSymbol)),
          a2Shown(Show(a2, decimalSymbol)), b2Shown(Show(b2, decimalSymbol)),
          c2Shown(Show(c2, decimalSymbol)) {}

    const Real &a1, &b1, &c1, &a2, &b2, &c2;
    Shown a1Shown, b1Shown, c1Shown, a2Shown, b2Shown, c2Shown;

    // The lines of Δ₁ = c₁b₂ − c₂b₁ and Δ₂ = a₁c₂ − a₂c₁ with the numbers
    // put in, before their values.
    Chain first(const Real& value) const {
        return determinant("Δ₁", "c₁b₂ − c₂b₁", c1Shown, b2Shown, c2Shown, b1Shown, value);
    }
    Chain second(const Real& value) const {
        return determinant("Δ₂", "a₁c₂ − a₂c₁", a1Shown, c2Shown, a2Shown, c1Shown, value);
    }
};

// The singular system, Δ = 0, with its working.
SystemAnswer singularWithWorking(const Coefficients& k, char32_t decimalSymbol, Working* working) {
    const Real &a1 = k.a1, &b1 = k.b1, &c1 = k.c1, &a2 = k.a2, &b2 = k.b2, &c2 = k.c2;
    if (a1 == 0 && b1 == 0 && a2 == 0 && b2 == 0) {
        AddLine(working, "a₁ = b₁ = a₂ = b₂ = 0: рівняння мають вигляд 0·x + 0·y = " +
                             Number(k.c1Shown).text + " і 0·x + 0·y = " + Number(k.c2Shown).text);
        std::string why;
        if (c1 == 0 && c2 == 0) {
            why = "при будь-яких x і y обидві рівності правильні";
        } else if (c1 != 0 && c2 != 0) {
            why = "рівності " + equality(k.c1Shown) + " і " + equality(k.c2Shown) + " неправильні";
        } else {
            why = "рівність " + equality(c1 != 0 ? k.c1Shown : k.c2Shown) + " неправильна";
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
    AddLine(working, k.first(first).Result(first, decimalSymbol).Line());
    AddLine(working, k.second(second).Result(second, decimalSymbol).Line());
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
    const Coefficients k(a1, b1, c1, a2, b2, c2, decimalSymbol);
    const Real delta = a1 * b2 - a2 * b1;
    const Shown deltaShown = writeDeterminant(
        "Δ", determinant("Δ", "a₁b₂ − a₂b₁", k.a1Shown, k.b2Shown, k.a2Shown, k.b1Shown, delta),
        delta, decimalSymbol, working);
    if (delta == 0) {
        return singularWithWorking(k, decimalSymbol, working);
    }
    const Real numeratorX = c1 * b2 - c2 * b1;
    const Shown numeratorXShown =
        writeDeterminant("Δ₁", k.first(numeratorX), numeratorX, decimalSymbol, working);
    const Real numeratorY = a1 * c2 - a2 * c1;
    const Shown numeratorYShown =
        writeDeterminant("Δ₂", k.second(numeratorY), numeratorY, decimalSymbol, working);
    const Unknown x = writeUnknown("x", "Δ₁", numeratorX, numeratorXShown, delta, deltaShown,
                                   decimalSymbol, working);
    const Unknown y = writeUnknown("y", "Δ₂", numeratorY, numeratorYShown, delta, deltaShown,
                                   decimalSymbol, working);
    AddLine(working, Chain("(x; y)")
                         .Then({notation::Point(Number(x.shown).text, Number(y.shown).text),
                                x.rounded || y.rounded})
                         .Line());
    return {SystemOutcome::OneSolution,
            {},
            std::string(answer::kX) + x.shown.text,
            std::string(answer::kY) + y.shown.text};
}

} // namespace

SystemAnswer SolveSystem(const Real& a1, const Real& b1, const Real& c1, const Real& a2,
                         const Real& b2, const Real& c2, char32_t decimalSymbol, Working* working) {
    return solve(a1, b1, c1, a2, b2, c2, decimalSymbol, working);
}

} // namespace core
