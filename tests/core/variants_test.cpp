// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's variants: the PDF holds every task and its key, read back by
// pdftotext; a set number makes the same bytes again; no task repeats in a
// set and every variant has the same kinds of task at the same places; the
// command line's words are read or refused with a sentence.

#include "core/sheet/variants.h"
#include "core/sheet/variants_options.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef CHYSLOVYR_SHEET_FONT
// A path defined by the build takes precedence over this one. The font needs Cyrillic letters and
// signs such as ₁ and ≈, which the sheets print.
#define CHYSLOVYR_SHEET_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace variants_test {

namespace fs = std::filesystem;

// The font file is read at the first call and kept until the program ends, so callers may hold the
// reference, and repeated PDFs are written from the same font object.
const core::TrueTypeFont& Font() {
    static const core::TrueTypeFont font = core::TrueTypeFont::FromFile(CHYSLOVYR_SHEET_FONT);
    return font;
}

// The words of `text`, whatever the spaces, line ends and page breaks
// between them.
std::vector<std::string> Words(const std::string& text) {
    // Extraction with >> skips any run of whitespace, including the form feed pdftotext puts
    // between pages. Text without words gives an empty list.
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The choice covers each task with each of its methods. A level's numbers are its count of tasks
// and the half points for each, so {High, 8, 4} means eight tasks worth 2 points apiece. The four
// levels make 4·8 = 32 tasks a variant.
core::VariantsChoice EveryKind() {
    core::VariantsChoice choice;
    for (const core::TaskDescriptor& task : core::Tasks()) {
        // A task without methods would get no entry from the loop below, so it is added here with
        // the task alone.
        if (task.methods.empty()) {
            choice.kinds.push_back({task.task});
        }
        for (const core::Method method : task.methods) {
            choice.kinds.push_back({task.task, method});
        }
    }
    choice.levels = {{core::Level::Initial, 8, 1},
                     {core::Level::Middle, 8, 2},
                     {core::Level::Sufficient, 8, 3},
                     {core::Level::High, 8, 4}};
    choice.variants = 3;
    // A fixed set number makes the same tasks on each run, so a failure can be repeated.
    choice.set = 35;
    choice.className = "8-Б";
    choice.date = "12.01.2027";
    return choice;
}

TEST(Variants, PdfHoldsEveryTaskAndItsKey) {
    // The shell returns a nonzero status when the program is missing. The test is then skipped
    // before it writes any file.
    if (std::system("pdftotext -v >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    const core::Variants variants = core::MakeVariants(EveryKind());
    const std::vector<core::SheetLine> lines = core::VariantsSheet(variants);
    // The test's own name is part of the folder's name, which keeps its files apart from those of
    // other tests.
    const fs::path folder =
        fs::temp_directory_path() /
        ("variants_test_" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(folder);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before pdftotext opens it. Binary mode keeps the PDF's bytes free of line-end
    // translation.
    std::ofstream(folder / "variants.pdf", std::ios::binary) << core::WritePdf(lines, Font());
    // The quotes keep a temporary path with spaces as one argument, and UTF-8 matches the encoding
    // of the text the words are compared with.
    const std::string command = "pdftotext -enc UTF-8 '" + (folder / "variants.pdf").string() +
                                "' '" + (folder / "variants.txt").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ostringstream read;
    read << std::ifstream(folder / "variants.txt", std::ios::binary).rdbuf();
    // The text is already in memory, so the folder can go before the checks below, whichever of
    // them fail.
    fs::remove_all(folder);

    // The sheet read back is the plain text, word for word, and that holds
    // each task's statement, answer and every line of its working.
    const std::string text = core::WriteText(lines);
    const std::vector<std::string> readWords = Words(read.str());
    const std::vector<std::string> written = Words(text);
    // mismatch stops at the first difference or at the end of the shorter list. Both iterators
    // must therefore be at their ends: a PDF that loses its last word leaves only readAt there,
    // and the test fails.
    const auto [readAt, writtenAt] = std::ranges::mismatch(readWords, written);
    EXPECT_TRUE(readAt == readWords.end() && writtenAt == written.end())
        << "the PDF reads back «" << (readAt == readWords.end() ? "" : *readAt)
        << "» where the sheet has «" << (writtenAt == written.end() ? "" : *writtenAt)
        << "», after word " << (writtenAt - written.begin());
    for (const std::vector<core::VariantTask>& variant : variants.variants) {
        ASSERT_EQ(variant.size(), 32U);
        for (const core::VariantTask& task : variant) {
            // The text around the statement anchors the search: it must follow the bracket that
            // closes the points and run to the end of its line, so a part of a longer statement
            // does not count.
            EXPECT_NE(text.find(") " + task.made.statement + "\n"), std::string::npos)
                << task.made.statement;
            EXPECT_NE(text.find(". Відповідь: " + task.answer + "\n"), std::string::npos)
                << task.answer;
            // The search above could succeed with an empty answer, and the loop below would pass
            // with no working at all, so both are checked on their own.
            EXPECT_FALSE(task.answer.empty()) << task.made.statement;
            ASSERT_FALSE(task.working.empty()) << task.made.statement;
            for (const std::string& line : task.working) {
                EXPECT_NE(text.find("\n" + line + "\n"), std::string::npos) << line;
            }
        }
    }
    EXPECT_NE(text.find("Клас: 8-Б      Дата: 12.01.2027\n"), std::string::npos);
    EXPECT_NE(text.find("\nВаріант 3\n"), std::string::npos);
    // Three levels of 8 tasks come before this one, so it starts at 3·8 + 1 = 25, and its 4 half
    // points are written as 2 points.
    EXPECT_NE(text.find("\nВисокий рівень\n25. (2 бали) "), std::string::npos);
}

// The whole path from choice to PDF runs anew each time, so a clock reading or a random identifier
// in the bytes would break the first comparison. The change from 17 to 18 shows that the set
// number reaches the output.
TEST(Variants, SetNumberMakesTheSameSheet) {
    core::VariantsChoice choice = core::DefaultVariantsChoice();
    choice.set = 17;
    const std::string first =
        core::WritePdf(core::VariantsSheet(core::MakeVariants(choice)), Font());
    EXPECT_EQ(first, core::WritePdf(core::VariantsSheet(core::MakeVariants(choice)), Font()));
    choice.set = 18;
    EXPECT_NE(first, core::WritePdf(core::VariantsSheet(core::MakeVariants(choice)), Font()));
}

// Thirty variants of 2·4 = 8 tasks need 240 different tasks in one set.
TEST(Variants, NoTaskRepeatsAndEveryVariantIsAlike) {
    core::VariantsChoice choice = EveryKind();
    choice.variants = 30;
    choice.levels = {{core::Level::Initial, 2, 1},
                     {core::Level::Middle, 2, 2},
                     {core::Level::Sufficient, 2, 3},
                     {core::Level::High, 2, 4}};
    // These are the smallest set numbers and the largest that 64 bits hold, 2^64 − 1.
    for (const std::uint64_t set : {0ULL, 1ULL, 18446744073709551615ULL}) {
        choice.set = set;
        const core::Variants variants = core::MakeVariants(choice);
        // The keys start empty for each set, so a task may return in another set but not in
        // another variant of the same one.
        std::set<std::string> keys;
        for (const std::vector<core::VariantTask>& variant : variants.variants) {
            // Variant 0 passes through here first, so its size is known to be 8 before
            // variants[0][i] is read below.
            ASSERT_EQ(variant.size(), 8U);
            for (std::size_t i = 0; i < variant.size(); ++i) {
                const core::PracticeTask& made = variant[i].made;
                // insert gives false in second when the key is already there, which is how a
                // repeat shows.
                EXPECT_TRUE(keys.insert(core::TaskKey(made)).second)
                    << "set " << set << " repeats " << made.statement;
                const core::PracticeTask& first = variants.variants[0][i].made;
                EXPECT_EQ(made.task, first.task);
                EXPECT_EQ(made.method, first.method);
                EXPECT_EQ(made.level, first.level);
            }
        }
    }
}

// The key's answer in school notation, from the solution, for each kind of
// verdict: the roots in their order, the point, a value rounded, a fraction
// with its whole part by that method, and the words of no or every root.
TEST(Variants, AnswersInSchoolNotation) {
    struct Case {
        core::Task task;
        core::Method method;
        std::vector<std::string> boxes;
        const char* answer;
    };
    // The same boxes under two methods show what the method changes: 3/2 + 1/3 = 9/6 + 2/6 = 11/6,
    // and WholePart adds 1 5/6. A whole result loses its denominator, as 2/3 · 3/2 = 1 does. The
    // expected texts use a decimal comma and the minus sign −, not the hyphen typed in the boxes.
    const Case cases[] = {
        {core::Task::Quadratic, core::Method::Discriminant, {"1", "-5", "6"}, "x₁ = 2; x₂ = 3"},
        {core::Task::Quadratic, core::Method::Discriminant, {"1", "-2", "1"}, "x = 1"},
        {core::Task::Quadratic, core::Method::Discriminant, {"1", "0", "1"}, "коренів немає"},
        {core::Task::Quadratic,
         core::Method::Discriminant,
         {"1", "0", "-2"},
         "x₁ ≈ −1,4142135623731; x₂ ≈ 1,4142135623731"},
        {core::Task::IncompleteQuadratic, core::Method::Factored, {"2", "4"}, "x₁ = 0; x₂ = −2"},
        {core::Task::Linear, core::Method::Quotient, {"3", "1"}, "x = 1/3"},
        {core::Task::Linear, core::Method::Quotient, {"0", "0"}, "x — будь-яке число"},
        {core::Task::System,
         core::Method::Determinants,
         {"1", "1", "3", "1", "-1", "1"},
         "(x; y) = (2; 1)"},
        {core::Task::System,
         core::Method::Determinants,
         {"1", "1", "3", "2", "2", "6"},
         "безліч розв'язків"},
        {core::Task::System,
         core::Method::Determinants,
         {"1", "1", "3", "1", "1", "4"},
         "розв'язків немає"},
        {core::Task::Gcd, core::Method::Euclid, {"12", "18"}, "НСД = 6"},
        {core::Task::Lcm, core::Method::ThroughGcd, {"4", "6"}, "НСК = 12"},
        {core::Task::Reduction, core::Method::Default, {"6", "8"}, "3/4"},
        {core::Task::FractionSum, core::Method::LowestTerms, {"3", "2", "1", "3"}, "11/6"},
        {core::Task::FractionSum, core::Method::WholePart, {"3", "2", "1", "3"}, "11/6 = 1 5/6"},
        {core::Task::FractionDifference,
         core::Method::WholePart,
         {"1", "3", "3", "2"},
         "−7/6 = −1 1/6"},
        {core::Task::FractionProduct, core::Method::LowestTerms, {"2", "3", "3", "2"}, "1"},
        {core::Task::CalculatorSquareRoot, core::Method::Default, {"2"}, "≈ 1,4142135623731"},
        {core::Task::CalculatorSum, core::Method::Default, {"2,5", "1"}, "3,5"},
    };
    for (const Case& test : cases) {
        // Level, the 0 and the empty last member are the same in every case, so the answers differ
        // only through task, method and boxes.
        const core::PracticeTask task{test.task, test.method, core::Level::Middle,
                                      0,         test.boxes,  {}};
        EXPECT_EQ(core::AnswerOf(task), test.answer) << test.boxes.front();
    }
}

// The argument counts half points, and the noun follows Ukrainian number agreement: 42 halves are
// 21 бал and 44 are 22 бали, but 11 and 12 take балів despite their last digits. A value with a
// half takes бала.
TEST(Variants, PointsInWords) {
    const std::pair<int, const char*> cases[] = {
        {1, "0,5 бала"}, {2, "1 бал"},     {3, "1,5 бала"},  {4, "2 бали"},  {8, "4 бали"},
        {10, "5 балів"}, {22, "11 балів"}, {24, "12 балів"}, {42, "21 бал"}, {44, "22 бали"},
    };
    for (const auto& [halves, text] : cases) {
        EXPECT_EQ(core::PointsText(halves), text);
    }
}

// The words mix the accepted spellings: a value after a space or after =, a method after / and an
// operation after :, a level by number or by name, and x or × before the points.
TEST(VariantsCall, ReadsTheTeachersChoice) {
    const std::vector<std::string_view> words = {"--task",
                                                 "quadratic/vieta",
                                                 "--task=fractions:add",
                                                 "--level",
                                                 "1=3x0,5",
                                                 "--level",
                                                 "високий=1×3",
                                                 "--count",
                                                 "30",
                                                 "--set",
                                                 "42",
                                                 "--class",
                                                 "8-Б",
                                                 "--date",
                                                 "12.01.2027",
                                                 "--text",
                                                 "-o",
                                                 "test.txt"};
    const auto read = core::ReadVariantsCall(words);
    // The message is evaluated only on failure, when the result holds the refusal; std::get would
    // throw if the call had been read.
    ASSERT_TRUE(std::holds_alternative<core::VariantsCall>(read)) << std::get<std::string>(read);
    const core::VariantsCall& call = std::get<core::VariantsCall>(read);
    ASSERT_EQ(call.choice.kinds.size(), 2U);
    EXPECT_EQ(call.choice.kinds[0].task, core::Task::Quadratic);
    EXPECT_EQ(call.choice.kinds[0].method, core::Method::Vieta);
    EXPECT_EQ(call.choice.kinds[1].task, core::Task::FractionSum);
    ASSERT_EQ(call.choice.levels.size(), 2U);
    EXPECT_EQ(call.choice.levels[0].count, 3U);
    // Points are stored doubled to stay whole: 0,5 becomes 1 here, and the 3 of the high level
    // becomes 6.
    EXPECT_EQ(call.choice.levels[0].halfPoints, 1);
    EXPECT_EQ(call.choice.levels[1].level, core::Level::High);
    EXPECT_EQ(call.choice.levels[1].halfPoints, 6);
    EXPECT_EQ(call.choice.variants, 30U);
    EXPECT_EQ(call.choice.set, 42U);
    EXPECT_EQ(call.choice.className, "8-Б");
    EXPECT_TRUE(call.text);
    EXPECT_EQ(call.output, "test.txt");
}

// Several rows sit just outside a limit, such as 0 and 101 for a count of 1 to 100. A level with 0
// tasks is not refused for its form: 1=0x1 fails only because no task is left in the whole choice.
TEST(VariantsCall, RefusesWrongWords) {
    const std::vector<std::pair<std::vector<std::string_view>, const char*>> cases = {
        {{"--task", "trigonometry"}, "no section 'trigonometry'"},
        {{"--task", "fractions"}, "the section fractions needs one of the operations"},
        {{"--task", "linear/vieta"}, "the section linear has no method 'vieta'"},
        {{"--level", "5=1x1"}, "no level '5'"},
        {{"--level", "1=1x0"}, "--level takes LEVEL=COUNTxPOINTS"},
        {{"--level", "1=41x1"}, "--level takes LEVEL=COUNTxPOINTS"},
        {{"--level", "1=2x1", "--level", "1=2x2"}, "the level початковий is given twice"},
        {{"--level", "1=0x1"}, "the variants need at least one task"},
        {{"--count", "0"}, "--count takes a number of variants from 1 to 100"},
        {{"--count", "101"}, "--count takes a number of variants from 1 to 100"},
        {{"--set", "-1"}, "--set takes a whole number"},
        {{"--set", "1", "--set", "2"}, "--set is given twice"},
        {{"--class", "8\nБ"}, "--class takes one line"},
        {{"-o"}, "-o needs a value"},
        {{"--text=1"}, "--text takes no value"},
        {{"--pdf"}, "unknown option '--pdf' for --variants"},
    };
    for (const auto& [words, refusal] : cases) {
        const auto read = core::ReadVariantsCall(words);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << refusal;
        // Only the beginning is compared, so a refusal may go on, for instance with a list of the
        // accepted values.
        EXPECT_TRUE(std::get<std::string>(read).starts_with(refusal))
            << std::get<std::string>(read);
    }
}

} // namespace variants_test
