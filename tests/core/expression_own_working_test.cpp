// SPDX-License-Identifier: GPL-3.0-or-later
// The program reads its own working: every line each task writes, over a
// table of inputs that reach each way a working goes (two roots, irrational
// roots, one root, none, every number, Euclid's steps, fractions over a
// common denominator, rounded numbers, failures), parses whole and prints
// back byte for byte, with either decimal symbol.

#include "core/expression/parser.h"
#include "core/expression/printer.h"
#include "core/tasks/sections.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace own_working_test {

using core::Task;
using Boxes = std::vector<std::string>;

// The inputs for one task. Each case holds its box texts in the order Solve takes them, written
// with a point and turned to the other symbol later.
struct Inputs {
    Task task;
    std::vector<Boxes> cases;
};

// The table is built on the first call and shared afterwards. It has to be one object, because the
// test takes begin() and end() from separate calls and compares the iterators.
const std::vector<Inputs>& table() {
    static const std::vector<Inputs> inputs = {
        {Task::CalculatorSum,
         {{"2", "-3"},
          {"1.5", "2.25"},
          {"226.8812520568612", "-148.8"},
          {"8.25", "1e15"},
          {"-1e4000", "1e4000"},
          {"-1e4933", "1"},
          {"2", "-2x"},
          {"  ", "2"}}},
        {Task::CalculatorDifference, {{"-1", "-19.7"}, {"0.1", "0.3"}, {"1e-20", "1"}}},
        {Task::CalculatorProduct, {{"-2", "3"}, {"1e200", "1e200"}, {"-1e4000", "1e4000"}}},
        {Task::CalculatorQuotient,
         {{"1", "3"}, {"-1", "4"}, {"2", "7"}, {"1e-300", "-7"}, {"1", "0"}, {"1e400", "2"}}},
        {Task::CalculatorSquareRoot, {{"2"}, {"0.25"}, {"1e-20"}, {"-4"}, {"1e300"}}},
        {Task::Linear,
         {{"2", "4"},
          {"-2", "4"},
          {"1", "-4"},
          {"3", "1"},
          {"0.5", "0"},
          {"0", "0"},
          {"0", "-5"},
          {"0.12345678901234567", "-4"},
          {"1e300", "1e-300"},
          {"1e-300", "1e300"}}},
        {Task::Quadratic,
         {{"1", "-5", "6"},
          {"1", "-3", "2"},
          {"2", "-0.6", "-0.2"},
          {"1", "0", "-2"},
          {"2", "3", "-7"},
          {"3", "-1", "0"},
          {"1", "2", "1"},
          {"4", "-4", "1"},
          {"1", "1", "1"},
          {"1", "0.12345678901234567", "-1"},
          {"-1", "0", "0"},
          {"0", "18", "-9"},
          {"1", "1e200", "1"}}},
        {Task::IncompleteQuadratic,
         {{"2", "-4"}, {"-3", "8.5"}, {"1", "-1"}, {"6.89", "0"}, {"1", "0"}, {"0", "1"}}},
        {Task::System,
         {{"2", "1", "5", "1", "-1", "1"},
          {"2", "3", "7", "1", "-1", "1"},
          {"3", "0", "1", "0", "1", "-0.5"},
          {"1", "2", "3", "2", "4", "6"},
          {"1", "2", "3", "2", "4", "7"},
          {"1", "1", "2", "1", "1", "2"},
          {"0", "0", "0", "0", "0", "1"},
          {"0", "0", "1", "0", "0", "-2"},
          {"0", "0", "0", "0", "0", "0"},
          {"0.1", "0.2", "0.3", "0.12345678901234567", "1", "2"},
          {"1", "2", "3", "4", " ", "6"},
          {"1e200", "0", "1", "0", "1e200", "1"}}},
        {Task::Gcd, {{"1071", "462"}, {"10", "24"}, {"-12", "0"}, {"0", "0"}, {"7", "7"}}},
        {Task::Lcm, {{"10", "24"}, {"4", "-6"}, {"0", "0"}, {"-3", "-5"}}},
        {Task::Reduction,
         {{"12", "18"}, {"4", "-6"}, {"-8", "-4"}, {"2", "3"}, {"0", "-5"}, {"5", "0"}}},
        {Task::FractionSum,
         {{"1", "4", "1", "6"},
          {"-18", "-6", "14", "10"},
          {"12", "8", "4", "8"},
          {"1", "0", "1", "4"}}},
        {Task::FractionDifference,
         {{"1", "2", "-1", "3"}, {"1", "4", "1", "4"}, {"5", "6", "1", "6"}}},
        {Task::FractionProduct,
         {{"2", "3", "-3", "4"}, {"1", "2", "1", "0"}, {"-5", "7", "-7", "5"}}},
        {Task::FractionQuotient,
         {{"1", "2", "3", "4"},
          {"15", "11", "13", "-8"},
          {"1", "2", "0", "4"},
          {"-3", "4", "3", "-8"}}},
    };
    return inputs;
}

// A box's text with the decimal symbol of the locale.
std::string withSymbol(std::string box, char32_t symbol) {
    // The table already uses points, so only the comma needs work. Signs, exponents and unreadable
    // text pass through unchanged.
    if (symbol == U',') {
        for (char& c : box) {
            c = c == '.' ? ',' : c;
        }
    }
    return box;
}

// The parameter of one test: a task with one decimal symbol, so each pair passes or fails under
// its own name.
struct Case {
    Task task;
    char32_t symbol;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Case. The cast to char is enough because cases() uses only the point and the comma, both ASCII.
void PrintTo(const Case& c, std::ostream* out) {
    *out << core::Describe(c.task).section << " " << core::Describe(c.task).operation << " with '"
         << static_cast<char>(c.symbol) << "'";
}

class OwnWorking : public testing::TestWithParam<Case> {};

// The same symbol goes into the boxes, Solve and Print. Parse is not given it and has to read the
// line as it stands, so a mismatch in any of the other three would show up as a different line.
TEST_P(OwnWorking, ReadsBackAsWritten) {
    const Case c = GetParam();
    const core::expression::PrintOptions options{c.symbol};
    const auto found = std::find_if(table().begin(), table().end(),
                                    [&](const Inputs& inputs) { return inputs.task == c.task; });
    // A task listed by core::Tasks() without a row in the table fails here instead of passing with
    // nothing checked. The assertion also keeps `found` from being dereferenced at the end.
    ASSERT_NE(found, table().end()) << "no inputs for the task";
    for (const Boxes& boxes : found->cases) {
        Boxes typed;
        for (const std::string& box : boxes) {
            typed.push_back(withSymbol(box, c.symbol));
        }
        const core::Outcome outcome = core::Solve(c.task, typed, c.symbol);
        const std::vector<std::string>& lines = outcome.working.lines;
        // Every outcome must have written something, failed ones included. Otherwise the
        // subtraction below would wrap round for an empty failed working and the loop would run
        // past the end.
        ASSERT_FALSE(lines.empty());
        // A failed working ends with its reason in words.
        const std::size_t read = lines.size() - (outcome.failure ? 1 : 0);
        for (std::size_t i = 0; i < read; ++i) {
            const std::string& line = lines[i];
            const core::expression::Parsed parsed = core::expression::Parse(line);
            // A line that does not parse is reported with the place where reading stopped, and the
            // loop goes on to the next line.
            EXPECT_EQ(parsed.stop, core::expression::Stop::Read)
                << line << "\n stops at byte " << parsed.at << ": «" << line.substr(parsed.at)
                << "»";
            // Only a line read whole has a tree worth comparing; printing a partial one would add
            // a second failure with the same cause.
            if (parsed.stop == core::expression::Stop::Read) {
                EXPECT_EQ(core::expression::Print(parsed.tree, options), line)
                    << core::expression::Dump(parsed.tree);
            }
        }
    }
}

// The list comes from the program's own tasks and not from the table above, so a new task is
// tested with both symbols as soon as it is listed.
std::vector<Case> cases() {
    std::vector<Case> all;
    for (const core::TaskDescriptor& descriptor : core::Tasks()) {
        for (const char32_t symbol : {U'.', U','}) {
            all.push_back({descriptor.task, symbol});
        }
    }
    return all;
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    const core::TaskDescriptor& descriptor = core::Describe(info.param.task);
    std::string name(descriptor.section);
    // A task may have no operation, in which case its name is the section alone, without a doubled
    // underscore.
    if (!descriptor.operation.empty()) {
        name += "_";
        name += descriptor.operation;
    }
    // The suffix keeps the two cases of a task apart, since GoogleTest requires the names within a
    // suite to be unique.
    name += info.param.symbol == U',' ? "_comma" : "_point";
    for (char& c : name) {
        // GoogleTest accepts only ASCII letters, digits and underscores here. The loop goes byte
        // by byte, so a character of several bytes in UTF-8 turns into as many underscores.
        c = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryTask, OwnWorking, testing::ValuesIn(cases()), caseName);

} // namespace own_working_test
