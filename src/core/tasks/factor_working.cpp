// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tasks/factor_working.h"

#include "core/numbers/integer_conversions.h"
#include "core/numbers/notation.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace core::inline tasks {

namespace {

// A number's prime factors, each with its power, the least prime first.
using Powers = std::map<Wide, int>;

// The factors of the PrimeFactor steps from `from` on, down to 1: the
// factor column of one number. Moves `from` past them.
std::vector<Wide> factorColumn(const Solution& solution, std::size_t& from) {
    std::vector<Wide> primes;
    while (from < solution.steps.size() && solution.steps[from].kind == StepKind::PrimeFactor) {
        const Step& step = solution.steps[from++];
        primes.push_back(WideOf(solution.operand(step, 1)));
        if (WideOf(step.value) == 1) {
            break;
        }
    }
    return primes;
}

Powers powersOf(const std::vector<Wide>& primes) {
    Powers powers;
    for (const Wide prime : primes) {
        ++powers[prime];
    }
    return powers;
}

// An exponent in superscript digits: "²", "¹⁰".
std::string superscript(int exponent) {
    static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string digits;
    for (const char digit : std::to_string(exponent)) {
        digits += kDigits[digit - '0'];
    }
    return digits;
}

// "2·2·3" of the factors as they came.
std::string productOf(const std::vector<Wide>& primes) {
    std::string text;
    for (const Wide prime : primes) {
        text += (text.empty() ? "" : std::string(notation::kTimes)) + IntegerToText(prime);
    }
    return text;
}

// "2²·3" of the factors with their powers.
std::string powersText(const Powers& powers) {
    std::string text;
    for (const auto& [prime, exponent] : powers) {
        text += (text.empty() ? "" : std::string(notation::kTimes)) + IntegerToText(prime) +
                (exponent > 1 ? superscript(exponent) : "");
    }
    return text;
}

// Whether the product of `powers` is written by one number alone: one
// prime, to the first power.
bool oneFactor(const Powers& powers) {
    return powers.size() == 1 && powers.begin()->second == 1;
}

// "НСД(12; 18)", "НСК(−4; 6)".
std::string named(std::string_view name, Wide first, Wide second) {
    return std::string(name) + "(" + notation::Integer(first) + "; " + notation::Integer(second) +
           ")";
}

struct Factorised {
    Powers first;
    Powers second;
    Wide a = 0; // the magnitudes
    Wide b = 0;
};

// The line of one magnitude > 1: "12 = 2·2·3 = 2²·3", "15 = 3·5"; none for a
// prime, which is its own only factor.
void writeFactors(Wide number, const std::vector<Wide>& primes, Working* working) {
    const std::string text = IntegerToText(number);
    if (primes.size() == 1) {
        return;
    }
    const Powers powers = powersOf(primes);
    std::string line = text + " = " + productOf(primes);
    if (powers.size() != primes.size()) {
        line += " = " + powersText(powers);
    }
    AddLine(working, line);
}

// The signs left off (a line "НСД(−12; 18) = НСД(12; 18)" when one is
// negative), then the factor column of each magnitude.
Factorised writeFactorisations(const Solution& solution, std::string_view name, Working* working) {
    const Wide first = WideOf(solution.inputs[0]);
    const Wide second = WideOf(solution.inputs[1]);
    Factorised factorised{
        {}, {}, static_cast<Wide>(Magnitude(first)), static_cast<Wide>(Magnitude(second))};
    if (first < 0 || second < 0) {
        AddLine(working,
                named(name, first, second) + " = " + named(name, factorised.a, factorised.b));
    }
    std::size_t from = 0;
    const std::vector<Wide> firstPrimes =
        factorised.a > 1 ? factorColumn(solution, from) : std::vector<Wide>{};
    const std::vector<Wide> secondPrimes =
        factorised.b > 1 ? factorColumn(solution, from) : std::vector<Wide>{};
    if (factorised.a > 1) {
        writeFactors(factorised.a, firstPrimes, working);
    }
    // The same number twice is factorised once.
    if (factorised.b > 1 && factorised.b != factorised.a) {
        writeFactors(factorised.b, secondPrimes, working);
    }
    factorised.first = powersOf(firstPrimes);
    factorised.second = powersOf(secondPrimes);
    return factorised;
}

// "НСД(12; 18) = 2·3 = 6": the common primes at their lowest powers; with
// none, НСД is 1, and for НСД itself the line says the numbers are coprime.
void writeGcdLine(const Factorised& f, Wide gcd, bool coprimeSaid, Working* working) {
    Powers common;
    for (const auto& [prime, exponent] : f.first) {
        if (const auto other = f.second.find(prime); other != f.second.end()) {
            common[prime] = std::min(exponent, other->second);
        }
    }
    std::string line = named("НСД", f.a, f.b) + " = ";
    if (common.empty()) {
        AddLine(working, line + IntegerToText(gcd) + (coprimeSaid ? ", числа взаємно прості" : ""));
        return;
    }
    if (!oneFactor(common)) {
        line += powersText(common) + " = ";
    }
    AddLine(working, line + IntegerToText(gcd));
}

} // namespace

bool WorkedByFactors(const Solution& solution) {
    return (solution.method == Method::Factorisation || solution.method == Method::ThroughGcd) &&
           WideOf(solution.inputs[0]) != 0 && WideOf(solution.inputs[1]) != 0;
}

void WriteFactorisedGcd(const Solution& solution, Working* working) {
    const Factorised f = writeFactorisations(solution, "НСД", working);
    writeGcdLine(f, WideOf(solution.step(StepKind::GreatestDivisor)->value), true, working);
}

void WriteFactorisedLcm(const Solution& solution, Working* working) {
    const Wide first = WideOf(solution.inputs[0]);
    const Wide second = WideOf(solution.inputs[1]);
    const Wide gcd = WideOf(solution.step(StepKind::GreatestDivisor)->value);
    const Wide lcm = WideOf(solution.result(0));
    if (solution.method == Method::ThroughGcd) {
        const Factorised f = writeFactorisations(solution, "НСД", working);
        // НСК(a; b) = a·b : НСД(a; b), with |a·b| when a factor is negative;
        // of coprime numbers, their product itself.
        writeGcdLine(f, gcd, gcd == 1, working);
        std::string product =
            notation::Integer(first) + std::string(notation::kTimes) +
            (second < 0 ? "(" + notation::Integer(second) + ")" : IntegerToText(second));
        if (first < 0 || second < 0) {
            product = "|" + product + "|";
        }
        if (gcd == 1) {
            AddLine(working,
                    named("НСК", first, second) + " = " + product + " = " + IntegerToText(lcm));
            return;
        }
        AddLine(working, named("НСК", first, second) + " = " + product +
                             std::string(notation::kDivide) + named("НСД", first, second) + " = " +
                             IntegerToText(static_cast<Wide>(f.a) * f.b) +
                             std::string(notation::kDivide) + IntegerToText(gcd) + " = " +
                             IntegerToText(lcm));
        return;
    }
    const Factorised f = writeFactorisations(solution, "НСК", working);
    Powers every = f.first;
    for (const auto& [prime, exponent] : f.second) {
        every[prime] = std::max(every[prime], exponent);
    }
    std::string line = named("НСК", f.a, f.b) + " = ";
    if (!every.empty() && !oneFactor(every)) {
        line += powersText(every) + " = ";
    }
    AddLine(working, line + IntegerToText(lcm));
}

} // namespace core::inline tasks
