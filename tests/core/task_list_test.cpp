// SPDX-License-Identifier: GPL-3.0-or-later
// The lists of sections that the README and the man page give by hand agree
// with the tasks core describes: the same sections, in the same order, with
// the same operations and the same count of numbers.

#include "core/tasks/sections.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32

namespace {

// One call of `--solve`: its section, its operations joined by "|" (empty
// where it has none) and how many numbers it takes.
struct ListedCall {
    std::string section;
    std::string operations;
    std::size_t numbers = 0;

    friend bool operator==(const ListedCall&, const ListedCall&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ListedCall& call) {
        return out << call.section << " [" << call.operations << "] " << call.numbers;
    }
};

// The calls the tasks describe: the tasks of a section that take the same
// numbers make one call, as the help lists them.
std::vector<ListedCall> describedCalls() {
    std::vector<ListedCall> calls;
    const std::span<const core::TaskDescriptor> tasks = core::Tasks();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const core::TaskDescriptor& task = tasks[i];
        if (i > 0 && tasks[i - 1].section == task.section &&
            tasks[i - 1].arguments == task.arguments) {
            calls.back().operations += "|" + std::string(task.operation);
            continue;
        }
        calls.push_back(
            {std::string(task.section), std::string(task.operation), task.boxes.size()});
    }
    return calls;
}

std::string fileText(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The README's list: "The sections are `calculator add|subtract|… A B`,
// `calculator sqrt A`, `linear A C` (a·x = c), …; `chyslovyr --help` lists
// them." An operation is written in small letters, a number in capitals.
std::vector<ListedCall> readmeCalls(const std::string& readme) {
    const std::size_t start = readme.find("The sections are ");
    const std::size_t end = readme.find("`chyslovyr --help`", start);
    std::vector<ListedCall> calls;
    if (start == std::string::npos || end == std::string::npos) {
        return calls;
    }
    const std::string_view list = std::string_view(readme).substr(start, end - start);
    for (std::size_t open = list.find('`'); open != std::string_view::npos;) {
        const std::size_t close = list.find('`', open + 1);
        const std::vector<std::string> words = wordsOf(list.substr(open + 1, close - open - 1));
        ListedCall call{words.at(0), "", words.size() - 1};
        if (words.size() > 1 && std::islower(static_cast<unsigned char>(words[1][0])) != 0) {
            call.operations = words[1];
            --call.numbers;
        }
        calls.push_back(call);
        open = list.find('`', close + 1);
    }
    return calls;
}

// The macro arguments of a man page's line, quoted or not, without their
// font changes (\fI, \fR, \fP).
std::vector<std::string> macroArguments(std::string_view line) {
    std::vector<std::string> arguments;
    for (std::size_t at = line.find(' '); at < line.size();) {
        if (line[at] == ' ') {
            ++at;
            continue;
        }
        const bool quoted = line[at] == '"';
        const std::size_t end = line.find(quoted ? '"' : ' ', at + 1);
        const std::string_view raw =
            line.substr(at + (quoted ? 1 : 0), (end == std::string_view::npos ? line.size() : end) -
                                                   at - (quoted ? 1 : 0));
        at = end == std::string_view::npos ? line.size() : end + 1;
        std::string argument;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw.compare(i, 2, "\\f") == 0) {
                i += 2;
                continue;
            }
            argument += raw[i];
        }
        arguments.push_back(argument);
    }
    return arguments;
}

// The lines of the man page's section `heading` (".SH SECTIONS"), after it
// up to the next; none when it has no such section.
std::vector<std::string> manSection(const std::string& page, std::string_view heading) {
    std::vector<std::string> section;
    const std::size_t start = page.find(heading);
    if (start == std::string::npos) {
        return section;
    }
    std::istringstream lines(page.substr(start));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && !line.starts_with(".SH")) {
        section.push_back(line);
    }
    return section;
}

// The man page's SECTIONS: each call is a .BR or .BI line, its first
// argument the section (and the operation, "calculator sqrt "), then its
// operations joined by "|" and its numbers; an argument "," parts two calls
// on one line ("gcd a b, lcm a b").
std::vector<ListedCall> manCalls(const std::string& page) {
    std::vector<ListedCall> calls;
    for (const std::string& line : manSection(page, ".SH SECTIONS")) {
        if (!line.starts_with(".BR ") && !line.starts_with(".BI ")) {
            continue;
        }
        std::vector<std::vector<std::string>> callArguments(1);
        for (std::string& argument : macroArguments(line)) {
            if (wordsOf(argument) == std::vector<std::string>{","}) {
                callArguments.emplace_back();
            } else {
                callArguments.back().push_back(std::move(argument));
            }
        }
        for (const std::vector<std::string>& arguments : callArguments) {
            ListedCall call;
            std::vector<std::string> rest;
            for (std::size_t i = 0; i < arguments.size(); ++i) {
                for (const std::string& word : wordsOf(arguments[i])) {
                    if (i == 0 && call.section.empty()) {
                        call.section = word;
                    } else if (i == 0) {
                        call.operations = word;
                    } else {
                        rest.push_back(word);
                    }
                }
            }
            // A word beside a "|" is an operation; every other word a number.
            for (std::size_t i = 0; i < rest.size(); ++i) {
                const bool joined =
                    (i > 0 && rest[i - 1] == "|") || (i + 1 < rest.size() && rest[i + 1] == "|");
                if (rest[i] == "|") {
                    continue;
                }
                if (joined) {
                    call.operations += (call.operations.empty() ? "" : "|") + rest[i];
                } else {
                    ++call.numbers;
                }
            }
            calls.push_back(call);
        }
    }
    return calls;
}

TEST(TaskList, TheReadmeAndTheManPageListEverySection) {
    const std::vector<ListedCall> described = describedCalls();
    EXPECT_EQ(readmeCalls(fileText(CHYSLOVYR_SOURCE_DIR "/README.md")), described);
    EXPECT_EQ(manCalls(fileText(CHYSLOVYR_SOURCE_DIR "/data/chyslovyr.1.in")), described);
}

// The man page's METHODS in the order it lists them: each section that has
// a choice, then the names of its methods, each the argument of a .B line.
std::vector<std::string> manMethods(const std::string& page) {
    std::vector<std::string> words;
    for (const std::string& line : manSection(page, ".SH METHODS")) {
        if (!line.starts_with(".B ")) {
            continue;
        }
        std::string word;
        for (std::size_t i = 3; i < line.size(); ++i) {
            if (line.compare(i, 2, "\\-") == 0) {
                continue; // the hyphen after it stays
            }
            word += line[i];
        }
        words.push_back(word);
    }
    return words;
}

TEST(TaskList, TheManPageListsEveryMethod) {
    std::vector<std::string> described;
    const core::TaskDescriptor* previous = nullptr;
    for (const core::TaskDescriptor& task : core::Tasks()) {
        const bool listed = previous != nullptr && core::SharesMethods(*previous, task);
        previous = &task;
        if (listed) {
            continue;
        }
        if (!task.methods.empty()) {
            described.emplace_back(task.section);
        }
        for (const core::Method method : task.methods) {
            described.emplace_back(core::NamesOf(method).name);
        }
    }
    EXPECT_EQ(manMethods(fileText(CHYSLOVYR_SOURCE_DIR "/data/chyslovyr.1.in")), described);
}

TEST(TaskList, EachTaskIsDescribedOnce) {
    // Describe finds each task's own descriptor, and a call names one task.
    for (const core::TaskDescriptor& descriptor : core::Tasks()) {
        EXPECT_EQ(&core::Describe(descriptor.task), &descriptor);
        EXPECT_FALSE(descriptor.boxes.empty());
        EXPECT_NE(descriptor.solve, nullptr);
        for (const core::TaskDescriptor& other : core::Tasks()) {
            if (&other != &descriptor) {
                EXPECT_FALSE(other.section == descriptor.section &&
                             other.operation == descriptor.operation)
                    << descriptor.section << " " << descriptor.operation;
            }
        }
    }
}

TEST(TaskList, EachTaskBelongsToOneSectionOfTheWindow) {
    // The window's tabs follow core's sections; each compute button's task
    // is in the section whose buttons compute it, and in no other.
    for (std::size_t i = 0; i < std::size(core::kSections); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(core::kSections[i].section), i);
        EXPECT_FALSE(core::kSections[i].tasks.empty());
    }
    for (const core::TaskDescriptor& descriptor : core::Tasks()) {
        std::ptrdiff_t sections = 0;
        for (const core::SectionDescriptor& section : core::kSections) {
            sections += std::ranges::count(section.tasks, descriptor.task);
        }
        EXPECT_EQ(sections, 1) << descriptor.section << " " << descriptor.operation;
    }
}

} // namespace

#endif
