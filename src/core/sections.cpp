#include "core/sections.h"

#include "core/calculator.h"
#include "core/error.h"
#include "core/fractions.h"
#include "core/gcd.h"
#include "core/integer_conversions.h"
#include "core/linear.h"
#include "core/notation_writer.h"
#include "core/pupil_check.h"
#include "core/quadratic.h"
#include "core/real_reading.h"
#include "core/shown_texts.h"
#include "core/system.h"
#include "core/task_line.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace core {

namespace {

// The boxes of each section, named as the working names them: the equations'
// coefficients by their letters, the other boxes by their captions. (The
// calculator's computation names its two numbers itself.)
constexpr std::string_view kTwoNumberBoxes[] = {"перше число", "друге число"};
// The equation is ax = c, so the second box is c, not b; solveLinear takes the numbers in this
// order.
constexpr std::string_view kLinearBoxes[] = {"a", "c"};
constexpr std::string_view kQuadraticBoxes[] = {"a", "b", "c"};
constexpr std::string_view kIncompleteBoxes[] = {"a", "b"};
// The system's boxes in the order the window reads them: the first equation,
// then the second.
constexpr std::string_view kSystemBoxes[] = {"a1", "b1", "c1", "a2", "b2", "c2"};
constexpr std::string_view kReductionBoxes[] = {"чисельник", "знаменник"};
// Numerator and denominator of the first fraction, then of the second, which is the order
// solveFractions hands on as k[0] to k[3].
constexpr std::string_view kFractionBoxes[] = {
    "чисельник першого дробу",
    "знаменник першого дробу",
    "чисельник другого дробу",
    "знаменник другого дробу",
};

// Reads a box: a failure names the box, by its place among the task's boxes.
template <typename Read> auto atBox(std::size_t index, Read read) {
    // Catches by non-const reference and rethrows with a bare throw, so the same Error travels on
    // with its box filled in. For the quadratic equation a failure in b gives box 1. Errors from
    // solving or writing do not pass through here.
    try {
        return read();
    } catch (Error& error) {
        error.failure().box = index;
        throw;
    }
}

// The boxes of one task, read one after the other in their order; a failed
// reading ends the working with its reason, naming the box.
class Reader {
  public:
    Reader(std::span<const std::string> boxes, std::span<const std::string_view> names,
           char32_t decimalSymbol, Working* working)
        : boxes_(boxes), names_(names), decimalSymbol_(decimalSymbol), working_(working) {}

    // Reads every box of a task: real numbers within `format`'s range, or
    // integers. A box missing from the texts reads as empty.
    void readAll(BoxNumbers numbers) {
        for (std::size_t index = 0; index < names_.size(); ++index) {
            if (numbers == BoxNumbers::Integers) {
                integers_.push_back(atBox(
                    index, [&] { return TextToInteger(text(index), working_, names_[index]); }));
            } else {
                const Format format =
                    numbers == BoxNumbers::Extended ? Format::Extended : Format::Double;
                reals_.push_back(atBox(index, [&] {
                    return ReadReal(text(index), decimalSymbol_, format, working_, names_[index]);
                }));
            }
        }
    }

    // The numbers read so far, in the boxes' order.
    TaskNumbers numbers() const { return {reals_, integers_}; }

  private:
    std::string_view text(std::size_t index) const {
        return index < boxes_.size() ? std::string_view(boxes_[index]) : std::string_view();
    }

    std::span<const std::string> boxes_;
    std::span<const std::string_view> names_;
    char32_t decimalSymbol_;
    Working* working_;
    std::vector<Real> reals_;
    std::vector<Wide> integers_;
};

// The calculator's buttons, each with its operation.
constexpr std::pair<Task, Operation> kCalculatorTasks[] = {
    {Task::CalculatorSum, Operation::Sum},
    {Task::CalculatorDifference, Operation::Difference},
    {Task::CalculatorProduct, Operation::Product},
    {Task::CalculatorQuotient, Operation::Quotient},
    {Task::CalculatorSquareRoot, Operation::SquareRoot},
};

// The row of kCalculatorTasks whose task, or whose operation, is `key`.
template <typename Key> const std::pair<Task, Operation>& CalculatorRow(Key key) {
    // Picking the pair's member by type lets one loop search both ways, which works only while
    // Task and Operation are different types.
    for (const auto& row : kCalculatorTasks) {
        if (std::get<Key>(row) == key) {
            return row;
        }
    }
    // A key found in no row gets the sum's row.
    return kCalculatorTasks[0];
}

// FractionSum has no case of its own and reaches the default, as would a task that is not about
// fractions.
FractionOperation FractionOperationOf(Task task) {
    switch (task) {
    case Task::FractionDifference:
        return FractionOperation::Subtract;
    case Task::FractionProduct:
        return FractionOperation::Multiply;
    case Task::FractionQuotient:
        return FractionOperation::Divide;
    default:
        return FractionOperation::Add;
    }
}

// Each task's computation on its numbers (TaskSolve): its solution, and the
// texts the notation writes from it.
Solution solveCalculator(Task task, const TaskNumbers& n, char32_t decimalSymbol, Working* working,
                         std::vector<std::string>& shown) {
    const Operation operation = CalculatorRow(task).second;
    // The square root reads the first box only.
    Solution solution =
        SolveCalculationExactly(operation, n.reals[0], n.reals.size() > 1 ? n.reals[1] : Real(0));
    shown = {Notation(decimalSymbol).WriteCalculation(operation, solution, working)};
    return solution;
}

Solution solveLinear(Task /*task*/, const TaskNumbers& n, char32_t decimalSymbol, Working* working,
                     std::vector<std::string>& shown) {
    Solution solution = SolveLinearExactly(n.reals[0], n.reals[1]);
    shown = {Notation(decimalSymbol).WriteLinear(solution, working)};
    return solution;
}

Solution solveQuadratic(Task /*task*/, const TaskNumbers& n, char32_t decimalSymbol,
                        Working* working, std::vector<std::string>& shown) {
    Solution solution = SolveQuadraticExactly(n.reals[0], n.reals[1], n.reals[2]);
    QuadraticAnswer answer = Notation(decimalSymbol).WriteQuadratic(solution, working);
    // An answer without a second line empties it, so no root of an earlier
    // equation stays beside it.
    shown = {std::move(answer.firstLine), std::move(answer.secondLine).value_or("")};
    return solution;
}

Solution solveIncomplete(Task /*task*/, const TaskNumbers& n, char32_t decimalSymbol,
                         Working* working, std::vector<std::string>& shown) {
    // The first root is always zero and shows before the division; the
    // second line is emptied with it, so a failed division leaves no earlier
    // second root.
    shown = {std::string(answer::kIncompleteFirstRoot), std::string()};
    Solution solution = SolveIncompleteExactly(n.reals[0], n.reals[1]);
    shown[1] = Notation(decimalSymbol).WriteIncomplete(solution, working);
    return solution;
}

Solution solveSystem(Task /*task*/, const TaskNumbers& n, char32_t decimalSymbol, Working* working,
                     std::vector<std::string>& shown) {
    const std::span<const Real> k = n.reals;
    Solution solution = SolveSystemExactly(k[0], k[1], k[2], k[3], k[4], k[5]);
    SystemAnswer answer = Notation(decimalSymbol).WriteSystem(solution, working);
    // The verdict, then the two solution lines: a verdict empties the
    // solution lines and a solution empties the verdict.
    shown = {std::move(answer.verdict), std::move(answer.xLine), std::move(answer.yLine)};
    return solution;
}

Solution solveDivisors(Task task, const TaskNumbers& n, char32_t decimalSymbol, Working* working,
                       std::vector<std::string>& shown) {
    const Notation notation(decimalSymbol);
    if (task == Task::Gcd) {
        Solution solution = SolveGcdExactly(n.integers[0], n.integers[1]);
        shown = {std::string(answer::kGcd) + IntegerToText(notation.WriteGcd(solution, working))};
        return solution;
    }
    Solution solution = SolveLcmExactly(n.integers[0], n.integers[1]);
    shown = {std::string(answer::kLcm) + IntegerToText(notation.WriteLcm(solution, working))};
    return solution;
}

Solution solveReduction(Task /*task*/, const TaskNumbers& n, char32_t decimalSymbol,
                        Working* working, std::vector<std::string>& shown) {
    Solution solution = SolveReductionExactly(n.integers[0], n.integers[1]);
    const Fraction reduced = Notation(decimalSymbol).WriteReduction(solution, working);
    shown = {IntegerToText(reduced.numerator), IntegerToText(reduced.denominator)};
    return solution;
}

Solution solveFractions(Task task, const TaskNumbers& n, char32_t decimalSymbol, Working* working,
                        std::vector<std::string>& shown) {
    const std::span<const Wide> k = n.integers;
    const FractionOperation operation = FractionOperationOf(task);
    Solution solution = SolveFractionsExactly(operation, k[0], k[1], k[2], k[3]);
    const Fraction result = Notation(decimalSymbol).WriteFractions(operation, solution, working);
    shown = {IntegerToText(result.numerator), IntegerToText(result.denominator)};
    return solution;
}

using Kind = PictureSource::Kind;

// Every task. The sum, difference and product read their numbers within the
// extended range, the quotient and the square root within the double range,
// the equations within the double range.
constexpr TaskDescriptor kDescriptors[] = {
    {Task::CalculatorSum, "calculator", "add", "A B", "A + B", kTwoNumberBoxes,
     BoxNumbers::Extended, 1, "перше число + друге число", solveCalculator, Kind::None,
     &kCalculatorCheck},
    {Task::CalculatorDifference, "calculator", "subtract", "A B", "A - B", kTwoNumberBoxes,
     BoxNumbers::Extended, 1, "перше число − друге число", solveCalculator, Kind::None,
     &kCalculatorCheck},
    {Task::CalculatorProduct, "calculator", "multiply", "A B", "A * B", kTwoNumberBoxes,
     BoxNumbers::Extended, 1, "перше число·друге число", solveCalculator, Kind::None,
     &kCalculatorCheck},
    {Task::CalculatorQuotient, "calculator", "divide", "A B", "A : B", kTwoNumberBoxes,
     BoxNumbers::Double, 1, "перше число : друге число", solveCalculator, Kind::None,
     &kCalculatorCheck},
    {Task::CalculatorSquareRoot, "calculator", "sqrt", "A", "the square root of A",
     std::span(kTwoNumberBoxes).first(1), BoxNumbers::Double, 1, "√(перше число)", solveCalculator,
     Kind::None, &kCalculatorCheck},
    {Task::Linear, "linear", "", "A C", "a*x = c", kLinearBoxes, BoxNumbers::Double, 1, "ax = c",
     solveLinear, Kind::Linear, &kLinearCheck},
    {Task::Quadratic, "quadratic", "", "A B C", "a*x^2 + b*x + c = 0", kQuadraticBoxes,
     BoxNumbers::Double, 2, "ax² + bx + c = 0", solveQuadratic, Kind::Quadratic, &kQuadraticCheck},
    {Task::IncompleteQuadratic, "incomplete", "", "A B", "a*x^2 + b*x = 0", kIncompleteBoxes,
     BoxNumbers::Double, 2, "ax² + bx = 0", solveIncomplete, Kind::Quadratic, &kIncompleteCheck},
    {Task::System, "system", "", "A1 B1 C1 A2 B2 C2", "a1*x + b1*y = c1, a2*x + b2*y = c2",
     kSystemBoxes, BoxNumbers::Double, 3, "a₁x + b₁y = c₁; a₂x + b₂y = c₂", solveSystem,
     Kind::System, &kSystemCheck},
    {Task::Gcd, "gcd", "", "A B", "the greatest common divisor", kTwoNumberBoxes,
     BoxNumbers::Integers, 1, "НСД(перше число; друге число)", solveDivisors, Kind::Gcd,
     &kDivisorsCheck},
    {Task::Lcm, "lcm", "", "A B", "the least common multiple", kTwoNumberBoxes,
     BoxNumbers::Integers, 1, "НСК(перше число; друге число)", solveDivisors, Kind::Lcm,
     &kDivisorsCheck},
    {Task::Reduction, "reduce", "", "N D", "the fraction N/D in lowest terms", kReductionBoxes,
     BoxNumbers::Integers, 2, "чисельник/знаменник", solveReduction, Kind::Reduction,
     &kDivisorsCheck},
    {Task::FractionSum, "fractions", "add", "A B C D", "A/B + C/D", kFractionBoxes,
     BoxNumbers::Integers, 2, "перший дріб + другий дріб", solveFractions, Kind::Sum,
     &kFractionsCheck},
    {Task::FractionDifference, "fractions", "subtract", "A B C D", "A/B - C/D", kFractionBoxes,
     BoxNumbers::Integers, 2, "перший дріб − другий дріб", solveFractions, Kind::Difference,
     &kFractionsCheck},
    {Task::FractionProduct, "fractions", "multiply", "A B C D", "A/B * C/D", kFractionBoxes,
     BoxNumbers::Integers, 2, "(перший дріб)·(другий дріб)", solveFractions, Kind::Product,
     &kFractionsCheck},
    {Task::FractionQuotient, "fractions", "divide", "A B C D", "A/B : C/D", kFractionBoxes,
     BoxNumbers::Integers, 2, "(перший дріб) : (другий дріб)", solveFractions, Kind::Quotient,
     &kFractionsCheck},
};

} // namespace

// The span points at a constant table, so it stays valid for the whole run, with the rows in the
// order written. When adding a row, keep its result count equal to the number of texts its write
// function puts in `shown`: 1 for the calculator, 2 for a fraction, 3 for the system.
std::span<const TaskDescriptor> Tasks() {
    return kDescriptors;
}

// A task without a row gets the calculator's sum, not an error. The reference is to the constant
// table and stays valid.
const TaskDescriptor& Describe(Task task) {
    for (const TaskDescriptor& descriptor : kDescriptors) {
        if (descriptor.task == task) {
            return descriptor;
        }
    }
    return kDescriptors[0];
}

// The reverse of the lookup in solveCalculator, made on the same rows: Operation::Quotient gives
// Task::CalculatorQuotient.
Task CalculatorTask(Operation operation) {
    return CalculatorRow(operation).first;
}

// For the square root this gives one box, because its row takes only the first of the two number
// names.
TaskBoxes BoxesOf(Task task) {
    const TaskDescriptor& descriptor = Describe(task);
    return {descriptor.boxes, descriptor.results};
}

Outcome Solve(Task task, std::span<const std::string> boxes, char32_t decimalSymbol,
              bool withWorking) {
    const TaskDescriptor& descriptor = Describe(task);
    Outcome outcome;
    Working* working = withWorking ? &outcome.working : nullptr;
    Reader read(boxes, descriptor.boxes, decimalSymbol, working);
    try {
        read.readAll(descriptor.numbers);
        Solution solution =
            descriptor.solve(task, read.numbers(), decimalSymbol, working, outcome.shown);
        // Once the computation has succeeded, the working keeps the solution
        // its picture is drawn from.
        if (working != nullptr && descriptor.picture != PictureSource::Kind::None) {
            working->picture = {descriptor.picture, std::move(solution)};
        }
    } catch (const Error& error) {
        outcome.failure = error.failure();
    }
    if (working != nullptr) {
        // The task comes first, whether or not its computation succeeded.
        const TaskNumbers numbers = read.numbers();
        std::vector<std::string> taskLines =
            TaskLines(task, numbers.reals, numbers.integers, decimalSymbol);
        working->lines.insert(working->lines.begin(), std::make_move_iterator(taskLines.begin()),
                              std::make_move_iterator(taskLines.end()));
    }
    return outcome;
}

} // namespace core
