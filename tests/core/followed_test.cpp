// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/session.h"
#include "core/numbers/failure.h"
#include "core/tasks/method.h"
#include "core/tasks/sections.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace followed_test {

using core::Method;
using core::Session;
using core::Task;

// The method a pupil's lines follow, told by the steps only it writes, and
// Default while nothing tells; a check of the roots («Перевірка: …») and a
// method the task has not tell nothing.
TEST(Session, FollowedMethod) {
    // One pupil's page: the tasks it may belong to, the input boxes as typed, the symbol for
    // decimals, the lines in order and the method they must be taken to follow.
    struct Case {
        std::vector<Task> tasks;
        std::vector<std::string> boxes;
        char32_t decimalSymbol;
        std::vector<std::string> lines;
        Method method;
    };
    const std::vector<Task> quadratic = {Task::Quadratic};
    const std::vector<Task> incomplete = {Task::IncompleteQuadratic};
    const std::vector<Task> system = {Task::System};
    // Two tasks on one pair of numbers share a session, so lines about НСД and about НСК are both
    // weighed in it.
    const std::vector<Task> divisors = {Task::Gcd, Task::Lcm};
    // Neighbouring rows often differ in one telling step. With boxes -4 and 6, x = 6 : (−4) = −1,5
    // in one chain is Quotient, and the same split over two lines is Transformations. For the
    // incomplete form, x(2x − 6) = 0 alone is Factored until the line x = 0 або 2x − 6 = 0 makes
    // it Brackets. A wrong result tells nothing: x² − 5x + 6 = 0 has the roots 2 and 3, so x₁ = 5
    // leaves Default.
    const std::vector<Case> cases = {
        {quadratic, {"1", "-6", "8"}, U',', {}, Method::Default},
        {quadratic, {"1", "-6", "8"}, U',', {"x² − 6x + 8 = 0"}, Method::Default},
        {quadratic,
         {"1", "-6", "8"},
         U',',
         {"D = 36 − 32 = 4", "x₁ = 2; x₂ = 4"},
         Method::Discriminant},
        {quadratic,
         {"1", "-6", "8"},
         U',',
         {"D₁ = 9 − 8 = 1", "x₁ = (3 − 1) : 1 = 2"},
         Method::HalfDiscriminant},
        {quadratic,
         {"1", "-6", "8"},
         U',',
         {"x₁ + x₂ = 6", "x₁·x₂ = 8", "x₁ = 2, x₂ = 4"},
         Method::Vieta},
        {quadratic, {"1", "-6", "8"}, U',', {"За теоремою Вієта x₁ = 2, x₂ = 4"}, Method::Vieta},
        {quadratic,
         {"1", "-6", "8"},
         U',',
         {"D = 4", "x₁ = 2; x₂ = 4", "Перевірка: x₁ + x₂ = 6"},
         Method::Discriminant},
        {quadratic,
         {"1", "-6", "8"},
         U',',
         {"(x − 2)(x − 4) = 0", "x = 2 або x = 4"},
         Method::Factoring},
        // Grouping on the way to the factors is not x taken out of brackets.
        {quadratic,
         {"1", "-6", "8"},
         U',',
         {"x² − 2x − 4x + 8 = 0", "x(x − 2) − 4(x − 2) = 0", "(x − 2)(x − 4) = 0"},
         Method::Factoring},
        {quadratic, {"1", "-5", "6"}, U',', {"x₁ = 5"}, Method::Default},
        {quadratic, {"2", "0", "-8"}, U',', {"2x² = 8", "x² = 4", "x = ±2"}, Method::SquareRoot},
        {quadratic, {"2", "0", "-4,5"}, U',', {"x = ±√2,25 = ±1,5"}, Method::SquareRoot},
        {quadratic, {"2", "-6", "0"}, U'.', {"x(2x − 6) = 0", "x = 0 або x = 3"}, Method::Brackets},
        {incomplete, {"2", "-6"}, U',', {"x(2x − 6) = 0"}, Method::Factored},
        {incomplete,
         {"2", "-6"},
         U',',
         {"x(2x − 6) = 0", "x₁ = 0", "x₂ = −b : a = 3"},
         Method::Factored},
        {incomplete,
         {"2", "-6"},
         U',',
         {"x(2x − 6) = 0", "x = 0 або 2x − 6 = 0"},
         Method::Brackets},
        {incomplete, {"2", "-6"}, U',', {"D = 36", "x₁ = 0; x₂ = 3"}, Method::Discriminant},
        // Vieta's theorem is not a method of the incomplete form.
        {incomplete, {"2", "-6"}, U',', {"x₁ + x₂ = 3", "x₁ = 0, x₂ = 3"}, Method::Default},
        {{Task::Linear}, {"-4", "6"}, U',', {"x = 6 : (−4) = −1,5"}, Method::Quotient},
        {{Task::Linear}, {"-4", "6"}, U'.', {"x = 6 : (−4)", "x = −1.5"}, Method::Transformations},
        {system,
         {"2", "1", "5", "1", "-1", "1"},
         U',',
         {"Δ = −3", "Δ₁ = −6"},
         Method::Determinants},
        {system,
         {"2", "1", "5", "1", "-1", "1"},
         U',',
         {"y = 5 − 2x", "x − (5 − 2x) = 1", "3x = 6", "x = 2", "y = 1"},
         Method::Substitution},
        {system,
         {"2", "1", "5", "1", "-1", "1"},
         U',',
         {"x = 1 + y", "2(1 + y) + y = 5"},
         Method::Substitution},
        // Both unknowns expressed would be the graphical method, but the
        // substitution after them tells.
        {system,
         {"2", "1", "5", "1", "-1", "1"},
         U',',
         {"x = 1 + y", "y = 5 − 2x", "2(1 + y) + y = 5"},
         Method::Substitution},
        {system, {"2", "1", "5", "1", "-1", "1"}, U',', {"y = 5 − 2x"}, Method::Substitution},
        {system,
         {"2", "3", "7", "3", "-2", "4"},
         U',',
         {"2x + 3y = 7 | ·2", "3x − 2y = 4 | ·3", "13x = 26", "x = 2", "y = 1"},
         Method::Addition},
        {system,
         {"2", "1", "5", "1", "-1", "1"},
         U',',
         {"Додамо рівняння почленно: 3x = 6"},
         Method::Addition},
        {system,
         {"2", "1", "5", "1", "-1", "1"},
         U',',
         {"(2x + y) + (x − y) = 5 + 1", "x = 2"},
         Method::Addition},
        {system,
         {"2", "1", "5", "1", "-1", "1"},
         U',',
         {"y = 5 − 2x", "y = x − 1", "Прямі перетинаються в точці (2; 1)"},
         Method::Graphical},
        {system,
         {"2", "1", "5", "1", "-1", "1"},
         U',',
         {"y = 5 − 2x", "y = x − 1"},
         Method::Graphical},
        {divisors,
         {"12", "18"},
         U',',
         {"12 = 2²·3", "18 = 2·3²", "НСД(12; 18) = 2·3 = 6"},
         Method::Factorisation},
        {divisors,
         {"12", "18"},
         U',',
         {"12 = 2·2·3", "18 = 2·3·3", "НСК(12; 18) = 36"},
         Method::Factorisation},
        {divisors,
         {"12", "18"},
         U',',
         {"18 = 1·12 + 6", "12 = 2·6", "НСД(12; 18) = 6"},
         Method::Euclid},
        {{Task::Lcm},
         {"12", "18"},
         U',',
         {"12 = 2²·3", "18 = 2·3²", "НСД(12; 18) = 6", "НСК(12; 18) = 12·18 : НСД(12; 18) = 36"},
         Method::ThroughGcd},
        // 12 = 2·6 is Euclid's last division, not prime factors.
        {divisors, {"12", "6"}, U',', {"12 = 2·6", "НСД(12; 6) = 6"}, Method::Default},
        {{Task::FractionSum},
         {"3", "4", "2", "3"},
         U',',
         {"3/4 + 2/3 = 17/12 = 1 5/12"},
         Method::WholePart},
        {{Task::FractionSum}, {"3", "4", "2", "3"}, U',', {"3/4 + 2/3 = 17/12"}, Method::Default},
    };
    for (const Case& c : cases) {
        // Joined for the failure message alone; the session gets the lines separately. The bar put
        // between them here is unrelated to the bar of a scaling such as | ·2.
        std::string lines;
        for (const std::string& line : c.lines) {
            lines += line + " | ";
        }
        SCOPED_TRACE(lines);
        core::Failure failure;
        // A session gathers what its lines tell, so each case opens its own; a shared one would
        // let the first case's method decide the later ones. The boxes are read with the case's
        // decimal symbol, as -4,5 needs the comma.
        std::optional<Session> session = Session::Open(c.tasks, c.boxes, c.decimalSymbol, failure);
        // Open reports refused boxes by an empty optional, and the session is dereferenced just
        // below, so the test must end here if there is none.
        ASSERT_TRUE(session.has_value());
        session->Add(c.lines);
        // The answer is taken once, after the last line, so the rows fix the outcome for a whole
        // page and not the state between its lines.
        EXPECT_EQ(session->FollowedMethod(), c.method);
    }
}

// The method so far: a line that leans to one method gives way to the first
// line that tells, and a later method's step does not change it.
TEST(Session, FollowedMethodSoFar) {
    core::Failure failure;
    // One session serves all the steps below, because what is tested is how its answer changes as
    // lines arrive. The boxes stand for 2x + y = 5 and x − y = 1.
    std::optional<Session> session = Session::Open(
        std::vector<Task>{Task::System}, {{"2", "1", "5", "1", "-1", "1"}}, U',', failure);
    ASSERT_TRUE(session.has_value());
    // The order of the steps is the test. Restating the system tells nothing, y = 5 − 2x leans to
    // Substitution, and scaling an equation settles on Addition. Δ = −3 would mean Determinants on
    // a fresh page, as in the table of the test before, but here it comes too late.
    const std::vector<std::pair<std::string, Method>> steps = {
        {"2x + y = 5; x − y = 1", Method::Default},
        {"y = 5 − 2x", Method::Substitution},
        {"x − y = 1 | ·2", Method::Addition},
        {"Δ = −3", Method::Addition},
    };
    for (const auto& [line, method] : steps) {
        // Lines go in one at a time and the answer is checked after each, so asking for the method
        // in between must not disturb what the session has gathered.
        session->Add(line);
        EXPECT_EQ(session->FollowedMethod(), method) << line;
    }
}

// The program's own working in each method of a task is recognised as that
// method; where the method does not apply and the working goes on by
// another, as that other.
TEST(Session, FollowedMethodOfTheOwnWorking) {
    // The method asked of the solver and the method its lines must be recognised as. The two
    // differ in the rows where the solver has to go on by another method.
    struct Case {
        Task task;
        std::vector<std::string> boxes;
        Method solvedBy;
        Method followed;
    };
    // Four quadratic rows fall back to Discriminant. x² − 6x + 8 = 0 has both a middle term and a
    // constant, so neither Brackets nor SquareRoot fits. In x² − 5x + 6 = 0 the middle coefficient
    // is odd, which rules out halving it. For x² − 3x + 1 = 0 the discriminant is 9 − 4 = 5, so
    // there are no whole roots to find by Vieta.
    const std::vector<Case> cases = {
        {Task::Quadratic, {"1", "-6", "8"}, Method::Discriminant, Method::Discriminant},
        {Task::Quadratic, {"1", "-6", "8"}, Method::HalfDiscriminant, Method::HalfDiscriminant},
        {Task::Quadratic, {"1", "-6", "8"}, Method::Vieta, Method::Vieta},
        {Task::Quadratic, {"1", "-6", "8"}, Method::Factoring, Method::Factoring},
        {Task::Quadratic, {"1", "-6", "8"}, Method::Brackets, Method::Discriminant},
        {Task::Quadratic, {"1", "-6", "8"}, Method::SquareRoot, Method::Discriminant},
        {Task::Quadratic, {"1", "-5", "6"}, Method::HalfDiscriminant, Method::Discriminant},
        {Task::Quadratic, {"1", "-3", "1"}, Method::Vieta, Method::Discriminant},
        {Task::Quadratic, {"2", "-10", "12"}, Method::Factoring, Method::Factoring},
        {Task::Quadratic, {"2", "0", "-8"}, Method::SquareRoot, Method::SquareRoot},
        {Task::Quadratic, {"1", "0", "-2"}, Method::SquareRoot, Method::SquareRoot},
        {Task::Quadratic, {"3", "-4.5", "0"}, Method::Brackets, Method::Brackets},
        {Task::IncompleteQuadratic, {"2", "-6"}, Method::Factored, Method::Factored},
        {Task::IncompleteQuadratic, {"2", "-6"}, Method::Brackets, Method::Brackets},
        {Task::IncompleteQuadratic, {"2", "-6"}, Method::Discriminant, Method::Discriminant},
        {Task::Linear, {"-4", "6"}, Method::Quotient, Method::Quotient},
        {Task::Linear, {"-4", "6"}, Method::Transformations, Method::Transformations},
        {Task::System, {"2", "3", "7", "3", "-2", "4"}, Method::Determinants, Method::Determinants},
        {Task::System, {"2", "3", "7", "3", "-2", "4"}, Method::Substitution, Method::Substitution},
        {Task::System, {"2", "3", "7", "3", "-2", "4"}, Method::Addition, Method::Addition},
        {Task::System, {"2", "3", "7", "3", "-2", "4"}, Method::Graphical, Method::Graphical},
        {Task::System, {"2", "1", "5", "1", "-1", "1"}, Method::Substitution, Method::Substitution},
        {Task::System, {"2", "1", "5", "1", "-1", "1"}, Method::Addition, Method::Addition},
        {Task::Gcd, {"12", "18"}, Method::Euclid, Method::Euclid},
        {Task::Gcd, {"12", "18"}, Method::Factorisation, Method::Factorisation},
        {Task::Lcm, {"12", "18"}, Method::Euclid, Method::Euclid},
        {Task::Lcm, {"12", "18"}, Method::Factorisation, Method::Factorisation},
        {Task::Lcm, {"12", "18"}, Method::ThroughGcd, Method::ThroughGcd},
        {Task::FractionSum, {"3", "4", "2", "3"}, Method::WholePart, Method::WholePart},
    };
    for (const Case& c : cases) {
        // The boxes are not part of the trace, so rows with the same task and method, such as the
        // two systems solved by Addition, look alike in a failure message.
        SCOPED_TRACE(std::string(core::Describe(c.task).section) + " " +
                     std::string(core::NamesOf(c.solvedBy).name));
        // Solver and session must get the same boxes and the same decimal symbol, or the lines
        // would be judged against another task. The point is used throughout, which is why one row
        // has -4.5 and not -4,5.
        const core::Outcome outcome = core::Solve(c.task, c.boxes, U'.', true, c.solvedBy);
        // A failed solution has no working worth judging, so the test ends before its lines are
        // used.
        ASSERT_FALSE(outcome.failure.has_value());
        core::Failure failure;
        std::optional<Session> session =
            Session::Open(std::vector<Task>{c.task}, c.boxes, U'.', failure);
        ASSERT_TRUE(session.has_value());
        // The solver's lines enter by the same door as a pupil's, as plain text without a hint of
        // the method. Rewording a step in the working can therefore change what is recognised
        // here, even when the solution stays correct.
        session->Add(outcome.working.lines);
        EXPECT_EQ(session->FollowedMethod(), c.followed);
    }
}

} // namespace followed_test
