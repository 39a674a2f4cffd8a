// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/equation.h"
#include "core/check/value.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <unordered_map>
#include <utility>

// Sets of what earlier lines established (values, points, equations up to a
// non-zero factor), found by hashing, so that judging a line costs the same
// after ten lines as after a thousand.
//
// An exact value hashes by its canonical parts: a + b√r is kept with r an
// integer but not square-free (√8 and 2√2 are one value), yet a, the sign of
// b and b²r are the same for equal values. An approximation (where two
// radicands met, √2 + √3) has no such parts: the latest few of them are kept
// apart and compared one by one, which a school line, whose numbers rarely
// mix two radicands, never notices.
namespace core::inline check {

// The hash of an exact value; nothing for an approximation.
std::optional<std::size_t> HashOf(const Value& value);

// The equation in its normalised form, divided by the coefficient of its first
// term: proportional equations (2x − 4 = 0 and x − 2 = 0) have one.
Polynomial Normalised(const Polynomial& polynomial);
// The hash of a normalised polynomial; nothing when a coefficient is an
// approximation.
std::optional<std::size_t> HashOf(const Polynomial& polynomial);

// The most approximations a set keeps, the latest.
inline constexpr std::size_t kApproximationsKept = 16;

// A set of items with a hash for the exact ones (Traits::Hash) and an
// equality (Traits::Same) that agrees with it.
template <typename Item, typename Traits> class Kept {
  public:
    bool Empty() const { return hashed_.empty() && approximate_.empty(); }

    bool Has(const Item& item) const {
        if (const auto hash = Traits::Hash(item)) {
            const auto [begin, end] = hashed_.equal_range(*hash);
            for (auto at = begin; at != end; ++at) {
                if (Traits::Same(at->second, item)) {
                    return true;
                }
            }
        }
        for (const Item& kept : approximate_) {
            if (Traits::Same(kept, item)) {
                return true;
            }
        }
        return false;
    }

    void Add(Item item) {
        if (Has(item)) {
            return;
        }
        if (const auto hash = Traits::Hash(item)) {
            hashed_.emplace(*hash, std::move(item));
            return;
        }
        approximate_.push_back(std::move(item));
        if (approximate_.size() > kApproximationsKept) {
            approximate_.pop_front();
        }
    }

  private:
    std::unordered_multimap<std::size_t, Item> hashed_;
    std::deque<Item> approximate_;
};

struct ValueTraits {
    static std::optional<std::size_t> Hash(const Value& value) { return HashOf(value); }
    static bool Same(const Value& left, const Value& right) { return left == right; }
};

struct PointTraits {
    static std::optional<std::size_t> Hash(const std::pair<Value, Value>& point);
    static bool Same(const std::pair<Value, Value>& left, const std::pair<Value, Value>& right) {
        return left.first == right.first && left.second == right.second;
    }
};

struct PolynomialTraits {
    static std::optional<std::size_t> Hash(const Polynomial& normalised) {
        return HashOf(normalised);
    }
    static bool Same(const Polynomial& left, const Polynomial& right) { return left == right; }
};

using ValueSet = Kept<Value, ValueTraits>;
using PointSet = Kept<std::pair<Value, Value>, PointTraits>;

// Equations up to a non-zero factor.
class EquationSet {
  public:
    // Whether a non-zero multiple of `moved` (not zero) is in the set.
    bool Has(const Polynomial& moved) const {
        return !moved.IsZero() && normalised_.Has(Normalised(moved));
    }
    void Add(const Polynomial& moved) {
        if (!moved.IsZero()) {
            normalised_.Add(Normalised(moved));
        }
    }

  private:
    Kept<Polynomial, PolynomialTraits> normalised_;
};

} // namespace core::inline check
