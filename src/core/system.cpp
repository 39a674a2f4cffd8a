#include "core/system.h"

#include "core/error.h"
#include "core/real_conversions.h"

namespace core {

namespace {

SystemAnswer verdict(bool infinitelyMany) {
    if (infinitelyMany) {
        return {SystemOutcome::InfinitelyMany, std::string(kInfinitelyManyVerdict), {}, {}};
    }
    return {SystemOutcome::NoSolution, std::string(kNoSolutionVerdict), {}, {}};
}

constexpr std::string_view kInfinitelyManyWorking = "система має безліч розв'язків";
constexpr std::string_view kNoSolutionWorking = "система розв'язків не має";

// "p·q − r·s" with the numbers put in.
std::string differenceOfProducts(const Real& p, const Real& q, const Real& r, const Real& s,
                                 char32_t decimalSymbol) {
    return FactorText(p, decimalSymbol) + "·" + FactorText(q, decimalSymbol) + " − " +
           FactorText(r, decimalSymbol) + "·" + FactorText(s, decimalSymbol);
}

// Writes "`name` = `formula` = <numbers put in> = value", or stops the working
// when the value is past the double range.
void writeDeterminant(std::string_view name, std::string_view formula, const Real& value,
                      const std::string& numbers, char32_t decimalSymbol, Working* working) {
    std::string line = std::string(name) + " = " + std::string(formula) + " = " + numbers;
    try {
        CheckOverflow(value, Format::Double);
    } catch (const Error& error) {
        AddLine(working, line);
        Fail(working, std::string(name) + " = " + RealToText(value, decimalSymbol),
             reason::kTooLarge, error.what());
    }
    AddLine(working, line + ResultText(value, decimalSymbol));
}

// Writes "`name` = `numerator name` : Δ = p : q = value" for a value held
// within the double range; stops the working past it.
Real writeUnknown(std::string_view name, std::string_view numeratorName, const Real& numerator,
                  const Real& determinant, char32_t decimalSymbol, Working* working) {
    const std::string line = std::string(name) + " = " + std::string(numeratorName) +
                             " : Δ = " + NumberText(numerator, decimalSymbol) + " : " +
                             FactorText(determinant, decimalSymbol);
    const Real exact = numerator / determinant;
    try {
        const Real held = Fit(exact, Format::Double);
        AddLine(working, line + ResultText(exact, held, decimalSymbol));
        return held;
    } catch (const Error& error) {
        AddLine(working, line);
        Fail(working, std::string(name) + " = " + RealToText(exact, decimalSymbol),
             reason::kTooLarge, error.what());
    }
}

// The singular system, Δ = 0, with its working.
SystemAnswer singularWithWorking(const Real& a1, const Real& b1, const Real& c1, const Real& a2,
                                 const Real& b2, const Real& c2, char32_t decimalSymbol,
                                 Working* working) {
    if (a1 == 0 && b1 == 0 && a2 == 0 && b2 == 0) {
        AddLine(working, "a1 = b1 = a2 = b2 = 0: рівняння мають вигляд 0 = " +
                             NumberText(c1, decimalSymbol) +
                             " і 0 = " + NumberText(c2, decimalSymbol));
        const bool infinitelyMany = c1 == 0 && c2 == 0;
        AddLine(
            working,
            std::string(infinitelyMany ? "обидві рівності правильні: " : "рівність неправильна: ") +
                std::string(infinitelyMany ? kInfinitelyManyWorking : kNoSolutionWorking));
        return verdict(infinitelyMany);
    }
    AddLine(working, "Δ = 0: коефіцієнти при x і y пропорційні");
    const Real first = b1 * c2 - b2 * c1;
    const Real second = a1 * c2 - a2 * c1;
    AddLine(working, "b1·c2 − b2·c1 = " + differenceOfProducts(b1, c2, b2, c1, decimalSymbol) +
                         ResultText(first, decimalSymbol));
    AddLine(working, "a1·c2 − a2·c1 = " + differenceOfProducts(a1, c2, a2, c1, decimalSymbol) +
                         ResultText(second, decimalSymbol));
    const bool infinitelyMany = first == 0 && second == 0;
    AddLine(working, std::string(infinitelyMany ? "вільні члени в тій самій пропорції: "
                                                : "вільні члени не в тій самій пропорції: ") +
                         std::string(infinitelyMany ? kInfinitelyManyWorking : kNoSolutionWorking));
    return verdict(infinitelyMany);
}

// The answer and its working, written as it is computed; without a working
// the lines are simply not kept.
SystemAnswer solve(const Real& a1, const Real& b1, const Real& c1, const Real& a2, const Real& b2,
                   const Real& c2, char32_t decimalSymbol, Working* working) {
    const Real determinant = a1 * b2 - b1 * a2;
    writeDeterminant("Δ", "a1·b2 − b1·a2", determinant,
                     differenceOfProducts(a1, b2, b1, a2, decimalSymbol), decimalSymbol, working);
    if (determinant == 0) {
        return singularWithWorking(a1, b1, c1, a2, b2, c2, decimalSymbol, working);
    }
    const Real numeratorX = c1 * b2 - c2 * b1;
    writeDeterminant("Δx", "c1·b2 − c2·b1", numeratorX,
                     differenceOfProducts(c1, b2, c2, b1, decimalSymbol), decimalSymbol, working);
    const Real numeratorY = a1 * c2 - a2 * c1;
    writeDeterminant("Δy", "a1·c2 − a2·c1", numeratorY,
                     differenceOfProducts(a1, c2, a2, c1, decimalSymbol), decimalSymbol, working);
    const Real x = writeUnknown("x", "Δx", numeratorX, determinant, decimalSymbol, working);
    const Real y = writeUnknown("y", "Δy", numeratorY, determinant, decimalSymbol, working);
    return {SystemOutcome::OneSolution,
            {},
            "x = " + RealToText(x, decimalSymbol),
            "y = " + RealToText(y, decimalSymbol)};
}

} // namespace

SystemAnswer SolveSystem(const Real& a1, const Real& b1, const Real& c1, const Real& a2,
                         const Real& b2, const Real& c2, char32_t decimalSymbol, Working* working) {
    return solve(a1, b1, c1, a2, b2, c2, decimalSymbol, working);
}

} // namespace core
