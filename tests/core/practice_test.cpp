// SPDX-License-Identifier: GPL-3.0-or-later
// «Тренажер»: the tasks made for practice at each level, what makes two of
// them the same, a session that hands none out twice, and the hints.

#include "core/check/pupil_check.h"
#include "core/practice/numbers_made.h"
#include "core/practice/practice.h"
#include "core/tasks/sections.h"

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace practice_test {

using core::Level;
using core::Method;
using core::PracticeTask;
using core::Task;

// A box's text as the exact number it holds (the tests write "." for the
// decimal symbol).
mpq_class Exact(const std::string& text) {
    // The sign stays in digits while the point is dropped, so places counts just the digits
    // written after it. For "-2.5" digits becomes "-25" and places 1, which gives −25/10 and, once
    // reduced, −5/2.
    std::string digits;
    std::size_t places = 0;
    bool after = false;
    for (const char c : text) {
        if (c == '.') {
            after = true;
        } else {
            digits += c;
            places += after ? 1 : 0;
        }
    }
    mpz_class scale = 1;
    for (std::size_t i = 0; i < places; ++i) {
        scale *= 10;
    }
    // The constructor keeps the pair as given, so 25/10 would stay unreduced. GMP expects
    // canonical fractions in comparisons and arithmetic, and Broken reads get_den() to tell
    // whether a number is whole. Text that is not a number, an empty box included, makes mpz_class
    // throw and so fails the test.
    mpq_class value(mpz_class(digits, 10), scale);
    value.canonicalize();
    return value;
}

// Keeps the order of the boxes, so n[i] in Broken is the number in box i of the task.
std::vector<mpq_class> Numbers(const PracticeTask& task) {
    std::vector<mpq_class> numbers;
    for (const std::string& box : task.boxes) {
        numbers.push_back(Exact(box));
    }
    return numbers;
}

// True for a value other than 0, 1 and −1; a fraction such as 1/2 passes. Broken uses it to demand
// coefficients that really have to be worked with.
bool Plain(const mpq_class& value) {
    return value != 0 && abs(value) != 1;
}

// A fraction in lowest terms is the square of a rational exactly when its numerator and
// denominator both are perfect squares: 1.44 is 36/25, the square of 6/5. This depends on the
// value being canonical, since 8/2 would fail although it equals 4. Zero counts as a square.
bool Square(const mpq_class& value) {
    return value >= 0 && mpz_perfect_square_p(value.get_num().get_mpz_t()) != 0 &&
           mpz_perfect_square_p(value.get_den().get_mpz_t()) != 0;
}

// Every task, by each of its methods (Default for a task solved one way).
struct Choice {
    Task task;
    Method method;
};
// A task that lists methods gives one entry for each of them and none for Default; a task with an
// empty list gives a single Default entry. The sweeping tests below take their tasks from here, so
// a new descriptor or method is covered without editing them.
std::vector<Choice> Choices() {
    std::vector<Choice> choices;
    for (const core::TaskDescriptor& task : core::Tasks()) {
        if (task.methods.empty()) {
            choices.push_back({task.task, Method::Default});
        }
        for (const Method method : task.methods) {
            choices.push_back({task.task, method});
        }
    }
    return choices;
}

// Labels a failure. The task, method, level and number in it are the arguments MakeTask needs to
// make the same task again.
std::string Named(const PracticeTask& task) {
    return std::string(core::Describe(task.task).section) + " " +
           std::string(core::Describe(task.task).operation) + " " +
           std::string(core::NamesOf(task.method).name) + " " +
           std::string(core::NamesOf(task.level).name) + " №" + std::to_string(task.number) + ": " +
           task.statement;
}

// What a task of its kind and level promises of its numbers; empty when
// they keep the promise, else what they break.
std::string Broken(const PracticeTask& made) {
    const std::vector<mpq_class> n = Numbers(made);
    const bool high = made.level == Level::High;
    const bool first = made.level == Level::Initial;
    switch (made.task) {
    // The boxes hold a and b of ax = b. The test for 0 comes first because the root is found by
    // dividing by n[0].
    case Task::Linear: {
        if (!Plain(n[0]) || !Plain(n[1])) {
            return "a coefficient is 0, 1 or −1";
        }
        const mpq_class root = n[1] / n[0];
        if (made.level <= Level::Middle && root.get_den() != 1) {
            return "the root is not whole";
        }
        // The bounds loosen with the level: a whole root up to Middle, a denominator of at most 6
        // at Sufficient, and no bound on the root at High.
        if (made.level == Level::Sufficient && root.get_den() > 6) {
            return "the root's denominator is not small";
        }
        return {};
    }
    case Task::Quadratic:
    case Task::IncompleteQuadratic: {
        const mpq_class& a = n[0];
        const mpq_class& b = n[1];
        // An incomplete quadratic has no third number to read here, so c is taken as 0 and D comes
        // down to b².
        const mpq_class c = made.task == Task::Quadratic ? n[2] : mpq_class(0);
        const mpq_class d = b * b - 4 * a * c;
        const bool rational = made.method == Method::Vieta || made.method == Method::Factoring;
        // An irrational root, or none at all, is accepted at the high level alone, and not there
        // for Vieta or factoring, which need rational roots. For 2x² − 5x + 2, D is 25 − 16 = 9, a
        // square.
        if ((!high || rational) && !Square(d)) {
            return "D is not a perfect square";
        }
        if (made.method == Method::Vieta && mpq_class(-b / a).get_den() != 1) {
            return "Vieta's roots are not whole";
        }
        if (first && made.method != Method::Brackets && made.method != Method::SquareRoot &&
            made.task == Task::Quadratic && a != 1) {
            return "a first-level equation is not reduced";
        }
        if (!first && made.method != Method::Vieta && !Plain(a)) {
            return "a is 0, 1 or −1";
        }
        // This method works with b/2, so a whole b has to be even. Comparing the remainder with 0
        // rather than 1 matters for negative b: −5 % 2 is −1.
        if (made.method == Method::HalfDiscriminant && b.get_den() == 1 && b.get_num() % 2 != 0) {
            return "b is odd";
        }
        const bool noB = made.method == Method::SquareRoot;
        const bool noC = made.method == Method::Brackets || made.task == Task::IncompleteQuadratic;
        // Each inequality works both ways: b must be 0 for the square root method and must not be
        // 0 for the others, and likewise c for taking out brackets and for incomplete equations. A
        // coefficient that has to be present must also not be 1 or −1.
        if (noB != (b == 0) || noC != (c == 0) || (!noB && !Plain(b)) || (!noC && !Plain(c))) {
            return "b or c is 0, 1 or −1 where the method does not ask";
        }
        if (first && d > 0) {
            // Whole roots at the first level.
            mpz_class root;
            // The check of D above has already returned for a non-square at this level, so a whole
            // D has an exact root here. For x² − 5x + 6, D = 1 and the roots are (5 + 1)/2 = 3 and
            // (5 − 1)/2 = 2.
            mpz_sqrt(root.get_mpz_t(), d.get_num().get_mpz_t());
            if (mpq_class((-b + root) / (2 * a)).get_den() != 1 ||
                mpq_class((-b - root) / (2 * a)).get_den() != 1) {
                return "the roots are not whole";
            }
        }
        return {};
    }
    case Task::System: {
        // Cramer's rule, with boxes 0 to 2 holding the first equation and 3 to 5 the second. For
        // 2x + y = 5; x − y = 1, Δ = −2 − 1 = −3, x = (−5 − 1)/(−3) = 2 and y = (2 − 5)/(−3) = 1.
        // Δ is tested before it divides anything.
        const mpq_class delta = n[0] * n[4] - n[3] * n[1];
        if (delta == 0) {
            return "Δ = 0";
        }
        const mpq_class x = (n[2] * n[4] - n[5] * n[1]) / delta;
        const mpq_class y = (n[0] * n[5] - n[3] * n[2]) / delta;
        // Both coordinates lie within −9 to 9. y is whole at each level, while x may be a half,
        // such as 7/2, at the high level alone.
        if (abs(x) > 9 || abs(y) > 9 || mpq_class(2 * x).get_den() != 1 || y.get_den() != 1 ||
            (!high && x.get_den() != 1)) {
            return "the solution is not a point with small coordinates";
        }
        if (first && (x <= 0 || y <= 0)) {
            return "a first-level point is not in the first quarter";
        }
        // Counts the coefficients of x and y that are 0, 1 or −1; boxes 2 and 5 are the right-hand
        // sides and are left out. Substitution up to the middle level needs exactly one of them,
        // so that a variable can be expressed without fractions; other choices allow none.
        int ones = 0;
        for (const std::size_t i : {0, 1, 3, 4}) {
            ones += Plain(n[i]) ? 0 : 1;
        }
        const bool asks = made.method == Method::Substitution && made.level <= Level::Middle;
        if (ones > (asks ? 1 : 0) || (asks && ones == 0)) {
            return "a coefficient is 0, 1 or −1 where the method does not ask";
        }
        return {};
    }
    case Task::Gcd:
    case Task::Lcm:
    case Task::Reduction: {
        const mpz_class p = n[0].get_num();
        const mpz_class q = n[1].get_num();
        mpz_class g;
        mpz_gcd(g.get_mpz_t(), p.get_mpz_t(), q.get_mpz_t());
        // A greatest common divisor equal to one of the numbers means that this number divides the
        // other: 12 and 18 give 6 and pass, 6 and 18 give 6 and fail. For non-negative numbers
        // this also keeps 0 from the loop below, where dividing 0 would never end.
        if (g < 2 || g == p || g == q) {
            return "the numbers have no common divisor, or one divides the other";
        }
        // rest is a copy, so p and q are still whole for the comparison after the loop. Dividing
        // out the primes up to 19 leaves 1 when there are no others: 18 comes down to 1, while 46
        // = 2·23 leaves 23 and is refused.
        for (mpz_class rest : {p, q}) {
            for (const unsigned long prime : {2UL, 3UL, 5UL, 7UL, 11UL, 13UL, 17UL, 19UL}) {
                while (rest % prime == 0) {
                    rest /= prime;
                }
            }
            if (rest != 1) {
                return "a number has a large prime factor";
            }
        }
        if (made.task == Task::Reduction && made.level <= Level::Middle && p >= q) {
            return "the fraction is not proper";
        }
        return {};
    }
    case Task::FractionSum:
    case Task::FractionDifference:
    case Task::FractionProduct:
    case Task::FractionQuotient: {
        // Indexed by the numeric value of the level, so the limits must stay in the order of the
        // enum and a new level needs its own entry. Denominators 4 and 6 have the common
        // denominator 12, which just fits the first limit.
        const long commons[] = {12, 24, 48, 72};
        const long d1 = n[1].get_num().get_si();
        const long d2 = n[3].get_num().get_si();
        if (std::lcm(d1, d2) > commons[static_cast<int>(made.level)]) {
            return "the common denominator is large";
        }
        // Each i is the box of a numerator and i + 1 that of its denominator. The sign sits in the
        // numerator, hence abs: −7/4 is no more proper than 7/4.
        for (const std::size_t i : {0, 2}) {
            if (std::gcd(n[i].get_num().get_si(), n[i + 1].get_num().get_si()) != 1) {
                return "a fraction is not in lowest terms";
            }
            if (made.level <= Level::Middle && abs(n[i]) >= n[i + 1]) {
                return "a fraction is not proper";
            }
        }
        return {};
    }
    case Task::CalculatorQuotient:
        if (n[1] == 0 || (made.level <= Level::Middle && mpq_class(n[0] / n[1]).get_den() != 1)) {
            return "the quotient is not whole";
        }
        return {};
    // This task has a single box, so it needs its own case: the default one reads n[1] as well.
    case Task::CalculatorSquareRoot:
        if (!high && !Square(n[0])) {
            return "the root does not come out exactly";
        }
        return {};
    default:
        // The remaining tasks promise something at the first level alone: both numbers whole and
        // not negative.
        if (first && (n[0].get_den() != 1 || n[1].get_den() != 1 || n[0] < 0 || n[1] < 0)) {
            return "a first-level number is not small and whole";
        }
        return {};
    }
}

// Every task, method and level, over many numbers: the task solves without
// a failure, keeps its level's promise, and its number makes it again.
TEST(PracticeTasks, KeepTheirLevelsPromiseAndComeBackFromTheirNumber) {
    for (const Choice& choice : Choices()) {
        for (const core::LevelNames& level : core::Levels()) {
            for (std::uint64_t number = 1; number <= 300; ++number) {
                const PracticeTask made =
                    core::MakeTask(choice.task, choice.method, level.level, number);
                SCOPED_TRACE(Named(made));
                // Checked before Broken, which indexes the numbers without looking at their count.
                // An ASSERT leaves the whole test, so the sweep ends at the first task that fails
                // one, while an EXPECT lets it go on.
                ASSERT_EQ(made.boxes.size(), core::Describe(made.task).boxes.size());
                const core::Outcome solved =
                    core::Solve(made.task, made.boxes, U'.', true, made.method);
                ASSERT_FALSE(solved.failure.has_value());
                EXPECT_EQ(Broken(made), "");
                const PracticeTask again =
                    core::MakeTask(choice.task, choice.method, level.level, number);
                // A number stands for one fixed task: the same four arguments must give the same
                // boxes and wording on every call.
                EXPECT_EQ(again.boxes, made.boxes);
                EXPECT_EQ(again.statement, made.statement);
            }
        }
    }
}

// The statement a pupil reads, and the boxes with the user's decimal symbol.
TEST(PracticeTasks, StateTheTaskInSchoolNotation) {
    // The cases fix the wording of awkward terms: a coefficient of 1 is not written, a negative
    // term turns into a subtraction, and a negative number being subtracted goes in brackets. The
    // boxes use the plain hyphen, the statement the true minus sign.
    const struct {
        Task task;
        std::vector<std::string> boxes;
        std::string statement;
    } cases[] = {
        {Task::Quadratic, {"2", "-5", "2"}, "Розв'яжіть рівняння 2x² − 5x + 2 = 0"},
        {Task::System,
         {"2", "1", "5", "1", "-1", "1"},
         "Розв'яжіть систему рівнянь 2x + y = 5; x − y = 1"},
        {Task::Gcd, {"12", "18"}, "Знайдіть НСД(12; 18)"},
        {Task::Reduction, {"12", "18"}, "Скоротіть дріб 12/18"},
        {Task::FractionSum, {"1", "4", "1", "6"}, "Обчисліть 1/4 + 1/6"},
        {Task::CalculatorDifference, {"2.5", "-3"}, "Обчисліть 2.5 − (−3)"},
        {Task::CalculatorSquareRoot, {"1.44"}, "Обчисліть √1.44"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(core::Statement(each.task, each.boxes, U'.'), each.statement);
    }
    // A made task's statement is its boxes'.
    const PracticeTask made = core::MakeTask(Task::System, Method::Default, Level::Middle, 3);
    EXPECT_EQ(made.statement, core::Statement(made.task, made.boxes, U'.'));
    const PracticeTask comma = core::MakeTask(Task::Linear, Method::Default, Level::High, 5, U',');
    const PracticeTask point = core::MakeTask(Task::Linear, Method::Default, Level::High, 5);
    ASSERT_EQ(comma.boxes.size(), 2U);
    // This rests on number 5 at the high level having a fractional first coefficient. If the
    // making of numbers changes and that one becomes whole, another number has to be picked here.
    EXPECT_NE(comma.boxes[0].find(','), std::string::npos) << comma.boxes[0];
    EXPECT_EQ(core::TaskKey(comma), core::TaskKey(point));
}

// The same equation written another way is the same task; another is not.
TEST(PracticeTasks, TheSameTaskWrittenAnotherWayHasTheSameKey) {
    // Level, number and statement are the same in every task built here, so two keys of one kind
    // can differ through the boxes alone.
    const auto key = [](Task task, std::vector<std::string> boxes) {
        return core::TaskKey({task, Method::Default, Level::Initial, 0, std::move(boxes), {}});
    };
    // Equations match when one is a multiple of the other: 2x² − 6x + 4 is twice x² − 3x + 2. In
    // the matching system 3x − 3y = 3 is three times x − y = 1 and 4x + 2y = 10 twice 2x + y = 5,
    // with the equations swapped too. Sums and НСД ignore order, differences do not, and 2/4 in a
    // sum counts as 1/2. Reduction keeps 6/8 and 9/12 apart although both equal 3/4, since the
    // unreduced numbers are the task itself.
    const struct {
        Task task;
        std::vector<std::string> first;
        std::vector<std::string> second;
        bool same;
    } cases[] = {
        {Task::Quadratic, {"1", "-3", "2"}, {"2", "-6", "4"}, true},
        {Task::Quadratic, {"1", "-3", "2"}, {"-0.5", "1.5", "-1"}, true},
        {Task::Quadratic, {"1", "-3", "2"}, {"1", "-3", "-2"}, false},
        {Task::Linear, {"2", "6"}, {"-3", "-9"}, true},
        {Task::Linear, {"2", "6"}, {"2", "-6"}, false},
        {Task::System, {"2", "1", "5", "1", "-1", "1"}, {"3", "-3", "3", "4", "2", "10"}, true},
        {Task::System, {"2", "1", "5", "1", "-1", "1"}, {"2", "1", "5", "1", "-1", "2"}, false},
        {Task::FractionSum, {"2", "4", "1", "3"}, {"1", "3", "1", "2"}, true},
        {Task::FractionDifference, {"1", "2", "1", "3"}, {"1", "3", "1", "2"}, false},
        {Task::Gcd, {"12", "18"}, {"18", "12"}, true},
        {Task::Gcd, {"12", "18"}, {"12", "30"}, false},
        {Task::CalculatorSum, {"2", "3"}, {"3", "2"}, true},
        {Task::CalculatorDifference, {"2", "3"}, {"3", "2"}, false},
        {Task::Reduction, {"6", "8"}, {"9", "12"}, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(key(each.task, each.first) == key(each.task, each.second), each.same)
            << key(each.task, each.first) << " | " << key(each.task, each.second);
    }
    // The kind of task is part of the key, so equal boxes do not make НСД and НСК the same task.
    EXPECT_NE(key(Task::Gcd, {"12", "18"}), key(Task::Lcm, {"12", "18"}));
}

// A session hands out no task twice over 10,000 of a task and level, unless
// the level has fewer tasks than that: then it says so, after many.
class PracticeRunOf : public testing::TestWithParam<Task> {};

TEST_P(PracticeRunOf, NeverRepeatsATaskOfALevelThatHasNew) {
    for (const core::LevelNames& level : core::Levels()) {
        // A new run for each level, so what was handed out at one level cannot use up another.
        core::PracticeRun run;
        std::set<std::string> keys;
        for (int i = 0; i < 10000; ++i) {
            const PracticeTask made = run.Next(GetParam(), Method::Default, level.level);
            // Sameness is judged by the key, not by the number or the statement, so a rewritten
            // copy of an earlier task counts as a repeat.
            const bool fresh = keys.insert(core::TaskKey(made)).second;
            if (!fresh) {
                // A repeat is allowed only when the run itself reports this task, method and level
                // as used up. At least 8 different tasks must have come before it, which catches a
                // run that gives up too early. After the first permitted repeat the test moves on
                // to the next level.
                ASSERT_TRUE(run.RanOut(GetParam(), Method::Default, level.level))
                    << Named(made) << " came again after " << keys.size() << " tasks";
                EXPECT_GE(keys.size(), 8U) << Named(made);
                break;
            }
        }
    }
}

// The test runs once for each value listed here, so a new task has to be added by hand.
INSTANTIATE_TEST_SUITE_P(EveryTask, PracticeRunOf,
                         testing::Values(Task::CalculatorSum, Task::CalculatorQuotient,
                                         Task::CalculatorSquareRoot, Task::Linear, Task::Quadratic,
                                         Task::IncompleteQuadratic, Task::System, Task::Gcd,
                                         Task::Lcm, Task::Reduction, Task::FractionSum,
                                         Task::FractionQuotient));

// A task asked for by its number is counted as given, and the score counts
// each ending.
TEST(PracticeRun, CountsTasksTakenByNumberAndTheScore) {
    core::PracticeRun run(7);
    const PracticeTask taken = run.Take(Task::Gcd, Method::Default, Level::Middle, 42);
    EXPECT_TRUE(run.Given(taken));
    // Two numbers may happen to make the same task, and then 43 would rightly count as given. The
    // second half of the condition lets that case through, so the test fails only if a task with a
    // different key is reported as given.
    EXPECT_FALSE(run.Given(core::MakeTask(Task::Gcd, Method::Default, Level::Middle, 43)) &&
                 core::TaskKey(core::MakeTask(Task::Gcd, Method::Default, Level::Middle, 43)) !=
                     core::TaskKey(taken));
    // Taking a task leaves the score alone; it grows by one for each recorded result. The four
    // records here add up to 1, 2 and 1.
    run.Record(core::TaskResult::SolvedWithoutHint);
    run.Record(core::TaskResult::SolvedWithHints);
    run.Record(core::TaskResult::SolvedWithHints);
    run.Record(core::TaskResult::NotSolved);
    EXPECT_EQ(core::ScoreText(run.Scored()),
              "Розв'язано без підказок: 1; з підказками: 2; не розв'язано: 1");
}

TEST(PracticeLevels, AreNamedInWordsAndNumbers) {
    // A level is found by its word, with a capital first letter accepted, or by its number.
    // Unknown text and empty text give no level rather than a default one.
    EXPECT_EQ(core::LevelNamed("початковий"), Level::Initial);
    EXPECT_EQ(core::LevelNamed("Середній"), Level::Middle);
    EXPECT_EQ(core::LevelNamed("3"), Level::Sufficient);
    EXPECT_EQ(core::LevelNamed("високий"), Level::High);
    EXPECT_EQ(core::LevelNamed("5"), std::nullopt);
    EXPECT_EQ(core::LevelNamed(""), std::nullopt);
}

// Builds a task from chosen boxes without MakeTask, so the expected hints can be written out by
// hand. The number 0 and the empty statement are fillers.
PracticeTask Given(Task task, Method method, std::vector<std::string> boxes) {
    return {task, method, Level::Middle, 0, std::move(boxes), {}};
}

// A hint is the first step of the method's working the pupil has not
// written; once written (in the pupil's own spelling or the hint's), the
// next hint moves on; a wrong line states nothing.
TEST(PracticeHints, GiveTheNextStepNotYetWritten) {
    // x² − 5x + 6 has D = 1 and the roots 2 and 3. The line "D = 25 - 24 = 2" is wrong, so the
    // first hint is given again. After "D = 1" and "x1 = 2" the hint goes straight to x₂: the
    // steps between them, the sign of D and its root, are not asked for once a later one is
    // written. The pupil's x1 is accepted for x₁.
    const struct {
        PracticeTask task;
        std::vector<std::string> lines;
        std::string hint;
    } cases[] = {
        {Given(Task::Quadratic, Method::Discriminant, {"1", "-5", "6"}),
         {},
         "D = b² − 4ac = (−5)² − 4·1·6 = 1"},
        {Given(Task::Quadratic, Method::Discriminant, {"1", "-5", "6"}),
         {"D = 25 - 24 = 1"},
         "D > 0: два корені"},
        {Given(Task::Quadratic, Method::Discriminant, {"1", "-5", "6"}),
         {"D = 25 - 24 = 2"},
         "D = b² − 4ac = (−5)² − 4·1·6 = 1"},
        {Given(Task::Quadratic, Method::Discriminant, {"1", "-5", "6"}),
         {"D = 1", "D > 0: два корені", "√D = 1"},
         "x₁ = (−b − √D) : (2a) = (5 − 1) : (2·1) = 2"},
        {Given(Task::Quadratic, Method::Discriminant, {"1", "-5", "6"}),
         {"D = 1", "x1 = 2"},
         "x₂ = (−b + √D) : (2a) = (5 + 1) : (2·1) = 3"},
        {Given(Task::System, Method::Substitution, {"2", "1", "5", "1", "-1", "1"}),
         {},
         "З другого рівняння виразимо x: x = 1 + y"},
        {Given(Task::System, Method::Substitution, {"2", "1", "5", "1", "-1", "1"}),
         {"x = 1 + y", "2(1 + y) + y = 5"},
         "2 + 2y + y = 5"},
        {Given(Task::Gcd, Method::Euclid, {"12", "18"}), {"18 = 1·12 + 6"}, "12 = 2·6"},
    };
    for (const auto& each : cases) {
        const core::Hint hint = core::HintFor(each.task, each.lines);
        EXPECT_EQ(hint.kind, core::Hint::Kind::Step);
        EXPECT_EQ(hint.line, each.hint)
            << each.task.boxes.size() << " boxes, " << each.lines.size() << " lines";
    }
}

// Writing each hint as it comes solves every made task: the hints follow
// the working to its end, each a new line, and then say that all is written.
TEST(PracticeHints, FollowedOneByOneSolveEveryTask) {
    for (const Choice& choice : Choices()) {
        for (const core::LevelNames& level : core::Levels()) {
            for (std::uint64_t number = 1; number <= 3; ++number) {
                core::PracticeAttempt attempt(
                    core::MakeTask(choice.task, choice.method, level.level, number));
                SCOPED_TRACE(Named(attempt.Made()));
                EXPECT_EQ(attempt.Result(), core::TaskResult::NotSolved);
                std::set<std::string> hints;
                // Each hint is fed back as if the pupil had written it, so the checker must be
                // able to read and accept every line the hints produce.
                core::Hint hint = attempt.NextHint();
                // The bound of 30 stops hints that never run out; the check for Finished after the
                // loop then fails instead of the test hanging.
                for (int i = 0; i < 30 && hint.kind == core::Hint::Kind::Step; ++i) {
                    EXPECT_TRUE(hints.insert(hint.line).second) << hint.line << " came twice";
                    const core::CheckedAttempt& checked = attempt.Add(hint.line);
                    EXPECT_EQ(checked.lines.back().mark, core::LineMark::Right) << hint.line;
                    hint = attempt.NextHint();
                }
                EXPECT_EQ(hint.kind, core::Hint::Kind::Finished);
                EXPECT_EQ(hint.line, "Усе розв'язання вже записано.");
                // The last call, which answered Finished, is not counted as a hint. The result
                // below also means that each made task gave at least one real step, for with no
                // hint used it would be solved without hints.
                EXPECT_EQ(attempt.HintsUsed(), hints.size());
                EXPECT_EQ(attempt.Result(), core::TaskResult::SolvedWithHints);
            }
        }
    }
}

TEST(PracticeHints, AreNotCountedForASolvedTask) {
    // The value of D and both roots are enough for a solved task, without the formulas between
    // them. Asking for a hint after that costs nothing: the count stays 0 and the result stays
    // without hints.
    core::PracticeAttempt attempt(Given(Task::Quadratic, Method::Discriminant, {"1", "-5", "6"}));
    attempt.Add("D = 1");
    attempt.Add("x1 = 2");
    attempt.Add("x2 = 3");
    EXPECT_EQ(attempt.NextHint().kind, core::Hint::Kind::Finished);
    EXPECT_EQ(attempt.HintsUsed(), 0U);
    EXPECT_EQ(attempt.Result(), core::TaskResult::SolvedWithoutHint);
    EXPECT_EQ(core::ResultText(attempt.Result(), 0), "Розв'язано без підказок");
    EXPECT_EQ(core::ResultText(core::TaskResult::NotSolved, 2), "Не розв'язано (підказок: 2)");
}

} // namespace practice_test
