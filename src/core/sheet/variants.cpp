// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet/variants.h"

#include "core/expression/text.h"
#include "core/numbers/notation.h"
#include "core/tasks/notation_writer.h"
#include "core/tasks/solution.h"

#include <set>
#include <string_view>

namespace core::inline sheet {

namespace {

// How many numbers are tried for one task before its level is taken to have
// run out of tasks different from those already in the set.
constexpr int kTries = 400;

// Mixes the numbers that place a task into the number it is made from
// (SplitMix64's finaliser): the set number alone decides them all.
std::uint64_t Mix(std::uint64_t value) {
    // Each step can be undone (an addition, a shifted xor, an odd multiplier), so different inputs
    // give different outputs. Changing a constant would change the tasks that a set number gives.
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31U);
}

std::uint64_t TaskNumber(std::uint64_t set, std::size_t position, std::size_t variant, int tried) {
    std::uint64_t number = Mix(set);
    // Mixing after each part keeps the parts' places apart: with a plain xor, position 1 of
    // variant 0 and position 0 of variant 1 would get the same number.
    number = Mix(number ^ position);
    number = Mix(number ^ variant);
    return Mix(number ^ static_cast<std::uint64_t>(tried));
}

// A value of the answer with the sign that says whether it is shown exactly.
std::string FractionText(const std::string& numerator, const std::string& denominator) {
    return denominator == "1" ? numerator : numerator + "/" + denominator;
}

} // namespace

// Solves the task again from its boxes and lets the verdict choose the wording. A case whose
// results do not fit its form breaks out to the plain list at the end.
std::string AnswerOf(const PracticeTask& task, char32_t decimalSymbol) {
    BoxValues values;
    ReadBoxes(task.task, task.boxes, decimalSymbol, nullptr, values);
    const Solution solution = SolveNumbers(task.task, values.numbers(), task.method);
    const Notation notation(decimalSymbol);
    std::vector<notation::Term> results;
    for (std::size_t i = 0; i < solution.results.size(); ++i) {
        results.push_back(notation.WriteValue(solution.result(i)));
    }
    switch (solution.verdict) {
    case Verdict::Failed:
        break;
    case Verdict::NoRoots:
        return task.task == Task::System ? "розв'язків немає" : "коренів немає";
    case Verdict::Infinitely:
        return task.task == Task::System ? "безліч розв'язків" : "x — будь-яке число";
    case Verdict::OneRoot:
        if (task.task == Task::System && results.size() == 2) {
            // One rounded coordinate is enough to write ≈ for the whole pair.
            return std::string("(x; y)") +
                   (results[0].rounded || results[1].rounded ? " ≈ (" : " = (") + results[0].text +
                   "; " + results[1].text + ")";
        }
        if (!results.empty()) {
            return notation::Named("x", results[0]);
        }
        break;
    case Verdict::TwoRoots:
        if (results.size() == 2) {
            // The separator travels inside the second name, so the two terms need nothing between
            // them.
            return notation::Named("x₁", results[0]) + notation::Named("; x₂", results[1]);
        }
        break;
    case Verdict::Value:
        if (task.task == Task::Gcd && results.size() == 1) {
            return notation::Named("НСД", results[0]);
        }
        if (task.task == Task::Lcm && results.size() == 1) {
            return notation::Named("НСК", results[0]);
        }
        if (results.size() == 2) {
            std::string fraction = FractionText(results[0].text, results[1].text);
            const Wide numerator = WideOf(solution.result(0));
            const Wide denominator = WideOf(solution.result(1));
            // The whole part is worked out without the sign, since the remainder of a negative
            // number would itself be negative. For −11/6 the size is 11, the whole 1 and the rest
            // 5, which gives "−11/6 = −1 5/6".
            const Wide size = numerator < 0 ? -numerator : numerator;
            if (task.method == Method::WholePart && denominator > 1 && size > denominator) {
                const std::string sign = numerator < 0 ? "−" : "";
                // The fractions' numbers stay within 32 bits.
                const auto whole = static_cast<long long>(size / denominator);
                const auto rest = static_cast<long long>(size % denominator);
                fraction += " = " + sign + std::to_string(whole) + " " + std::to_string(rest) +
                            "/" + std::to_string(static_cast<long long>(denominator));
            }
            return fraction;
        }
        if (results.size() == 1) {
            return (results[0].rounded ? "≈ " : "") + results[0].text;
        }
        break;
    }
    // Joins whatever results there are with "; ". With no results, as a failed solution may leave,
    // the answer is an empty string.
    std::string out;
    for (const notation::Term& result : results) {
        out += (out.empty() ? "" : "; ") + result.text;
    }
    return out;
}

namespace {

std::string Blank(const std::string& text, std::string_view line) {
    return text.empty() ? std::string(line) : text;
}

} // namespace

VariantsChoice DefaultVariantsChoice() {
    VariantsChoice choice;
    // The kinds in the order that gives each level a kind with many
    // different tasks there: up to 28 variants.
    choice.kinds = {{Task::Quadratic}, {Task::System}, {Task::FractionSum}, {Task::Linear}};
    // In half points this is 2·2 + 2·3 + 2·4 + 1·6 = 24, twelve points. The seven tasks go round
    // the four kinds, so the one High task, at position 6, takes kind 6 % 4 = 2, FractionSum.
    choice.levels = {
        {Level::Initial, 2, 2},
        {Level::Middle, 2, 3},
        {Level::Sufficient, 2, 4},
        {Level::High, 1, 6},
    };
    return choice;
}

std::string PointsText(int halfPoints, char32_t decimalSymbol) {
    const int whole = halfPoints / 2;
    std::string out = std::to_string(whole);
    // An odd count of halves takes «бала» whatever the whole part: 3 gives whole 1 and «1,5 бала».
    if (halfPoints % 2 != 0) {
        out += decimalSymbol == U'.' ? "." : "";
        if (decimalSymbol != U'.') {
            expression::text::Append(out, decimalSymbol);
        }
        return out + "5 бала";
    }
    // The noun follows the last digit, except that 11 to 14 take «балів»: 21 gives «бал», 22 gives
    // «бали», while 0, 5 and 12 give «балів».
    const int last = whole % 10;
    const bool teen = whole % 100 >= 11 && whole % 100 <= 14;
    if (last == 1 && !teen) {
        return out + " бал";
    }
    if (last >= 2 && last <= 4 && !teen) {
        return out + " бали";
    }
    return out + " балів";
}

Variants MakeVariants(const VariantsChoice& choice) {
    // Without this check the remainder by kinds.size() below would divide by zero.
    if (choice.kinds.empty()) {
        throw VariantsError("Не вибрано жодного розділу для завдань.");
    }
    if (choice.variants == 0) {
        throw VariantsError("Потрібен хоча б один варіант.");
    }
    Variants made{choice, std::vector<std::vector<VariantTask>>(choice.variants)};
    // Shared by all variants and levels, so a task used once is turned down everywhere else in the
    // set.
    std::set<std::string> keys;
    std::size_t position = 0;
    for (const LevelTasks& level : choice.levels) {
        // `position` runs on from level to level, so the round of kinds continues where the last
        // level left it.
        for (std::size_t i = 0; i < level.count; ++i, ++position) {
            const TaskKind& kind = choice.kinds[position % choice.kinds.size()];
            // Variants run inside positions, so each variant's list grows in task order, which
            // VariantsSheet relies on. The loop order also decides which variant claims a key
            // first, so changing it can change the tasks of a set number.
            for (std::size_t variant = 0; variant < choice.variants; ++variant) {
                bool found = false;
                // A number turned down only moves `tried` on by one, so the same choice goes
                // through the same numbers and ends at the same task.
                for (int tried = 0; tried < kTries && !found; ++tried) {
                    VariantTask task{MakeTask(kind.task, kind.method, level.level,
                                              TaskNumber(choice.set, position, variant, tried),
                                              choice.decimalSymbol),
                                     level.halfPoints,
                                     {},
                                     {}};
                    if (keys.contains(TaskKey(task.made))) {
                        continue;
                    }
                    Outcome outcome = Solve(task.made.task, task.made.boxes, choice.decimalSymbol,
                                            true, task.made.method);
                    if (outcome.failure) {
                        continue; // a task the program cannot solve has no key to give
                    }
                    // The key is claimed only once the task is solved. Both the key and the answer
                    // are read from task.made before `task` is moved away below.
                    keys.insert(TaskKey(task.made));
                    task.answer = AnswerOf(task.made, choice.decimalSymbol);
                    task.working = std::move(outcome.working.lines);
                    made.variants[variant].push_back(std::move(task));
                    found = true;
                }
                // One place that cannot be filled ends the whole set with an exception. The search
                // below only finds the section's caption for the message.
                if (!found) {
                    const TaskDescriptor& task = Describe(kind.task);
                    std::string section;
                    for (const SectionDescriptor& described : kSections) {
                        for (const Task each : described.tasks) {
                            if (each == kind.task) {
                                section = described.caption;
                            }
                        }
                    }
                    throw VariantsError(
                        "Для стількох варіантів замало різних завдань розділу «" + section + "»" +
                        (task.operation.empty() ? std::string()
                                                : " (" + std::string(task.operation) + ")") +
                        " на рівні «" + std::string(NamesOf(level.level).name) + "».");
                }
            }
        }
    }
    return made;
}

std::vector<SheetLine> VariantsSheet(const Variants& variants) {
    const VariantsChoice& choice = variants.choice;
    std::vector<SheetLine> lines;
    for (std::size_t v = 0; v < variants.variants.size(); ++v) {
        // Each title asks for a new page, the first one too; the PDF layout and WriteText both
        // ignore that for the very first line.
        lines.push_back({choice.title, LineStyle::Title, true});
        lines.push_back({"Клас: " + Blank(choice.className, "________") +
                         "      Дата: " + Blank(choice.date, "____________")});
        lines.push_back({"Прізвище, ім'я: ________________________________"});
        lines.push_back({});
        lines.push_back({"Варіант " + std::to_string(v + 1), LineStyle::Heading});
        std::size_t number = 0;
        for (const LevelTasks& level : choice.levels) {
            // A level without tasks gets no heading. Skipping it leaves `number` in step, since
            // MakeVariants made no tasks for it either.
            if (level.count == 0) {
                continue;
            }
            lines.push_back({});
            lines.push_back({std::string(NamesOf(level.level).caption), LineStyle::Heading});
            for (std::size_t i = 0; i < level.count; ++i, ++number) {
                // `number` counts through the levels as `position` did in MakeVariants, so the
                // stored choice must still have the level counts the tasks were made from.
                const VariantTask& task = variants.variants[v][number];
                lines.push_back({std::to_string(number + 1) + ". (" +
                                 PointsText(task.halfPoints, choice.decimalSymbol) + ") " +
                                 task.made.statement});
            }
        }
    }
    // The key starts on a page of its own and names the set number, which with the same choice
    // makes the same tasks again.
    lines.push_back(
        {"Відповіді (набір " + std::to_string(choice.set) + ")", LineStyle::Title, true});
    for (std::size_t v = 0; v < variants.variants.size(); ++v) {
        lines.push_back({});
        lines.push_back({"Варіант " + std::to_string(v + 1), LineStyle::Heading});
        // The key goes through the tasks without their levels, yet its numbers match the variant's
        // page because both follow the stored order.
        for (std::size_t number = 0; number < variants.variants[v].size(); ++number) {
            const VariantTask& task = variants.variants[v][number];
            lines.push_back({std::to_string(number + 1) + ". Відповідь: " + task.answer});
            for (const std::string& line : task.working) {
                lines.push_back({line, LineStyle::Working});
            }
        }
    }
    return lines;
}

} // namespace core::inline sheet
