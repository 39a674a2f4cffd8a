#include "core/check/pupil_check.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace pupil_check_test {

using core::AnswerVerdict;
using core::LineMark;
using core::Mistake;
using core::Task;

constexpr LineMark R = LineMark::Right;
constexpr LineMark W = LineMark::Wrong;
constexpr LineMark U = LineMark::Unreadable;

// A pupil's attempt at a task: the boxes as typed, the lines, and for each
// line its mark and what its remark names; the first wrong line and the
// verdict on the answer.
struct Attempt {
    const char* what;
    Task task;
    std::vector<std::string> boxes;
    std::vector<std::string> lines;
    std::vector<LineMark> marks;
    std::vector<Mistake> mistakes;
    std::optional<std::size_t> firstWrong;
    AnswerVerdict verdict;
};

constexpr auto N = Mistake::None;
constexpr auto Right = AnswerVerdict::Right;
constexpr auto Wrong = AnswerVerdict::Wrong;
constexpr auto NotGiven = AnswerVerdict::NotGiven;
constexpr std::nullopt_t None = std::nullopt;

const std::vector<Attempt> kAttempts = {
    // The quadratic x² − 5x + 6 = 0: D = 1, roots 2 and 3.
    {"quadratic written out",
     Task::Quadratic,
     {"1", "-5", "6"},
     {"D = b² − 4ac = 25 − 24 = 1", "√D = 1", "x₁ = (5 − 1) : 2 = 2", "x₂ = (5 + 1) : 2 = 3"},
     {R, R, R, R},
     {N, N, N, N},
     None,
     Right},
    {"quadratic in plain spellings, roots the other way round",
     Task::Quadratic,
     {"1", "-5", "6"},
     {"D = b^2 - 4*a*c = 25-24 = 1", "sqrtD = 1", "x1 = (-b + sqrtD) / (2a) = 3", "x2=2"},
     {R, R, R, R},
     {N, N, N, N},
     None,
     Right},
    {"the equation itself and its factors, then the roots on one line",
     Task::Quadratic,
     {"1", "-5", "6"},
     {"x² − 5x + 6 = 0", "(x − 2)(x − 3) = 0", "x₁ = 2; x₂ = 3"},
     {R, R, R},
     {N, N, N},
     None,
     Right},
    {"factors that do not give the equation",
     Task::Quadratic,
     {"1", "-5", "6"},
     {"x² − 5x + 6 = (x − 2)(x + 3)"},
     {W},
     {Mistake::EqualityFails},
     0,
     NotGiven},
    {"an equality that fails in the pupil's own numbers",
     Task::Quadratic,
     {"1", "-5", "6"},
     {"D = 25 − 24 = 2"},
     {W},
     {Mistake::EqualityFails},
     0,
     NotGiven},
    {"b² + 4ac in D",
     Task::Quadratic,
     {"1", "-5", "6"},
     {"D = 25 + 24 = 49"},
     {W},
     {Mistake::DiscriminantSign},
     0,
     NotGiven},
    {"−4ac worked out with the sign of c lost",
     Task::Quadratic,
     {"1", "2", "-3"},
     {"D = 4 − 4·1·(−3) = 4 − 12 = −8"},
     {W},
     {Mistake::DiscriminantSign},
     0,
     NotGiven},
    {"a in place of 2a",
     Task::Quadratic,
     {"1", "-5", "6"},
     {"D = 1", "x₁ = (5 − 1) : 1 = 4", "x₂ = (5 + 1) : 1 = 6"},
     {R, W, W},
     {N, Mistake::DenominatorA, Mistake::DenominatorA},
     1,
     Wrong},
    {"roots worked out from a wrong D",
     Task::Quadratic,
     {"1", "-5", "6"},
     {"D = 25 + 24 = 49", "x₁ = (5 − 7) : 2 = −1", "x₂ = (5 + 7) : 2 = 6"},
     {W, W, W},
     {Mistake::DiscriminantSign, Mistake::FromWrongStep, Mistake::FromWrongStep},
     0,
     Wrong},
    {"roots from a D whose working fails",
     Task::Quadratic,
     {"1", "-5", "6"},
     {"D = b² − 4ac = 25 + 24 = 49", "x₁ = (5 − 7) : 2 = −1"},
     {W, W},
     {Mistake::DiscriminantSign, Mistake::FromWrongStep},
     0,
     Wrong},
    {"−b forgotten",
     Task::Quadratic,
     {"1", "-5", "6"},
     {"x₁ = −2", "x₂ = −3"},
     {W, W},
     {Mistake::RootSigns, Mistake::RootSigns},
     0,
     Wrong},
    {"a negative number squared to a negative",
     Task::Quadratic,
     {"1", "-5", "6"},
     {"b² = (−5)² = −25"},
     {W},
     {Mistake::SignLost},
     0,
     NotGiven},
    {"one root of two is not yet the answer",
     Task::Quadratic,
     {"1", "-5", "6"},
     {"D = 1", "x₁ = 2"},
     {R, R},
     {N, N},
     None,
     NotGiven},
    {"a root that cannot be read is not given",
     Task::Quadratic,
     {"1", "-5", "6"},
     {"D = 1", "x₁ = 2$", "x₂ = 3"},
     {R, U, R},
     {N, Mistake::NotRead, N},
     1,
     NotGiven},
    {"irrational roots rounded",
     Task::Quadratic,
     {"1", "-3", "1"},
     {"D = 9 − 4 = 5", "x₁ = (3 − √5) : 2 ≈ 0,38", "x₂ = (3 + √5) : 2 ≈ 2.62"},
     {R, R, R},
     {N, N, N},
     None,
     Right},
    {"a root rounded the wrong way",
     Task::Quadratic,
     {"1", "-3", "1"},
     {"x₁ = (3 − √5) : 2 ≈ 0,39"},
     {W},
     {Mistake::RoundingWrong},
     0,
     NotGiven},
    {"the sign of D and how many roots it gives",
     Task::Quadratic,
     {"1", "-5", "6"},
     {"D = 25 − 24 = 1 > 0: два корені", "D = 1 < 0", "D > 0, один корінь", "D > 0,5x"},
     {R, W, W, U},
     {N, Mistake::EqualityFails, Mistake::CountWrong, Mistake::NotRead},
     1,
     NotGiven},
    {"no roots said in words",
     Task::Quadratic,
     {"1", "0", "1"},
     {"D = −4", "D < 0, коренів немає"},
     {R, R},
     {N, N},
     None,
     Right},
    {"no roots said of an equation that has two",
     Task::Quadratic,
     {"1", "-5", "6"},
     {"коренів немає"},
     {W},
     {Mistake::CountWrong},
     0,
     Wrong},
    {"Δ named in a quadratic",
     Task::Quadratic,
     {"1", "-5", "6"},
     {"Δ = 1"},
     {U},
     {Mistake::NotInTask},
     0,
     NotGiven},

    // The incomplete form 2x² − 6x = 0: roots 0 and 3.
    {"incomplete, factored",
     Task::IncompleteQuadratic,
     {"2", "-6"},
     {"x(2x − 6) = 0", "x₁ = 0", "x₂ = 6 : 2 = 3"},
     {R, R, R},
     {N, N, N},
     None,
     Right},
    {"incomplete, −b forgotten",
     Task::IncompleteQuadratic,
     {"2", "-6"},
     {"x₁ = 0", "x₂ = −3"},
     {R, W},
     {N, Mistake::RootSigns},
     1,
     Wrong},

    // The linear equation 2x = 5.
    {"linear, a decimal comma and a fraction",
     Task::Linear,
     {"2", "5"},
     {"x = c : a = 5 : 2", "x = 2,5", "x = 5/2"},
     {R, R, R},
     {N, N, N},
     None,
     Right},
    {"linear, a : c in place of c : a",
     Task::Linear,
     {"2", "5"},
     {"x = 0,4"},
     {W},
     {Mistake::QuotientInverted},
     0,
     Wrong},
    {"linear with every number for a root",
     Task::Linear,
     {"0", "0"},
     {"0·x = 0", "x — будь-яке число"},
     {R, R},
     {N, N},
     None,
     Right},
    {"D named in a linear equation",
     Task::Linear,
     {"2", "5"},
     {"D = 4"},
     {U},
     {Mistake::NotInTask},
     0,
     NotGiven},

    // The system 2x + y = 5, x − y = 1: Δ = −3, Δ₁ = −6, Δ₂ = −3, (2; 1).
    {"system by Cramer's rule",
     Task::System,
     {"2", "1", "5", "1", "-1", "1"},
     {"Δ = a₁b₂ − a₂b₁ = 2·(−1) − 1·1 = −3", "Δ₁ = c1*b2 - c2*b1 = −6", "Δ₂ = −3", "x = Δ₁ : Δ = 2",
      "y = Δ₂ : Δ = 1", "(x; y) = (2; 1)"},
     {R, R, R, R, R, R},
     {N, N, N, N, N, N},
     None,
     Right},
    {"system, the equations checked at the pupil's own x and y",
     Task::System,
     {"2", "1", "5", "1", "-1", "1"},
     {"2x + y = 5", "3x = 6", "x = 2", "y = 1"},
     {R, R, R, R},
     {N, N, N, N},
     None,
     Right},
    {"Δ₁ and Δ₂ swapped",
     Task::System,
     {"2", "1", "5", "1", "-1", "1"},
     {"Δ₁ = −3", "x = 1"},
     {W, W},
     {Mistake::DeterminantsSwapped, Mistake::DeterminantsSwapped},
     0,
     Wrong},
    {"a sign lost subtracting",
     Task::System,
     {"2", "1", "5", "1", "-1", "1"},
     {"Δ = 2·(−1) − 1·1 = −2 − 1 = −1"},
     {W},
     {Mistake::SignLost},
     0,
     NotGiven},
    {"system, x and y swapped in the point",
     Task::System,
     {"2", "1", "5", "1", "-1", "1"},
     {"(x; y) = (1; 2)"},
     {W},
     {Mistake::DeterminantsSwapped},
     0,
     Wrong},

    // НСД and НСК.
    {"НСД by Euclid's algorithm",
     Task::Gcd,
     {"12", "18"},
     {"18 = 1·12 + 6", "остача = 6", "12 = 2·6 + 0", "НСД(12; 18) = 6"},
     {R, R, R, R},
     {N, N, N, N},
     None,
     Right},
    {"НСК given for НСД",
     Task::Gcd,
     {"12", "18"},
     {"НСД(12; 18) = 36"},
     {W},
     {Mistake::GcdLcmMixed},
     0,
     Wrong},
    {"НСК through НСД",
     Task::Lcm,
     {"4", "6"},
     {"НСД(4; 6) = 2", "НСК(4; 6) = 4·6 : 2 = 12"},
     {R, R},
     {N, N},
     None,
     Right},
    {"НСД given for НСК",
     Task::Lcm,
     {"4", "6"},
     {"НСК = 2"},
     {W},
     {Mistake::GcdLcmMixed},
     0,
     Wrong},

    // Reducing 12/18.
    {"reduced by НСД",
     Task::Reduction,
     {"12", "18"},
     {"НСД = 6", "12/18 = 2/3"},
     {R, R},
     {N, N},
     None,
     Right},
    {"reduced by a divisor that is not the greatest: true, not yet the answer",
     Task::Reduction,
     {"12", "18"},
     {"12/18 = 6/9"},
     {R},
     {Mistake::NotGreatestDivisor},
     None,
     NotGiven},
    {"reduced further on the next line",
     Task::Reduction,
     {"12", "18"},
     {"12/18 = 6/9", "6/9 = 2/3"},
     {R, R},
     {N, N},
     None,
     Right},
    {"a fraction not reduced to the end given as the answer",
     Task::Reduction,
     {"12", "18"},
     {"Відповідь: 6/9"},
     {W},
     {Mistake::NotReduced},
     0,
     Wrong},

    // 1/4 + 1/6.
    {"fractions over the least common denominator",
     Task::FractionSum,
     {"1", "4", "1", "6"},
     {"НСК(4; 6) = 12", "додатковий множник = 3", "1/4 + 1/6 = 3/12 + 2/12 = 5/12"},
     {R, R, R},
     {N, N, N},
     None,
     Right},
    {"the denominators added",
     Task::FractionSum,
     {"1", "4", "1", "6"},
     {"1/4 + 1/6 = 2/10"},
     {W},
     {Mistake::DenominatorsAdded},
     0,
     Wrong},
    {"a common denominator that is not the least",
     Task::FractionSum,
     {"1", "4", "1", "6"},
     {"спільний знаменник = 24"},
     {W},
     {Mistake::ValueWrong},
     0,
     NotGiven},
    {"a true step that is not the answer yet",
     Task::FractionSum,
     {"1", "4", "1", "6"},
     {"1/4 + 1/6 = 3/12 + 2/12"},
     {R},
     {N},
     None,
     NotGiven},

    // The calculator.
    {"a quotient rounded with a comma and with a point",
     Task::CalculatorQuotient,
     {"1", "3"},
     {"1 : 3 ≈ 0,333", "1 : 3 ≈ 0.33"},
     {R, R},
     {N, N},
     None,
     Right},
    {"a rounded quotient written with =",
     Task::CalculatorQuotient,
     {"1", "3"},
     {"1 : 3 = 0,33"},
     {W},
     {Mistake::EqualityFails},
     0,
     Wrong},
    {"a quotient rounded wrong",
     Task::CalculatorQuotient,
     {"1", "3"},
     {"1 : 3 ≈ 0,34"},
     {W},
     {Mistake::RoundingWrong},
     0,
     Wrong},
    {"a sum with decimal commas",
     Task::CalculatorSum,
     {"2,5", "1,5"},
     {"2,5 + 1,5 = 4"},
     {R},
     {N},
     None,
     Right},
    {"a division by zero in a line",
     Task::CalculatorSum,
     {"2,5", "1,5"},
     {"4 : 0 = 4"},
     {W},
     {Mistake::NoValue},
     0,
     Wrong},
};

class Attempts : public testing::TestWithParam<Attempt> {};

TEST_P(Attempts, MarksRemarksAndVerdict) {
    const Attempt& attempt = GetParam();
    core::Failure failure;
    const auto checked = core::CheckTask(attempt.task, attempt.boxes, U',', attempt.lines, failure);
    ASSERT_TRUE(checked.has_value());
    ASSERT_EQ(checked->lines.size(), attempt.lines.size());
    for (std::size_t i = 0; i < attempt.lines.size(); ++i) {
        const core::CheckedLine& line = checked->lines[i];
        EXPECT_EQ(line.mark, attempt.marks[i]) << core::CheckedLineText(line);
        EXPECT_EQ(line.mistake, attempt.mistakes[i]) << core::CheckedLineText(line);
        // A wrong or unreadable line always says why.
        if (line.mark != LineMark::Right) {
            EXPECT_FALSE(line.remark.empty()) << line.text;
        }
    }
    EXPECT_EQ(checked->firstWrong, attempt.firstWrong);
    EXPECT_EQ(checked->verdict, attempt.verdict);
}

INSTANTIATE_TEST_SUITE_P(EverySection, Attempts, testing::ValuesIn(kAttempts),
                         [](const testing::TestParamInfo<Attempt>& info) {
                             return "case" + std::to_string(info.index);
                         });

// The remarks say what is wrong in the pupil's own numbers and never the
// value the pupil should have found.
TEST(PupilCheckRemarks, NameTheFailingEqualityWithoutTheAnswer) {
    core::Failure failure;
    const std::vector<std::string> lines = {"D = b² − 4ac = 25 − 24 = 2", "x₁ = 5", "x₂ = 7$"};
    const auto checked = core::CheckTask(Task::Quadratic, {{"1", "-5", "6"}}, U',', lines, failure);
    ASSERT_TRUE(checked.has_value());
    EXPECT_EQ(core::CheckedLineText(checked->lines[0]),
              "✗ D = b² − 4ac = 25 − 24 = 2 — 25 − 24 ≠ 2");
    EXPECT_EQ(core::CheckedLineText(checked->lines[1]), "✗ x₁ = 5 — x₁ ≠ 5");
    EXPECT_EQ(checked->lines[2].mark, LineMark::Unreadable);
    EXPECT_EQ(checked->lines[2].stoppedAt, std::string("x₂ = 7").size());
    EXPECT_EQ(core::CheckedLineText(checked->lines[2]), "? x₂ = 7$ — незрозуміло, починаючи з «$»");
    for (const auto& line : checked->lines) {
        EXPECT_EQ(line.remark.find("= 1"), std::string::npos) << line.remark;
    }
}

TEST(PupilCheckTask, BoxesThatCannotBeReadOrSolvedGiveTheirFailure) {
    core::Failure failure;
    const std::vector<std::string> lines = {"x = 1"};
    EXPECT_FALSE(core::CheckTask(Task::Quadratic, {{"0", "1", "1"}}, U',', lines, failure));
    EXPECT_FALSE(core::CheckTask(Task::Quadratic, {{"1", "x", "1"}}, U',', lines, failure));
    EXPECT_EQ(failure.box, 1U);
}

TEST(PupilCheckTask, EmptyLinesAreLeftOutAndNoLinesGiveNoAnswer) {
    core::Failure failure;
    const std::vector<std::string> lines = {"", "   ", "D = 1", ""};
    const auto checked = core::CheckTask(Task::Quadratic, {{"1", "-5", "6"}}, U',', lines, failure);
    ASSERT_TRUE(checked.has_value());
    ASSERT_EQ(checked->lines.size(), 1U);
    EXPECT_EQ(checked->verdict, AnswerVerdict::NotGiven);
    const auto none = core::CheckTask(Task::Quadratic, {{"1", "-5", "6"}}, U',', {}, failure);
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->verdict, AnswerVerdict::NotGiven);
    EXPECT_FALSE(none->firstWrong.has_value());
}

// Boxes that serve several tasks: the pupil's lines say which.
TEST(PupilCheckTasks, TheLinesChooseTheOperation) {
    struct Case {
        std::vector<Task> tasks;
        std::vector<std::string> boxes;
        std::string line;
        AnswerVerdict verdict;
    };
    const std::vector<Task> calculator = {Task::CalculatorSum, Task::CalculatorDifference,
                                          Task::CalculatorProduct, Task::CalculatorQuotient,
                                          Task::CalculatorSquareRoot};
    const std::vector<Task> divisors = {Task::Gcd, Task::Lcm};
    const Case cases[] = {
        {calculator, {"6", "3"}, "6 − 3 = 3", AnswerVerdict::Right},
        {calculator, {"6", "3"}, "6 : 3 = 2", AnswerVerdict::Right},
        {calculator, {"9", "3"}, "√9 = 3", AnswerVerdict::Right},
        {calculator, {"6", "3"}, "6 · 3 = 19", AnswerVerdict::Wrong},
        {divisors, {"4", "6"}, "НСК(4; 6) = 12", AnswerVerdict::Right},
        {divisors, {"4", "6"}, "НСД(4; 6) = 2", AnswerVerdict::Right},
    };
    for (const Case& c : cases) {
        core::Failure failure;
        const std::vector<std::string> lines = {c.line};
        const auto checked = core::CheckTasks(c.tasks, c.boxes, U',', lines, failure);
        ASSERT_TRUE(checked.has_value()) << c.line;
        EXPECT_EQ(checked->verdict, c.verdict) << c.line;
    }
    core::Failure failure;
    const std::vector<std::string> lines = {"x = 1"};
    EXPECT_FALSE(core::CheckTasks(divisors, {{"x", "6"}}, U',', lines, failure));
    EXPECT_EQ(failure.box, 0U);
}

} // namespace pupil_check_test
