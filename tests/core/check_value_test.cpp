// SPDX-License-Identifier: GPL-3.0-or-later
// The exact values of a pupil's line and the relations between them, where
// a line's mark depends on them beyond what the attempts show: a rounding to
// a hundred digits, sums of roots of different numbers, a power too large to
// work out, formulas worked out as a textbook reads them and the part of one
// that has no value.

#include "core/check/relation.h"
#include "core/check/value.h"
#include "core/expression/parser.h"

#include <gtest/gtest.h>
#include <string>

namespace check_value_test {

using core::check::ChainJudgement;
using core::check::Evaluated;
using core::check::Lookup;
using core::check::Trouble;

const Lookup kNoLetters = [](const core::expression::Tree&, core::expression::Index) {
    return std::nullopt;
};

struct Relation {
    std::string line;
    bool holds;
};

ChainJudgement Judged(const std::string& line) {
    const core::expression::Parsed parsed = core::expression::Parse(line);
    EXPECT_EQ(parsed.stop, core::expression::Stop::Read) << line;
    return core::check::JudgeChain(parsed.tree, parsed.tree.root, kNoLetters);
}

void ExpectHolds(const std::vector<Relation>& relations) {
    for (const Relation& relation : relations) {
        const ChainJudgement judged = Judged(relation.line);
        EXPECT_EQ(judged.trouble, Trouble::None) << relation.line;
        EXPECT_EQ(judged.Holds(), relation.holds) << relation.line;
    }
}

TEST(CheckRelation, RoundsToEveryDigitTyped) {
    const std::string threes(100, '3');
    const std::string sixes(99, '6');
    ExpectHolds({
        {"1/3 ≈ 0." + threes, true},
        {"1/3 ≈ 0." + threes.substr(1) + "4", false},
        {"2/3 ≈ 0." + sixes + "7", true},
        {"2/3 ≈ 0." + sixes + "6", false},
        // A root to a hundred digits, judged exactly, not through a double.
        {"√2 ≈ 1.4142135623730950488016887242096980785696718753769480731766797379907324784621"
         "070388503875343276415727",
         true},
        {"√2 ≈ 1.4142135623730950488016887242096980785696718753769480731766797379907324784621"
         "070388503875343276415728",
         false},
    });
}

TEST(CheckRelation, ComparesSumsOfDifferentRoots) {
    ExpectHolds({
        {"√8 = 2√2", true},
        {"√2 + √3 < √10", true},
        {"√2 + √3 > √10", false},
        {"√2 + √3 = √(5 + 2√6)", true},
        {"√2 + √3 = √(5 + 2√7)", false},
        {"(√2 + √3)² = 5 + 2√6", true},
        {"√2 + √3 ≈ 3.146", true},
        {"√2 + √3 ≈ 3.147", false},
        {"√2·√3 = √6", true},
        {"√2 − √3 < 0", true},
    });
}

TEST(CheckValue, RefusesAPowerTooLargeToWorkOut) {
    for (const std::string line :
         {"2^(10^9) = 1", "((10^1000)^1000)^1000 = 1", "(9^9)^(9^9) = 1", "7^(2^30) > 0"}) {
        const ChainJudgement judged = Judged(line);
        EXPECT_EQ(judged.trouble, Trouble::TooLarge) << line;
    }
}

struct Formula {
    std::string text;
    core::Real value;
};

core::Real Q(const char* text) {
    core::Real value(text);
    value.canonicalize();
    return value;
}

Evaluated EvaluatedOf(const std::string& text) {
    const core::expression::Parsed parsed = core::expression::Parse(text);
    EXPECT_EQ(parsed.stop, core::expression::Stop::Read) << text;
    return core::check::Evaluate(parsed.tree, parsed.tree.root, kNoLetters);
}

TEST(CheckValue, WorksOutFormulasAsATextbookReadsThem) {
    const Formula formulas[] = {
        {"1/4 + 1/6", Q("5/12")},
        {"2 + (−3)", -1},
        {"1/2 − (−1/3)", Q("5/6")},
        // "·" and ":" before "+" and "−", left to right; a fraction bar
        // before "·" and ":"; "²" on its base alone.
        {"10 − 2·3", 4},
        {"6 : 2·3", 9},
        {"2·3/4", Q("3/2")},
        {"(−3)²", 9},
        {"−3²", -9},
        {"2 − 3 − 4", -5},
        {"|2 − 5|·2", 6},
        {"√0.25", Q("1/2")},
        {"√(9/4)", Q("3/2")},
        {"НСК(4; −6)", 12},
        {"НСК(10; 24) : НСД(10; 24)", 60},
        {"−0,25 + 0.75", Q("1/2")},
        {"2,5E−1", Q("1/4")},
        {"(1 : 2)·(1 : 2)", Q("1/4")},
        // Roots that are not fractions, exactly.
        {"√2·√2", 2},
        {"√8 : √2", 2},
        {"(√3)² − 1", 2},
    };
    for (const Formula& formula : formulas) {
        const Evaluated value = EvaluatedOf(formula.text);
        ASSERT_TRUE(value.Ok()) << formula.text;
        ASSERT_EQ(value.values.size(), 1U) << formula.text;
        EXPECT_EQ(value.values[0].Rational(), formula.value) << formula.text;
    }
}

TEST(CheckValue, SaysWhichPartHasNoValue) {
    const struct {
        std::string text;
        Trouble trouble;
        std::string part;
    } refusals[] = {
        {"1 : 0", Trouble::DivisionByZero, "1 : 0"},
        {"2 + (1/2) : (0/4)", Trouble::DivisionByZero, "(1/2) : (0/4)"},
        {"3/(2 − 2)", Trouble::DivisionByZero, "3/(2 − 2)"},
        {"1 + √(−4)", Trouble::NegativeRoot, "√(−4)"},
        {"2·b² − 4", Trouble::Unbound, "b"},
    };
    for (const auto& refusal : refusals) {
        const core::expression::Parsed parsed = core::expression::Parse(refusal.text);
        ASSERT_EQ(parsed.stop, core::expression::Stop::Read) << refusal.text;
        const Evaluated value = core::check::Evaluate(parsed.tree, parsed.tree.root, kNoLetters);
        EXPECT_EQ(value.trouble, refusal.trouble) << refusal.text;
        ASSERT_NE(value.at, core::expression::kNoNode) << refusal.text;
        const auto& at = parsed.tree[value.at];
        EXPECT_EQ(refusal.text.substr(at.begin, at.end - at.begin), refusal.part) << refusal.text;
    }
}

} // namespace check_value_test
