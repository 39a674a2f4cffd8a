// The exact values of a pupil's line and the relations between them, where
// a line's mark depends on them beyond what the attempts show: a rounding to
// a hundred digits, sums of roots of different numbers, a power too large to
// work out.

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

} // namespace check_value_test
