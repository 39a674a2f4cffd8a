// SPDX-License-Identifier: GPL-3.0-or-later
// The working behind each section's answer: the exact lines for school
// examples, as a textbook prints them, and for every way a computation stops;
// and, over random school inputs, that the working ends at the answer the
// section shows, in the school notation, with every line holding exactly.
#include "core/numbers/error.h"
#include "core/numbers/integer_conversions.h"
#include "core/numbers/operation.h"
#include "core/numbers/shown_texts.h"
#include "core/picture/picture.h"
#include "core/tasks/notation_writer.h"
#include "core/tasks/sections.h"
#include "core/tasks/working.h"
#include "school_notation.h"
#include "sections.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using core::Working;
using Lines = std::vector<std::string>;

// A section's computation given a working; returns the answer's text.
using Computation = std::function<std::string(Working*)>;

// A click on a section's compute button with these box texts, through core's
// entry, which alone knows the order in which the section reads its boxes:
// the texts it shows that are not empty, joined by " | ". Fills the working
// when one is given, and fails with the error box's message as the
// computation does.
Computation section(core::Task task, std::vector<std::string> boxes, char32_t decimalSymbol = U'.',
                    core::Method method = core::Method::Default) {
    // The lambda is not mutable, so the captured boxes stay as they were built and one Computation
    // can be run repeatedly. The tests depend on that: they run it once with a working and once
    // with null, and compare the two results.
    return [task, boxes = std::move(boxes), decimalSymbol, method](Working* w) {
        core::Outcome outcome = core::Solve(task, boxes, decimalSymbol, w != nullptr, method);
        // The lines are handed over before the failure is looked at. Throwing first would leave
        // the caller's working empty, and the cases that expect an unfinished working followed by
        // its reason would have nothing to compare.
        if (w != nullptr) {
            *w = std::move(outcome.working);
        }
        if (outcome.failure) {
            // Solve reports a failure as a value, while the checks here catch an exception; this
            // turns the one into the other, keeping the whole failure so that a catch block can
            // read both what() and failure().
            throw core::Error(*outcome.failure);
        }
        std::string joined;
        for (const std::string& text : outcome.shown) {
            // Empty texts are left out, so " | " in an answer means that at least two boxes were
            // filled. The random checks rely on this to tell two roots from one, and a solution of
            // a system from a sentence about it.
            if (!text.empty()) {
                joined += (joined.empty() ? "" : " | ") + text;
            }
        }
        return joined;
    };
}

// The answer, or the error box's message.
std::string outcomeOf(const Computation& computation, Working* working) {
    // Folds success and failure into one string. Use it only where the text alone matters, since
    // an answer and an error message can no longer be told apart by the caller.
    try {
        return computation(working);
    } catch (const core::Error& error) {
        return error.what();
    }
}

// One row of a table: the computation, the exact lines it must write, and whether it must stop
// with an error. Because `failed` defaults to false, a row that ends in an error has to say `true`
// as its last member. Equations without roots are ordinary answers and leave it out.
struct WorkingCase {
    const char* what;
    Computation computation;
    Lines lines;
    bool failed = false;
};

// Runs each case twice. The first run fills a working, whose lines, failure flag and notation are
// checked; the second passes null, which proves that asking for a working does not change the
// answer or the message.
void expectWorking(const std::vector<WorkingCase>& cases) {
    for (const WorkingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Working working;
        std::string answer;
        // The outcome is caught by hand rather than through outcomeOf, because that would lose
        // whether the text came from an answer or from an error. The working lives outside the try
        // block, so lines written before the exception are still there to compare.
        bool failed = false;
        try {
            answer = c.computation(&working);
        } catch (const core::Error& error) {
            answer = error.what();
            failed = true;
        }
        EXPECT_EQ(working.lines, c.lines);
        EXPECT_EQ(failed, c.failed);
        // The expected lines are typed by hand, so they could agree with the code and still be
        // wrong mathematics. Passing every written line through the notation check as well catches
        // a table entry that does not hold.
        for (const std::string& line : working.lines) {
            EXPECT_EQ(school_notation::Faults(line), Lines{}) << line;
        }
        // The answer or error is the one the section gives without a working.
        EXPECT_EQ(answer, outcomeOf(c.computation, nullptr));
    }
}

// Both texts are passed on even for the square root, whose second text is then the empty default.
Computation calculate(core::Operation operation, const char* first, const char* second = "",
                      char32_t decimalSymbol = U'.') {
    return section(core::CalculatorTask(operation), {first, second}, decimalSymbol);
}

// Pins when a line may use "=" and when it needs "≈". A value written whole keeps "=", as in −1 :
// 4 = −0,25. A quotient such as 1 : 3 goes through the exact fraction 1/3 first and only then "≈".
// An operand that is itself shown rounded carries "≈" from the start of the line.
TEST(Working, Calculator) {
    using core::Operation;
    // Failing rows have two shapes. When both boxes can be read, the formula has the numbers, as
    // in "1 : 0". When a box cannot be read, it is in words, "перше число : друге число", and the
    // next line names the box. The readable range differs by operation: 1e4000 is accepted by the
    // product, which then fails on the result 1E8000, while the quotient refuses 1e400 at the box.
    expectWorking({
        {"sum with a negative operand", calculate(Operation::Sum, "2", "-3"), {"2 + (−3) = −1"}},
        {"difference of negative numbers",
         calculate(Operation::Difference, "-1", "-19.7"),
         {"−1 − (−19.7) = 18.7"}},
        {"product, a negative first factor",
         calculate(Operation::Product, "-2", "3"),
         {"−2·3 = −6"}},
        {"quotient with no finite decimal",
         calculate(Operation::Quotient, "1", "3"),
         {"1 : 3 = 1/3 ≈ 0.333333333333333"}},
        {"decimal symbol of the locale",
         calculate(Operation::Quotient, "-1", "4", U','),
         {"−1 : 4 = −0,25"}},
        {"irrational root", calculate(Operation::SquareRoot, "2"), {"√2 ≈ 1.4142135623731"}},
        {"exact root", calculate(Operation::SquareRoot, "0.25"), {"√0.25 = 0.5"}},
        {"a rounded operand ends the exact chain",
         calculate(Operation::Sum, "226.8812520568612", "-148.8"),
         {"≈226.881252056861 + (−148.8) ≈ 78.0812520568612"}},
        {"scientific notation with a negative exponent",
         calculate(Operation::Quotient, "1e-300", "-7"),
         {"1E−300 : (−7) ≈ −1.42857142857143E−301"}},
        {"division by zero",
         calculate(Operation::Quotient, "1", "0"),
         {"1 : 0", "друге число = 0: ділення на нуль неможливе"},
         true},
        {"zero by zero",
         calculate(Operation::Quotient, "0", "0"),
         {"0 : 0", "друге число = 0: ділення на нуль неможливе"},
         true},
        {"root of a negative number",
         calculate(Operation::SquareRoot, "-4"),
         {"√(−4): квадратного кореня з від’ємного числа не існує"},
         true},
        {"result past the range",
         calculate(Operation::Product, "-1e4000", "1e4000"),
         {"−1E4000·1E4000", "−1E8000: число завелике"},
         true},
        {"not a number, quoted as typed",
         calculate(Operation::Sum, "2", "-2x"),
         {"перше число + друге число", "друге число = «-2x»: це не число"},
         true},
        {"empty box",
         calculate(Operation::Sum, "  ", "2"),
         {"перше число + друге число", "перше число: число не введено"},
         true},
        {"past the extended range",
         calculate(Operation::Sum, "-1e4933", "1"),
         {"перше число + друге число", "перше число = −1e4933: число завелике"},
         true},
        {"past the double range",
         calculate(Operation::Quotient, " 1e400 ", "2"),
         {"перше число : друге число", "перше число = 1e400: число завелике"},
         true},
        {"separator of another locale",
         calculate(Operation::Sum, "1.5", "1", U','),
         {"перше число + друге число", "перше число = «1.5»: це не число"},
         true},
    });
}

// The section's own working of x = c : a (the quotient method).
Computation linear(const char* a, const char* c) {
    // The texts go in as a, then c, with no b between them. The method is named explicitly because
    // the default one for this task writes other lines, which the default methods test pins.
    return section(core::Task::Linear, {a, c}, U'.', core::Method::Quotient);
}

TEST(Working, LinearEquation) {
    // Division is by a as typed, so 2x = 4 gives 4 : 2 = 2. The two ends of the range are treated
    // differently: 1E−300 : 1E300 is far too small to hold and is written as ≈ 0, a normal answer,
    // whereas 1E300 : 1E−300 = 1E600 stops the computation. With a = 0 there is no division at
    // all, and c alone decides between every x and no x.
    expectWorking({
        {"whole root", linear("2", "4"), {"2x = 4", "x = 4 : 2 = 2"}},
        {"negative a", linear("-2", "4"), {"−2x = 4", "x = 4 : (−2) = −2"}},
        {"a = 1", linear("1", "-4"), {"x = −4", "x = −4 : 1 = −4"}},
        {"no finite decimal", linear("3", "1"), {"3x = 1", "x = 1 : 3 = 1/3 ≈ 0.333333333333333"}},
        {"c zero", linear("0.5", "0"), {"0.5x = 0", "x = 0 : 0.5 = 0"}},
        {"every x", linear("0", "0"), {"0·x = 0", "0·x = 0 при будь-якому x: коренів безліч"}},
        {"no x",
         linear("0", "-5"),
         {"0·x = −5", "0·x = 0 при будь-якому x, а 0 ≠ −5: коренів немає"}},
        {"a rounded coefficient",
         linear("0.12345678901234567", "-4"),
         {"ax = c", "a ≈ 0.123456789012346", "c = −4",
          "x ≈ −4 : 0.123456789012346 ≈ −32.4000002916"}},
        {"x held as zero below the range",
         linear("1e300", "1e-300"),
         {"1E300·x = 1E−300", "x = 1E−300 : 1E300 ≈ 0"}},
        {"x past the range",
         linear("1e-300", "1e300"),
         {"1E−300·x = 1E300", "x = 1E300 : 1E−300", "x = 1E600: число завелике"},
         true},
    });
}

// No method is given, so these cases follow the task's default one.
Computation quadratic(const char* a, const char* b, const char* c) {
    return section(core::Task::Quadratic, {a, b, c});
}

Computation incomplete(const char* a, const char* b) {
    return section(core::Task::IncompleteQuadratic, {a, b});
}

// Covers the full equation and the incomplete one together, since both must refuse a = 0 with the
// same sentence.
TEST(Working, QuadraticEquation) {
    // For 1, −3, 2 the discriminant is 9 − 8 = 1, and x₁ takes −√D, giving (3 − 1) : 2 = 1 and
    // then (3 + 1) : 2 = 2. The order of checks matters: 0, 1e200, 1 stops at a = 0 although b² =
    // 1E400 would be too large, while 1, 1e200, 1 gets as far as D and stops there. A negative D
    // is an answer, not a failure.
    expectWorking({
        {"two roots, D a square",
         quadratic("1", "-3", "2"),
         {"x² − 3x + 2 = 0", "D = b² − 4ac = (−3)² − 4·1·2 = 1", "D > 0: два корені", "√D = √1 = 1",
          "x₁ = (−b − √D) : (2a) = (3 − 1) : (2·1) = 1",
          "x₂ = (−b + √D) : (2a) = (3 + 1) : (2·1) = 2"}},
        {"decimals",
         quadratic("2", "-0.6", "-0.2"),
         {"2x² − 0.6x − 0.2 = 0", "D = b² − 4ac = (−0.6)² − 4·2·(−0.2) = 1.96", "D > 0: два корені",
          "√D = √1.96 = 1.4", "x₁ = (−b − √D) : (2a) = (0.6 − 1.4) : (2·2) = −0.2",
          "x₂ = (−b + √D) : (2a) = (0.6 + 1.4) : (2·2) = 0.5"}},
        {"two irrational roots",
         quadratic("1", "0", "-2"),
         {"x² − 2 = 0", "D = b² − 4ac = 0² − 4·1·(−2) = 8", "D > 0: два корені",
          "√D = √8 ≈ 2.82842712474619",
          "x₁ = (−b − √D) : (2a) = (0 − √8) : (2·1) ≈ −1.4142135623731",
          "x₂ = (−b + √D) : (2a) = (0 + √8) : (2·1) ≈ 1.4142135623731"}},
        {"a root with no finite decimal",
         quadratic("3", "-1", "0"),
         {"3x² − x = 0", "D = b² − 4ac = (−1)² − 4·3·0 = 1", "D > 0: два корені", "√D = √1 = 1",
          "x₁ = (−b − √D) : (2a) = (1 − 1) : (2·3) = 0",
          "x₂ = (−b + √D) : (2a) = (1 + 1) : (2·3) = 1/3 ≈ 0.333333333333333"}},
        {"one root",
         quadratic("1", "2", "1"),
         {"x² + 2x + 1 = 0", "D = b² − 4ac = 2² − 4·1·1 = 0", "D = 0: один корінь",
          "x = −b : (2a) = −2 : (2·1) = −1"}},
        {"no roots",
         quadratic("1", "1", "1"),
         {"x² + x + 1 = 0", "D = b² − 4ac = 1² − 4·1·1 = −3", "D < 0: коренів немає"}},
        {"a rounded coefficient ends the exact chains",
         quadratic("1", "0.12345678901234567", "-1"),
         {"ax² + bx + c = 0", "a = 1", "b ≈ 0.123456789012346", "c = −1",
          "D = b² − 4ac ≈ 0.123456789012346² − 4·1·(−1) ≈ 4.01524157875324", "D > 0: два корені",
          "√D ≈ √4.01524157875324 ≈ 2.00380677181041",
          "x₁ = (−b − √D) : (2a) ≈ (−0.123456789012346 − √4.01524157875324) : (2·1) ≈ "
          "−1.06363178041138",
          "x₂ = (−b + √D) : (2a) ≈ (−0.123456789012346 + √4.01524157875324) : (2·1) ≈ "
          "0.94017499139903"}},
        // a is checked first; the error box stays the one the division gives.
        {"a zero, D > 0",
         quadratic("0", "18", "-9"),
         {"0·x² + 18x − 9 = 0", "a = 0: рівняння не є квадратним"},
         true},
        {"a zero, D = 0",
         quadratic("0", "0", "1"),
         {"0·x² + 1 = 0", "a = 0: рівняння не є квадратним"},
         true},
        {"a zero, b negative",
         quadratic("0", "-2", "1"),
         {"0·x² − 2x + 1 = 0", "a = 0: рівняння не є квадратним"},
         true},
        {"a zero, D past the range",
         quadratic("0", "1e200", "1"),
         {"0·x² + 1E200·x + 1 = 0", "a = 0: рівняння не є квадратним"},
         true},
        {"D past the range",
         quadratic("1", "1e200", "1"),
         {"x² + 1E200·x + 1 = 0", "D = b² − 4ac = (1E200)² − 4·1·1", "D ≈ 1E400: число завелике"},
         true},
        {"incomplete",
         incomplete("2", "-4"),
         {"2x² − 4x = 0", "x(2x − 4) = 0", "x₁ = 0", "x₂ = −b : a = 4 : 2 = 2"}},
        {"incomplete, negative a",
         incomplete("-3", "8.5"),
         {"−3x² + 8.5x = 0", "x(−3x + 8.5) = 0", "x₁ = 0",
          "x₂ = −b : a = −8.5 : (−3) = 17/6 ≈ 2.83333333333333"}},
        {"incomplete, a = 1",
         incomplete("1", "-1"),
         {"x² − x = 0", "x(x − 1) = 0", "x₁ = 0", "x₂ = −b : a = 1 : 1 = 1"}},
        {"incomplete, b zero", incomplete("6.89", "0"), {"6.89x² = 0", "x² = 0", "x₁ = x₂ = 0"}},
        {"incomplete, a = 1 and b zero", incomplete("1", "0"), {"x² = 0", "x₁ = x₂ = 0"}},
        {"incomplete, a zero",
         incomplete("0", "1"),
         {"0·x² + x = 0", "a = 0: рівняння не є квадратним"},
         true},
    });
}

// A system worked by Cramer's rule (the determinants method).
Computation system(const char* a1, const char* b1, const char* c1, const char* a2, const char* b2,
                   const char* c2) {
    // The six texts go row by row, a₁, b₁, c₁ and then a₂, b₂, c₂, the order in which the other
    // system tests list their boxes too.
    return section(core::Task::System, {a1, b1, c1, a2, b2, c2}, U'.', core::Method::Determinants);
}

TEST(Working, System) {
    // For 2x + y = 5; x − y = 1 the determinants are −3, −6 and −3, so x = 2 and y = 1. With Δ = 0
    // the other two decide, except when all four coefficients are zero. Then Δ₁ and Δ₂ are 0
    // whatever stands on the right, so 0 = 1 would pass for infinitely many solutions; those rows
    // therefore expect the equalities to be judged directly.
    expectWorking({
        {"one solution",
         system("2", "1", "5", "1", "-1", "1"),
         {"2x + y = 5; x − y = 1", "Δ = a₁b₂ − a₂b₁ = 2·(−1) − 1·1 = −3",
          "Δ₁ = c₁b₂ − c₂b₁ = 5·(−1) − 1·1 = −6", "Δ₂ = a₁c₂ − a₂c₁ = 2·1 − 1·5 = −3",
          "x = Δ₁ : Δ = −6 : (−3) = 2", "y = Δ₂ : Δ = −3 : (−3) = 1", "(x; y) = (2; 1)"}},
        {"a solution with no finite decimal",
         system("3", "0", "1", "0", "1", "-0.5"),
         {"3x = 1; y = −0.5", "Δ = a₁b₂ − a₂b₁ = 3·1 − 0·0 = 3",
          "Δ₁ = c₁b₂ − c₂b₁ = 1·1 − (−0.5)·0 = 1", "Δ₂ = a₁c₂ − a₂c₁ = 3·(−0.5) − 0·1 = −1.5",
          "x = Δ₁ : Δ = 1 : 3 = 1/3 ≈ 0.333333333333333", "y = Δ₂ : Δ = −1.5 : 3 = −0.5",
          "(x; y) ≈ (0.333333333333333; −0.5)"}},
        {"proportional rows and right-hand sides",
         system("1", "2", "3", "2", "4", "6"),
         {"x + 2y = 3; 2x + 4y = 6", "Δ = a₁b₂ − a₂b₁ = 1·4 − 2·2 = 0",
          "Δ = 0: коефіцієнти при x і y пропорційні", "Δ₁ = c₁b₂ − c₂b₁ = 3·4 − 6·2 = 0",
          "Δ₂ = a₁c₂ − a₂c₁ = 1·6 − 2·3 = 0", "Δ = Δ₁ = Δ₂ = 0: система має безліч розв’язків"}},
        {"proportional rows only",
         system("1", "2", "3", "2", "4", "7"),
         {"x + 2y = 3; 2x + 4y = 7", "Δ = a₁b₂ − a₂b₁ = 1·4 − 2·2 = 0",
          "Δ = 0: коефіцієнти при x і y пропорційні", "Δ₁ = c₁b₂ − c₂b₁ = 3·4 − 7·2 = −2",
          "Δ₂ = a₁c₂ − a₂c₁ = 1·7 − 2·3 = 1", "Δ = 0 і Δ₁ ≠ 0: система не має розв’язків"}},
        {"all coefficients zero, one false equality",
         system("0", "0", "0", "0", "0", "1"),
         {"0·x + 0·y = 0; 0·x + 0·y = 1", "Δ = a₁b₂ − a₂b₁ = 0·0 − 0·0 = 0",
          "a₁ = b₁ = a₂ = b₂ = 0: рівняння мають вигляд 0·x + 0·y = 0 і 0·x + 0·y = 1",
          "рівність 0 = 1 неправильна: система не має розв’язків"}},
        {"all coefficients zero, two false equalities",
         system("0", "0", "1", "0", "0", "-2"),
         {"0·x + 0·y = 1; 0·x + 0·y = −2", "Δ = a₁b₂ − a₂b₁ = 0·0 − 0·0 = 0",
          "a₁ = b₁ = a₂ = b₂ = 0: рівняння мають вигляд 0·x + 0·y = 1 і 0·x + 0·y = −2",
          "рівності 0 = 1 і 0 = −2 неправильні: система не має розв’язків"}},
        {"all zero",
         system("0", "0", "0", "0", "0", "0"),
         {"0·x + 0·y = 0; 0·x + 0·y = 0", "Δ = a₁b₂ − a₂b₁ = 0·0 − 0·0 = 0",
          "a₁ = b₁ = a₂ = b₂ = 0: рівняння мають вигляд 0·x + 0·y = 0 і 0·x + 0·y = 0",
          "при будь-яких x і y обидві рівності правильні: система має безліч розв’язків"}},
        {"a box named with an index",
         system("1", "2", "3", "4", " ", "6"),
         {"a₁x + b₁y = c₁; a₂x + b₂y = c₂", "b₂: число не введено"},
         true},
        {"determinant past the range",
         system("1e200", "0", "1", "0", "1e200", "1"),
         {"1E200·x = 1; 1E200·y = 1", "Δ = a₁b₂ − a₂b₁ = 1E200·1E200 − 0·0",
          "Δ = 1E400: число завелике"},
         true},
    });
}

// The working a click shows, by each task's default method: the linear
// equation by the transformations, a system by substitution (the equation
// of one unknown given a value is a numerical equality), НСД and НСК by
// prime factorisation.
TEST(Working, DefaultMethods) {
    using core::Task;
    // Leaves out the method argument, so `section` passes Method::Default and the expected lines
    // show which method each task falls back to.
    const auto by = [](Task task, std::vector<std::string> boxes) {
        return section(task, std::move(boxes));
    };
    // In the second system no coefficient is ±1, so x = (7 − 3y) : 2 is put into 3x − 5y = 1 and
    // the equation is multiplied by 2 to lose the divisor: 21 − 9y − 10y = 2, so −19y = −19 and y
    // = 1, then x = (7 − 3) : 2 = 2. The linear case ends at a mixed number, 17/12 = 1 5/12, which
    // is why the random test needs endingValue.
    expectWorking({
        {"linear: the quotient as a mixed number",
         by(Task::Linear, {"12", "17"}),
         {"12x = 17", "x = 17 : 12", "x = 17/12 = 1 5/12"}},
        {"system: x expressed from the second equation",
         by(Task::System, {"2", "1", "5", "1", "-1", "1"}),
         {"2x + y = 5; x − y = 1", "З другого рівняння виразимо x: x = 1 + y", "2(1 + y) + y = 5",
          "2 + 2y + y = 5", "3y = 3", "y = 3 : 3 = 1", "x = 1 + 1 = 2", "(x; y) = (2; 1)"}},
        {"system: no coefficient ±1, x expressed by dividing",
         by(Task::System, {"2", "3", "7", "3", "-5", "1"}),
         {"2x + 3y = 7; 3x − 5y = 1", "З першого рівняння виразимо x: x = (7 − 3y) : 2",
          "3(7 − 3y) : 2 − 5y = 1 | ·2", "3(7 − 3y) − 10y = 2", "21 − 9y − 10y = 2", "−19y = −19",
          "y = −19 : (−19) = 1", "x = (7 − 3·1) : 2 = 2", "(x; y) = (2; 1)"}},
        {"system: dividing by a negative coefficient, y expressed",
         by(Task::System, {"3", "-2", "1", "5", "4", "9"}),
         {"3x − 2y = 1; 5x + 4y = 9", "З першого рівняння виразимо y: y = (1 − 3x) : (−2)",
          "5x + 4(1 − 3x) : (−2) = 9 | ·(−2)", "−10x + 4(1 − 3x) = −18", "−10x + 4 − 12x = −18",
          "−22x = −22", "x = −22 : (−22) = 1", "y = (1 − 3·1) : (−2) = 1", "(x; y) = (1; 1)"}},
        {"system: dividing, no solution",
         by(Task::System, {"2", "4", "6", "3", "6", "8"}),
         {"2x + 4y = 6; 3x + 6y = 8", "З першого рівняння виразимо x: x = (6 − 4y) : 2",
          "3(6 − 4y) : 2 + 6y = 8 | ·2", "3(6 − 4y) + 12y = 16", "18 − 12y + 12y = 16",
          "рівність 0 = −2 неправильна", "Система не має розв’язків"}},
        {"system: the value put into an equation of that unknown alone",
         by(Task::System, {"0", "-1", "-1", "0", "-16", "0"}),
         {"−y = −1; −16y = 0", "З першого рівняння виразимо y: y = 1",
          "рівність −16 = 0 неправильна", "Система не має розв’язків"}},
        {"system: the other equation without the unknown, written once",
         by(Task::System, {"0", "1", "2", "3", "0", "6"}),
         {"y = 2; 3x = 6", "З першого рівняння виразимо y: y = 2", "3x = 6", "x = 6 : 3 = 2",
          "(x; y) = (2; 2)"}},
        {"system: an unknown in each equation alone",
         by(Task::System, {"2", "0", "4", "0", "3", "6"}),
         {"2x = 4; 3y = 6", "x = 4 : 2 = 2", "y = 6 : 3 = 2", "(x; y) = (2; 2)"}},
        {"НСД with powers",
         by(Task::Gcd, {"72", "120"}),
         {"НСД(72; 120)", "72 = 2·2·2·3·3 = 2³·3²", "120 = 2·2·2·3·5 = 2³·3·5",
          "НСД(72; 120) = 2³·3 = 24"}},
        {"НСК with powers",
         by(Task::Lcm, {"72", "120"}),
         {"НСК(72; 120)", "72 = 2·2·2·3·3 = 2³·3²", "120 = 2·2·2·3·5 = 2³·3·5",
          "НСК(72; 120) = 2³·3²·5 = 360"}},
    });
}

// Both tasks with Euclid's algorithm named explicitly, since their default is factorisation. The
// least common multiple has the divisor's steps inside its own working.
TEST(Working, GreatestCommonDivisorAndLeastCommonMultiple) {
    const auto gcd = [](int a, int b) {
        return section(core::Task::Gcd, {std::to_string(a), std::to_string(b)}, U'.',
                       core::Method::Euclid);
    };
    const auto lcm = [](int a, int b) {
        return section(core::Task::Lcm, {std::to_string(a), std::to_string(b)}, U'.',
                       core::Method::Euclid);
    };
    // Each step divides the larger number by the smaller: 1071 = 2·462 + 147, 462 = 3·147 + 21,
    // 147 = 7·21, and the last divisor, 21, is the answer. Given 10 and 24, the working starts
    // from 24, so there is no empty step with quotient 0. Signs are dropped before the steps, and
    // НСК takes the magnitude of the product, |4·(−6)| : 2 = 12. НСК of two zeros fails, as it
    // would divide by 0.
    expectWorking({
        {"Euclid's algorithm",
         gcd(1071, 462),
         {"НСД(1071; 462)", "1071 = 2·462 + 147", "462 = 3·147 + 21", "147 = 7·21",
          "НСД(1071; 462) = 21"}},
        {"smaller number first",
         gcd(10, 24),
         {"НСД(10; 24)", "24 = 2·10 + 4", "10 = 2·4 + 2", "4 = 2·2", "НСД(10; 24) = 2"}},
        {"a zero and a negative number",
         gcd(-12, 0),
         {"НСД(−12; 0)", "НСД(−12; 0) = НСД(12; 0)", "НСД(12; 0) = 12"}},
        {"least common multiple",
         lcm(10, 24),
         {"НСК(10; 24)", "24 = 2·10 + 4", "10 = 2·4 + 2", "4 = 2·2", "НСД(10; 24) = 2",
          "НСК(10; 24) = 10·24 : 2 = 240 : 2 = 120"}},
        {"least common multiple of a negative number",
         lcm(4, -6),
         {"НСК(4; −6)", "НСД(4; −6) = НСД(4; 6)", "6 = 1·4 + 2", "4 = 2·2", "НСД(4; 6) = 2",
          "НСК(4; −6) = |4·(−6)| : 2 = 24 : 2 = 12"}},
        {"both zero",
         lcm(0, 0),
         {"НСК(0; 0)", "НСД(0; 0) = 0", "НСК(0; 0): ділення на НСД(0; 0) = 0 неможливе"},
         true},
    });
}

// НСД and НСК as the sixth grade finds them: each number in its prime
// factors, with powers; НСД from the common factors at their lowest powers,
// НСК from every prime at its highest, or НСК = a·b : НСД.
TEST(Working, GreatestCommonDivisorAndLeastCommonMultipleByPrimeFactors) {
    using core::Method;
    // The shared builder for the three shortcuts below, which differ only in the task and the
    // method they fix.
    const auto by = [](core::Task task, Method method, long a, long b) {
        return section(task, {std::to_string(a), std::to_string(b)}, U'.', method);
    };
    const auto gcd = [&by](long a, long b) {
        return by(core::Task::Gcd, Method::Factorisation, a, b);
    };
    const auto lcm = [&by](long a, long b) {
        return by(core::Task::Lcm, Method::Factorisation, a, b);
    };
    // Goes through НСД but still finds it by prime factors, so its lines combine the
    // factorisations with the closing division a·b : НСД.
    const auto throughGcd = [&by](long a, long b) {
        return by(core::Task::Lcm, Method::ThroughGcd, a, b);
    };
    // From 12 = 2²·3 and 18 = 2·3², the lowest powers give НСД = 2·3 = 6 and the highest give НСК
    // = 2²·3² = 36. Numbers with nothing to factorise get no line: 0, 1 and primes, so НСД(13; 26)
    // lists only 26. Equal numbers get one line between them. Coprime numbers end with words after
    // the 1, which later checks have to cut off before reading the value.
    expectWorking({
        {"the common factors",
         gcd(12, 18),
         {"НСД(12; 18)", "12 = 2·2·3 = 2²·3", "18 = 2·3·3 = 2·3²", "НСД(12; 18) = 2·3 = 6"}},
        {"powers above the square",
         gcd(24, 36),
         {"НСД(24; 36)", "24 = 2·2·2·3 = 2³·3", "36 = 2·2·3·3 = 2²·3²", "НСД(24; 36) = 2²·3 = 12"}},
        {"one common factor", gcd(4, 6), {"НСД(4; 6)", "4 = 2·2 = 2²", "6 = 2·3", "НСД(4; 6) = 2"}},
        {"coprime numbers",
         gcd(8, 15),
         {"НСД(8; 15)", "8 = 2·2·2 = 2³", "15 = 3·5", "НСД(8; 15) = 1, числа взаємно прості"}},
        {"a prime is its own factor",
         gcd(13, 26),
         {"НСД(13; 26)", "26 = 2·13", "НСД(13; 26) = 13"}},
        {"negative numbers by their magnitudes",
         gcd(-12, 18),
         {"НСД(−12; 18)", "НСД(−12; 18) = НСД(12; 18)", "12 = 2·2·3 = 2²·3", "18 = 2·3·3 = 2·3²",
          "НСД(12; 18) = 2·3 = 6"}},
        {"1 has no prime factors",
         gcd(1, 18),
         {"НСД(1; 18)", "18 = 2·3·3 = 2·3²", "НСД(1; 18) = 1, числа взаємно прості"}},
        {"equal numbers factorised once",
         gcd(12, 12),
         {"НСД(12; 12)", "12 = 2·2·3 = 2²·3", "НСД(12; 12) = 2²·3 = 12"}},
        {"a zero: every number divides it", gcd(0, 5), {"НСД(0; 5)", "НСД(0; 5) = 5"}},
        {"the largest 32-bit numbers",
         gcd(2147483647, 2147483646),
         {"НСД(2147483647; 2147483646)",
          "2147483646 = 2·3·3·7·11·31·151·331 = 2·3²·7·11·31·151·331",
          "НСД(2147483647; 2147483646) = 1, числа взаємно прості"}},
        {"every prime at its highest power",
         lcm(12, 18),
         {"НСК(12; 18)", "12 = 2·2·3 = 2²·3", "18 = 2·3·3 = 2·3²", "НСК(12; 18) = 2²·3² = 36"}},
        {"НСК of negative numbers",
         lcm(-4, -6),
         {"НСК(−4; −6)", "НСК(−4; −6) = НСК(4; 6)", "4 = 2·2 = 2²", "6 = 2·3",
          "НСК(4; 6) = 2²·3 = 12"}},
        {"НСК of 1 and 1", lcm(1, 1), {"НСК(1; 1)", "НСК(1; 1) = 1"}},
        {"НСК of a prime and its multiple",
         lcm(13, 26),
         {"НСК(13; 26)", "26 = 2·13", "НСК(13; 26) = 2·13 = 26"}},
        {"НСК through НСД",
         throughGcd(12, 18),
         {"НСК(12; 18)", "12 = 2·2·3 = 2²·3", "18 = 2·3·3 = 2·3²", "НСД(12; 18) = 2·3 = 6",
          "НСК(12; 18) = 12·18 : НСД(12; 18) = 216 : 6 = 36"}},
        {"НСК through НСД of a negative number",
         throughGcd(4, -6),
         {"НСК(4; −6)", "НСД(4; −6) = НСД(4; 6)", "4 = 2·2 = 2²", "6 = 2·3", "НСД(4; 6) = 2",
          "НСК(4; −6) = |4·(−6)| : НСД(4; −6) = 24 : 2 = 12"}},
        {"НСК through НСД of coprime numbers: their product",
         throughGcd(8, 15),
         {"НСК(8; 15)", "8 = 2·2·2 = 2³", "15 = 3·5", "НСД(8; 15) = 1, числа взаємно прості",
          "НСК(8; 15) = 8·15 = 120"}},
        {"НСК through НСД of coprime numbers, one negative",
         throughGcd(-7, 9),
         {"НСК(−7; 9)", "НСД(−7; 9) = НСД(7; 9)", "9 = 3·3 = 3²",
          "НСД(7; 9) = 1, числа взаємно прості", "НСК(−7; 9) = |−7·9| = 63"}},
        {"both zero fail as by Euclid's algorithm",
         lcm(0, 0),
         {"НСК(0; 0)", "НСД(0; 0) = 0", "НСК(0; 0): ділення на НСД(0; 0) = 0 неможливе"},
         true},
    });
}

// Covers reduction and the four operations. Every result passes through the same closing steps,
// the НСД of numerator and denominator and then the division by it, or the remark that the
// fraction cannot be reduced.
TEST(Working, Fractions) {
    const auto reduce = [](int n, int d) {
        return section(core::Task::Reduction, {std::to_string(n), std::to_string(d)});
    };
    // The numbers go in as a/b and c/d: first numerator, first denominator, second numerator,
    // second denominator.
    const auto apply = [](core::Task task, int a, int b, int c, int d) {
        return section(
            task, {std::to_string(a), std::to_string(b), std::to_string(c), std::to_string(d)});
    };
    // Signs move to the numerators first and the operands are not reduced beforehand: −18/(−6) +
    // 14/10 becomes 18/6 + 14/10, then 90/30 + 42/30 = 132/30, and dividing by НСД = 6 gives 22/5.
    // Equal denominators skip the НСК step. A zero numerator ends the working at 0 without any
    // НСД. Each zero that would be divided by is named by its place, including the second
    // numerator in a quotient.
    expectWorking({
        {"reduction",
         reduce(12, 18),
         {"12/18", "НСД(12; 18) = 6", "12/18 = (12 : 6)/(18 : 6) = 2/3"}},
        {"negative denominator",
         reduce(4, -6),
         {"4/(−6)", "4/(−6) = −4/6", "НСД(4; 6) = 2", "−4/6 = −(4 : 2)/(6 : 2) = −2/3"}},
        {"a whole number",
         reduce(-8, -4),
         {"−8/(−4)", "−8/(−4) = 8/4", "НСД(8; 4) = 4", "8/4 = (8 : 4)/(4 : 4) = 2"}},
        {"already in lowest terms",
         reduce(2, 3),
         {"2/3", "НСД(2; 3) = 1", "дріб нескоротний: 2/3"}},
        {"zero numerator", reduce(0, -5), {"0/(−5)", "0/(−5) = 0"}},
        {"zero denominator",
         reduce(5, 0),
         {"5/0", "знаменник = 0: ділення на нуль неможливе"},
         true},
        {"sum over the least common denominator",
         apply(core::Task::FractionSum, 1, 4, 1, 6),
         {"1/4 + 1/6", "спільний знаменник: НСК(4; 6) = 12",
          "додаткові множники: 12 : 4 = 3; 12 : 6 = 2", "1/4 + 1/6 = 3/12 + 2/12 = 5/12",
          "НСД(5; 12) = 1", "дріб нескоротний: 5/12"}},
        {"sum with the signs moved to the numerators",
         apply(core::Task::FractionSum, -18, -6, 14, 10),
         {"−18/(−6) + 14/10", "−18/(−6) + 14/10 = 18/6 + 14/10",
          "спільний знаменник: НСК(6; 10) = 30", "додаткові множники: 30 : 6 = 5; 30 : 10 = 3",
          "18/6 + 14/10 = 90/30 + 42/30 = 132/30", "НСД(132; 30) = 6",
          "132/30 = (132 : 6)/(30 : 6) = 22/5"}},
        {"sum over one denominator, a whole result",
         apply(core::Task::FractionSum, 12, 8, 4, 8),
         {"12/8 + 4/8", "12/8 + 4/8 = (12 + 4)/8 = 16/8", "НСД(16; 8) = 8",
          "16/8 = (16 : 8)/(8 : 8) = 2"}},
        {"difference with a negative numerator",
         apply(core::Task::FractionDifference, 1, 2, -1, 3),
         {"1/2 − (−1/3)", "спільний знаменник: НСК(2; 3) = 6",
          "додаткові множники: 6 : 2 = 3; 6 : 3 = 2", "1/2 − (−1/3) = 3/6 − (−2/6) = 5/6",
          "НСД(5; 6) = 1", "дріб нескоротний: 5/6"}},
        {"difference coming to zero",
         apply(core::Task::FractionDifference, 1, 4, 1, 4),
         {"1/4 − 1/4", "1/4 − 1/4 = (1 − 1)/4 = 0/4", "0/4 = 0"}},
        {"product",
         apply(core::Task::FractionProduct, 2, 3, -3, 4),
         {"(2/3)·(−3/4)", "(2/3)·(−3/4) = (2·(−3))/(3·4) = −6/12", "НСД(6; 12) = 6",
          "−6/12 = −(6 : 6)/(12 : 6) = −1/2"}},
        {"quotient",
         apply(core::Task::FractionQuotient, 1, 2, 3, 4),
         {"(1/2) : (3/4)", "(1/2) : (3/4) = (1/2)·(4/3) = (1·4)/(2·3) = 4/6", "НСД(4; 6) = 2",
          "4/6 = (4 : 2)/(6 : 2) = 2/3"}},
        {"quotient by a fraction with a negative denominator",
         apply(core::Task::FractionQuotient, 15, 11, 13, -8),
         {"(15/11) : (13/(−8))", "(15/11) : (13/(−8)) = (15/11) : (−13/8)",
          "(15/11) : (−13/8) = (15/11)·(−8/13) = (15·(−8))/(11·13) = −120/143", "НСД(120; 143) = 1",
          "дріб нескоротний: −120/143"}},
        {"zero first denominator",
         apply(core::Task::FractionSum, 1, 0, 1, 4),
         {"1/0 + 1/4", "знаменник першого дробу = 0: ділення на нуль неможливе"},
         true},
        {"zero second denominator",
         apply(core::Task::FractionProduct, 1, 2, 1, 0),
         {"(1/2)·(1/0)", "знаменник другого дробу = 0: ділення на нуль неможливе"},
         true},
        {"division by a zero fraction",
         apply(core::Task::FractionQuotient, 1, 2, 0, 4),
         {"(1/2) : (0/4)", "чисельник другого дробу = 0: ділення на нуль неможливе"},
         true},
    });
}

// Tests the reading of one integer box on its own, without a section around it, so the lines are
// just the reason why the text was refused.
TEST(Working, IntegerBoxes) {
    // Captures the bare pointer, not a copy of the text. That holds because the cases pass string
    // literals, which live as long as the program.
    const auto read = [](const char* text) -> Computation {
        return [=](Working* w) {
            try {
                return core::IntegerToText(core::TextToInteger(text, "a"));
            } catch (const core::Error& error) {
                // Fail is expected to end the call by throwing: the lambda has no value to return
                // after it, and the cases mark these rows as failed. It is reached with a null
                // working as well, in the second run that expectWorking makes.
                core::Fail(w, error.failure().step, error.failure());
            }
        };
    };
    // An accepted number writes no line at all, and blanks around it are ignored. A text that is
    // not an integer is quoted as typed in «», while one that is an integer outside the range is
    // written as a number with the proper minus sign: −2147483649 is one below the lowest allowed
    // value.
    expectWorking({
        {"accepted", read(" 12"), {}},
        {"not an integer", read("1.5"), {"a = «1.5»: це не ціле число"}, true},
        {"empty", read(""), {"a: число не введено"}, true},
        {"decimal out of range",
         read(" -2147483649"),
         {"a = −2147483649: число поза межами від −2147483648 до 2147483647"},
         true},
        {"hexadecimal out of range",
         read("$100000000"),
         {"a = $100000000: число поза межами від −2147483648 до 2147483647"},
         true},
    });
}

// The number a working line ends at: the text after its last blank.
std::string lastNumber(const std::string& line) {
    // With no blank in the line, rfind gives npos, and adding 1 wraps it to 0, so the whole line
    // is returned. A closing bracket or words after the number are not removed; callers cut those
    // off first.
    return line.substr(line.rfind(' ') + 1);
}

// A number of an answer as the working writes it: with the minus sign, and a
// fraction over 1 as a whole number.
std::string inWorking(std::string answer) {
    // A hyphen is one byte and the minus sign several in UTF-8, so the text grows while it is
    // being searched. Searching on from the same place still ends, because the inserted bytes
    // contain no hyphen.
    for (std::size_t at = answer.find('-'); at != std::string::npos; at = answer.find('-', at)) {
        answer.replace(at, 1, "−");
    }
    // An answer "5 | 1" is joined by its caller to "5/1", while the working ends at plain 5. Only
    // a denominator of exactly 1 matches: "3/11" ends in "11", not in "/1".
    if (answer.ends_with("/1")) {
        answer.resize(answer.size() - 2);
    }
    return answer;
}

// The answer's text after `words`.
std::string after(const std::string& answer, const std::string& words) {
    // The expectation records a wrong beginning but does not stop the function. The min below it
    // keeps substr within the text when the answer is shorter than the words, so the test goes on
    // to a clear mismatch and does not end in an exception.
    EXPECT_TRUE(answer.starts_with(words)) << answer;
    return inWorking(answer.substr(std::min(words.size(), answer.size())));
}

// The notation check without expected lines, for inputs whose exact working is not pinned.
void expectSchoolNotation(const Lines& lines) {
    for (const std::string& line : lines) {
        EXPECT_EQ(school_notation::Faults(line), Lines{}) << line;
    }
}

// Runs `computation` with and without a working. Either both fail with the
// same message and the working ends with why it failed, or both give the same
// answer and `check` compares the working's end with it. Either way every
// line reads as a textbook prints it and holds.
void expectSameOutcome(const Computation& computation,
                       const std::function<void(const std::string&, const Lines&)>& check) {
    // Stays empty when the run without a working fails. That is how the second run tells whether
    // both should have failed or both succeeded.
    std::optional<std::string> plain;
    std::string plainError;
    try {
        plain = computation(nullptr);
    } catch (const core::Error& error) {
        plainError = error.what();
    }
    Working working;
    try {
        const std::string answer = computation(&working);
        // Comparing an optional with a string is false when the optional is empty, so this also
        // catches a computation that fails without a working but succeeds with one. A failed
        // ASSERT returns from the function, so `check` may use lines.back() without testing for an
        // empty working.
        ASSERT_EQ(plain, answer);
        ASSERT_FALSE(working.lines.empty());
        check(answer, working.lines);
    } catch (const core::Error& error) {
        // The reverse mismatch: an answer without a working but an error with it. Dereferencing
        // `plain` in the message is allowed, since the message is built only when the expectation
        // fails, and then there is a value.
        EXPECT_FALSE(plain.has_value()) << *plain;
        EXPECT_EQ(error.what(), plainError);
        // An error must also be explained. The working's end is compared with the failure itself,
        // so a computation that stops without saying why does not pass on a matching message
        // alone.
        EXPECT_TRUE(sections_under_test::EndsWithItsFailure(working.lines, error.failure()));
    }
    // Placed after both branches so that the lines of a failed computation are checked too. They
    // are partial workings, but each line in them still has to hold.
    expectSchoolNotation(working.lines);
}

// Compares text, not value: the last number must be written just as the section shows it, apart
// from the minus sign and a denominator of 1. Where the working may end at an exact fraction
// instead, endsAtTheShownValue is the one to use.
void endsAtTheAnswer(const std::string& answer, const Lines& lines) {
    EXPECT_EQ(lastNumber(lines.back()), inWorking(answer));
}

// Declared ahead of its definition because the functions between here and there already read
// numbers with it.
mpq_class decimal(std::string text);

// The number `text` ends at, after a blank or "(": a decimal, a fraction
// "−5/3" or a mixed number "1 5/12".
mpq_class endingValue(const std::string& text) {
    // Starts after the last blank or "(", so "(x; y) = (4/3" yields "4/3". If neither occurs, npos
    // + 1 wraps to 0 and the whole text is taken. The caller has to remove a closing bracket
    // beforehand.
    const std::size_t start = text.find_last_of(" (") + 1;
    const std::string last = text.substr(start);
    const std::size_t slash = last.find('/');
    if (slash == std::string::npos) {
        return decimal(last);
    }
    // Numerator and denominator are read separately, so a minus sign in front belongs to the
    // numerator: "−5/3" is −5 divided by 3.
    mpq_class value(decimal(last.substr(0, slash)) / decimal(last.substr(slash + 1)));
    // A whole part before the fraction, after " = ".
    if (start >= 2 && text[start - 1] == ' ') {
        // Here start − 1 is the blank before the fraction, so the search backwards from start − 2
        // finds where the previous word begins. In "x = 17/12 = 1 5/12" the fraction is 5/12, the
        // word before it is "1", and the value becomes 17/12.
        const std::size_t before = text.find_last_of(" (", start - 2) + 1;
        std::string whole = text.substr(before, start - 1 - before);
        const bool negative = whole.starts_with("−");
        if (negative) {
            whole.erase(0, std::string_view("−").size());
        }
        // Only a word made wholly of digits counts as a whole part. In "x = 5/12" the word before
        // the fraction is "=", which is passed over, and the value stays 5/12.
        if (!whole.empty() && whole.find_first_not_of("0123456789") == std::string::npos) {
            // The sign is applied after adding, since it belongs to the whole mixed number: "−1
            // 5/12" is −(1 + 5/12) = −17/12, not −1 + 5/12.
            value += decimal(whole);
            if (negative) {
                value = -value;
            }
        }
    }
    return value;
}

// `text` ends at the shown `answer` itself, or at the exact value it rounds
// to 15 significant digits.
void endsAtTheShownValue(const std::string& answer, const std::string& text) {
    // The quick way out when the answer stands at the end literally. It tests for an ending rather
    // than equality because the first number of a point is joined to its bracket, as in "(2".
    if (lastNumber(text).ends_with(inWorking(answer)) && text.ends_with(inWorking(answer))) {
        return;
    }
    const mpq_class shown = decimal(answer);
    const mpq_class value = endingValue(text);
    // The two may differ by at most one part in 10¹⁴ of the shown value, which is room enough for
    // rounding to 15 significant digits. For 1/3 shown as 0.333333333333333 the difference is
    // about 3.3·10⁻¹⁶; times 10¹⁴ that is 0.033, below 0.333. A shown 0 leaves no room at all: the
    // value must be exactly 0.
    mpq_class error = value - shown;
    EXPECT_LE(abs(error) * mpq_class(mpz_class("100000000000000")), abs(shown)) << text;
}

// A decimal number as a box holds it or a working line ends at it ("-12.5",
// "−0.25", "7"), read digit by digit here rather than by the notation's
// reader, so that a fault in that reader cannot hide a wrong value.
mpq_class decimal(std::string text) {
    // Accepts both the hyphen of a box and the minus sign of a working, since callers pass texts
    // of either kind. The two signs differ in length, so the number of bytes to erase depends on
    // which one was found.
    bool negative = false;
    if (text.starts_with("-") || text.starts_with("−")) {
        negative = true;
        text.erase(0, text.starts_with("-") ? 1 : std::string_view("−").size());
    }
    // The number is gathered as an integer and a power of ten, so nothing is rounded: "-12.5"
    // gives digits 125 and scale 10, reduced to 25/2 and then negated.
    mpz_class digits = 0;
    mpz_class scale = 1;
    bool fraction = false;
    for (const char c : text) {
        if (c == '.') {
            EXPECT_FALSE(fraction) << text;
            fraction = true;
            continue;
        }
        // Any other character, such as an "E" or a slash, is reported here. An expectation does
        // not stop the loop, so the value returned after such a report means nothing.
        EXPECT_TRUE(c >= '0' && c <= '9') << text;
        digits = digits * 10 + (c - '0');
        if (fraction) {
            scale *= 10;
        }
    }
    mpq_class value(digits, scale);
    // GMP compares rationals correctly only in lowest terms, and one built from a numerator and a
    // denominator is not reduced by itself: 125/10 has to become 25/2 before any comparison.
    value.canonicalize();
    // Negating gives one of GMP's expression objects, not a number, so it is wrapped to give both
    // branches of the conditional the same type.
    return negative ? mpq_class(-value) : value;
}

// The line of `lines` that starts with `start`, or nothing.
std::optional<std::string> lineStarting(const Lines& lines, std::string_view start) {
    // Returns the first match in the order written, so the start has to be specific. "НСД(12; 18)
    // = " does not match the opening line "НСД(12; 18)", which has no "=", nor the line that drops
    // the signs, which starts with the signed numbers.
    for (const std::string& line : lines) {
        if (line.starts_with(start)) {
            return line;
        }
    }
    return std::nullopt;
}

// Where a working states the discriminant, the determinants (of a system
// solved by them) or the НСД, the value it ends at is the one the boxes
// give, computed here from the typed numbers. School numbers keep these
// values short enough to be shown whole.
void expectKeyValues(core::Task task, const std::vector<std::string>& boxes) {
    // Calls Solve directly, as it needs the lines rather than the joined answer. A system is
    // worked by determinants here because its default method, substitution, does not write Δ, Δ₁
    // and Δ₂ for ordinary systems.
    const core::Outcome outcome = core::Solve(
        task, boxes, U'.', true,
        task == core::Task::System ? core::Method::Determinants : core::Method::Default);
    const Lines& lines = outcome.working.lines;
    // The typed numbers in box order, as exact rationals. For a system, indices 0 to 2 are a₁, b₁,
    // c₁ and 3 to 5 are a₂, b₂, c₂; for a quadratic, 0 to 2 are a, b, c.
    std::vector<mpq_class> k;
    k.reserve(boxes.size());
    for (const std::string& box : boxes) {
        k.push_back(decimal(box));
    }
    // Only a quadratic with a = 0 fails on school numbers.
    ASSERT_EQ(outcome.failure.has_value(), task == core::Task::Quadratic && k[0] == 0);
    const auto endsAt = [&](const std::string& start, const mpq_class& value) {
        // Takes a copy, so cutting the words off below leaves the working's own line untouched.
        // The ASSERT that follows leaves only this lambda, and the values after it are still
        // checked.
        auto line = lineStarting(lines, start);
        ASSERT_TRUE(line.has_value()) << start << testing::PrintToString(lines);
        // "НСД(8; 15) = 1, числа взаємно прості"
        if (const std::size_t words = line->find(", числа взаємно прості");
            words != std::string::npos) {
            line->erase(words);
        }
        // Compares exact rationals, so the line must end at the full value: a rounded one would
        // not be equal. It must also be a plain decimal, as `decimal` reads neither fractions nor
        // exponents.
        EXPECT_EQ(decimal(lastNumber(*line)), value) << *line;
    };
    const auto unsignedText = [](const std::string& text) {
        return text.starts_with('-') ? text.substr(1) : text;
    };
    switch (task) {
    case core::Task::Quadratic:
        // a is checked first: a zero leaves no discriminant.
        if (k[0] != 0) {
            endsAt("D = b² − 4ac = ", k[1] * k[1] - 4 * k[0] * k[2]);
        }
        break;
    case core::Task::System:
        // The starts include the formula in letters, so they also fix which products the working
        // claims to form. For 2, 1, 5, 1, −1, 1 the first value is 2·(−1) − 1·1 = −3.
        endsAt("Δ = a₁b₂ − a₂b₁ = ", k[0] * k[4] - k[3] * k[1]);
        endsAt("Δ₁ = c₁b₂ − c₂b₁ = ", k[2] * k[4] - k[5] * k[1]);
        endsAt("Δ₂ = a₁c₂ − a₂c₁ = ", k[0] * k[5] - k[3] * k[2]);
        break;
    // The expected value comes from GMP's own gcd on the numerators, which for whole numbers are
    // the numbers themselves. For −12 and 0 the line looked for starts "НСД(12; 0) = " and must
    // end at 12.
    case core::Task::Gcd:
        // The last step names the numbers without their signs.
        endsAt("НСД(" + unsignedText(boxes[0]) + "; " + unsignedText(boxes[1]) + ") = ",
               mpq_class(mpz_class(gcd(k[0].get_num(), k[1].get_num()))));
        break;
    default:
        break;
    }
}

// The faults the notation check finds, one kind of fault to a line, each of
// them what the working once wrote.
TEST(Working, NotationCheckFindsWhatATeacherMarks) {
    // Each line looks plausible but breaks one rule. In D = −3² − 4·1·2 the brackets are gone, so
    // the line comes to −9 − 8 = −17, not 1; 2·462 + 146 is 1070, not 1071; 240 : 2 is 120, not
    // 60; and √2 or 1 : 3 followed by "=" claims a rounded decimal to be exact.
    const char* const marked[] = {
        "-1 − (−19.7) = 18.7",
        "Δ = a1·b2 − b1·a2 = 2·(−1) − 1·1 = −3",
        "НСД(10, 24) = 2",
        "≈226.881252056861 + (−148.8) = 78.0812520568612",
        "x·(2·x + −4) = 0",
        "D = b² − 4ac = −3² − 4·1·2 = 1",
        "D > 0: два розв'язки",
        "x = 1 : 3 = 0.333333333333333",
        "√2 = 1.4142135623731",
        "1071 = 2·462 + 146",
        "НСК(10; 24) = 10·24 : 2 = 240 : 2 = 60",
        "x₁ = (−b − √D) : (2a) = (0 − √8) : (2·1) ≈ −1.4142135623",
        "x₂ = (−b + √D) : (2a) ≈ (−1 + √1) : (2·1E−20) ≈ −1",
        "Δ = a₁b₂ − a₂b₁ ≈ 0.123456789012346·1 − 0.123456789012346·1 ≈ 1E−17",
    };
    // Only asks that some fault is found, not which one. Without this test a check that accepted
    // everything would make the other tests' notation expectations pass for nothing.
    for (const char* line : marked) {
        EXPECT_NE(school_notation::Faults(line), Lines{}) << line;
    }
    // The opposite case: text quoted in «» is what the user typed, so its hyphen must not be
    // reported even though a hyphen elsewhere is.
    EXPECT_EQ(school_notation::Faults("a = «-1x»: це не число"), Lines{});
}

// A box's text as the working writes the number: the minus sign for "-".
std::string withMinusSign(const std::string& text) {
    return inWorking(text);
}

// The exact value of a box's decimal text.
mpq_class valueOf(const std::string& box) {
    // The notation's reader expects working text, so the hyphen is replaced first. If the text
    // cannot be read, the failure is recorded and 0 is used, which lets the caller finish its
    // remaining checks.
    const auto value = school_notation::ExactValue(withMinusSign(box));
    EXPECT_TRUE(value.has_value()) << box;
    return value.value_or(0);
}

// The equation a·x² + b·x + c = 0, or a·x + b·y = c, read as the coefficients
// of left side minus right side.
school_notation::Coefficients terms(std::initializer_list<std::pair<std::string, mpq_class>> list) {
    school_notation::Coefficients coefficients;
    // Zero coefficients are left out so that the map equals the one read back from the working.
    // For 0·x² + 18x − 9 = 0 the expected map holds x with 18 and the constant, under the empty
    // key, with −9, and nothing for x².
    for (const auto& [monomial, value] : list) {
        if (value != 0) {
            coefficients[monomial] = value;
        }
    }
    return coefficients;
}

// The first line of the working states the task typed into `boxes`: read back,
// the equation has the typed coefficients, the formula has the value of the
// typed operation, the numbers are the typed ones.
void expectTask(core::Task task, const std::vector<std::string>& boxes, const Lines& lines) {
    // Stops here when there are no lines, since front() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    const std::string& first = lines.front();
    SCOPED_TRACE(first);
    std::vector<mpq_class> k;
    for (const std::string& box : boxes) {
        k.push_back(valueOf(box));
    }
    // The formula before the first link of a chain, or before a reason.
    std::size_t reason = first.find(": ");
    // A colon with a blank before it is a division sign, one directly after a word or bracket
    // introduces a reason. So the search moves past "1 : 3" but stops in "√(−4): квадратного…",
    // where the formula is just √(−4).
    while (reason != std::string::npos && reason > 0 && first[reason - 1] == ' ') {
        reason = first.find(": ", reason + 1);
    }
    // Cuts at whichever comes first. "1 : 3 = 1/3 ≈ 0.333333333333333" leaves "1 : 3", whose value
    // must be that of the typed operation. If none of the three is found, the smallest position is
    // npos and the whole line is the formula.
    const std::string formula =
        first.substr(0, std::min({first.find(" = "), first.find(" ≈ "), reason}));
    using school_notation::Equations;
    using V = std::vector<school_notation::Coefficients>;
    // There is no default branch, so a new task would pass through here with its first line
    // unchecked until it gets a case of its own.
    switch (task) {
    case core::Task::CalculatorSum:
        // The sum of two GMP numbers is an expression object, so it is turned into a number before
        // it is compared with the reader's optional result.
        EXPECT_EQ(school_notation::ExactValue(formula), mpq_class(k[0] + k[1]));
        break;
    case core::Task::CalculatorDifference:
        EXPECT_EQ(school_notation::ExactValue(formula), mpq_class(k[0] - k[1]));
        break;
    case core::Task::CalculatorProduct:
        EXPECT_EQ(school_notation::ExactValue(formula), mpq_class(k[0] * k[1]));
        break;
    case core::Task::CalculatorQuotient:
        if (k[1] != 0) {
            EXPECT_EQ(school_notation::ExactValue(formula), mpq_class(k[0] / k[1]));
        } else {
            // Division by zero has no value to compare, so the text itself is checked: the typed
            // dividend followed by " : 0".
            EXPECT_EQ(first, withMinusSign(boxes[0]) + " : 0");
        }
        break;
    case core::Task::CalculatorSquareRoot:
        ASSERT_TRUE(formula.starts_with("√"));
        // Compares what stands under the root rather than the root, which is often irrational and
        // has no exact value. This also works for a negative number, where the rest of the formula
        // is "(−4)".
        EXPECT_EQ(school_notation::ExactValue(formula.substr(std::string_view("√").size())), k[0]);
        break;
    case core::Task::Linear:
        // Everything is moved to the left side, so the right-hand number changes sign: 2x = 4 is
        // expected as x with 2 and the constant −4.
        EXPECT_EQ(Equations(first), V{terms({{"x", k[0]}, {"", -k[1]}})});
        break;
    case core::Task::Quadratic:
        EXPECT_EQ(Equations(first), V{terms({{"x²", k[0]}, {"x", k[1]}, {"", k[2]}})});
        // The leading coefficient is shown even when it is zero.
        EXPECT_TRUE(k[0] != 0 || first.starts_with("0·x²"));
        break;
    case core::Task::IncompleteQuadratic:
        EXPECT_EQ(Equations(first), V{terms({{"x²", k[0]}, {"x", k[1]}})});
        break;
    case core::Task::System:
        // The extra round brackets are needed because the two equations are separated by a comma
        // inside braces, which the macro would otherwise take as the start of another argument.
        EXPECT_EQ(Equations(first), (V{terms({{"x", k[0]}, {"y", k[1]}, {"", -k[2]}}),
                                       terms({{"x", k[3]}, {"y", k[4]}, {"", -k[5]}})}));
        break;
    case core::Task::Gcd:
    case core::Task::Lcm:
        // These first lines are names with two numbers, not formulas to evaluate, so they are
        // compared as text.
        EXPECT_EQ(first, std::string(task == core::Task::Gcd ? "НСД(" : "НСК(") +
                             withMinusSign(boxes[0]) + "; " + withMinusSign(boxes[1]) + ")");
        break;
    case core::Task::Reduction:
        // With a zero denominator the fraction has no value, so nothing more is asked of the line
        // here; the fraction table pins its exact text.
        if (k[1] != 0) {
            EXPECT_EQ(school_notation::ExactValue(first), mpq_class(k[0] / k[1]));
        }
        break;
    case core::Task::FractionSum:
    case core::Task::FractionDifference:
    case core::Task::FractionProduct:
    case core::Task::FractionQuotient:
        // Leaves out the inputs for which the operation has no value: either denominator zero, or
        // a quotient whose second fraction has a zero numerator. Without the guard the exact
        // divisions below would divide by zero.
        if (k[1] != 0 && k[3] != 0 && (task != core::Task::FractionQuotient || k[2] != 0)) {
            const mpq_class x = k[0] / k[1];
            const mpq_class y = k[2] / k[3];
            EXPECT_EQ(school_notation::ExactValue(first),
                      task == core::Task::FractionSum          ? mpq_class(x + y)
                      : task == core::Task::FractionDifference ? mpq_class(x - y)
                      : task == core::Task::FractionProduct    ? mpq_class(x * y)
                                                               : mpq_class(x / y));
        }
        break;
    }
}

// A system's working by a school method: `lines` as written, each
// equation in x and y among them (after its words, before ": ") holding
// exactly at the solution when there is one.
Computation systemBy(core::Method method, std::vector<std::string> boxes) {
    // Unlike `system`, which always takes determinants, this lets each test below choose the
    // school method it pins.
    return section(core::Task::System, std::move(boxes), U'.', method);
}

// Takes the solution from the last line, puts it into every earlier equation and requires all
// sides to agree exactly. This catches a wrong intermediate equation even when the table of
// expected lines contains the same mistake.
void expectEquationsHold(const WorkingCase& c) {
    SCOPED_TRACE(c.what);
    Working working;
    outcomeOf(c.computation, &working);
    const std::string& point = working.lines.back();
    // Workings without a solution have no point to put in. A point written with "≈" is skipped as
    // well, since rounded numbers would not satisfy the equations exactly.
    if (!point.starts_with("(x; y) = (")) {
        return;
    }
    // The search for ";" starts at 6 to get past the one inside "(x; y)". In "(x; y) = (2; 1)" the
    // text "= (" is at 7 and the semicolon at 11, so one character is taken from 10, "2". For y,
    // the text after the last "; " is taken without the closing bracket.
    const auto x = school_notation::ExactValue(
        point.substr(point.find("= (") + 3, point.find(';', 6) - point.find("= (") - 3));
    const auto y = school_notation::ExactValue(
        point.substr(point.rfind("; ") + 2, point.size() - point.rfind("; ") - 3));
    ASSERT_TRUE(x && y) << point;
    // A side's value at the solution: x and y put in as numbers in
    // brackets, with "·" where they or a bracket stand beside a factor.
    const auto number = [](const mpq_class& value) {
        // GMP writes fractions as "-17/2", so the hyphen is exchanged for the minus sign the
        // reader expects. The brackets keep a negative or fractional value together when it stands
        // after "·" or a minus.
        const std::string text = value.get_str();
        return "(" + (value < 0 ? "−" + text.substr(1) : text) + ")";
    };
    const auto at = [&](const std::string& side) {
        std::string put;
        // Works byte by byte, which is enough because only the ASCII characters x, y and "(" are
        // changed; the bytes of "·" and "−" are copied as they are. At y = 1 the side 2(1 + y) +
        // 3y becomes 2·(1 + (1)) + 3·(1), which is 7.
        for (const char c : side) {
            const bool beside =
                !put.empty() &&
                (std::isdigit(static_cast<unsigned char>(put.back())) != 0 || put.back() == ')');
            if (c == 'x' || c == 'y' || c == '(') {
                put += beside ? "·" : "";
            }
            put += c == 'x' ? number(*x) : c == 'y' ? number(*y) : std::string(1, c);
        }
        return school_notation::ExactValue(put);
    };
    // Stops before the last line, the point itself, which is where the values came from.
    for (std::size_t n = 0; n + 1 < working.lines.size(); ++n) {
        std::string line = working.lines[n];
        // The words before an equation end at ": " after a letter.
        if (const std::size_t words = line.find(": ");
            words != std::string::npos && words > 0 && line[words - 1] != ' ') {
            // Turns "З другого рівняння виразимо x: x = 1 + y" into "x = 1 + y". A line such as "y
            // = 5 : 5 = 1" keeps its colon, because a blank stands before it.
            line = line.substr(words + 2);
        }
        // Cuts off the multiplier noted beside an equation, as in "x − y = 1 | ·2". It announces
        // the next step and is not part of either side.
        line = line.substr(0, line.find(" | "));
        for (std::size_t start = line.find(" = ") == std::string::npos ? std::string::npos : 0;
             start != std::string::npos;) {
            // A line may hold several equations, as the first one does, and each is checked
            // separately. At the last one `end` is npos, and the huge length that results is
            // clamped by substr; `start` then becomes npos and ends the loop.
            const std::size_t end = line.find("; ", start);
            const std::string equation = line.substr(start, end - start);
            start = end == std::string::npos ? end : end + 2;
            // Its sides, up to the first "≈": all have one value.
            std::vector<std::string> sides;
            std::size_t from = 0;
            for (;;) {
                // Splits a chain into its exact sides: "x = 1 + 1/3 = 4/3 ≈ 1.33333333333333"
                // gives x, 1 + 1/3 and 4/3. Whatever follows "≈" is rounded and could not be
                // equal, so the loop ends there.
                const std::size_t equals = equation.find(" = ", from);
                const std::size_t about = equation.find(" ≈ ", from);
                sides.push_back(equation.substr(from, std::min(equals, about) - from));
                if (equals == std::string::npos || about < equals) {
                    break;
                }
                from = equals + 3;
            }
            const auto first = at(sides[0]);
            ASSERT_TRUE(first.has_value()) << line;
            // Comparing each side with the first is enough to make them all equal. A side that
            // cannot be evaluated gives an empty optional, which differs from the first side's
            // value and is reported.
            for (std::size_t i = 1; i < sides.size(); ++i) {
                EXPECT_EQ(at(sides[i]), first) << line;
            }
        }
    }
}

// The table comparison comes first, then the check at the solution, so a wrong line can show up
// twice: once against its expected text and once as an equation that does not hold.
void expectSystemWorking(const std::vector<WorkingCase>& cases) {
    expectWorking(cases);
    for (const WorkingCase& c : cases) {
        expectEquationsHold(c);
    }
}

// By substitution: the unknown whose coefficient is ±1 expressed and put
// into the other equation, the brackets opened, the like terms collected;
// with no such coefficient, by addition.
TEST(Working, SystemBySubstitution) {
    const auto by = [](std::vector<std::string> boxes) {
        return systemBy(core::Method::Substitution, std::move(boxes));
    };
    // Without a coefficient ±1 the divisor is carried along and then multiplied away: x = (7 − 3y)
    // : 2 in 4x + 5y = 6 gives 28 − 12y + 10y = 12, y = 8 and x = (7 − 24) : 2 = −8.5. Two shapes
    // leave the method: 2x = 4; 6x = 12 has one unknown in both equations and goes over to
    // addition, and an equation 0·x + 0·y = c goes to the determinants.
    expectSystemWorking({
        {"x from the second equation",
         by({"2", "3", "7", "1", "-1", "1"}),
         {"2x + 3y = 7; x − y = 1", "З другого рівняння виразимо x: x = 1 + y", "2(1 + y) + 3y = 7",
          "2 + 2y + 3y = 7", "5y = 5", "y = 5 : 5 = 1", "x = 1 + 1 = 2", "(x; y) = (2; 1)"}},
        {"decimal coefficients",
         by({"1.1", "2.2", "3.3", "1", "1", "1"}),
         {"1.1x + 2.2y = 3.3; x + y = 1", "З другого рівняння виразимо x: x = 1 − y",
          "1.1(1 − y) + 2.2y = 3.3", "1.1 − 1.1y + 2.2y = 3.3", "1.1y = 2.2", "y = 2.2 : 1.1 = 2",
          "x = 1 − 2 = −1", "(x; y) = (−1; 2)"}},
        {"y expressed, put in second",
         by({"2", "1", "5", "3", "-2", "4"}),
         {"2x + y = 5; 3x − 2y = 4", "З першого рівняння виразимо y: y = 5 − 2x",
          "3x − 2(5 − 2x) = 4", "3x − 10 + 4x = 4", "7x = 14", "x = 14 : 7 = 2", "y = 5 − 2·2 = 1",
          "(x; y) = (2; 1)"}},
        {"a solution with no finite decimal",
         by({"1", "-1", "1", "1", "2", "2"}),
         {"x − y = 1; x + 2y = 2", "З першого рівняння виразимо x: x = 1 + y", "1 + y + 2y = 2",
          "3y = 1", "y = 1 : 3 = 1/3 ≈ 0.333333333333333", "x = 1 + 1/3 = 4/3 ≈ 1.33333333333333",
          "(x; y) = (4/3; 1/3)"}},
        {"a false equality: no solution",
         by({"1", "1", "2", "2", "2", "5"}),
         {"x + y = 2; 2x + 2y = 5", "З першого рівняння виразимо x: x = 2 − y", "2(2 − y) + 2y = 5",
          "4 − 2y + 2y = 5", "рівність 0 = 1 неправильна", "Система не має розв’язків"}},
        {"a true equality: infinitely many",
         by({"1", "1", "2", "2", "2", "4"}),
         {"x + y = 2; 2x + 2y = 4", "З першого рівняння виразимо x: x = 2 − y", "2(2 − y) + 2y = 4",
          "4 − 2y + 2y = 4", "0 = 0", "Система має безліч розв’язків"}},
        {"no coefficient ±1: x expressed by dividing",
         by({"2", "3", "7", "4", "5", "6"}),
         {"2x + 3y = 7; 4x + 5y = 6", "З першого рівняння виразимо x: x = (7 − 3y) : 2",
          "4(7 − 3y) : 2 + 5y = 6 | ·2", "4(7 − 3y) + 10y = 12", "28 − 12y + 10y = 12", "−2y = −16",
          "y = −16 : (−2) = 8", "x = (7 − 3·8) : 2 = −8.5", "(x; y) = (−8.5; 8)"}},
        {"no coefficient ±1, an equation of one unknown",
         by({"2", "0", "4", "3", "5", "7"}),
         {"2x = 4; 3x + 5y = 7", "З першого рівняння виразимо x: x = 4 : 2 = 2", "3·2 + 5y = 7",
          "6 + 5y = 7", "5y = 1", "y = 1 : 5 = 0.2", "(x; y) = (2; 0.2)"}},
        {"no coefficient ±1, one unknown in both: by addition",
         by({"2", "0", "4", "6", "0", "12"}),
         {"2x = 4; 6x = 12",
          "Жоден коефіцієнт не дорівнює ±1, тому розв’яжемо систему способом додавання",
          "2x = 4 | ·3", "6x = 12", "6x = 12", "Віднімемо від першого рівняння друге: 0 = 0",
          "Система має безліч розв’язків"}},
        {"an equation without x",
         by({"0", "1", "2", "3", "2", "10"}),
         {"y = 2; 3x + 2y = 10", "З першого рівняння виразимо y: y = 2", "3x + 2·2 = 10",
          "3x + 4 = 10", "3x = 6", "x = 6 : 3 = 2", "(x; y) = (2; 2)"}},
        {"an equation 0·x + 0·y = c is worked by the determinants",
         by({"0", "0", "1", "1", "1", "1"}),
         {"0·x + 0·y = 1; x + y = 1", "Δ = a₁b₂ − a₂b₁ = 0·1 − 1·0 = 0",
          "Δ = 0: коефіцієнти при x і y пропорційні", "Δ₁ = c₁b₂ − c₂b₁ = 1·1 − 1·0 = 1",
          "Δ₂ = a₁c₂ − a₂c₁ = 0·1 − 1·1 = −1", "Δ = 0 і Δ₁ ≠ 0: система не має розв’язків"}},
    });
}

// By addition: the multipliers after "|" where they are not 1, the
// equations multiplied, added or subtracted, the one unknown, the other
// from an equation with the first put in.
TEST(Working, SystemByAddition) {
    const auto by = [](std::vector<std::string> boxes) {
        return systemBy(core::Method::Addition, std::move(boxes));
    };
    // Equal coefficients are subtracted and opposite ones added. For 2x + 3y = 7; 3x + 2y = 8 the
    // multipliers 2 and 3 make both y terms 6y, and subtracting leaves −5x = −10, so x = 2. An
    // equation with multiplier 1 has no mark and is not written again. When the unknown left over
    // has no finite decimal, the other is found with the exact fraction, 1 + 1/3 = 4/3.
    expectSystemWorking({
        {"one equation multiplied, subtracted",
         by({"2", "3", "7", "1", "-1", "1"}),
         {"2x + 3y = 7; x − y = 1", "2x + 3y = 7", "x − y = 1 | ·2", "2x − 2y = 2",
          "Віднімемо від першого рівняння друге: 5y = 5", "y = 5 : 5 = 1", "x − 1 = 1", "x = 2",
          "(x; y) = (2; 1)"}},
        {"opposite coefficients added as they are",
         by({"0.5", "1", "2", "1", "-1", "1"}),
         {"0.5x + y = 2; x − y = 1", "Додамо рівняння почленно: 1.5x = 3", "x = 3 : 1.5 = 2",
          "0.5·2 + y = 2", "1 + y = 2", "y = 1", "(x; y) = (2; 1)"}},
        {"both equations multiplied",
         by({"2", "3", "7", "3", "2", "8"}),
         {"2x + 3y = 7; 3x + 2y = 8", "2x + 3y = 7 | ·2", "3x + 2y = 8 | ·3", "4x + 6y = 14",
          "9x + 6y = 24", "Віднімемо від першого рівняння друге: −5x = −10", "x = −10 : (−5) = 2",
          "2·2 + 3y = 7", "4 + 3y = 7", "3y = 3", "y = 3 : 3 = 1", "(x; y) = (2; 1)"}},
        {"multiplied, then added",
         by({"3", "-2", "1", "5", "4", "9"}),
         {"3x − 2y = 1; 5x + 4y = 9", "3x − 2y = 1 | ·2", "5x + 4y = 9", "6x − 4y = 2",
          "Додамо рівняння почленно: 11x = 11", "x = 11 : 11 = 1", "3·1 − 2y = 1", "3 − 2y = 1",
          "−2y = −2", "y = −2 : (−2) = 1", "(x; y) = (1; 1)"}},
        {"decimal coefficients, by a decimal multiplier",
         by({"1.1", "2.2", "3.3", "1", "1", "1"}),
         {"1.1x + 2.2y = 3.3; x + y = 1", "1.1x + 2.2y = 3.3", "x + y = 1 | ·1.1",
          "1.1x + 1.1y = 1.1", "Віднімемо від першого рівняння друге: 1.1y = 2.2",
          "y = 2.2 : 1.1 = 2", "x + 2 = 1", "x = −1", "(x; y) = (−1; 2)"}},
        {"a solution with no finite decimal",
         by({"1", "-1", "1", "1", "2", "2"}),
         {"x − y = 1; x + 2y = 2", "Віднімемо від першого рівняння друге: −3y = −1",
          "y = −1 : (−3) = 1/3 ≈ 0.333333333333333", "x = 1 + 1/3 = 4/3 ≈ 1.33333333333333",
          "(x; y) = (4/3; 1/3)"}},
        {"a false equality: no solution",
         by({"1", "1", "2", "1", "1", "5"}),
         {"x + y = 2; x + y = 5",
          "Віднімемо від першого рівняння друге: рівність 0 = −3 неправильна",
          "Система не має розв’язків"}},
        {"a true equality: infinitely many",
         by({"1", "1", "2", "2", "2", "4"}),
         {"x + y = 2; 2x + 2y = 4", "x + y = 2 | ·2", "2x + 2y = 4", "2x + 2y = 4",
          "Віднімемо від першого рівняння друге: 0 = 0", "Система має безліч розв’язків"}},
        {"each equation with one unknown",
         by({"0", "2", "4", "3", "0", "6"}),
         {"2y = 4; 3x = 6", "y = 4 : 2 = 2", "x = 6 : 3 = 2", "(x; y) = (2; 2)"}},
    });
}

// Graphically: each line with y expressed (x for an upright one), where
// they cross, checked in both equations; parallel or the same line. The
// picture beside it draws the two lines and marks the crossing the working
// reads off.
TEST(Working, SystemGraphically) {
    const auto by = [](std::vector<std::string> boxes) {
        return systemBy(core::Method::Graphical, std::move(boxes));
    };
    // The divisor is kept positive by turning the signs round: 3x − 2y = 1 becomes y = (3x − 1) :
    // 2. The lines after "Перевірка:" put the point into both original equations, and
    // expectEquationsHold evaluates them too, since it drops the word before the colon.
    expectSystemWorking({
        {"two slanting lines",
         by({"2", "3", "7", "1", "-1", "1"}),
         {"2x + 3y = 7; x − y = 1", "y = (7 − 2x) : 3", "y = x − 1",
          "Прямі перетинаються в точці (2; 1)", "Перевірка: 2·2 + 3·1 = 7", "2 − 1 = 1",
          "(x; y) = (2; 1)"}},
        {"decimal coefficients",
         by({"1.1", "2.2", "3.3", "1", "1", "1"}),
         {"1.1x + 2.2y = 3.3; x + y = 1", "y = (3.3 − 1.1x) : 2.2", "y = 1 − x",
          "Прямі перетинаються в точці (−1; 2)", "Перевірка: 1.1·(−1) + 2.2·2 = 3.3", "−1 + 2 = 1",
          "(x; y) = (−1; 2)"}},
        {"a negative coefficient of y",
         by({"3", "-2", "1", "5", "4", "9"}),
         {"3x − 2y = 1; 5x + 4y = 9", "y = (3x − 1) : 2", "y = (9 − 5x) : 4",
          "Прямі перетинаються в точці (1; 1)", "Перевірка: 3·1 − 2·1 = 1", "5·1 + 4·1 = 9",
          "(x; y) = (1; 1)"}},
        {"an upright and a level line, a fraction",
         by({"3", "0", "1", "0", "1", "-0.5"}),
         {"3x = 1; y = −0.5", "x = 1 : 3 = 1/3 ≈ 0.333333333333333", "y = −0.5",
          "Прямі перетинаються в точці (1/3; −0.5)", "Перевірка: 3·(1/3) = 1", "−0.5 = −0.5",
          "(x; y) = (1/3; −0.5)"}},
        {"parallel lines",
         by({"1", "1", "2", "2", "2", "5"}),
         {"x + y = 2; 2x + 2y = 5", "y = 2 − x", "y = (5 − 2x) : 2", "Прямі паралельні",
          "Система не має розв’язків"}},
        {"the same line",
         by({"1", "1", "2", "2", "2", "4"}),
         {"x + y = 2; 2x + 2y = 4", "y = 2 − x", "y = (4 − 2x) : 2", "Прямі збігаються",
          "Система має безліч розв’язків"}},
    });
    // Pairs the boxes with the crossing the picture must mark. An empty text stands for lines that
    // do not cross.
    const std::pair<std::vector<std::string>, std::string> crossings[] = {
        {{"2", "3", "7", "1", "-1", "1"}, "(2; 1)"},
        {{"1.1", "2.2", "3.3", "1", "1", "1"}, "(−1; 2)"},
        {{"1", "1", "2", "2", "2", "5"}, ""},
    };
    for (const auto& [boxes, point] : crossings) {
        SCOPED_TRACE(point);
        // Solve is called directly because a Computation returns only the answer and the working,
        // while this check needs the outcome's picture.
        const core::Outcome outcome =
            core::Solve(core::Task::System, boxes, U'.', true, core::Method::Graphical);
        const core::Picture picture = core::MakePicture(outcome.picture, core::Notation(U'.'));
        ASSERT_EQ(picture.kind, core::Picture::Kind::Plot);
        // Both lines are drawn even when they are parallel; only the mark depends on a crossing.
        EXPECT_EQ(picture.plot.curves.size(), 2u);
        if (point.empty()) {
            EXPECT_TRUE(picture.plot.marks.empty());
            continue;
        }
        ASSERT_EQ(picture.plot.marks.size(), 1u);
        // The label may hold more than the coordinates, so it is searched for the point. The same
        // text is then looked for in the working, which ties the picture and the written solution
        // to one crossing.
        EXPECT_NE(picture.plot.marks[0].label.find(point), std::string::npos);
        EXPECT_NE(std::find(outcome.working.lines.begin(), outcome.working.lines.end(),
                            "Прямі перетинаються в точці " + point),
                  outcome.working.lines.end());
    }
}

// Near the edges of what the boxes hold (a tiny or huge coefficient, a
// discriminant or a determinant whose terms nearly cancel, a sum of nearly
// opposite numbers) rounding the numbers put into a formula can change its
// value. Every line still holds at face value: each "≈" evaluated from its
// shown numbers is within the rounding to 15 digits of what it comes to
// (school_notation::Faults), and where the shown numbers would not give it,
// the formula is left in letters (or, in the calculator, the numbers are
// written in full).
TEST(Working, EveryLineHoldsAtFaceValueNearTheEdges) {
    // One input near the limits. An empty `line` means that only the general rules are checked:
    // the computation succeeds and every line holds.
    struct Edge {
        core::Task task;
        std::vector<std::string> boxes;
        // A line the working writes, when it is worth pinning.
        std::string line;
    };
    using core::Task;
    // With a = 1E−20 and b = c = 1, D rounds to 1 at 15 digits, and putting that in would give (−1
    // + 1) : (2·1E−20) = 0 although the root is about −1, so the formula stays in letters. In the
    // first system a₁ and a₂ differ only in the 17th decimal: Δ is 1E−17, while their rounded
    // texts are identical and would give 0.
    const Edge edges[] = {
        {Task::Quadratic, {"1E-20", "1", "1"}, "x₂ = (−b + √D) : (2a) ≈ −1"},
        {Task::Quadratic, {"1E-300", "1", "1"}, "x₂ = (−b + √D) : (2a) ≈ −1"},
        {Task::Quadratic, {"1e-300", "-1", "-1"}, "x₁ = (−b − √D) : (2a) ≈ −1"},
        {Task::Quadratic, {"1", "1e8", "1"}, "x₂ = (−b + √D) : (2a) ≈ −1E−8"},
        {Task::Quadratic, {"1", "1e154", "1"}, ""},
        {Task::Quadratic, {"1e150", "1e154", "1e-150"}, ""},
        {Task::Quadratic, {"1", "2.000000000000001", "1"}, ""},
        {Task::Quadratic, {"0.12345678901234567", "1", "2.0249999999999999"}, ""},
        {Task::Quadratic, {"3.0000000000000001", "6.0000000000000001", "3"}, ""},
        {Task::Quadratic, {"1", "0.10000000000000001", "0.0025000000000000005"}, ""},
        {Task::Quadratic, {"0.33333333333333333", "1", "0.75000000000000001"}, ""},
        {Task::IncompleteQuadratic, {"0.33333333333333333", "1e-300"}, ""},
        {Task::Linear, {"0.33333333333333333", "1e-300"}, ""},
        {Task::Linear, {"1e-300", "0.12345678901234567"}, ""},
        {Task::System,
         {"0.12345678901234567", "1", "1", "0.12345678901234566", "1", "2"},
         "Δ = a₁b₂ − a₂b₁ = 1E−17"},
        {Task::System,
         {"1.0000000000000001", "1", "2.0000000000000001", "1", "1", "2"},
         "Δ = a₁b₂ − a₂b₁ = 1E−16"},
        {Task::System,
         {"0.33333333333333333", "0.66666666666666666", "1", "1", "2", "3"},
         "Δ = a₁b₂ − a₂b₁ = 0"},
        {Task::System, {"1e150", "1e-150", "1", "1e-150", "1e150", "1"}, ""},
        {Task::CalculatorSum,
         {"226.8812520568612", "-226.881252056861"},
         "226.8812520568612 + (−226.881252056861) = 2E−13"},
        {Task::CalculatorDifference, {"1.0000000000000001", "1"}, "1.0000000000000001 − 1 = 1E−16"},
        {Task::CalculatorProduct, {"1.0000000000000001", "1e-4000"}, ""},
        {Task::CalculatorQuotient, {"1e-300", "3.0000000000000001"}, ""},
        {Task::CalculatorSquareRoot, {"2.0000000000000001"}, ""},
    };
    for (const Edge& edge : edges) {
        std::string trace;
        for (const std::string& box : edge.boxes) {
            trace += box + " ";
        }
        SCOPED_TRACE(trace);
        // The working of a linear equation or a system by the school's
        // methods holds; a pinned system line is Cramer's.
        const std::vector<core::Method> methods =
            edge.task == Task::Linear ? std::vector{core::Method::Transformations}
            : edge.task == Task::System
                ? std::vector{core::Method::Substitution, core::Method::Addition}
                : std::vector<core::Method>{};
        // Linear equations and systems get these extra runs by the school methods before the run
        // below. For other tasks the list is empty and the loop does nothing.
        for (const core::Method method : methods) {
            SCOPED_TRACE(std::string(core::NamesOf(method).name));
            const core::Outcome by = core::Solve(edge.task, edge.boxes, U'.', true, method);
            EXPECT_FALSE(by.failure.has_value()) << core::ErrorBoxMessage(*by.failure);
            expectSchoolNotation(by.working.lines);
        }
        const core::Outcome outcome = core::Solve(
            edge.task, edge.boxes, U'.', true,
            edge.task == Task::System ? core::Method::Determinants : core::Method::Default);
        // Each edge is chosen to be difficult yet solvable, so a failure is itself an error. The
        // message reads the failure only when there is one, because it is built only if the
        // expectation does not hold.
        EXPECT_FALSE(outcome.failure.has_value()) << core::ErrorBoxMessage(*outcome.failure);
        expectSchoolNotation(outcome.working.lines);
        if (!edge.line.empty()) {
            // The pinned line must occur whole somewhere in the working; its position is left
            // open, as the lines around it are not pinned.
            EXPECT_NE(
                std::find(outcome.working.lines.begin(), outcome.working.lines.end(), edge.line),
                outcome.working.lines.end())
                << testing::PrintToString(outcome.working.lines);
        }
    }
}

TEST(Working, EndsAtTheAnswerInSchoolNotationOnRandomSchoolInputs) {
    // A fixed seed makes every run with the same standard library use the same inputs, so a
    // failure can be repeated. The drawing order is part of that: adding or moving a call to
    // `between` changes all the inputs that follow it.
    std::mt19937 engine(20240613);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(engine);
    };
    // A whole number or one with a decimal or two, zero often enough to reach
    // every branch.
    const auto schoolNumber = [&]() -> std::string {
        // One draw in five is zero, one in five has decimals, and the other three are whole
        // numbers from −20 to 20, which can be zero as well. The part after the point is drawn
        // from 1 to 99 without a leading zero, so 7 gives ".7", not ".07".
        switch (between(0, 4)) {
        case 0:
            return "0";
        case 1:
            return std::to_string(between(-200, 200)) + "." + std::to_string(between(1, 99));
        default:
            return std::to_string(between(-20, 20));
        }
    };
    // About one integer in six is forced to zero, so that zero numerators, zero denominators and
    // НСД with a zero are reached often in 300 rounds.
    const auto schoolInteger = [&] { return between(0, 5) == 0 ? 0 : between(-60, 60); };

    for (int round = 0; round < 300; ++round) {
        // One set of six texts serves all the decimal tasks of a round, each taking as many from
        // the front as it has boxes. The trace below prints all six, which is enough to repeat a
        // failing round by hand.
        std::vector<std::string> box(6);
        for (std::string& text : box) {
            text = schoolNumber();
        }
        SCOPED_TRACE(box[0] + " " + box[1] + " " + box[2] + " " + box[3] + " " + box[4] + " " +
                     box[5]);
        const auto boxes = [&](std::size_t count) {
            return std::vector<std::string>(box.begin(), box.begin() + count);
        };

        for (const auto operation :
             {core::Operation::Sum, core::Operation::Difference, core::Operation::Product,
              core::Operation::Quotient, core::Operation::SquareRoot}) {
            expectSameOutcome(section(core::CalculatorTask(operation), boxes(2)), endsAtTheAnswer);
        }
        expectSameOutcome(section(core::Task::Linear, boxes(2)),
                          [](const std::string& answer, const Lines& lines) {
                              // The answer is a single word here, while the working ends with a
                              // sentence that repeats it after "коренів".
                              if (answer == "безліч" || answer == "немає") {
                                  EXPECT_TRUE(lines.back().ends_with("коренів " + answer));
                              } else {
                                  // Compared by value because the method may end at an exact
                                  // number, such as 1 5/12, where the answer box shows a rounded
                                  // decimal.
                                  endsAtTheShownValue(answer, lines.back());
                              }
                          });
        // Inputs with a = 0 never reach this lambda: both runs throw, and expectSameOutcome
        // compares the errors instead. What remains is two roots, one root or none, told apart by
        // the answer's text.
        expectSameOutcome(section(core::Task::Quadratic, boxes(3)),
                          [](const std::string& answer, const Lines& lines) {
                              const std::size_t bar = answer.find(" | ");
                              if (bar != std::string::npos) {
                                  // The two roots are expected on the last two lines, x₁ before
                                  // x₂, so there must be at least two lines before the last but
                                  // one is read.
                                  ASSERT_GE(lines.size(), 2u);
                                  EXPECT_EQ(lastNumber(lines[lines.size() - 2]),
                                            after(answer.substr(0, bar), "1 розвязок x1="));
                                  EXPECT_EQ(lastNumber(lines.back()),
                                            after(answer.substr(bar + 3), "2 розвязок x2="));
                              } else if (answer == "розвязків немає") {
                                  EXPECT_EQ(lines.back(), "D < 0: коренів немає");
                              } else {
                                  EXPECT_EQ(lastNumber(lines.back()), after(answer, "1 розвязок"));
                              }
                          });
        expectSameOutcome(section(core::Task::IncompleteQuadratic, boxes(2)),
                          [](const std::string& answer, const Lines& lines) {
                              // The first root is always 0, so only the second is compared. With b
                              // = 0 the working ends "x₁ = x₂ = 0", and its last number still
                              // matches.
                              EXPECT_EQ(lastNumber(lines.back()), after(answer, "x1=0 | x2="));
                          });
        expectSameOutcome(section(core::Task::System, boxes(6)), [](const std::string& answer,
                                                                    const Lines& lines) {
            const std::size_t bar = answer.find(" | ");
            if (bar != std::string::npos) {
                // The point (x; y), its numbers as the method comes to them:
                // the shown answer, or the exact fractions it rounds.
                const std::string x = after(answer.substr(0, bar), "x = ");
                const std::string y = after(answer.substr(bar + 3), "y = ");
                const std::string& point = lines.back();
                // The check leaves out the sign after "(x; y) ", which may be "=" or "≈" depending
                // on whether the numbers are exact.
                ASSERT_TRUE(point.starts_with("(x; y) ") && point.ends_with(")")) << point;
                const std::size_t open = point.rfind('(');
                const std::size_t semicolon = point.find("; ", open);
                ASSERT_NE(semicolon, std::string::npos) << point;
                // Each number is passed with the text before it and nothing after it, because the
                // comparison looks at the end of the text: first up to the semicolon, then up to
                // the closing bracket.
                endsAtTheShownValue(x, point.substr(0, semicolon));
                endsAtTheShownValue(y, point.substr(0, point.size() - 1));
            } else if (answer == core::answer::kInfinitelyManySolutions) {
                // The first letter is left out on purpose. The sentence starts with a capital when
                // it stands alone and with a small letter after a colon, depending on the method,
                // and this ending matches both.
                EXPECT_TRUE(lines.back().ends_with("истема має безліч розв’язків"));
            } else {
                EXPECT_TRUE(lines.back().ends_with("истема не має розв’язків"));
            }
        });

        std::vector<std::string> integers;
        for (int k = 0; k < 4; ++k) {
            integers.push_back(std::to_string(schoolInteger()));
        }
        SCOPED_TRACE(integers[0] + " " + integers[1] + " " + integers[2] + " " + integers[3]);
        // The first two integers serve НСД, НСК and reduction; the fraction operations use all
        // four, so one trace covers them all.
        const std::vector<std::string> pair(integers.begin(), integers.begin() + 2);
        expectSameOutcome(section(core::Task::Gcd, pair),
                          [](const std::string& answer, const Lines& lines) {
                              // "НСД(8; 15) = 1, числа взаємно прості"
                              std::string last = lines.back();
                              if (const std::size_t words = last.find(", числа взаємно прості");
                                  words != std::string::npos) {
                                  // The last number is read after the last blank, so without this
                                  // cut coprime numbers would yield the word "прості" instead of
                                  // 1.
                                  last.erase(words);
                              }
                              EXPECT_EQ(lastNumber(last), after(answer, "НСД="));
                          });
        expectSameOutcome(section(core::Task::Lcm, pair),
                          [](const std::string& answer, const Lines& lines) {
                              EXPECT_EQ(lastNumber(lines.back()), after(answer, "НСК="));
                          });
        // A fraction shows its numerator and denominator in two boxes; the
        // working ends at numerator/denominator.
        const auto endsAtTheFraction = [](const std::string& answer, const Lines& lines) {
            const std::size_t bar = answer.find(" | ");
            // A reduced fraction always fills two boxes, even a whole one: "2 | 1" is joined to
            // "2/1", which inWorking then shortens to 2, the way the working writes it.
            ASSERT_NE(bar, std::string::npos) << answer;
            endsAtTheAnswer(answer.substr(0, bar) + "/" + answer.substr(bar + 3), lines);
        };
        expectSameOutcome(section(core::Task::Reduction, pair), endsAtTheFraction);
        for (const core::Task task : {core::Task::FractionSum, core::Task::FractionDifference,
                                      core::Task::FractionProduct, core::Task::FractionQuotient}) {
            // Zero denominators and division by a zero fraction are not filtered out. They are
            // checked through the error branch of expectSameOutcome, which never calls the lambda.
            expectSameOutcome(section(task, integers), endsAtTheFraction);
        }

        // The key values, checked without the notation's reader.
        expectKeyValues(core::Task::Quadratic, boxes(3));
        expectKeyValues(core::Task::System, boxes(6));
        expectKeyValues(core::Task::Gcd, pair);

        // Every working, whether its computation succeeds or not, states its
        // task first.
        const auto taskStated = [](core::Task task, const std::vector<std::string>& texts) {
            SCOPED_TRACE(static_cast<int>(task));
            // The lines belong to a temporary outcome, which lives until this whole expression
            // ends, so the reference passed to expectTask stays valid during the call. The return
            // value is not inspected for failure: a working must state its task either way.
            expectTask(task, texts, core::Solve(task, texts, U'.').working.lines);
        };
        // Goes through the program's own list of tasks instead of naming them, so a new task is
        // picked up here by itself.
        for (const core::TaskDescriptor& descriptor : core::Tasks()) {
            const core::Task task = descriptor.task;
            const std::size_t count = core::BoxesOf(task).inputs.size();
            // Depends on the order of the enumeration: Gcd and everything after it take whole
            // numbers, everything before it decimals. A task put on the wrong side would be given
            // the other kind of text.
            const bool integer = task >= core::Task::Gcd;
            // The copies take `count` texts from the front, so a task may have at most four
            // integer boxes or six decimal ones; more would run past the end of the vectors.
            taskStated(
                task, integer ? std::vector<std::string>(integers.begin(), integers.begin() + count)
                              : boxes(count));
        }
    }
}

} // namespace
