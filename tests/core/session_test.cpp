// SPDX-License-Identifier: GPL-3.0-or-later
#include "attempts_file.h"
#include "core/check/checker.h"
#include "core/check/pupil_check.h"
#include "core/check/session.h"
#include "core/numbers/failure.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace session_test {

using core::AnswerVerdict;
using core::LineMark;
using core::Session;
using core::Task;

const std::vector<Task> kCalculator(std::begin(core::kCalculatorTasks),
                                    std::end(core::kCalculatorTasks));

bool SameLine(const core::CheckedLine& a, const core::CheckedLine& b) {
    return a.text == b.text && a.mark == b.mark && a.mistake == b.mistake && a.remark == b.remark &&
           a.stoppedAt == b.stoppedAt && a.answer == b.answer;
}

// Every attempt of the file, added a line at a time: after each line the
// session holds what checking the lines so far all at once gives, and it
// names every line whose mark or remark differs from what it held before.
TEST(Session, EachLineAddedGivesTheCheckOfTheLinesSoFar) {
    for (const attempts_file::Attempt& attempt :
         attempts_file::ReadAttempts(CHYSLOVYR_ATTEMPTS_FILE)) {
        if (!attempt.error.empty()) {
            continue; // the file's own test reports it
        }
        SCOPED_TRACE("attempt at row " + std::to_string(attempt.row));
        core::Failure failure;
        std::optional<Session> session =
            Session::Open(attempt.tasks, attempt.boxes, attempt.decimalSymbol, failure);
        ASSERT_TRUE(session.has_value());
        std::vector<std::string> typed;
        core::CheckedAttempt before = session->Attempt();
        for (const attempts_file::ExpectedLine& line : attempt.lines) {
            typed.push_back(line.text);
            const core::CheckedAttempt& now = session->Add(line.text);
            const auto whole = core::CheckTasks(attempt.tasks, attempt.boxes, attempt.decimalSymbol,
                                                typed, failure);
            ASSERT_TRUE(whole.has_value());
            ASSERT_EQ(now.lines.size(), whole->lines.size()) << line.text;
            for (std::size_t i = 0; i < now.lines.size(); ++i) {
                EXPECT_TRUE(SameLine(now.lines[i], whole->lines[i])) << now.lines[i].text;
            }
            EXPECT_EQ(now.firstWrong, whole->firstWrong) << line.text;
            EXPECT_EQ(now.verdict, whole->verdict) << line.text;
            const std::span<const std::size_t> changed = session->Changed();
            EXPECT_TRUE(std::is_sorted(changed.begin(), changed.end()));
            for (std::size_t i = 0; i < now.lines.size(); ++i) {
                const bool differs =
                    i >= before.lines.size() || !SameLine(before.lines[i], now.lines[i]);
                if (differs) {
                    EXPECT_NE(std::find(changed.begin(), changed.end(), i), changed.end())
                        << "line " << i + 1 << " changed unannounced: " << now.lines[i].text;
                }
            }
            before = now;
        }
    }
}

// Every attempt of the file with one of its lines mended (put in place of
// another line of it, or taken out by a blank one): the session holds what
// checking the mended lines all at once gives, and names every line from
// the mended one on as changed.
TEST(Session, AMendedLineJudgesTheLinesAfterItAgain) {
    for (const attempts_file::Attempt& attempt :
         attempts_file::ReadAttempts(CHYSLOVYR_ATTEMPTS_FILE)) {
        if (!attempt.error.empty() || attempt.lines.size() < 2) {
            continue;
        }
        SCOPED_TRACE("attempt at row " + std::to_string(attempt.row));
        std::vector<std::string> typed;
        for (const attempts_file::ExpectedLine& line : attempt.lines) {
            if (!core::BlankLine(line.text)) {
                typed.push_back(line.text);
            }
        }
        // The first line mended into the last, a middle one taken out.
        const std::size_t middle = typed.size() / 2;
        const std::pair<std::size_t, std::string> mends[] = {{0, typed.back()}, {middle, " "}};
        for (const auto& [index, mended] : mends) {
            core::Failure failure;
            std::optional<Session> session =
                Session::Open(attempt.tasks, attempt.boxes, attempt.decimalSymbol, failure);
            ASSERT_TRUE(session.has_value());
            session->Add(typed);
            const core::CheckedAttempt& now = session->Replace(index, mended);
            std::vector<std::string> expected = typed;
            if (core::BlankLine(mended)) {
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(index));
            } else {
                expected[index] = mended;
            }
            const auto whole = core::CheckTasks(attempt.tasks, attempt.boxes, attempt.decimalSymbol,
                                                expected, failure);
            ASSERT_TRUE(whole.has_value());
            ASSERT_EQ(now.lines.size(), whole->lines.size());
            for (std::size_t i = 0; i < now.lines.size(); ++i) {
                EXPECT_TRUE(SameLine(now.lines[i], whole->lines[i])) << now.lines[i].text;
            }
            EXPECT_EQ(now.firstWrong, whole->firstWrong);
            EXPECT_EQ(now.verdict, whole->verdict);
            const std::span<const std::size_t> changed = session->Changed();
            for (std::size_t i = index; i < now.lines.size(); ++i) {
                EXPECT_NE(std::find(changed.begin(), changed.end(), i), changed.end()) << i;
            }
            // The next line is added after the mended ones, judged once.
            const core::CheckedAttempt& added = session->Add(typed.front());
            EXPECT_EQ(added.lines.size(), expected.size() + 1);
        }
    }
}

// A wrong first line mended: the lines after it, judged against the wrong
// one before, are judged against the mended one.
TEST(Session, AMendSettlesTheLinesBelow) {
    core::Failure failure;
    std::optional<Session> session =
        Session::Open(std::vector<Task>{Task::Quadratic}, {{"1", "-5", "6"}}, U',', failure);
    ASSERT_TRUE(session.has_value());
    session->Add(std::vector<std::string>{"D = 25 - 24 = 2", "√D = 1", "x₁ = 2", "x₂ = 3"});
    ASSERT_EQ(session->Attempt().firstWrong, std::optional<std::size_t>(0));
    const core::CheckedAttempt& mended = session->Replace(0, "D = 25 - 24 = 1");
    ASSERT_EQ(mended.lines.size(), 4U);
    for (const core::CheckedLine& line : mended.lines) {
        EXPECT_EQ(line.mark, LineMark::Right) << line.text;
    }
    EXPECT_EQ(mended.firstWrong, std::nullopt);
    EXPECT_EQ(mended.verdict, AnswerVerdict::Right);
    // Past the lines, a mend adds.
    EXPECT_EQ(session->Replace(9, "x = 2").lines.size(), 5U);
}

// What each line added changes: the new line alone, an earlier line whose
// remark the answer settled, or every line when the lines turn out to be
// about another of the boxes' tasks.
TEST(Session, NamesTheLinesThatChanged) {
    struct Case {
        std::vector<Task> tasks;
        std::vector<std::string> boxes;
        std::vector<std::string> lines;
        std::vector<std::size_t> changedByLast;
        AnswerVerdict verdict;
    };
    const Case cases[] = {
        {{Task::Quadratic}, {"1", "-5", "6"}, {"D = 1", "x₁ = 2"}, {1}, AnswerVerdict::NotGiven},
        {{Task::Quadratic}, {"1", "-5", "6"}, {"D = 1", "   "}, {}, AnswerVerdict::NotGiven},
        {{Task::Quadratic},
         {"1", "-5", "6"},
         {"D = 49", "x₁ = 2", "x₂ = 3"},
         {2},
         AnswerVerdict::Right},
        {{Task::Reduction},
         {"12", "18"},
         {"12/18 = 6/9", "6/9 = 2/3"},
         {0, 1},
         AnswerVerdict::Right},
        {kCalculator, {"6", "3"}, {"6 · 3 = 19", "6 : 3 = 2"}, {0, 1}, AnswerVerdict::Right},
        {kCalculator, {"6", "3"}, {"6 : 3 = 2", "6 : 3 = 2"}, {1}, AnswerVerdict::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        core::Failure failure;
        std::optional<Session> session = Session::Open(c.tasks, c.boxes, U',', failure);
        ASSERT_TRUE(session.has_value());
        EXPECT_TRUE(session->Changed().empty());
        for (const std::string& line : c.lines) {
            session->Add(line);
        }
        const std::span<const std::size_t> changed = session->Changed();
        EXPECT_EQ(std::vector<std::size_t>(changed.begin(), changed.end()), c.changedByLast);
        EXPECT_EQ(session->Attempt().verdict, c.verdict);
    }
}

TEST(Session, ChoosesTheTaskTheLinesAreAbout) {
    core::Failure failure;
    std::optional<Session> session = Session::Open(kCalculator, {{"6", "3"}}, U',', failure);
    ASSERT_TRUE(session.has_value());
    EXPECT_EQ(session->ChosenTask(), Task::CalculatorSum);
    session->Add("6 · 3 = 18");
    EXPECT_EQ(session->ChosenTask(), Task::CalculatorProduct);
    EXPECT_EQ(session->Attempt().verdict, AnswerVerdict::Right);
}

// Tasks that cannot be solved on the boxes are left out; with none left
// there is no session, and the first task's failure says why.
TEST(Session, OpensOnTheTasksTheBoxesCanBe) {
    core::Failure failure;
    std::optional<Session> some = Session::Open(kCalculator, {{"-4", "0"}}, U',', failure);
    ASSERT_TRUE(some.has_value());
    EXPECT_EQ(some->Add("−4 + 0 = −4").verdict, AnswerVerdict::Right);
    EXPECT_EQ(some->ChosenTask(), Task::CalculatorSum);

    const std::vector<Task> divisors = {Task::Gcd, Task::Lcm};
    EXPECT_FALSE(Session::Open(divisors, {{"6", "x"}}, U',', failure).has_value());
    EXPECT_EQ(failure.box, 1U);
    EXPECT_FALSE(
        Session::Open(std::vector<Task>{Task::Quadratic}, {{"0", "1", "1"}}, U',', failure));
}

// A line too long to judge is «рядок задовгий» at once, and the lines after
// it are judged as before.
TEST(Session, ALineTooLongLeavesTheOthersAlone) {
    core::Failure failure;
    std::optional<Session> session =
        Session::Open(std::vector<Task>{Task::Quadratic}, {{"1", "-5", "6"}}, U',', failure);
    ASSERT_TRUE(session.has_value());
    session->Add("D = 1");
    const std::string longLine = "x = " + std::string(3 * core::kLongestLine, '1');
    const core::CheckedLine& tooLong = session->Add(longLine).lines.back();
    EXPECT_EQ(tooLong.mark, LineMark::Unreadable);
    EXPECT_EQ(tooLong.mistake, core::Mistake::LineTooLong);
    const core::CheckedAttempt& attempt = session->Add("x₁ = 2; x₂ = 3");
    ASSERT_EQ(attempt.lines.size(), 3U);
    EXPECT_EQ(attempt.lines[0].mark, LineMark::Right);
    EXPECT_EQ(attempt.lines[2].mark, LineMark::Right);
    EXPECT_EQ(attempt.firstWrong, std::optional<std::size_t>(1));
    EXPECT_EQ(attempt.verdict, AnswerVerdict::Right);
}

} // namespace session_test
