// SPDX-License-Identifier: GPL-3.0-or-later
#include "attempts_file.h"
#include "core/check/pupil_check.h"
#include "core/numbers/failure.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace pupil_check_test {

using core::AnswerVerdict;
using core::LineMark;
using core::Mistake;
using core::Task;

// ---- The attempts of the data file -----------------------------------------

// A text's width in characters, for lining up the columns of a report.
std::size_t Width(std::string_view text) {
    // Counts the bytes that do not have the form 10xxxxxx, so a multi-byte UTF-8 character counts
    // once, by its lead byte. "≠" takes three bytes and gives 1. Combining marks would still count
    // as characters of their own.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The padding is measured in characters through Width, because std::setw would count bytes and
// shift the columns after "✓" or "≠". Text that already fills the width is not cut and still gets
// one space: "12345" padded to 5 becomes "12345 ", so neighbouring columns never run together.
std::string Padded(std::string text, std::size_t width) {
    const std::size_t have = Width(text);
    return text + std::string(have < width ? width - have : 1, ' ');
}

// This string is both what the report shows and what CheckAttemptOfFile compares, so two marks or
// mistakes that shared a name would pass as equal there.
std::string Marked(LineMark mark, Mistake mistake) {
    std::string text(attempts_file::MarkName(mark));
    if (mistake != Mistake::None) {
        text += " [" + std::string(attempts_file::MistakeName(mistake)) + "]";
    }
    return text;
}

// The first line marked ✗ or ?, as CheckedAttempt counts it.
template <typename Lines> std::optional<std::size_t> FirstWrong(const Lines& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An Incomplete line is passed over: it is neither Wrong nor Unreadable, so it does not
        // become the first wrong line.
        if (lines[i].mark == LineMark::Wrong || lines[i].mark == LineMark::Unreadable) {
            return i;
        }
    }
    return std::nullopt;
}

// Checks one attempt of the file as the window checks it; on a difference
// a failure at the attempt's row of the file, with each line's expected and
// found mark side by side.
void CheckAttemptOfFile(const attempts_file::Attempt& attempt) {
    const std::string heading =
        std::string("[") + (attempt.decimalSymbol == U',' ? "," : ".") + "] " + attempt.heading;
    // An attempt the reader refused ends here, before its tasks or boxes are used, since they may
    // be only partly filled.
    if (!attempt.error.empty()) {
        ADD_FAILURE_AT(CHYSLOVYR_ATTEMPTS_FILE, attempt.row)
            << heading << "\n  cannot be read: " << attempt.error;
        return;
    }
    // Only the texts go to the checker. The expected marks stay behind and are matched with the
    // result by index, so both lists must keep the order of the file.
    std::vector<std::string> typed;
    for (const attempts_file::ExpectedLine& line : attempt.lines) {
        typed.push_back(line.text);
    }
    core::Failure failure;
    // A single task is checked directly. With several tasks, as for "gcd|lcm", CheckTasks gets the
    // whole list and the typed lines decide which one is meant.
    const std::optional<core::CheckedAttempt> checked =
        attempt.tasks.size() == 1
            ? core::CheckTask(attempt.tasks[0], attempt.boxes, attempt.decimalSymbol, typed,
                              failure)
            : core::CheckTasks(attempt.tasks, attempt.boxes, attempt.decimalSymbol, typed, failure);
    if (!checked) {
        ADD_FAILURE_AT(CHYSLOVYR_ATTEMPTS_FILE, attempt.row)
            << heading << "\n  the task is not checked: " << core::ErrorBoxText(failure);
        return;
    }
    bool differs = checked->lines.size() != attempt.lines.size();
    std::ostringstream report;
    report << heading << "\n  row     expected                 got\n";
    // Runs to the longer of the two lists, so a line that only one side has still gets a row, with
    // "-" for the missing side. The bound also means that expected and got are never both null.
    for (std::size_t i = 0; i < std::max(attempt.lines.size(), checked->lines.size()); ++i) {
        const attempts_file::ExpectedLine* expected =
            i < attempt.lines.size() ? &attempt.lines[i] : nullptr;
        const core::CheckedLine* got = i < checked->lines.size() ? &checked->lines[i] : nullptr;
        const std::string want = expected ? Marked(expected->mark, expected->mistake) : "-";
        const std::string found = got ? Marked(got->mark, got->mistake) : "-";
        // A line that is not ✓ always says why.
        const bool silent = got && got->mark != LineMark::Right && got->remark.empty();
        // A matching mark is not enough: a line marked other than Right with an empty remark
        // counts as a difference, even when the file expects that very mark and mistake.
        const bool same = want == found && !silent;
        differs = differs || !same;
        // A line that only the checker returned has no row in the file, so its row column stays
        // blank and its text comes from got, which is non-null whenever expected is null.
        report << "  " << Padded(expected ? std::to_string(expected->row) : "", 5)
               << (same ? "  " : "≠ ") << Padded(want, 25) << Padded(found, 25)
               << (expected ? expected->text : got->text);
        if (got && !got->remark.empty()) {
            report << "  — " << got->remark;
        } else if (silent) {
            report << "  — no remark";
        }
        report << "\n";
    }
    // The verdict is compared apart from the lines, so an attempt with no lines at all is still
    // tested.
    const bool sameVerdict = checked->verdict == attempt.verdict;
    differs = differs || !sameVerdict;
    report << "  " << Padded("", 5) << (sameVerdict ? "  " : "≠ ")
           << Padded(std::string(attempts_file::VerdictName(attempt.verdict)), 25)
           << Padded(std::string(attempts_file::VerdictName(checked->verdict)), 25) << "verdict\n";
    // The first wrong line follows from the marks; a checker that points
    // elsewhere is wrong even when each mark is right.
    const std::optional<std::size_t> firstWrong = FirstWrong(attempt.lines);
    // Comparing the optionals covers the empty case too: two empty ones are equal, and an index
    // against none is a difference. The expected index comes from the file's marks, not from the
    // checker's.
    if (checked->firstWrong != firstWrong) {
        differs = true;
        const auto shown = [](std::optional<std::size_t> index) {
            return index ? "line " + std::to_string(*index + 1) : std::string("none");
        };
        report << "  ≠ first wrong line: expected " << shown(firstWrong) << ", got "
               << shown(checked->firstWrong) << "\n";
    }
    // The report is built for every attempt but issued only here, so one failure carries all the
    // differences of the attempt, together with the lines that agree.
    if (differs) {
        ADD_FAILURE_AT(CHYSLOVYR_ATTEMPTS_FILE, attempt.row) << report.str();
    }
}

// The test object made for one attempt when its test runs. It owns a copy of the attempt, because
// the list it was read from is gone by then.
class AttemptOfFile : public testing::Test {
  public:
    explicit AttemptOfFile(attempts_file::Attempt attempt) : attempt_(std::move(attempt)) {}
    void TestBody() override { CheckAttemptOfFile(attempt_); }

  private:
    attempts_file::Attempt attempt_;
};

// "quadratic_row52", "calculator_divide_row310", "gcd_lcm_row400".
std::string TestName(const attempts_file::Attempt& attempt) {
    std::string name;
    std::string_view last;
    for (const Task task : attempt.tasks) {
        const core::TaskDescriptor& described = core::Describe(task);
        // A section is written only when it differs from the one before it, so several tasks of
        // one section name it once, while gcd followed by lcm gives "gcd_lcm_".
        if (described.section != last) {
            name += std::string(described.section) + "_";
            last = described.section;
        }
        // The operation is named only for a single task; with several tasks the pupil's lines
        // choose it, so no one operation would describe the test.
        if (attempt.tasks.size() == 1 && !described.operation.empty()) {
            name += std::string(described.operation) + "_";
        }
    }
    // The row keeps the names apart when several attempts have the same task.
    return name + "row" + std::to_string(attempt.row);
}

// Each attempt of the file is a test of its own, "Attempts.quadratic_row52",
// placed at its row of the file.
[[maybe_unused]] const bool kAttemptsRegistered = [] {
    // Runs while static objects are initialized, because GoogleTest must know its tests before
    // RUN_ALL_TESTS is called. The list lives only as long as this loop, which is why the factory
    // lambda captures attempt by value.
    for (const attempts_file::Attempt& attempt :
         attempts_file::ReadAttempts(CHYSLOVYR_ATTEMPTS_FILE)) {
        testing::RegisterTest("Attempts", TestName(attempt).c_str(), nullptr, nullptr,
                              CHYSLOVYR_ATTEMPTS_FILE, static_cast<int>(attempt.row),
                              [attempt]() -> testing::Test* { return new AttemptOfFile(attempt); });
    }
    // The value itself carries no information; the constant exists so that its initializer does
    // the registering.
    return true;
}();

// The reader of the file takes each field of a block, and a block it
// cannot read is an attempt with its error, which fails as its test: a row
// it misread would hold the check to nothing.
TEST(AttemptsFile, ReadsEachFieldAndRefusesWhatItCannotRead) {
    std::istringstream good("# a comment\n"
                            "\n"
                            "[.] fractions add 1 4 \"\" 6 — one box empty\n"
                            "✓ [NotGreatestDivisor] 1/4 + 1/6 = 5/12   \n"
                            "… [NothingStated] 5\n"
                            "? x₁ = 2$\n"
                            "= не дана\n"
                            "[,] calculator 6 3\n"
                            "= правильна\n"
                            "[,] gcd|lcm 4 6\n"
                            "✗ [GcdLcmMixed] НСК = 2\n"
                            "= неправильна\n");
    const std::vector<attempts_file::Attempt> read = attempts_file::ReadAttempts(good);
    // An ASSERT, since the lines below index into the list and must not run if an attempt is
    // missing.
    ASSERT_EQ(read.size(), 3U);
    EXPECT_EQ(read[0].error, "");
    // Comment and blank rows count: the first heading stands on row 3 of the text, and its first
    // line on row 4.
    EXPECT_EQ(read[0].row, 3U);
    EXPECT_EQ(read[0].decimalSymbol, U'.');
    EXPECT_EQ(read[0].tasks, std::vector<Task>{Task::FractionSum});
    // The "" in the heading is kept as an empty box, so the 6 after it stays in the fourth place.
    EXPECT_EQ(read[0].boxes, (std::vector<std::string>{"1", "4", "", "6"}));
    EXPECT_EQ(read[0].what, "one box empty");
    ASSERT_EQ(read[0].lines.size(), 3U);
    EXPECT_EQ(read[0].lines[0].row, 4U);
    // The text ends without the spaces that follow it in the file.
    EXPECT_EQ(read[0].lines[0].text, "1/4 + 1/6 = 5/12");
    EXPECT_EQ(read[0].lines[0].mark, LineMark::Right);
    EXPECT_EQ(read[0].lines[0].mistake, Mistake::NotGreatestDivisor);
    EXPECT_EQ(read[0].lines[1].mark, LineMark::Incomplete);
    EXPECT_EQ(read[0].lines[1].mistake, Mistake::NothingStated);
    EXPECT_EQ(read[0].lines[2].mark, LineMark::Unreadable);
    EXPECT_EQ(read[0].lines[2].mistake, Mistake::None);
    EXPECT_EQ(read[0].verdict, AnswerVerdict::NotGiven);
    EXPECT_EQ(read[1].decimalSymbol, U',');
    // A heading that names the section without an operation stands for all five calculator tasks,
    // in the order of kCalculatorTasks.
    EXPECT_EQ(read[1].tasks,
              (std::vector<Task>{core::kCalculatorTasks[0], core::kCalculatorTasks[1],
                                 core::kCalculatorTasks[2], core::kCalculatorTasks[3],
                                 core::kCalculatorTasks[4]}));
    EXPECT_EQ(read[1].verdict, AnswerVerdict::Right);
    EXPECT_EQ(read[2].tasks, (std::vector<Task>{Task::Gcd, Task::Lcm}));
    EXPECT_EQ(read[2].lines[0].mistake, Mistake::GcdLcmMixed);
    EXPECT_EQ(read[2].verdict, AnswerVerdict::Wrong);

    const char* const bad[] = {
        "[,] quadratic 1 -5\n= не дана\n",                    // a box short
        "[,] kvadratic 1 -5 6\n= не дана\n",                  // no such section
        "[,] quadratic 1 -5 6\n✗ [Sign] D = 49\n= не дана\n", // no such mistake
        "[,] quadratic 1 -5 6\n✓ \n= не дана\n",              // a line with no text
        "[,] quadratic 1 -5 6\n✓ D = 1\n= так\n",             // no such verdict
        "[,] quadratic 1 -5 6\n✓ D = 1\n",                    // no verdict at the end
        "[,] quadratic 1 -5 6\nD = 1\n= не дана\n",           // a line without its mark
        "✓ D = 1\n",                                          // a line outside an attempt
        "[,] quadratic 1 -5 6\n[,] linear 2 5\n= не дана\n",  // no verdict before the next
    };
    for (const char* const text : bad) {
        std::istringstream in(text);
        const std::vector<attempts_file::Attempt> refused = attempts_file::ReadAttempts(in);
        // Asks only that some attempt carries an error, not which one, because a refused text may
        // give more than one attempt.
        EXPECT_TRUE(std::any_of(refused.begin(), refused.end(),
                                [](const attempts_file::Attempt& a) { return !a.error.empty(); }))
            << text;
    }
}

// The remarks say what is wrong in the pupil's own numbers and never the
// value the pupil should have found.
TEST(PupilCheckRemarks, NameTheFailingEqualityWithoutTheAnswer) {
    core::Failure failure;
    // For x² − 5x + 6 = 0 the true values are D = 1 and the roots 2 and 3, so the first two lines
    // are wrong and the third stops being readable at "$".
    const std::vector<std::string> lines = {"D = b² − 4ac = 25 − 24 = 2", "x₁ = 5", "x₂ = 7$"};
    const auto checked = core::CheckTask(Task::Quadratic, {{"1", "-5", "6"}}, U',', lines, failure);
    ASSERT_TRUE(checked.has_value());
    EXPECT_EQ(core::CheckedLineText(checked->lines[0]),
              "✗ D = b² − 4ac = 25 − 24 = 2 — 25 − 24 ≠ 2");
    EXPECT_EQ(core::CheckedLineText(checked->lines[1]), "✗ x₁ = 5 — x₁ ≠ 5");
    EXPECT_EQ(checked->lines[2].mark, LineMark::Unreadable);
    // stoppedAt is an offset in bytes, not characters: "x₂ = 7" has 6 characters but 8 bytes,
    // since "₂" takes three.
    EXPECT_EQ(checked->lines[2].stoppedAt, std::string("x₂ = 7").size());
    EXPECT_EQ(core::CheckedLineText(checked->lines[2]), "? x₂ = 7$ — незрозуміло, починаючи з «$»");
    for (const auto& line : checked->lines) {
        // The true discriminant is 1, so "= 1" in a remark would give it away.
        EXPECT_EQ(line.remark.find("= 1"), std::string::npos) << line.remark;
    }
}

TEST(PupilCheckTask, BoxesThatCannotBeReadOrSolvedGiveTheirFailure) {
    core::Failure failure;
    const std::vector<std::string> lines = {"x = 1"};
    // With 0 in the first box the equation is no longer quadratic, so boxes that read well can
    // still give no result.
    EXPECT_FALSE(core::CheckTask(Task::Quadratic, {{"0", "1", "1"}}, U',', lines, failure));
    EXPECT_FALSE(core::CheckTask(Task::Quadratic, {{"1", "x", "1"}}, U',', lines, failure));
    // Boxes are counted from 0: the unreadable "x" is the second box. The same failure object
    // served the call before, so this looks at what the latest call left in it.
    EXPECT_EQ(failure.box, 1U);
}

TEST(PupilCheckTask, EmptyLinesAreLeftOutAndNoLinesGiveNoAnswer) {
    core::Failure failure;
    const std::vector<std::string> lines = {"", "   ", "D = 1", ""};
    const auto checked = core::CheckTask(Task::Quadratic, {{"1", "-5", "6"}}, U',', lines, failure);
    ASSERT_TRUE(checked.has_value());
    ASSERT_EQ(checked->lines.size(), 1U);
    // The one line left is correct, D = 25 − 24 = 1, but it is only a step on the way: without
    // roots the answer counts as not given.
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
    // The product case is wrong on purpose, 6 · 3 being 18: a line must select its operation by
    // its form even when its result is false. The root case uses only the first box, 9.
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
        // An ASSERT leaves the whole test, so cases after a failed one are not run; it also guards
        // the dereference on the next line.
        ASSERT_TRUE(checked.has_value()) << c.line;
        EXPECT_EQ(checked->verdict, c.verdict) << c.line;
    }
    core::Failure failure;
    const std::vector<std::string> lines = {"x = 1"};
    EXPECT_FALSE(core::CheckTasks(divisors, {{"x", "6"}}, U',', lines, failure));
    EXPECT_EQ(failure.box, 0U);
}

} // namespace pupil_check_test
