// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The numbers a practice task is made from: a small generator whose whole
// state comes from the task's number, so that the number makes the same
// task on every computer and in every build (no std::uniform_int_distribution,
// whose results the standard library may choose).

#include <cstdint>

namespace core::inline practice {

class Dice {
  public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    // SplitMix64.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }
    // A whole number from `low` to `high`, both included.
    long Between(long low, long high) {
        const auto span = static_cast<std::uint64_t>(high - low) + 1U;
        return low + static_cast<long>(Next() % span);
    }
    // −1 or 1.
    long Sign() { return (Next() & 1U) != 0 ? -1 : 1; }
    // A number from `low` to `high` in magnitude, of either sign.
    long Signed(long low, long high) { return Sign() * Between(low, high); }
    // True once in `times` on average.
    bool OneIn(std::uint64_t times) { return Next() % times == 0; }

  private:
    std::uint64_t state_;
};

} // namespace core::inline practice
