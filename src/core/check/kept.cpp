// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/kept.h"

#include <functional>

namespace core::inline check {

namespace {

std::size_t Mixed(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

std::size_t HashOf(const mpz_class& number) {
    const mpz_srcptr z = number.get_mpz_t();
    std::size_t hash = std::hash<int>{}(mpz_sgn(z));
    const std::size_t limbs = mpz_size(z);
    for (std::size_t i = 0; i < limbs; ++i) {
        hash = Mixed(hash, static_cast<std::size_t>(mpz_getlimbn(z, static_cast<mp_size_t>(i))));
    }
    return hash;
}

std::size_t HashOf(const Real& number) {
    return Mixed(HashOf(number.get_num()), HashOf(number.get_den()));
}

} // namespace

std::optional<std::size_t> HashOf(const Value& value) {
    if (!value.Exact()) {
        return std::nullopt;
    }
    std::size_t hash = HashOf(value.RationalPart());
    const int sign = sgn(value.SurdPart());
    if (sign != 0) {
        // b√r by b²r and the sign of b: √8 and 2√2 hash alike.
        const Real square = value.SurdPart() * value.SurdPart() * value.Radicand();
        hash = Mixed(Mixed(hash, static_cast<std::size_t>(sign + 2)), HashOf(square));
    }
    return hash;
}

Polynomial Normalised(const Polynomial& polynomial) {
    if (polynomial.IsZero()) {
        return polynomial;
    }
    const auto inverse = Quotient(Value(Real(1)), polynomial.Terms().begin()->second);
    return inverse ? polynomial * *inverse : polynomial;
}

std::optional<std::size_t> HashOf(const Polynomial& polynomial) {
    std::size_t hash = 0;
    for (const auto& [powers, coefficient] : polynomial.Terms()) {
        const auto value = HashOf(coefficient);
        if (!value) {
            return std::nullopt;
        }
        hash = Mixed(Mixed(Mixed(hash, static_cast<std::size_t>(powers.first)),
                           static_cast<std::size_t>(powers.second)),
                     *value);
    }
    return hash;
}

std::optional<std::size_t> PointTraits::Hash(const std::pair<Value, Value>& point) {
    const auto x = HashOf(point.first);
    const auto y = HashOf(point.second);
    if (!x || !y) {
        return std::nullopt;
    }
    return Mixed(*x, *y);
}

} // namespace core::inline check
