#include "core/sections.h"

#include "core/calculator.h"
#include "core/error.h"
#include "core/fractions.h"
#include "core/gcd.h"
#include "core/integer_conversions.h"
#include "core/linear.h"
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
template <typename Read> auto atBox(std::size_t index, Read read) {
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

    std::string_view text(std::size_t index) const {
        return index < boxes_.size() ? std::string_view(boxes_[index]) : std::string_view();
    }

    // The next box as a real number within `format`'s range: by default a
    // coefficient of the equation sections, which hold their numbers within
    // the double range.
    Real coefficient(Format format = Format::Double) {
        const std::size_t index = next_++;
        Real value = atBox(index, [&] {
            return ReadReal(text(index), decimalSymbol_, format, working_, names_[index]);
        });
        if (working_ != nullptr) {
            reals_.push_back(value);
        }
        return value;
    }

    std::int32_t integer() {
        const std::size_t index = next_++;
        const std::int32_t value =
            atBox(index, [&] { return TextToInteger(text(index), working_, names_[index]); });
        integers_.push_back(value);
        return value;
    }

    // The numbers read so far, in the boxes' order (the real ones only when a
    // working is kept).
    std::span<const Real> reals() const { return reals_; }
    std::span<const Wide> integers() const { return integers_; }

  private:
    std::span<const std::string> boxes_;
    std::span<const std::string_view> names_;
    char32_t decimalSymbol_;
    Working* working_;
    std::size_t next_ = 0;
    std::vector<Real> reals_;
    std::vector<Wide> integers_;
};

// Each task's boxes and result controls.
constexpr std::pair<Task, TaskBoxes> kTaskBoxes[] = {
    {Task::CalculatorSum, {kTwoNumberBoxes, 1}},
    {Task::CalculatorDifference, {kTwoNumberBoxes, 1}},
    {Task::CalculatorProduct, {kTwoNumberBoxes, 1}},
    {Task::CalculatorQuotient, {kTwoNumberBoxes, 1}},
    {Task::CalculatorSquareRoot, {std::span(kTwoNumberBoxes).first(1), 1}},
    {Task::Linear, {kLinearBoxes, 1}},
    {Task::Quadratic, {kQuadraticBoxes, 2}},
    {Task::IncompleteQuadratic, {kIncompleteBoxes, 2}},
    {Task::System, {kSystemBoxes, 3}},
    {Task::Gcd, {kTwoNumberBoxes, 1}},
    {Task::Lcm, {kTwoNumberBoxes, 1}},
    {Task::Reduction, {kReductionBoxes, 2}},
    {Task::FractionSum, {kFractionBoxes, 2}},
    {Task::FractionDifference, {kFractionBoxes, 2}},
    {Task::FractionProduct, {kFractionBoxes, 2}},
    {Task::FractionQuotient, {kFractionBoxes, 2}},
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
    for (const auto& row : kCalculatorTasks) {
        if (std::get<Key>(row) == key) {
            return row;
        }
    }
    return kCalculatorTasks[0];
}

using FractionComputation = Fraction (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                         Working*);

FractionComputation FractionComputationOf(Task task) {
    switch (task) {
    case Task::FractionDifference:
        return SubtractFractions;
    case Task::FractionProduct:
        return MultiplyFractions;
    case Task::FractionQuotient:
        return DivideFractions;
    default:
        return AddFractions;
    }
}

PictureSource::Kind FractionPictureOf(Task task) {
    switch (task) {
    case Task::FractionDifference:
        return PictureSource::Kind::Difference;
    case Task::FractionProduct:
        return PictureSource::Kind::Product;
    case Task::FractionQuotient:
        return PictureSource::Kind::Quotient;
    default:
        return PictureSource::Kind::Sum;
    }
}

// Runs the task, writing into `shown` what the section writes into its
// result controls as it writes it, so that a failure leaves the texts written
// before it. Throws core::Error on failure. Once the computation has
// succeeded, the working keeps the numbers its picture is drawn from.
void Run(Task task, Reader& read, char32_t decimalSymbol, Working* working,
         std::vector<std::string>& shown) {
    const auto picture = [working](PictureSource::Kind kind, std::vector<Real> numbers,
                                   std::vector<Wide> integers = {}) {
        if (working != nullptr) {
            working->picture = {kind, std::move(numbers), std::move(integers)};
        }
    };
    switch (task) {
    case Task::CalculatorSum:
    case Task::CalculatorDifference:
    case Task::CalculatorProduct:
    case Task::CalculatorQuotient:
    case Task::CalculatorSquareRoot: {
        // The sum, difference and product read their numbers within the
        // extended range, the quotient and the square root within the double
        // range, the first before the second; the square root reads the
        // first box only.
        const Format format = task == Task::CalculatorQuotient || task == Task::CalculatorSquareRoot
                                  ? Format::Double
                                  : Format::Extended;
        const Real a = read.coefficient(format);
        const Real b = task == Task::CalculatorSquareRoot ? Real(0) : read.coefficient(format);
        shown = {Calculate(CalculatorRow(task).second, a, b, decimalSymbol, working)};
        return;
    }
    case Task::Linear: {
        const Real a = read.coefficient();
        const Real c = read.coefficient();
        shown = {SolveLinear(a, c, decimalSymbol, working)};
        picture(PictureSource::Kind::Linear, {a, c});
        return;
    }
    case Task::Quadratic: {
        const Real a = read.coefficient();
        const Real b = read.coefficient();
        const Real c = read.coefficient();
        QuadraticAnswer answer = SolveQuadratic(a, b, c, decimalSymbol, working);
        // An answer without a second line empties it, so no root of an
        // earlier equation stays beside it.
        shown = {std::move(answer.firstLine), std::move(answer.secondLine).value_or("")};
        picture(PictureSource::Kind::Quadratic, {a, b, c});
        return;
    }
    case Task::IncompleteQuadratic: {
        const Real a = read.coefficient();
        const Real b = read.coefficient();
        // The first root is always zero and shows before the division; the
        // second line is emptied with it, so a failed division leaves no
        // earlier second root.
        shown = {std::string(answer::kIncompleteFirstRoot), std::string()};
        shown[1] = SolveIncompleteQuadratic(a, b, decimalSymbol, working);
        picture(PictureSource::Kind::Quadratic, {a, b, 0});
        return;
    }
    case Task::System: {
        Real k[std::size(kSystemBoxes)];
        for (Real& coefficient : k) {
            coefficient = read.coefficient();
        }
        SystemAnswer answer =
            SolveSystem(k[0], k[1], k[2], k[3], k[4], k[5], decimalSymbol, working);
        // The verdict, then the two solution lines: a verdict empties the
        // solution lines and a solution empties the verdict.
        shown = {std::move(answer.verdict), std::move(answer.xLine), std::move(answer.yLine)};
        picture(PictureSource::Kind::System, {k[0], k[1], k[2], k[3], k[4], k[5]});
        return;
    }
    case Task::Gcd:
    case Task::Lcm: {
        const std::int32_t first = read.integer();
        const std::int32_t second = read.integer();
        shown = {task == Task::Gcd
                     ? std::string(answer::kGcd) +
                           IntegerToText(SubtractiveGcd(first, second, working))
                     : std::string(answer::kLcm) +
                           IntegerToText(LeastCommonMultiple(first, second, working))};
        picture(task == Task::Gcd ? PictureSource::Kind::Gcd : PictureSource::Kind::Lcm, {},
                {first, second});
        return;
    }
    case Task::Reduction: {
        const std::int32_t numerator = read.integer();
        const std::int32_t denominator = read.integer();
        const Fraction reduced = ReduceFraction(numerator, denominator, working);
        shown = {IntegerToText(reduced.numerator), IntegerToText(reduced.denominator)};
        picture(PictureSource::Kind::Reduction, {}, {numerator, denominator});
        return;
    }
    case Task::FractionSum:
    case Task::FractionDifference:
    case Task::FractionProduct:
    case Task::FractionQuotient: {
        const std::int32_t a = read.integer();
        const std::int32_t b = read.integer();
        const std::int32_t c = read.integer();
        const std::int32_t d = read.integer();
        const Fraction result = FractionComputationOf(task)(a, b, c, d, working);
        shown = {IntegerToText(result.numerator), IntegerToText(result.denominator)};
        picture(FractionPictureOf(task), {}, {a, b, c, d});
        return;
    }
    }
}

} // namespace

Task CalculatorTask(Operation operation) {
    return CalculatorRow(operation).first;
}

TaskBoxes BoxesOf(Task task) {
    for (const auto& [each, boxes] : kTaskBoxes) {
        if (each == task) {
            return boxes;
        }
    }
    return {};
}

Outcome Solve(Task task, std::span<const std::string> boxes, char32_t decimalSymbol,
              bool withWorking) {
    Outcome outcome;
    Working* working = withWorking ? &outcome.working : nullptr;
    Reader read(boxes, BoxesOf(task).inputs, decimalSymbol, working);
    try {
        Run(task, read, decimalSymbol, working, outcome.shown);
    } catch (const Error& error) {
        outcome.failure = error.failure();
    }
    if (working != nullptr) {
        // The task comes first, whether or not its computation succeeded.
        std::vector<std::string> taskLines =
            TaskLines(task, read.reals(), read.integers(), decimalSymbol);
        working->lines.insert(working->lines.begin(), std::make_move_iterator(taskLines.begin()),
                              std::make_move_iterator(taskLines.end()));
    }
    return outcome;
}

} // namespace core
