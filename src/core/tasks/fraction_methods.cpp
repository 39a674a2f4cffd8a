// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tasks/fraction_methods.h"

#include "core/numbers/notation.h"

#include <string>
#include <utility>
#include <vector>

namespace core::inline tasks {

namespace {

using notation::FractionOf;
using notation::Integer;
using notation::IntegerOperand;

// Writes the lines of working for fraction tasks solved by a chosen method: reducing by prime
// factors, adding or subtracting mixed numbers by parts, or cancelling before multiplying.
// WriteFractionMethod picks the writer from the solution's method, and each writer reads the
// inputs as numerator, denominator, numerator, denominator. A writer first tests whether its
// method applies; if not, it adds one line with the reason and returns false. The arithmetic
// relies on signs having been moved to the numerators. GcdOf supports it with Euclid's algorithm
// on magnitudes, so its result is never negative, and a zero argument gives the other's magnitude.
Wide GcdOf(Wide first, Wide second) {
    UnsignedWide a = Magnitude(first);
    UnsignedWide b = Magnitude(second);
    while (b != 0) {
        a = std::exchange(b, a % b);
    }
    return static_cast<Wide>(a);
}

// A fraction with a positive denominator, a whole number as a whole number.
std::string FractionText(Wide numerator, Wide denominator) {
    return denominator == 1 ? Integer(numerator) : FractionOf(numerator, denominator);
}

// A non-negative number whole/1 + rest/denominator as a mixed number is
// written: "2 1/3", "2", "1/3", "0".
std::string MixedText(Wide whole, Wide rest, Wide denominator) {
    if (rest == 0) {
        return Integer(whole);
    }
    const std::string fraction = FractionOf(rest, denominator);
    return whole == 0 ? fraction : Integer(whole) + " " + fraction;
}

// Expects a non-negative numerator and a positive denominator, since / and % truncate toward zero
// and would leave a negative rest otherwise. 7/3 gives whole 2 and rest 1, written "2 1/3".
std::string MixedOf(Wide numerator, Wide denominator) {
    return MixedText(numerator / denominator, numerator % denominator, denominator);
}

// The signs moved to the numerators, as the section's own working does.
std::pair<Wide, Wide> SignsOnNumerator(Wide numerator, Wide denominator) {
    // Negating both terms keeps the value: 3/(−4) becomes −3/4, and −3/(−4) becomes 3/4.
    // Comparisons and remainders further down depend on the positive denominator.
    return denominator < 0 ? std::pair{-numerator, -denominator}
                           : std::pair{numerator, denominator};
}

std::string Addend(Wide numerator, Wide denominator) {
    const std::string text = FractionOf(numerator, denominator);
    // Either term may carry the minus here, because Moved also prints the operands as entered,
    // before their signs are moved. The brackets keep that minus apart from the operation sign in
    // front.
    return numerator < 0 || denominator < 0 ? notation::Bracketed(text) : text;
}

std::string Expression(Task task, std::pair<Wide, Wide> first, std::pair<Wide, Wide> second) {
    switch (task) {
    case Task::FractionSum:
        return FractionOf(first.first, first.second) + std::string(notation::kPlus) +
               Addend(second.first, second.second);
    case Task::FractionDifference:
        return FractionOf(first.first, first.second) + std::string(notation::kMinusSign) +
               Addend(second.first, second.second);
    case Task::FractionProduct:
        return notation::FractionOperand(first.first, first.second) +
               std::string(notation::kTimes) +
               notation::FractionOperand(second.first, second.second);
    // Every task other than the three above is written as a quotient, so callers must pass one of
    // the four fraction operations.
    default:
        return notation::FractionOperand(first.first, first.second) +
               std::string(notation::kDivide) +
               notation::FractionOperand(second.first, second.second);
    }
}

// The operands of a fraction task with the signs on the numerators, after
// the line that moves them there when a denominator is negative.
std::pair<std::pair<Wide, Wide>, std::pair<Wide, Wide>> Moved(Task task, const Solution& solution,
                                                              Working* working) {
    const Wide a = WideOf(solution.inputs[0]);
    const Wide b = WideOf(solution.inputs[1]);
    const Wide c = WideOf(solution.inputs[2]);
    const Wide d = WideOf(solution.inputs[3]);
    const auto first = SignsOnNumerator(a, b);
    const auto second = SignsOnNumerator(c, d);
    // Judged by the entered denominators, so operands that already have positive ones add no line.
    if (b < 0 || d < 0) {
        AddLine(working,
                Expression(task, {a, b}, {c, d}) + " = " + Expression(task, first, second));
    }
    return {first, second};
}

// ---- Reduction step by step ------------------------------------------------

// The prime factors of `value` > 1, least first, each as often as it divides.
std::vector<Wide> PrimeFactors(Wide value) {
    std::vector<Wide> factors;
    // Trial division needs no list of primes: smaller factors are already divided out, so any p
    // that divides is prime. For 12 it takes 2 and 2, leaving 3; 3·3 > 3 ends the loop and the
    // leftover 3 is added below.
    for (Wide p = 2; p * p <= value; ++p) {
        while (value % p == 0) {
            factors.push_back(p);
            value /= p;
        }
    }
    if (value > 1) {
        factors.push_back(value);
    }
    return factors;
}

// 84/126 = (84 : 2)/(126 : 2) = 42/63, then by 3 and by 7, each step by the
// least prime factor the two terms still share, and the chain of them all.
bool WriteByCommonFactors(const Solution& solution, Working* working) {
    const Wide numerator = WideOf(solution.inputs[0]);
    const Wide denominator = WideOf(solution.inputs[1]);
    // Tested before the divisor, because the divisor of 0 and n is |n| and the fraction would
    // otherwise be reduced by its whole denominator.
    if (numerator == 0) {
        AddLine(working, "чисельник дорівнює 0, тому дріб не скорочуємо");
        return false;
    }
    const Wide divisor = GcdOf(numerator, denominator);
    if (divisor == 1) {
        AddLine(working, "спільних множників, більших за 1, немає, тому дріб не скорочуємо");
        return false;
    }
    auto [top, bottom] = SignsOnNumerator(numerator, denominator);
    if (denominator < 0) {
        AddLine(working, FractionOf(numerator, denominator) + " = " + FractionOf(top, bottom));
    }
    // The sign stands outside the brackets while magnitude carries the bare number, so −6/4 is
    // worked as −(6 : 2)/(4 : 2) = −3/2. The sign stays the same through all steps, since dividing
    // by positive factors can't change it.
    const std::string sign = top < 0 ? std::string(notation::kMinus) : std::string();
    Wide magnitude = static_cast<Wide>(Magnitude(top));
    std::string chain = FractionOf(top, bottom);
    for (const Wide factor : PrimeFactors(divisor)) {
        const std::string by = std::string(notation::kDivide) + Integer(factor);
        const std::string before = FractionOf(top, bottom);
        magnitude /= factor;
        bottom /= factor;
        top = top < 0 ? -magnitude : magnitude;
        const std::string after = FractionText(top, bottom);
        std::string line = before;
        // The terms are already divided at this point, so multiplying by factor restores the
        // values from before the step; this is exact because factor divides both.
        line.append(" = ").append(sign).append("(").append(Integer(magnitude * factor));
        line.append(by).append(")/(").append(Integer(bottom * factor)).append(by);
        line.append(") = ").append(after);
        AddLine(working, std::move(line));
        chain.append(" = ").append(after);
    }
    // With a single prime factor the chain would only repeat the line just written.
    if (PrimeFactors(divisor).size() > 1) {
        AddLine(working, chain);
    }
    return true;
}

// ---- Mixed numbers, whole and fractional parts apart ----------------------

bool WriteMixedParts(Task task, const Solution& solution, Working* working) {
    const bool add = task == Task::FractionSum;
    const std::string apart = add ? "цілі й дробові частини окремо не додаємо"
                                  : "цілі й дробові частини окремо не віднімаємо";
    const Wide b = WideOf(solution.inputs[1]);
    const Wide d = WideOf(solution.inputs[3]);
    const auto first = SignsOnNumerator(WideOf(solution.inputs[0]), b);
    const auto second = SignsOnNumerator(WideOf(solution.inputs[2]), d);
    const auto [p1, q1] = first;
    const auto [p2, q2] = second;
    // Tested after the signs are moved, so −7/(−3) counts as positive. From here on both
    // numerators are non-negative, which the whole parts and remainders need.
    if (p1 < 0 || p2 < 0) {
        AddLine(working, "є від’ємний дріб, тому " + apart);
        return false;
    }
    if (p1 < q1 && p2 < q2) {
        AddLine(working, "неправильних дробів немає, тому " + apart);
        return false;
    }
    // Cross-multiplying compares the fractions without dividing, and keeps its direction because
    // both denominators are positive. Passing this test means that the difference can't be
    // negative.
    if (!add && p1 * q2 < p2 * q1) {
        AddLine(working, "зменшуване менше від від’ємника, тому " + apart);
        return false;
    }
    // Called only once every refusal is behind, so a refused method leaves just its reason in the
    // working.
    Moved(task, solution, working);
    const std::string sign(add ? notation::kPlus : notation::kMinusSign);
    // The improper fractions as mixed numbers.
    std::string shown;
    for (const auto& [p, q] : {first, second}) {
        if (p >= q) {
            shown += (shown.empty() ? "" : std::string(notation::kSeparator)) + FractionOf(p, q) +
                     " = " + MixedOf(p, q);
        }
    }
    AddLine(working, shown);
    Wide w1 = p1 / q1;
    Wide r1 = p1 % q1;
    const Wide w2 = p2 / q2;
    const Wide r2 = p2 % q2;
    std::string start = MixedText(w1, r1, q1) + sign + MixedText(w2, r2, q2);
    // A fractional part less than the one taken away borrows one whole.
    if (!add && r1 * q2 < r2 * q1) {
        const std::string before = MixedText(w1, r1, q1);
        --w1;
        r1 += q1;
        AddLine(working, before + " = " + MixedText(w1, r1, q1));
        start = MixedText(w1, r1, q1) + sign + MixedText(w2, r2, q2);
        if (w1 == 0) {
            // No whole part is left to take apart from the fractions.
            start = FractionOf(r1, q1) + sign + MixedText(w2, r2, q2);
        }
    }
    const Wide whole = add ? w1 + w2 : w1 - w2;
    const bool fractional = r1 != 0 || r2 != 0;
    // The whole parts, and the fractional ones in brackets where a whole
    // part stands beside them.
    std::string wholeText;
    if (w1 != 0 && w2 != 0) {
        wholeText = Integer(w1) + sign + Integer(w2);
        wholeText = fractional ? "(" + wholeText + ")" : wholeText;
    } else if (w1 != 0 || w2 != 0) {
        // A lone w2 arises only in a sum, because in a difference w1 >= w2; no minus sign is lost
        // by printing it bare.
        wholeText = Integer(w1 != 0 ? w1 : w2);
    }
    const auto parts = [&](std::string_view wholePart, const std::string& text) {
        return wholePart.empty() ? text : "(" + text + ")";
    };
    // The fractional parts over their least common denominator.
    std::vector<std::pair<std::string, std::string>> links;
    Wide x = 0;
    Wide common = 1;
    // Left empty for zero, so that the links show the fraction alone instead of "0 + …".
    const std::string wholeShown = whole == 0 ? std::string() : Integer(whole);
    if (r1 != 0 && r2 != 0) {
        links.push_back(
            {wholeText, parts(wholeText, FractionOf(r1, q1) + sign + FractionOf(r2, q2))});
        // Dividing before multiplying keeps the intermediate value no larger than the least common
        // multiple itself.
        common = q1 / GcdOf(q1, q2) * q2;
        const Wide f1 = common / q1;
        const Wide f2 = common / q2;
        x = add ? r1 * f1 + r2 * f2 : r1 * f1 - r2 * f2;
        if (q1 != q2) {
            AddLine(working, "спільний знаменник: НСК(" + Integer(q1) +
                                 std::string(notation::kSeparator) + Integer(q2) +
                                 ") = " + Integer(common));
            AddLine(working, "додаткові множники: " + Integer(common) +
                                 std::string(notation::kDivide) + Integer(q1) + " = " +
                                 Integer(f1) + std::string(notation::kSeparator) + Integer(common) +
                                 std::string(notation::kDivide) + Integer(q2) + " = " +
                                 Integer(f2));
            links.push_back({wholeShown, parts(wholeShown, FractionOf(r1 * f1, common) + sign +
                                                               FractionOf(r2 * f2, common))});
        }
    } else if (r1 != 0 || r2 != 0) {
        // Exactly one fractional part is left. In a difference it is r1, since r1 = 0 with r2 > 0
        // would have borrowed above, so r2 is taken with a plus only.
        x = r1 != 0 ? r1 : r2;
        common = r1 != 0 ? q1 : q2;
        links.push_back({wholeText, FractionOf(x, common)});
    } else {
        links.push_back({wholeText, ""});
    }
    // Three forms of the same fraction: as summed, reduced, and as a mixed number if improper. 3/2
    // + 5/3 gives whole 2 and x/common = 7/6, so the links run "2 + 7/6", "2 + 1 1/6" and finally
    // "3 1/6". Steps that change nothing are dropped when the line is joined. When x is 0, as in
    // 7/3 − 4/3, only the whole part remains.
    if (x != 0) {
        links.push_back({wholeShown, FractionOf(x, common)});
        const Wide g = GcdOf(x, common);
        x /= g;
        common /= g;
        links.push_back({wholeShown, FractionText(x, common)});
        if (x >= common && common != 1) {
            links.push_back({wholeShown, MixedOf(x, common)});
        }
    }
    // An improper fractional sum carries its wholes into the total, leaving a rest below common.
    const Wide total = whole + x / common;
    const Wide rest = x % common;
    links.push_back({MixedText(total, rest, common), ""});
    std::string line = start;
    std::string previous = start;
    for (const auto& [wholePart, fractionPart] : links) {
        std::string link = wholePart.empty() ? fractionPart : wholePart;
        if (!wholePart.empty() && !fractionPart.empty()) {
            link.append(" + ").append(fractionPart);
        }
        // A link equal to the one before it, such as a fraction that was already in lowest terms,
        // is skipped so that the line never says "= 2/3 = 2/3".
        if (!link.empty() && link != previous) {
            line.append(" = ").append(link);
            previous = link;
        }
    }
    if (previous == start) {
        line += " = " + previous;
    }
    AddLine(working, line);
    return true;
}

// ---- Cancelling before multiplying -----------------------------------------

bool WriteCancelled(Task task, const Solution& solution, Working* working) {
    const Wide b = WideOf(solution.inputs[1]);
    const Wide d = WideOf(solution.inputs[3]);
    const auto first = SignsOnNumerator(WideOf(solution.inputs[0]), b);
    auto second = SignsOnNumerator(WideOf(solution.inputs[2]), d);
    const bool divide = task == Task::FractionQuotient;
    if (divide) {
        // Dividing is multiplying by the reciprocal, its sign on the numerator.
        second = {second.first < 0 ? -second.second : second.second,
                  static_cast<Wide>(Magnitude(second.first))};
    }
    // Copies to cancel in; first and second keep the uncancelled terms for the written line.
    Wide numerators[2] = {first.first, second.first};
    Wide denominators[2] = {first.second, second.second};
    if (numerators[0] == 0 || numerators[1] == 0) {
        AddLine(working, divide ? "ділене дорівнює 0, тому не скорочуємо"
                                : "добуток дорівнює 0, тому не скорочуємо");
        return false;
    }
    bool cancels = false;
    // Every numerator is tried against every denominator, its own included, and the references
    // write the quotients back for the next pair. For 3/4 · (−8/9), 3 cancels with 9 and −8 with
    // 4, leaving 1, −2 over 1, 3. No numerator then shares a factor with a denominator, so the
    // product needs no further reduction. The divisor is positive, so signs stay in place.
    for (Wide& top : numerators) {
        for (Wide& bottom : denominators) {
            const Wide g = GcdOf(top, bottom);
            cancels = cancels || g != 1;
            top /= g;
            bottom /= g;
        }
    }
    if (!cancels) {
        AddLine(working, "чисельники і знаменники не мають спільних множників, тому не скорочуємо");
        return false;
    }
    Moved(task, solution, working);
    // The second operand is rebuilt from the inputs because for a quotient `second` already holds
    // the reciprocal, which belongs to the product written next.
    std::string line = Expression(task, first, SignsOnNumerator(WideOf(solution.inputs[2]), d));
    if (divide) {
        line += " = " + Expression(Task::FractionProduct, first, second);
    }
    // Only n2 is written as an operand, since it follows the multiplication sign and may be
    // negative; n1 opens its bracket and both denominators are positive here.
    const auto over = [](Wide n1, Wide n2, Wide d1, Wide d2) {
        return "(" + Integer(n1) + std::string(notation::kTimes) + IntegerOperand(n2) + ")/(" +
               Integer(d1) + std::string(notation::kTimes) + Integer(d2) + ")";
    };
    line += " = " + over(first.first, second.first, first.second, second.second);
    line += " = " + over(numerators[0], numerators[1], denominators[0], denominators[1]);
    line += " = " + FractionText(numerators[0] * numerators[1], denominators[0] * denominators[1]);
    AddLine(working, line);
    return true;
}

} // namespace

// Returns true only when the method was carried out and written. False may leave the working
// untouched (no working to write to, a failed solution, a method that doesn't fit the task) or
// extended by the one line saying why the method doesn't apply. The failure test comes before any
// input is read.
bool WriteFractionMethod(Task task, const Solution& solution, Working* working) {
    if (working == nullptr || solution.failure) {
        return false;
    }
    switch (solution.method) {
    case Method::CommonFactors:
        return task == Task::Reduction && WriteByCommonFactors(solution, working);
    case Method::MixedParts:
        return (task == Task::FractionSum || task == Task::FractionDifference) &&
               WriteMixedParts(task, solution, working);
    case Method::CancelFirst:
        return (task == Task::FractionProduct || task == Task::FractionQuotient) &&
               WriteCancelled(task, solution, working);
    default:
        return false;
    }
}

} // namespace core::inline tasks
