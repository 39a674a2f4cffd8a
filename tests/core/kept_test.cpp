// SPDX-License-Identifier: GPL-3.0-or-later
// The sets of what earlier lines established, found by hashing: a value or an
// equation kept in one form is found in every form equal to it (√8 and 2√2,
// 2x − 4 and x − 2), and never in one that is not.

#include "core/check/kept.h"
#include "core/expression/parser.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kept_test {

using core::check::EquationSet;
using core::check::Polynomial;
using core::check::Value;
using core::check::ValueSet;

// Gives no letter a value. ValueOf can therefore read only pure numbers, while in PolynomialOf the
// x and y stay unknowns of the polynomial.
const core::check::Lookup kNoLetters = [](const core::expression::Tree&, core::expression::Index) {
    return std::nullopt;
};

// Parses and evaluates a text that must come to exactly one value. A helper that returns a value
// cannot use ASSERT, so a bad text is recorded as a failure and the caller goes on with a default
// Value.
Value ValueOf(const std::string& text) {
    const core::expression::Parsed parsed = core::expression::Parse(text);
    EXPECT_EQ(parsed.stop, core::expression::Stop::Read) << text;
    const core::check::Evaluated value =
        core::check::Evaluate(parsed.tree, parsed.tree.root, kNoLetters);
    EXPECT_TRUE(value.Ok() && value.values.size() == 1) << text;
    // The condition is tested again because EXPECT_TRUE does not leave the function, and values[0]
    // must not be read from an empty list.
    return value.Ok() && value.values.size() == 1 ? value.values[0] : Value();
}

Polynomial PolynomialOf(const std::string& text) {
    const core::expression::Parsed parsed = core::expression::Parse(text);
    EXPECT_EQ(parsed.stop, core::expression::Stop::Read) << text;
    const auto polynomial = core::check::PolynomialOf(parsed.tree, parsed.tree.root, kNoLetters);
    EXPECT_TRUE(polynomial.has_value()) << text;
    return polynomial.value_or(Polynomial());
}

// One row of either table: kept goes into the set, sought is looked up, and found is the expected
// answer.
struct Pair {
    std::string kept;
    std::string sought;
    bool found;
};

TEST(Kept, FindsEveryFormOfAValue) {
    const std::vector<Pair> pairs = {
        {"2", "4 : 2", true},
        {"1/3", "2/6", true},
        {"0,5", "1/2", true},
        {"−3", "3", false},
        {"√8", "2·√2", true},
        {"√8", "√2", false},
        {"1 + √2", "1 − √2", false},
        {"√12 : 2", "√3", true},
        {"√2", "√3", false},
        {"3 + √5", "(6 + √20) : 2", true},
        // Approximations, where two radicands meet.
        {"√2 + √3", "√3 + √2", true},
        {"√2 + √3", "√2 + √5", false},
    };
    for (const Pair& pair : pairs) {
        // A fresh set for each row, so that a value kept by an earlier row cannot answer for this
        // one.
        ValueSet set;
        set.Add(ValueOf(pair.kept));
        EXPECT_EQ(set.Has(ValueOf(pair.sought)), pair.found) << pair.kept << " / " << pair.sought;
    }
}

// An equation is its left side set equal to zero, so a nonzero factor changes nothing: −x + 2 is
// 2x − 4 times −1/2, and √2·x − 2 is √2(x − √2). Against x + 2 the x terms ask for 1/2, which
// turns −4 into −2, not 2.
TEST(Kept, FindsAnEquationUpToAFactor) {
    const std::vector<Pair> pairs = {
        {"2x − 4", "x − 2", true},           {"2x − 4", "−x + 2", true},
        {"2x − 4", "x + 2", false},          {"x·x − 5x + 6", "3x·x − 15x + 18", true},
        {"x·x − 5x + 6", "x·x − 5x", false}, {"2x + 3y − 7", "−4x − 6y + 14", true},
        {"2x + 3y − 7", "2x + 3y", false},   {"√2·x − 2", "x − √2", true},
        {"√2·x − 2", "x − 2", false},        {"(√2 + √3)·x − 1", "2(√2 + √3)·x − 2", true},
    };
    for (const Pair& pair : pairs) {
        EquationSet set;
        set.Add(PolynomialOf(pair.kept));
        EXPECT_EQ(set.Has(PolynomialOf(pair.sought)), pair.found)
            << pair.kept << " / " << pair.sought;
    }
    // Zero is no equation to follow from.
    EquationSet set;
    // 0 = 0 holds for every x, so even after it is added the set must not report it as found.
    set.Add(Polynomial());
    EXPECT_FALSE(set.Has(Polynomial()));
}

} // namespace kept_test
