// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/expression/parser.h"
#include "core/expression/printer.h"
#include "core/numbers/notation.h"
#include "core/tasks/formulas.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using core::Formula;

// Each formula in letters, as the working has always written it.
TEST(Formulas, LettersAsTheWorkingWritesThem) {
    const struct {
        Formula formula;
        std::string_view letters;
        std::string_view name;
    } rows[] = {
        {Formula::Discriminant, "D = b² − 4ac", "D"},
        {Formula::DiscriminantRoot, "√D", "√D"},
        {Formula::OneRoot, "x = −b : (2a)", "x"},
        {Formula::FirstRoot, "x₁ = (−b − √D) : (2a)", "x₁"},
        {Formula::SecondRoot, "x₂ = (−b + √D) : (2a)", "x₂"},
        {Formula::QuotientRoot, "x₂ = −b : a", "x₂"},
        {Formula::LinearRoot, "x = c : a", "x"},
        {Formula::Determinant, "Δ = a₁b₂ − a₂b₁", "Δ"},
        {Formula::FirstDeterminant, "Δ₁ = c₁b₂ − c₂b₁", "Δ₁"},
        {Formula::SecondDeterminant, "Δ₂ = a₁c₂ − a₂c₁", "Δ₂"},
        {Formula::UnknownX, "x = Δ₁ : Δ", "x"},
        {Formula::UnknownY, "y = Δ₂ : Δ", "y"},
        {Formula::Sum, "a + b", "a + b"},
        {Formula::Quotient, "a : b", "a : b"},
        {Formula::SquareRoot, "√a", "√a"},
        {Formula::Division, "a = q·b + r", "a"},
        {Formula::GreatestDivisor, "НСД(a; b)", "НСД(a; b)"},
        {Formula::LeastMultiple, "НСК(a; b) = |a·b| : НСД(a; b)", "НСК(a; b)"},
        {Formula::CommonDenominator, "НСК(b; d)", "НСК(b; d)"},
        {Formula::FirstFactor, "НСК(b; d) : b", "НСК(b; d) : b"},
        {Formula::SecondFactor, "НСК(b; d) : d", "НСК(b; d) : d"},
        {Formula::DifferenceNumerator, "a − c", "a − c"},
        {Formula::ProductDenominator, "b·d", "b·d"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(core::LettersOf(row.formula), row.letters);
        EXPECT_EQ(core::NameOf(row.formula), row.name);
    }
}

// What the program writes in letters, it reads back and writes the same.
TEST(Formulas, LettersReadBack) {
    for (std::size_t i = 0; i < core::kFormulaCount; ++i) {
        const auto formula = static_cast<Formula>(i);
        SCOPED_TRACE(std::string(core::LettersOf(formula)));
        const core::expression::Parsed parsed = core::expression::Parse(core::LettersOf(formula));
        ASSERT_EQ(parsed.stop, core::expression::Stop::Read);
        EXPECT_EQ(core::expression::Print(parsed.tree), core::LettersOf(formula));
    }
}

core::Shown shown(std::string text, bool exact = true) {
    return {std::move(text), exact};
}

// The numbers put in, in brackets where the notation needs them, the
// decimal symbol as shown.
TEST(Formulas, NumbersPutIn) {
    const struct {
        Formula formula;
        std::vector<core::Shown> numbers;
        char32_t decimalSymbol;
        std::string_view line;
    } rows[] = {
        {Formula::Discriminant, {shown("-5"), shown("1"), shown("6")}, U'.', "(−5)² − 4·1·6"},
        {Formula::Discriminant,
         {shown("1E200"), shown("-2"), shown("0,5")},
         U',',
         "(1E200)² − 4·(−2)·0,5"},
        {Formula::OneRoot, {shown("-4"), shown("2")}, U'.', "−4 : (2·2)"},
        {Formula::OneRoot, {shown("4"), shown("-2")}, U'.', "4 : (2·(−2))"},
        {Formula::FirstRoot, {shown("-5"), shown("1"), shown("1")}, U'.', "(−5 − √1) : (2·1)"},
        {Formula::QuotientRoot, {shown("-3"), shown("-1.5")}, U'.', "−3 : (−1.5)"},
        {Formula::LinearRoot, {shown("0"), shown("-2")}, U'.', "0 : (−2)"},
        {Formula::Determinant,
         {shown("-2"), shown("3"), shown("-1"), shown("2")},
         U'.',
         "−2·3 − (−1)·2"},
        {Formula::UnknownY, {shown("-7"), shown("-1E-5")}, U'.', "−7 : (−1E−5)"},
        {Formula::Difference, {shown("1"), shown("-2")}, U'.', "1 − (−2)"},
        {Formula::Product, {shown("-1"), shown("-2")}, U'.', "−1·(−2)"},
        {Formula::SquareRoot, {shown("-4")}, U'.', "√(−4)"},
        {Formula::GreatestDivisor, {shown("-12"), shown("18")}, U'.', "НСД(−12; 18)"},
        {Formula::CommonDenominator, {shown("4"), shown("6")}, U'.', "НСК(4; 6)"},
        {Formula::SecondFactor, {shown("12"), shown("6")}, U'.', "12 : 6"},
        {Formula::SumNumerator, {shown("-1"), shown("-3")}, U'.', "−1 + (−3)"},
        {Formula::ProductNumerator, {shown("-2"), shown("-3")}, U'.', "−2·(−3)"},
    };
    for (const auto& row : rows) {
        const core::FormulaTree& tree = core::TreeOf(row.formula);
        std::vector<core::Put> puts;
        for (std::size_t i = 0; i < row.numbers.size(); ++i) {
            puts.push_back({tree.operands[i], &row.numbers[i]});
        }
        const core::WithNumbers line = core::PutNumbers(row.formula, puts, row.decimalSymbol);
        EXPECT_EQ(line.Text(row.decimalSymbol), row.line);
        EXPECT_FALSE(line.rounded);
    }
}

// A numerator's formula over a denominator's, or over a number, as one
// fraction: each part bracketed where it would not read back as a whole.
TEST(Formulas, OneFractionOfTwoParts) {
    const auto numbers = [](Formula formula, const std::vector<core::Shown>& shown) {
        const core::FormulaTree& tree = core::TreeOf(formula);
        std::vector<core::Put> puts;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            puts.push_back({tree.operands[i], &shown[i]});
        }
        return core::PutNumbers(formula, puts, U',');
    };
    const std::vector<core::Shown> twoThree = {shown("2"), shown("3")};
    const std::vector<core::Shown> minusTwoThree = {shown("-2"), shown("3")};
    const std::vector<core::Shown> twoMinusThree = {shown("2"), shown("-3")};
    const struct {
        core::WithNumbers numerator;
        core::WithNumbers denominator;
        std::string_view line;
    } rows[] = {
        {numbers(Formula::ProductNumerator, twoThree),
         numbers(Formula::ProductDenominator, twoThree), "(2·3)/(2·3)"},
        {numbers(Formula::ProductNumerator, minusTwoThree),
         numbers(Formula::ProductDenominator, twoThree), "(−2·3)/(2·3)"},
        {numbers(Formula::ProductNumerator, twoMinusThree),
         numbers(Formula::ProductDenominator, twoThree), "(2·(−3))/(2·3)"},
        {numbers(Formula::SumNumerator, twoMinusThree), core::NumberAlone(shown("5"), U','),
         "(2 + (−3))/5"},
        {numbers(Formula::DifferenceNumerator, minusTwoThree),
         core::NumberAlone(shown("0,5", false), U','), "(−2 − 3)/0,5"},
    };
    for (const auto& row : rows) {
        const core::WithNumbers fraction = core::Over(row.numerator, row.denominator);
        EXPECT_EQ(fraction.Text(U','), row.line);
        EXPECT_EQ(fraction.rounded, row.numerator.rounded || row.denominator.rounded);
        // It reads back as the one fraction it prints.
        const core::expression::Parsed parsed = core::expression::Parse(fraction.Text(U','));
        ASSERT_EQ(parsed.stop, core::expression::Stop::Read) << row.line;
        EXPECT_EQ(core::expression::Print(parsed.tree, {U','}), row.line);
    }
}

// The face-value rule: a line whose numbers are shown rounded says only
// what those numbers give.
TEST(Formulas, FaceValue) {
    const core::FormulaTree& d = core::TreeOf(Formula::Discriminant);
    // b = 1.00000000000000001 shown as 1, a = c = 0.25: b² − 4ac is
    // 2·10⁻¹⁷ and a hair, while 1² − 4·0.25·0.25 at face value is 0.75.
    const core::Shown b = shown("1", false);
    const core::Shown quarter = shown("0.25");
    const core::Put puts[] = {
        {d.operands[0], &b}, {d.operands[1], &quarter}, {d.operands[2], &quarter}};
    const core::WithNumbers line = core::PutNumbers(Formula::Discriminant, puts, U'.');
    EXPECT_TRUE(line.rounded);
    EXPECT_TRUE(line.Gives(core::Real(3, 4)));
    EXPECT_FALSE(line.Gives(core::Real(1, 2)));
    // √2 shown rounded in (−b + √D) : (2a), against the root as shown.
    const core::FormulaTree& x2 = core::TreeOf(Formula::SecondRoot);
    const core::Shown zero = shown("0");
    const core::Shown two = shown("2");
    const core::Shown half = shown("0.5", false);
    const core::Put rootPuts[] = {
        {x2.operands[0], &zero}, {x2.operands[1], &two}, {x2.operands[2], &half}};
    const core::WithNumbers root = core::PutNumbers(Formula::SecondRoot, rootPuts, U'.');
    EXPECT_TRUE(root.GivesShown(core::Real("14142135623731/10000000000000")));
    EXPECT_FALSE(root.GivesShown(core::Real("14142/10000")));
}

// The face-value rule told at once in extended precision agrees with the
// exact rule wherever it tells, and leaves to it a line at the rule's edge
// and a form the exact working-out may not take.
TEST(Formulas, FaceValueAtOnce) {
    enum class Told { True, False, Exact };
    const struct {
        const char* line;
        const char* shown;
        Told told;
    } rows[] = {
        // Roots 10⁹ and 10⁻⁹ of x² − 10⁹x + 1 with √D shown rounded.
        {"(1000000000 + √1E18) : (2·1)", "1000000000", Told::True},
        {"(1000000000 − √1E18) : (2·1)", "1/1000000000", Told::False},
        {"(0 + √2) : (2·0.5)", "14142135623731/10000000000000", Told::True},
        {"(0 + √2) : (2·0.5)", "7071/5000", Told::False},
        {"−7.3² − 4·2.5·(−1.25)", "-4079/100", Told::True},
        {"(1/3)·3", "1", Told::True},
        {"1.2345E−300 · 1E−20", "2469/2000", Told::Exact},
        // At the tolerance's very edge, and past it by a little.
        {"1.000000000000015", "1", Told::Exact},
        {"1.0000000000000151", "1", Told::False},
        // No value in the root's form: two roots, a zero divisor, a root of
        // a negative number.
        {"√2·√2", "2", Told::Exact},
        {"1 : (1 − 1)", "0", Told::Exact},
        {"√(0 − 4)", "2", Told::Exact},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        const core::expression::Parsed parsed = core::expression::Parse(row.line);
        ASSERT_EQ(parsed.stop, core::expression::Stop::Read);
        const core::Real shown(row.shown);
        const std::optional<bool> told = core::QuickGivesShown(parsed.tree, shown);
        const std::optional<core::Surd> value = core::ValueAt(parsed.tree, parsed.tree.root);
        const bool exact = value && core::notation::Holds(*value, shown);
        if (row.told == Told::Exact) {
            EXPECT_FALSE(told.has_value());
        } else {
            ASSERT_TRUE(told.has_value());
            EXPECT_EQ(*told, row.told == Told::True);
            EXPECT_EQ(*told, exact);
        }
    }
}

// A formula and its mistakes worked out for the same operands.
TEST(Formulas, EvaluateWithOperands) {
    const core::Real operands[] = {-5, 1, 6};
    const std::optional<core::Surd> d =
        core::Evaluate(core::TreeOf(Formula::Discriminant), operands);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(core::RationalValue(*d), core::Real(1));
    const core::Real rootOperands[] = {5, 1, 1};
    const std::optional<core::Surd> x1 =
        core::Evaluate(core::TreeOf(Formula::FirstRoot), rootOperands);
    ASSERT_TRUE(x1.has_value());
    EXPECT_EQ(core::RationalValue(*x1), core::Real(2));
    const core::Real division[] = {1071, 462, 2, 147};
    EXPECT_EQ(core::RationalValue(*core::Evaluate(core::TreeOf(Formula::Division), division)),
              core::Real(1071));
    const core::Real byZero[] = {1, 0};
    EXPECT_FALSE(core::Evaluate(core::TreeOf(Formula::Quotient), byZero).has_value());
}

} // namespace

namespace {

// Each declared mistake, worked out for the step's own operands, gives the
// value a pupil making it would write.
TEST(Formulas, MistakesGiveThePupilsValue) {
    using core::Mistake;
    const struct {
        Formula formula;
        std::vector<core::Real> operands;
        std::vector<std::pair<Mistake, core::Real>> mistakes;
    } rows[] = {
        // x² − 5x + 6: D = 25 − 24; b² + 4ac = 49, −b² − 4ac = −49,
        // −b² + 4ac = −1.
        {Formula::Discriminant,
         {-5, 1, 6},
         {{Mistake::DiscriminantSign, 49},
          {Mistake::DiscriminantSign, -49},
          {Mistake::DiscriminantSign, -1}}},
        // x₁ = (5 − 1) : 2 = 2: (5 − 1) : 1 = 4, (−5 − 1) : 2 = −3; D
        // for √D is the same with D = 1, and (6 − 4) : 2 = 1 with D = 4.
        {Formula::FirstRoot,
         {5, 1, 1},
         {{Mistake::DenominatorA, 4},
          {Mistake::RootSigns, -3},
          {Mistake::DiscriminantNotRooted, 2}}},
        {Formula::SecondRoot,
         {5, 1, 1},
         {{Mistake::DenominatorA, 6},
          {Mistake::RootSigns, -2},
          {Mistake::DiscriminantNotRooted, 3}}},
        {Formula::FirstRoot,
         {6, 4, 1},
         {{Mistake::DenominatorA, 4},
          {Mistake::RootSigns, -4},
          {Mistake::DiscriminantNotRooted, 1}}},
        {Formula::OneRoot, {4, 2}, {{Mistake::DenominatorA, 2}, {Mistake::RootSigns, -1}}},
        {Formula::QuotientRoot,
         {6, 2},
         {{Mistake::RootSigns, -3}, {Mistake::QuotientInverted, core::Real(1, 3)}}},
        {Formula::LinearRoot, {4, 2}, {{Mistake::QuotientInverted, core::Real(1, 2)}}},
        // 2x + 3y = 7, x − y = 1: Δ = 2·(−1) − 1·3 = −5; with "+", 1;
        // −2·(−1) − 1·3 = −1; 1·3 − 2·(−1) = 5.
        {Formula::Determinant,
         {2, -1, 1, 3},
         {{Mistake::SignLost, 1}, {Mistake::SignLost, -1}, {Mistake::SignLost, 5}}},
        // Δ₂ = a₁c₂ − a₂c₁ of the same system: 2·1 − 1·7 = −5.
        {Formula::SecondDeterminant,
         {2, 1, 1, 7},
         {{Mistake::SignLost, 9}, {Mistake::SignLost, -9}, {Mistake::SignLost, 5}}},
        {Formula::Quotient, {3, 12}, {{Mistake::QuotientInverted, 4}}},
        {Formula::UnknownX, {-10, -5}, {{Mistake::QuotientInverted, core::Real(1, 2)}}},
        {Formula::GreatestDivisor, {12, 18}, {{Mistake::GcdLcmMixed, 36}}},
        {Formula::CommonDenominator, {4, 6}, {{Mistake::GcdLcmMixed, 2}}},
        {Formula::LeastMultiple, {12, 18, 6}, {{Mistake::GcdLcmMixed, 6}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(core::LettersOf(row.formula)));
        const std::span<const core::MistakeRule> rules = core::MistakesOf(row.formula);
        ASSERT_EQ(rules.size(), row.mistakes.size());
        for (std::size_t i = 0; i < rules.size(); ++i) {
            EXPECT_EQ(rules[i].mistake, row.mistakes[i].first);
            const std::optional<core::Surd> value = core::Evaluate(rules[i].tree, row.operands);
            ASSERT_TRUE(value.has_value());
            EXPECT_EQ(core::RationalValue(*value), row.mistakes[i].second);
        }
    }
    EXPECT_TRUE(core::MistakesOf(Formula::Sum).empty());
}

} // namespace
