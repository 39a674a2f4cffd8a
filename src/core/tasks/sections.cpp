// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tasks/sections.h"

#include "core/numbers/error.h"
#include "core/numbers/integer_conversions.h"
#include "core/numbers/real_reading.h"
#include "core/numbers/shown_texts.h"
#include "core/tasks/fraction_methods.h"
#include "core/tasks/method_solve.h"
#include "core/tasks/notation_writer.h"
#include "core/tasks/task_line.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace core::inline tasks {

namespace {

// The boxes of each section, named as the working names them: the equations'
// coefficients by their letters, the other boxes by their captions. (The
// calculator's computation names its two numbers itself.)
constexpr std::string_view kTwoNumberBoxes[] = {"перше число", "друге число"};
constexpr std::string_view kLinearBoxes[] = {"a", "c"};
constexpr std::string_view kQuadraticBoxes[] = {"a", "b", "c"};
constexpr std::string_view kIncompleteBoxes[] = {"a", "b"};
// The system's boxes in the order the window reads them: the first equation,
// then the second.
constexpr std::string_view kSystemBoxes[] = {"a1", "b1", "c1", "a2", "b2", "c2"};
constexpr std::string_view kReductionBoxes[] = {"чисельник", "знаменник"};
constexpr std::string_view kFractionBoxes[] = {
    "чисельник першого дробу",
    "знаменник першого дробу",
    "чисельник другого дробу",
    "знаменник другого дробу",
};

// Reads a box: a failure names the box, by its place among the task's boxes.
// Reads one box: a text it refuses ends a kept working with the reason,
// naming the box, and fails with the box's place among the task's boxes.
template <typename Read> auto atBox(std::size_t index, Working* working, Read read) {
    try {
        return read();
    } catch (Error& error) {
        error.failure().box = index;
        Fail(working, error.failure().step, error.failure());
    }
}

// The letters of each form, in the order of its boxes.
constexpr std::string_view kLinearLetters[] = {"a", "c"};
constexpr std::string_view kQuadraticLetters[] = {"a", "b", "c"};
constexpr std::string_view kIncompleteLetters[] = {"a", "b"};
constexpr std::string_view kSystemLetters[] = {"a₁", "b₁", "c₁", "a₂", "b₂", "c₂"};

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
    for (const auto& row : kCalculatorTasks) {
        if (std::get<Key>(row) == key) {
            return row;
        }
    }
    return kCalculatorTasks[0];
}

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

// Each task's computation on its numbers (TaskSolve).
Solution solveCalculator(Task task, const TaskNumbers& n, Method /*method*/) {
    // The square root reads the first box only.
    return SolveCalculationExactly(CalculatorRow(task).second, n.reals[0],
                                   n.reals.size() > 1 ? n.reals[1] : Real(0));
}

// The equations are solved by their own formulas whatever the method: the
// answer is the section's, and the working follows the method
// (core/tasks/method_solve.h).
Solution solveLinear(Task /*task*/, const TaskNumbers& n, Method method) {
    Solution solution = SolveLinearExactly(n.reals[0], n.reals[1]);
    solution.method = method;
    return solution;
}

Solution solveQuadratic(Task /*task*/, const TaskNumbers& n, Method method) {
    Solution solution = SolveQuadraticExactly(n.reals[0], n.reals[1], n.reals[2]);
    solution.method = method;
    return solution;
}

Solution solveIncomplete(Task /*task*/, const TaskNumbers& n, Method method) {
    Solution solution = SolveIncompleteExactly(n.reals[0], n.reals[1]);
    solution.method = method;
    return solution;
}

Solution solveSystem(Task /*task*/, const TaskNumbers& n, Method method) {
    const std::span<const Real> k = n.reals;
    Solution solution = SolveSystemExactly(k[0], k[1], k[2], k[3], k[4], k[5]);
    solution.method = method;
    return solution;
}

Solution solveDivisors(Task task, const TaskNumbers& n, Method method) {
    return task == Task::Gcd ? SolveGcdExactly(n.integers[0], n.integers[1], method)
                             : SolveLcmExactly(n.integers[0], n.integers[1], method);
}

Solution solveReduction(Task /*task*/, const TaskNumbers& n, Method method) {
    Solution solution = SolveReductionExactly(n.integers[0], n.integers[1]);
    solution.method = method;
    return solution;
}

Solution solveFractions(Task task, const TaskNumbers& n, Method method) {
    const std::span<const Wide> k = n.integers;
    Solution solution = SolveFractionsExactly(FractionOperationOf(task), k[0], k[1], k[2], k[3]);
    solution.method = method;
    return solution;
}

// Each task's texts, written from its solution (TaskWrite).
void writeCalculator(Task task, const Notation& notation, const Solution& solution,
                     Working* working, std::vector<std::string>& shown) {
    shown = {notation.WriteCalculation(CalculatorRow(task).second, solution, working)};
}

void writeLinear(Task /*task*/, const Notation& notation, const Solution& solution,
                 Working* working, std::vector<std::string>& shown) {
    shown = {notation.WriteLinear(solution, working)};
}

void writeQuadratic(Task /*task*/, const Notation& notation, const Solution& solution,
                    Working* working, std::vector<std::string>& shown) {
    QuadraticAnswer answer = notation.WriteQuadratic(solution, working);
    // An answer without a second line empties it, so no root of an earlier
    // equation stays beside it.
    shown = {std::move(answer.firstLine), std::move(answer.secondLine).value_or("")};
}

void writeIncomplete(Task /*task*/, const Notation& notation, const Solution& solution,
                     Working* working, std::vector<std::string>& shown) {
    // The first root is always zero and shows before the division; the
    // second line is emptied with it, so a failed division leaves no earlier
    // second root.
    shown = {std::string(answer::kIncompleteFirstRoot), std::string()};
    shown[1] = notation.WriteIncomplete(solution, working);
}

void writeSystem(Task /*task*/, const Notation& notation, const Solution& solution,
                 Working* working, std::vector<std::string>& shown) {
    SystemAnswer answer = notation.WriteSystem(solution, working);
    // The verdict, then the two solution lines: a verdict empties the
    // solution lines and a solution empties the verdict.
    shown = {std::move(answer.verdict), std::move(answer.xLine), std::move(answer.yLine)};
}

void writeDivisors(Task task, const Notation& notation, const Solution& solution, Working* working,
                   std::vector<std::string>& shown) {
    shown = {task == Task::Gcd
                 ? std::string(answer::kGcd) + IntegerToText(notation.WriteGcd(solution, working))
                 : std::string(answer::kLcm) + IntegerToText(notation.WriteLcm(solution, working))};
}

void writeReduction(Task task, const Notation& notation, const Solution& solution, Working* working,
                    std::vector<std::string>& shown) {
    // A method of its own writes its lines in place of the section's.
    const bool own = WriteFractionMethod(task, solution, working);
    const Fraction reduced = notation.WriteReduction(solution, own ? nullptr : working);
    shown = {IntegerToText(reduced.numerator), IntegerToText(reduced.denominator)};
}

void writeFractions(Task task, const Notation& notation, const Solution& solution, Working* working,
                    std::vector<std::string>& shown) {
    const bool own = WriteFractionMethod(task, solution, working);
    const Fraction result =
        notation.WriteFractions(FractionOperationOf(task), solution, own ? nullptr : working);
    if (solution.method == Method::WholePart) {
        WriteWholePart(result, working);
    }
    shown = {IntegerToText(result.numerator), IntegerToText(result.denominator)};
}

using Kind = PictureSource::Kind;

// The methods of each task that has a choice, the default first.
constexpr Method kSystemMethods[] = {Method::Substitution, Method::Addition, Method::Graphical,
                                     Method::Determinants};
constexpr Method kGcdMethods[] = {Method::Factorisation, Method::Euclid};
constexpr Method kLcmMethods[] = {Method::Factorisation, Method::ThroughGcd, Method::Euclid};
constexpr Method kLinearMethods[] = {Method::Transformations, Method::Quotient};
constexpr Method kQuadraticMethods[] = {
    Method::Discriminant, Method::HalfDiscriminant, Method::Vieta,
    Method::Factoring,    Method::Brackets,         Method::SquareRoot,
};
constexpr Method kIncompleteMethods[] = {Method::Factored, Method::Brackets, Method::Discriminant};
constexpr Method kReductionMethods[] = {Method::ByGcd, Method::CommonFactors};
constexpr Method kSumMethods[] = {Method::LowestTerms, Method::WholePart, Method::MixedParts};
constexpr Method kProductMethods[] = {Method::LowestTerms, Method::WholePart, Method::CancelFirst};

// Every task. The sum, difference and product read their numbers within the
// extended range, the quotient and the square root within the double range,
// the equations within the double range.
constexpr TaskDescriptor kDescriptors[] = {
    {Task::CalculatorSum,
     "calculator",
     "add",
     "A B",
     "A + B",
     kTwoNumberBoxes,
     BoxNumbers::Extended,
     1,
     "перше число + друге число",
     solveCalculator,
     writeCalculator,
     Kind::None,
     {}},
    {Task::CalculatorDifference,
     "calculator",
     "subtract",
     "A B",
     "A - B",
     kTwoNumberBoxes,
     BoxNumbers::Extended,
     1,
     "перше число − друге число",
     solveCalculator,
     writeCalculator,
     Kind::None,
     {}},
    {Task::CalculatorProduct,
     "calculator",
     "multiply",
     "A B",
     "A * B",
     kTwoNumberBoxes,
     BoxNumbers::Extended,
     1,
     "перше число·друге число",
     solveCalculator,
     writeCalculator,
     Kind::None,
     {}},
    {Task::CalculatorQuotient,
     "calculator",
     "divide",
     "A B",
     "A : B",
     kTwoNumberBoxes,
     BoxNumbers::Double,
     1,
     "перше число : друге число",
     solveCalculator,
     writeCalculator,
     Kind::None,
     {}},
    {Task::CalculatorSquareRoot,
     "calculator",
     "sqrt",
     "A",
     "the square root of A",
     std::span(kTwoNumberBoxes).first(1),
     BoxNumbers::Double,
     1,
     "√(перше число)",
     solveCalculator,
     writeCalculator,
     Kind::None,
     {}},
    {Task::Linear, "linear", "", "A C", "a*x = c", kLinearBoxes, BoxNumbers::Double, 1, "ax = c",
     solveLinear, writeLinear, Kind::Linear, kLinearLetters, kLinearMethods},
    {Task::Quadratic, "quadratic", "", "A B C", "a*x^2 + b*x + c = 0", kQuadraticBoxes,
     BoxNumbers::Double, 2, "ax² + bx + c = 0", solveQuadratic, writeQuadratic, Kind::Quadratic,
     kQuadraticLetters, kQuadraticMethods},
    {Task::IncompleteQuadratic, "incomplete", "", "A B", "a*x^2 + b*x = 0", kIncompleteBoxes,
     BoxNumbers::Double, 2, "ax² + bx = 0", solveIncomplete, writeIncomplete, Kind::Quadratic,
     kIncompleteLetters, kIncompleteMethods},
    {Task::System, "system", "", "A1 B1 C1 A2 B2 C2", "a1*x + b1*y = c1, a2*x + b2*y = c2",
     kSystemBoxes, BoxNumbers::Double, 3, "a₁x + b₁y = c₁; a₂x + b₂y = c₂", solveSystem,
     writeSystem, Kind::System, kSystemLetters, kSystemMethods},
    {Task::Gcd,
     "gcd",
     "",
     "A B",
     "the greatest common divisor",
     kTwoNumberBoxes,
     BoxNumbers::Integers,
     1,
     "НСД(перше число; друге число)",
     solveDivisors,
     writeDivisors,
     Kind::Gcd,
     {},
     kGcdMethods},
    {Task::Lcm,
     "lcm",
     "",
     "A B",
     "the least common multiple",
     kTwoNumberBoxes,
     BoxNumbers::Integers,
     1,
     "НСК(перше число; друге число)",
     solveDivisors,
     writeDivisors,
     Kind::Lcm,
     {},
     kLcmMethods},
    {Task::Reduction,
     "reduce",
     "",
     "N D",
     "the fraction N/D in lowest terms",
     kReductionBoxes,
     BoxNumbers::Integers,
     2,
     "чисельник/знаменник",
     solveReduction,
     writeReduction,
     Kind::Reduction,
     {},
     kReductionMethods},
    {Task::FractionSum,
     "fractions",
     "add",
     "A B C D",
     "A/B + C/D",
     kFractionBoxes,
     BoxNumbers::Integers,
     2,
     "перший дріб + другий дріб",
     solveFractions,
     writeFractions,
     Kind::Sum,
     {},
     kSumMethods},
    {Task::FractionDifference,
     "fractions",
     "subtract",
     "A B C D",
     "A/B - C/D",
     kFractionBoxes,
     BoxNumbers::Integers,
     2,
     "перший дріб − другий дріб",
     solveFractions,
     writeFractions,
     Kind::Difference,
     {},
     kSumMethods},
    {Task::FractionProduct,
     "fractions",
     "multiply",
     "A B C D",
     "A/B * C/D",
     kFractionBoxes,
     BoxNumbers::Integers,
     2,
     "(перший дріб)·(другий дріб)",
     solveFractions,
     writeFractions,
     Kind::Product,
     {},
     kProductMethods},
    {Task::FractionQuotient,
     "fractions",
     "divide",
     "A B C D",
     "A/B : C/D",
     kFractionBoxes,
     BoxNumbers::Integers,
     2,
     "(перший дріб) : (другий дріб)",
     solveFractions,
     writeFractions,
     Kind::Quotient,
     {},
     kProductMethods},
};

} // namespace

std::span<const TaskDescriptor> Tasks() {
    return kDescriptors;
}

const TaskDescriptor& Describe(Task task) {
    for (const TaskDescriptor& descriptor : kDescriptors) {
        if (descriptor.task == task) {
            return descriptor;
        }
    }
    return kDescriptors[0];
}

std::optional<Method> MethodOf(Task task, Method method) {
    const std::span<const Method> methods = Describe(task).methods;
    if (methods.empty()) {
        return method == Method::Default ? std::optional(Method::Default) : std::nullopt;
    }
    if (method == Method::Default) {
        return methods.front();
    }
    for (const Method each : methods) {
        if (each == method) {
            return each;
        }
    }
    return std::nullopt;
}

bool SharesMethods(const TaskDescriptor& first, const TaskDescriptor& second) {
    return first.section == second.section && std::ranges::equal(first.methods, second.methods);
}

Solution SolveNumbers(Task task, const TaskNumbers& numbers, Method method) {
    // Every task has a default: its first method, or Default itself.
    const Method chosen = MethodOf(task, method).value_or(*MethodOf(task, Method::Default));
    return Describe(task).solve(task, numbers, chosen);
}

Task CalculatorTask(Operation operation) {
    return CalculatorRow(operation).first;
}

TaskBoxes BoxesOf(Task task) {
    const TaskDescriptor& descriptor = Describe(task);
    return {descriptor.boxes, descriptor.results};
}

void ReadBoxes(Task task, std::span<const std::string> boxes, char32_t decimalSymbol,
               Working* working, BoxValues& values) {
    const TaskDescriptor& descriptor = Describe(task);
    const std::span<const std::string_view> names = descriptor.boxes;
    // Room for every box at once: a GMP number is copied, not moved, when
    // the vector grows.
    if (descriptor.numbers == BoxNumbers::Integers) {
        values.integers.reserve(values.integers.size() + names.size());
    } else {
        values.reals.reserve(values.reals.size() + names.size());
    }
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string_view text =
            index < boxes.size() ? std::string_view(boxes[index]) : std::string_view();
        if (descriptor.numbers == BoxNumbers::Integers) {
            values.integers.push_back(
                atBox(index, working, [&] { return TextToInteger(text, names[index]); }));
        } else {
            const Format format =
                descriptor.numbers == BoxNumbers::Extended ? Format::Extended : Format::Double;
            values.reals.push_back(atBox(index, working, [&] {
                return ReadReal(text, decimalSymbol, format, names[index]);
            }));
        }
    }
}

PictureSource PictureSourceOf(PictureSource::Kind kind, const TaskNumbers& numbers) {
    for (const TaskDescriptor& descriptor : kDescriptors) {
        const std::size_t count = descriptor.numbers == BoxNumbers::Integers
                                      ? numbers.integers.size()
                                      : numbers.reals.size();
        if (descriptor.picture == kind && descriptor.boxes.size() == count) {
            return {kind, SolveNumbers(descriptor.task, numbers)};
        }
    }
    return {};
}

Outcome Solve(Task task, std::span<const std::string> boxes, char32_t decimalSymbol,
              bool withWorking, Method method) {
    const TaskDescriptor& descriptor = Describe(task);
    Outcome outcome;
    Working* working = withWorking ? &outcome.working : nullptr;
    BoxValues values;
    try {
        ReadBoxes(task, boxes, decimalSymbol, working, values);
        Solution solution = SolveNumbers(task, values.numbers(), method);
        const Notation notation(decimalSymbol);
        // The equations' other methods write the working in place of the
        // section's own lines; the answer stays the section's.
        const bool otherLines = working != nullptr && ByOtherMethod(task, solution);
        descriptor.write(task, notation, solution, otherLines ? nullptr : working, outcome.shown);
        if (otherLines) {
            WriteOtherMethod(task, solution, notation, *working);
        }
        // Once the computation has succeeded, the outcome keeps the solution
        // the picture beside the working is drawn from.
        if (working != nullptr && descriptor.picture != PictureSource::Kind::None) {
            outcome.picture = {descriptor.picture, std::move(solution)};
        }
    } catch (const Error& error) {
        outcome.failure = error.failure();
    }
    if (working != nullptr) {
        // The task comes first, whether or not its computation succeeded.
        std::vector<std::string> taskLines =
            TaskLines(task, values.reals, values.integers, decimalSymbol);
        working->lines.insert(working->lines.begin(), std::make_move_iterator(taskLines.begin()),
                              std::make_move_iterator(taskLines.end()));
    }
    return outcome;
}

} // namespace core::inline tasks
