// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/fraction_mistakes.h"

#include "core/check/reading.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

namespace core::inline check {

namespace {

using expression::Index;
using expression::Kind;

// numerator/denominator (denominator nonzero) in lowest terms, as GMP's
// arithmetic on fractions needs them.
Real Over(const mpz_class& numerator, const mpz_class& denominator) {
    Real fraction(numerator, denominator);
    fraction.canonicalize();
    return fraction;
}

bool Gives(const WrongStep& step, const Real& value) {
    return step.claimed && *step.claimed == Value(value);
}

// The task's numbers, whole, with their signs; none when one is not whole.
std::optional<std::vector<mpz_class>> Integers(const WrongStep& step, std::size_t count) {
    if (step.reals.size() < count) {
        return std::nullopt;
    }
    std::vector<mpz_class> integers;
    for (std::size_t i = 0; i < count; ++i) {
        if (step.reals[i].get_den() != 1) {
            return std::nullopt;
        }
        integers.push_back(step.reals[i].get_num());
    }
    return integers;
}

// The prime factors of `number` > 0 with their powers, by trial division in
// machine words (the task's numbers are 32-bit); none past 64 bits.
std::map<mpz_class, unsigned> Factors(const mpz_class& number) {
    std::map<mpz_class, unsigned> factors;
    if (!number.fits_ulong_p()) {
        return factors;
    }
    unsigned long value = number.get_ui();
    for (unsigned long p = 2; p <= value / p; ++p) {
        while (value % p == 0) {
            ++factors[mpz_class(p)];
            value /= p;
        }
    }
    if (value > 1) {
        ++factors[mpz_class(value)];
    }
    return factors;
}

Real PowerOf(const mpz_class& base, unsigned exponent) {
    mpz_class power;
    mpz_pow_ui(power.get_mpz_t(), base.get_mpz_t(), exponent);
    return Real(power);
}

// The two numbers of НСД or НСК as magnitudes, both nonzero.
std::optional<std::array<mpz_class, 2>> Magnitudes(const WrongStep& step) {
    const auto k = Integers(step, 2);
    if (!k || (*k)[0] == 0 || (*k)[1] == 0) {
        return std::nullopt;
    }
    return std::array<mpz_class, 2>{abs((*k)[0]), abs((*k)[1])};
}

bool Named(const WrongStep& step, Task task, StepKind kind) {
    return step.quantity ? *step.quantity == kind : step.task == task && step.unknown == 0;
}

// Whether `value` is the task's own result, which is no mistake.
bool IsResult(const WrongStep& step, const Real& value) {
    const Solution& solution = *step.solution;
    if (solution.results.size() >= 2) {
        const auto top = ValueOfExact(solution.result(0)).Rational();
        const auto bottom = ValueOfExact(solution.result(1)).Rational();
        return top && bottom && *bottom != 0 && Real(*top / *bottom) == value;
    }
    return solution.results.size() == 1 && ValueOfExact(solution.result(0)) == Value(value);
}

// The two fractions with the signs on their numerators; none unless the
// task is one of the four operations with both denominators nonzero.
struct Fractions {
    mpz_class a, b, c, d;
    Real first() const { return Over(a, b); }
    Real second() const { return Over(c, d); }
};

std::optional<Fractions> FractionsOf(const WrongStep& step) {
    const auto k = Integers(step, 4);
    if (!k || (*k)[1] == 0 || (*k)[3] == 0) {
        return std::nullopt;
    }
    Fractions f{(*k)[0], (*k)[1], (*k)[2], (*k)[3]};
    if (f.b < 0) {
        f.a = -f.a;
        f.b = -f.b;
    }
    if (f.d < 0) {
        f.c = -f.c;
        f.d = -f.d;
    }
    return f;
}

Real Combined(Task task, const Real& first, const Real& second) {
    switch (task) {
    case Task::FractionSum:
        return first + second;
    case Task::FractionDifference:
        return first - second;
    case Task::FractionProduct:
        return first * second;
    default:
        return second == 0 ? Real(0) : Real(first / second);
    }
}

bool AddOrSubtract(Task task) {
    return task == Task::FractionSum || task == Task::FractionDifference;
}

// Whether the pupil's value is one of `variants` that is not the right one.
bool AnyOf(const WrongStep& step, const std::vector<Real>& variants) {
    for (const Real& variant : variants) {
        if (!IsResult(step, variant) && Gives(step, variant)) {
            return true;
        }
    }
    return false;
}

bool IsPrime(const mpz_class& value) {
    return value > 1 && mpz_probab_prime_p(value.get_mpz_t(), 30) != 0;
}

} // namespace

bool GcdHighestPowers(const WrongStep& step) {
    const auto numbers = Magnitudes(step);
    if (!numbers || !Named(step, Task::Gcd, StepKind::GreatestDivisor)) {
        return false;
    }
    const auto first = Factors((*numbers)[0]);
    const auto second = Factors((*numbers)[1]);
    Real highest = 1;
    for (const auto& [p, power] : first) {
        if (const auto other = second.find(p); other != second.end()) {
            highest *= PowerOf(p, std::max(power, other->second));
        }
    }
    return !IsResult(step, highest) && Gives(step, highest);
}

bool LcmLowestPowers(const WrongStep& step) {
    const auto numbers = Magnitudes(step);
    if (!numbers || !Named(step, Task::Lcm, StepKind::LeastMultiple)) {
        return false;
    }
    auto lowest = Factors((*numbers)[0]);
    for (const auto& [p, power] : Factors((*numbers)[1])) {
        const auto [at, added] = lowest.emplace(p, power);
        if (!added) {
            at->second = std::min(at->second, power);
        }
    }
    Real product = 1;
    for (const auto& [p, power] : lowest) {
        product *= PowerOf(p, power);
    }
    return !IsResult(step, product) && Gives(step, product);
}

bool WrongReciprocal(const WrongStep& step) {
    const auto f = FractionsOf(step);
    return step.task == Task::FractionQuotient && f && f->a != 0 && f->c != 0 &&
           AnyOf(step, {Over(f->b, f->a) * f->second()});
}

bool FactorOnOneTerm(const WrongStep& step) {
    const auto f = FractionsOf(step);
    if (!AddOrSubtract(step.task) || !f) {
        return false;
    }
    mpz_class common;
    mpz_lcm(common.get_mpz_t(), f->b.get_mpz_t(), f->d.get_mpz_t());
    const mpz_class f1 = common / f->b;
    const mpz_class f2 = common / f->d;
    // Each fraction as it should be, with the numerator only multiplied,
    // and with the denominator only.
    const std::array<Real, 3> firsts = {f->first(), Over(f->a * f1, f->b), Over(f->a, f->b * f1)};
    const std::array<Real, 3> seconds = {f->second(), Over(f->c * f2, f->d), Over(f->c, f->d * f2)};
    std::vector<Real> variants;
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            if ((i != 0 && f1 != 1) || (j != 0 && f2 != 1)) {
                variants.push_back(Combined(step.task, firsts[i], seconds[j]));
            }
        }
    }
    return AnyOf(step, variants);
}

bool CancelledInSum(const WrongStep& step) {
    const auto f = FractionsOf(step);
    if (!AddOrSubtract(step.task) || !f || f->a == 0 || f->c == 0) {
        return false;
    }
    const auto gcd = [](const mpz_class& x, const mpz_class& y) {
        mpz_class g;
        mpz_gcd(g.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
        return g;
    };
    std::vector<Real> variants;
    const auto add = [&](const mpz_class& a, const mpz_class& b, const mpz_class& c,
                         const mpz_class& d) {
        variants.push_back(Combined(step.task, Over(a, b), Over(c, d)));
    };
    // A numerator with the other fraction's denominator, or both pairs.
    const mpz_class g = gcd(f->a, f->d);
    const mpz_class h = gcd(f->c, f->b);
    if (g > 1) {
        add(f->a / g, f->b, f->c, f->d / g);
    }
    if (h > 1) {
        add(f->a, f->b / h, f->c / h, f->d);
    }
    if (g > 1 && h > 1) {
        add(f->a / g, f->b / h, f->c / h, f->d / g);
    }
    // The two numerators, or the two denominators, cancelled with each other.
    if (const mpz_class n = gcd(f->a, f->c); n > 1) {
        add(f->a / n, f->b, f->c / n, f->d);
    }
    if (const mpz_class m = gcd(f->b, f->d); m > 1) {
        add(f->a, f->b / m, f->c, f->d / m);
    }
    return AnyOf(step, variants);
}

namespace {

// A non-negative fraction as a mixed number: its whole part and the rest.
std::pair<Real, Real> Parts(const mpz_class& numerator, const mpz_class& denominator) {
    const mpz_class whole = numerator / denominator;
    return {Real(whole), Over(numerator - whole * denominator, denominator)};
}

} // namespace

bool WholePartApart(const WrongStep& step) {
    const auto f = FractionsOf(step);
    const bool multiply = step.task == Task::FractionProduct;
    if ((!multiply && step.task != Task::FractionQuotient) || !step.mixedBefore || !f || f->a < 0 ||
        f->c <= 0) {
        return false;
    }
    const auto [w1, r1] = Parts(f->a, f->b);
    const auto [w2, r2] = Parts(f->c, f->d);
    std::vector<Real> variants;
    if (w1 != 0 && r1 != 0) {
        variants.push_back(Combined(step.task, w1, f->second()) + r1);
    }
    if (multiply && w2 != 0 && r2 != 0) {
        variants.push_back(f->first() * w2 + r2);
    }
    if (w1 != 0 && w2 != 0 && (r1 != 0 || r2 != 0) && r2 != 0) {
        variants.push_back(Combined(step.task, w1, w2) + Combined(step.task, r1, r2));
    }
    return AnyOf(step, variants);
}

bool WholePartLost(const WrongStep& step) {
    const auto f = FractionsOf(step);
    if (step.task < Task::FractionSum || step.task > Task::FractionQuotient || !step.mixedBefore ||
        !f || f->a < 0 || f->c < 0) {
        return false;
    }
    const auto [w1, r1] = Parts(f->a, f->b);
    const auto [w2, r2] = Parts(f->c, f->d);
    std::vector<Real> variants;
    if (w1 != 0) {
        variants.push_back(Combined(step.task, r1, f->second()));
    }
    if (w2 != 0 && (step.task != Task::FractionQuotient || r2 != 0)) {
        variants.push_back(Combined(step.task, f->first(), r2));
    }
    if (w1 != 0 && w2 != 0 && (step.task != Task::FractionQuotient || r2 != 0)) {
        variants.push_back(Combined(step.task, r1, r2));
    }
    return AnyOf(step, variants);
}

bool NotCommonDivisor(const WrongStep& step) {
    const auto k = Integers(step, 2);
    if (step.task != Task::Reduction || !k || (*k)[1] == 0) {
        return false;
    }
    const mpz_class numerator = abs((*k)[0]);
    const mpz_class denominator = abs((*k)[1]);
    const bool negative = ((*k)[0] < 0) != ((*k)[1] < 0);
    // The divisors a pupil tries are small.
    constexpr long kLargest = 100;
    for (long by = 2; by <= kLargest && by <= numerator && by <= denominator; ++by) {
        const bool top = numerator % by == 0;
        const bool bottom = denominator % by == 0;
        if (top == bottom) {
            continue;
        }
        const Real variant = Over(numerator / by, denominator / by);
        if (AnyOf(step, {negative ? Real(-variant) : variant})) {
            return true;
        }
    }
    return false;
}

bool FactorNotPrime(Task task, std::span<const Real> reals, const expression::Tree& tree,
                    Index node, const Value& value) {
    const Kind kind = tree[node].kind;
    if ((task != Task::Gcd && task != Task::Lcm) ||
        (kind != Kind::Product && kind != Kind::Power)) {
        return false;
    }
    const bool ofTheTask = std::any_of(reals.begin(), reals.end(), [&](const Real& number) {
        return number != 0 && Value(Real(abs(number))) == value;
    });
    if (!ofTheTask) {
        return false;
    }
    // A step of Euclid's algorithm that divides without remainder, "12 = 2·6",
    // is no factorisation.
    const auto factors =
        kind == Kind::Power ? std::span<const Index>(&node, 1) : tree.Children(node);
    if (factors.size() == 2) {
        mpz_class first = abs(reals[0].get_num());
        mpz_class second = reals.size() > 1 ? abs(reals[1].get_num()) : mpz_class(0);
        if (first < second) {
            std::swap(first, second);
        }
        const auto last = NumberValue(tree, factors[1]);
        while (second != 0) {
            if (Value(Real(first)) == value && last && *last == Real(second)) {
                return false;
            }
            mpz_class rest = first % second;
            first = std::exchange(second, std::move(rest));
        }
    }
    bool composite = false;
    for (const Index factor : factors) {
        const Index base = tree[factor].kind == Kind::Power ? tree.Children(factor)[0] : factor;
        const auto number =
            tree[base].kind == Kind::Number ? NumberValue(tree, base) : std::nullopt;
        if (!number || number->get_den() != 1) {
            return false;
        }
        composite = composite || (*number > 1 && !IsPrime(number->get_num()));
    }
    return composite;
}

} // namespace core::inline check
