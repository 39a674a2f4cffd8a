// SPDX-License-Identifier: GPL-3.0-or-later
// Making a practice task from its answer: the roots, the point, the common
// divisor or the common denominator are chosen first, at the size the level
// asks for, and the task's numbers are built from them, so that they come
// out as a school exercise's do.

#include "core/numbers/decimal_symbol.h"
#include "core/practice/dice.h"
#include "core/practice/numbers_made.h"
#include "core/practice/practice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gmpxx.h>
#include <numeric>
#include <vector>

namespace core::inline practice {

// Helpers in a namespace of their own, out of the way of the names of
// the other rooms, which the unity build puts in the same unit.
namespace making {
namespace {

using Numbers = std::vector<mpq_class>;

int Rank(Level level) {
    return static_cast<int>(level);
}

// Neither 0 nor 1 nor −1: a coefficient a pupil writes as it is.
bool Plain(const mpq_class& value) {
    return value != 0 && abs(value) != 1;
}

mpq_class Ratio(long numerator, long denominator) {
    mpq_class value(numerator, denominator);
    value.canonicalize();
    return value;
}

// A decimal with one place that is not whole, of either sign: ±0.2 … ±9.9.
mpq_class Decimal(Dice& dice) {
    long tenths = 0;
    do {
        tenths = dice.Between(2, 99);
    } while (tenths % 10 == 0);
    return Ratio(dice.Sign() * tenths, 10);
}

// The calculator: two numbers whose result is exact and as long as the level
// allows.
Numbers Calculator(Task task, Level level, Dice& dice) {
    const int rank = Rank(level);
    if (task == Task::CalculatorSquareRoot) {
        switch (level) {
        case Level::Initial: {
            const long k = dice.Between(2, 12);
            return {mpq_class(k * k)};
        }
        case Level::Middle: {
            const long k = dice.Between(11, 40);
            return {mpq_class(k * k)};
        }
        case Level::Sufficient: {
            long k = 0;
            do {
                k = dice.Between(11, 99);
            } while (k % 10 == 0);
            return {Ratio(k * k, 100)};
        }
        case Level::High: {
            long n = 0;
            long root = 0;
            do {
                n = dice.Between(2, 999);
                root = std::lround(std::sqrt(static_cast<double>(n)));
            } while (root * root == n);
            return {mpq_class(n)};
        }
        }
    }
    // A number of the level: whole and small, whole and larger, with one
    // decimal place, with two and of either sign.
    const auto number = [&](long smallest) -> mpq_class {
        switch (level) {
        case Level::Initial:
            return dice.Between(smallest, 20);
        case Level::Middle:
            return dice.Signed(smallest, 99);
        case Level::Sufficient:
            return Ratio(dice.Signed(smallest * 10 + 1, 999), 10);
        case Level::High:
            return Ratio(dice.Signed(smallest * 100 + 1, 9999), 100);
        }
        return 2;
    };
    switch (task) {
    case Task::CalculatorSum:
    case Task::CalculatorDifference: {
        mpq_class first = number(2);
        mpq_class second = number(2);
        if (level == Level::Initial && task == Task::CalculatorDifference && first < second) {
            std::swap(first, second);
        }
        return {first, second};
    }
    case Task::CalculatorProduct: {
        const long top = rank == 0 ? 10 : 30;
        mpq_class first = rank < 2 ? mpq_class(dice.Between(2, top)) : number(2);
        mpq_class second = rank < 3 ? mpq_class(dice.Signed(2, top)) : Decimal(dice);
        if (rank == 0) {
            second = abs(second);
        }
        return {first, second};
    }
    default: {
        // The quotient: the dividend made from the divisor and the quotient.
        const mpq_class divisor =
            rank < 3 ? mpq_class(dice.Between(2, rank == 0 ? 10 : 20)) : Decimal(dice);
        mpq_class quotient;
        switch (level) {
        case Level::Initial:
            quotient = dice.Between(2, 10);
            break;
        case Level::Middle:
            quotient = dice.Signed(2, 30);
            break;
        case Level::Sufficient:
            quotient = Decimal(dice);
            break;
        case Level::High:
            quotient = Ratio(dice.Signed(101, 999), 100);
            break;
        }
        return {divisor * quotient, divisor};
    }
    }
}

// ax = c with its root chosen.
Numbers Linear(Level level, Dice& dice) {
    switch (level) {
    case Level::Initial: {
        const long a = dice.Between(2, 5);
        return {a, a * dice.Between(2, 12)};
    }
    case Level::Middle: {
        const long a = dice.Signed(2, 9);
        return {a, a * dice.Signed(2, 15)};
    }
    case Level::Sufficient: {
        // A root p/q with a small q.
        for (;;) {
            const long q = dice.Between(2, 6);
            const long p = dice.Signed(1, 20);
            const long a = dice.Sign() * q * dice.Between(1, 3);
            if (std::gcd(p, q) == 1 && Plain(Ratio(a * p, q))) {
                return {a, Ratio(a * p, q)};
            }
        }
    }
    case Level::High: {
        const mpq_class a = Decimal(dice);
        const long denominators[] = {1, 2, 5, 10};
        const long q = denominators[dice.Between(0, 3)];
        mpq_class x = Ratio(dice.Signed(1, 40), q);
        if (!Plain(x)) {
            x = Ratio(dice.Signed(11, 40), 10);
        }
        return {a, a * x};
    }
    }
    return {2, 4};
}

// A root p/q of the level, p/q in lowest terms: whole below Middle.
mpq_class Root(Level level, Dice& dice, long largest, long denominators) {
    const long q = Rank(level) == 0 ? 1 : dice.Between(1, denominators);
    long p = 0;
    do {
        p = dice.Signed(1, largest);
    } while (std::gcd(p, q) != 1);
    return Ratio(p, q);
}

// The coefficients of (q₁x − p₁)(q₂x − p₂) for the roots p₁/q₁ and p₂/q₂ in
// lowest terms, the smallest whole ones with these roots, times `factor`.
Numbers FromRoots(const mpq_class& first, const mpq_class& second, long factor) {
    const mpz_class& q1 = first.get_den();
    const mpz_class& q2 = second.get_den();
    const mpz_class a = q1 * q2 * factor;
    const mpz_class b = -(q1 * second.get_num() + q2 * first.get_num()) * factor;
    const mpz_class c = first.get_num() * second.get_num() * factor;
    return {mpq_class(a), mpq_class(b), mpq_class(c)};
}

bool PerfectSquare(const mpz_class& value) {
    return value >= 0 && mpz_perfect_square_p(value.get_mpz_t()) != 0;
}

// The full quadratic with two different rational roots of the level, its a
// also 1 at the first level (the reduced equation the school starts with).
Numbers RationalQuadratic(Level level, Dice& dice) {
    const long largest[] = {6, 6, 9, 12};
    const long denominators[] = {1, 3, 5, 7};
    const long factors[] = {1, 2, 2, 3};
    const int rank = Rank(level);
    for (;;) {
        const mpq_class first = rank == 1 ? mpq_class(dice.Signed(1, largest[rank]))
                                          : Root(level, dice, largest[rank], denominators[rank]);
        const mpq_class second = Root(level, dice, largest[rank], denominators[rank]);
        if (first == second) {
            continue;
        }
        Numbers numbers = FromRoots(first, second, dice.Sign() * dice.Between(1, factors[rank]));
        const bool reduced = rank == 0 && numbers[0] == 1;
        if ((reduced || Plain(numbers[0])) && Plain(numbers[1]) && Plain(numbers[2]) &&
            abs(numbers[0]) <= 40) {
            return numbers;
        }
    }
}

// The full quadratic at the highest level: any whole coefficients whose
// discriminant is positive and not a perfect square, so that its roots are
// irrational, or (one time in four) rational roots as below.
Numbers HighQuadratic(Dice& dice) {
    if (dice.OneIn(4)) {
        return RationalQuadratic(Level::High, dice);
    }
    for (;;) {
        const long a = dice.Signed(2, 9);
        const long b = dice.Signed(2, 20);
        const long c = dice.Signed(2, 20);
        const mpz_class d = mpz_class(b) * b - mpz_class(4) * a * c;
        if (d > 0 && !PerfectSquare(d)) {
            return {a, b, c};
        }
    }
}

// The reduced equation x² + px + q = 0 with whole roots (the converse of
// Vieta's theorem guesses them), times a factor above the second level,
// which the working divides out first.
Numbers VietaQuadratic(Level level, Dice& dice) {
    const long largest[] = {8, 12, 15, 20};
    const int rank = Rank(level);
    for (;;) {
        const long first = dice.Signed(1, largest[rank]);
        const long second = dice.Signed(1, largest[rank]);
        if (first == second) {
            continue;
        }
        const long factor = rank < 2 ? 1 : dice.Signed(2, 5);
        Numbers numbers = FromRoots(first, second, factor);
        if (Plain(numbers[1]) && Plain(numbers[2])) {
            return numbers;
        }
    }
}

// ax² + bx = 0: the roots 0 and −b : a, whole below Sufficient, a fraction
// above, decimal coefficients at the highest level.
Numbers Bracketed(Level level, Dice& dice) {
    switch (level) {
    case Level::Initial: {
        const long a = dice.Between(2, 5);
        return {a, -a * dice.Signed(2, 6)};
    }
    case Level::Middle: {
        const long a = dice.Signed(2, 9);
        return {a, -a * dice.Signed(2, 9)};
    }
    case Level::Sufficient: {
        for (;;) {
            const long a = dice.Signed(2, 12);
            const long b = dice.Signed(2, 30);
            if (std::gcd(a, b) != std::labs(a)) {
                return {a, b};
            }
        }
    }
    case Level::High:
        return {Decimal(dice), Decimal(dice)};
    }
    return {2, 4};
}

// ax² + c = 0: x² = −c : a, a square below the highest level (whole, then a
// fraction's), at the highest one a number with an irrational root or none.
Numbers SquareRoot(Level level, Dice& dice) {
    switch (level) {
    case Level::Initial: {
        const long a = dice.Between(2, 5);
        const long root = dice.Between(2, 9);
        return {a, 0, -a * root * root};
    }
    case Level::Middle: {
        const long a = dice.Signed(2, 9);
        const long root = dice.Between(2, 12);
        return {a, 0, -a * root * root};
    }
    case Level::Sufficient: {
        const long q = dice.Between(2, 5);
        long p = 0;
        do {
            p = dice.Between(2, 12);
        } while (std::gcd(p, q) != 1);
        // a = q²·k, c = −p²·k
        const long k = dice.Signed(1, 3);
        return {q * q * k, 0, -p * p * k};
    }
    case Level::High: {
        for (;;) {
            const long a = dice.Signed(2, 9);
            const long c = dice.Signed(2, 60);
            const mpq_class square = Ratio(-c, a);
            if (square < 0 ||
                !(PerfectSquare(square.get_num()) && PerfectSquare(square.get_den()))) {
                return {a, 0, c};
            }
        }
    }
    }
    return {2, 0, -8};
}

Numbers Quadratic(Method method, Level level, Dice& dice) {
    switch (method) {
    case Method::Vieta:
        return VietaQuadratic(level, dice);
    case Method::Brackets: {
        Numbers numbers = Bracketed(level, dice);
        numbers.emplace_back(0);
        return numbers;
    }
    case Method::SquareRoot:
        return SquareRoot(level, dice);
    case Method::Factoring:
        return RationalQuadratic(level, dice);
    case Method::HalfDiscriminant: {
        // An even b: made so from the equation's own roots where they give
        // one, else the equation doubled.
        for (int tries = 0; tries < 32; ++tries) {
            Numbers numbers =
                level == Level::High ? HighQuadratic(dice) : RationalQuadratic(level, dice);
            if (numbers[1].get_num() % 2 == 0) {
                return numbers;
            }
        }
        Numbers numbers = RationalQuadratic(level, dice);
        for (mpq_class& number : numbers) {
            number *= 2;
        }
        return numbers;
    }
    default:
        return level == Level::High ? HighQuadratic(dice) : RationalQuadratic(level, dice);
    }
}

// A system whose solution is a point of the level: whole and small, then of
// either sign, then larger, at the highest level with halves (the equations
// doubled to keep whole coefficients). Substitution at the first two levels
// has an unknown with the coefficient 1 to express; addition at the first
// level has opposite coefficients of y, at the second equal or opposite.
Numbers System(Method method, Level level, Dice& dice) {
    const int rank = Rank(level);
    const long coefficients[] = {5, 7, 12, 15};
    const bool halves = rank == 3 && method != Method::Graphical;
    for (;;) {
        mpq_class x;
        mpq_class y;
        switch (level) {
        case Level::Initial:
            x = dice.Between(1, 5);
            y = dice.Between(1, 5);
            break;
        case Level::Middle:
            x = dice.Signed(1, 6);
            y = dice.Signed(1, 6);
            break;
        case Level::Sufficient:
        case Level::High:
            x = dice.Signed(0, 9);
            y = dice.Signed(0, 9);
            break;
        }
        if (halves) {
            x = Ratio(dice.Signed(1, 15), 2);
        }
        long row[2][2];
        // At the first level x's coefficients are positive.
        for (auto& equation : row) {
            equation[0] = rank == 0 ? dice.Between(2, coefficients[rank])
                                    : dice.Signed(2, coefficients[rank]);
            equation[1] = dice.Signed(2, coefficients[rank]);
        }
        if (method == Method::Substitution && rank < 2) {
            row[0][dice.Between(0, 1)] = rank == 0 ? 1 : dice.Sign();
        }
        if (method == Method::Addition && rank < 2) {
            row[1][1] = rank == 0 ? -row[0][1] : dice.Sign() * row[0][1];
        }
        const long delta = row[0][0] * row[1][1] - row[1][0] * row[0][1];
        if (delta == 0) {
            continue;
        }
        Numbers numbers;
        for (const auto& equation : row) {
            const mpq_class c = equation[0] * x + equation[1] * y;
            const long scale = c.get_den() == 1 ? 1 : 2;
            numbers.emplace_back(equation[0] * scale);
            numbers.emplace_back(equation[1] * scale);
            numbers.emplace_back(c * scale);
        }
        return numbers;
    }
}

// A product of `count` primes from the first `primes` of 2, 3, 5, 7, 11,
// 13, 17, 19, leaving out those in `without`.
long Primes(Dice& dice, int count, int primes, long without) {
    constexpr long kPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19};
    long product = 1;
    for (int i = 0; i < count;) {
        const long prime = kPrimes[dice.Between(0, primes - 1)];
        if (without % prime != 0) {
            product *= prime;
            ++i;
        }
    }
    return product;
}

// Two numbers g·m and g·n of the level with m and n coprime, neither 1: the
// common divisor and what is left of each made of small primes.
Numbers CommonDivisor(Level level, Dice& dice) {
    const int rank = Rank(level);
    // How many of the primes the common divisor is made of, and (one more)
    // what is left of each number.
    const int primes[] = {3, 4, 6, 7};
    const long largest[] = {60, 200, 1000, 10000};
    for (;;) {
        const long g = Primes(dice, static_cast<int>(dice.Between(1, rank + 1)), primes[rank], 1);
        const long m =
            Primes(dice, static_cast<int>(dice.Between(1, 1 + rank / 2)), primes[rank] + 1, 1);
        const long n =
            Primes(dice, static_cast<int>(dice.Between(1, 1 + rank / 2)), primes[rank] + 1, m);
        if (m != n && std::max(g * m, g * n) <= largest[rank]) {
            return {g * m, g * n};
        }
    }
}

// A fraction to reduce: proper at the first two levels.
Numbers Reduction(Level level, Dice& dice) {
    Numbers numbers = CommonDivisor(level, dice);
    if (Rank(level) >= 2 || numbers[0] < numbers[1]) {
        return numbers;
    }
    return {numbers[1], numbers[0]};
}

// Two fractions in lowest terms whose common denominator stays small:
// proper at the first two levels, improper after them, one of them negative
// at times at the highest.
Numbers Fractions(Task task, Level level, Dice& dice) {
    const int rank = Rank(level);
    const long denominators[] = {10, 12, 16, 24};
    const long commons[] = {12, 24, 48, 72};
    for (;;) {
        const long d1 = dice.Between(2, denominators[rank]);
        const long d2 = dice.Between(2, denominators[rank]);
        if (std::lcm(d1, d2) > commons[rank]) {
            continue;
        }
        const auto numerator = [&](long d) {
            long n = 0;
            do {
                n = dice.Between(1, rank < 2 ? d - 1 : 2 * d);
            } while (std::gcd(n, d) != 1);
            return rank == 3 && dice.OneIn(3) ? -n : n;
        };
        const long n1 = numerator(d1);
        const long n2 = numerator(d2);
        const mpq_class first = Ratio(n1, d1);
        const mpq_class second = Ratio(n2, d2);
        if (first == second || (task == Task::FractionDifference && rank == 0 && first < second)) {
            continue;
        }
        return {n1, d1, n2, d2};
    }
}

Numbers Make(Task task, Method method, Level level, Dice& dice) {
    switch (task) {
    case Task::Linear:
        return Linear(level, dice);
    case Task::Quadratic:
        return Quadratic(method, level, dice);
    case Task::IncompleteQuadratic:
        return Bracketed(level, dice);
    case Task::System:
        return System(method, level, dice);
    case Task::Gcd:
    case Task::Lcm:
        return CommonDivisor(level, dice);
    case Task::Reduction:
        return Reduction(level, dice);
    case Task::FractionSum:
    case Task::FractionDifference:
    case Task::FractionProduct:
    case Task::FractionQuotient:
        return Fractions(task, level, dice);
    default:
        return Calculator(task, level, dice);
    }
}

} // namespace
} // namespace making

PracticeTask MakeTask(Task task, Method method, Level level, std::uint64_t number,
                      char32_t decimalSymbol) {
    using namespace making;
    const Method chosen = MethodOf(task, method).value_or(*MethodOf(task, Method::Default));
    // The seed mixes all four, so that neighbouring numbers and the same
    // number at another level or method make unrelated tasks.
    Dice dice(number ^ (static_cast<std::uint64_t>(task) << 56U) ^
              (static_cast<std::uint64_t>(chosen) << 48U) ^
              (static_cast<std::uint64_t>(level) << 40U));
    dice.Next();
    const Numbers numbers = Make(task, chosen, level, dice);
    PracticeTask made{task, chosen, level, number, {}, {}};
    for (const mpq_class& value : numbers) {
        made.boxes.push_back(BoxText(value, decimalSymbol));
    }
    made.statement = Statement(task, made.boxes, decimalSymbol);
    return made;
}

} // namespace core::inline practice
