// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "app/console.h"
#include "app/locale_decimal_symbol.h"
#include "app/practice_mode.h"
#include "app/variants_mode.h"
#include "core/check/pupil_check.h"
#include "core/numbers/failure.h"
#include "core/tasks/sections.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

namespace {

// The options Qt's application object reads for the window, which a desktop
// or a user may pass: those that take the next word as their value, and
// those that stand alone. Qt accepts each with one dash or two.
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "geometry",
    "qwindowtitle",    "title",
    "qwindowicon",     "icon",
    "display",         "name",
    "session",         "style",
    "stylesheet",
};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb"};

constexpr const char* kUsage =
    "usage: chyslovyr --solve [--method NAME] SECTION [OPERATION] NUMBERS...\n"
    "       chyslovyr --check SECTION [OPERATION] NUMBERS... < LINES\n"
    "       chyslovyr --practice SECTION [OPERATION] [--method NAME] [--level LEVEL] [--number N]\n"
    "       chyslovyr --variants [OPTIONS] -o FILE.pdf | --text [-o FILE.txt]\n"
    "       chyslovyr --help | --version\n"
    "       chyslovyr [Qt's window options]\n";

constexpr const char* kHelpStart =
    "Числовир: school mathematics with its working, in a window or here.\n"
    "\n"
    "usage: chyslovyr [Qt's window options]    open the window\n"
    "       chyslovyr --solve [--method NAME] SECTION [OPERATION] NUMBERS...\n"
    "       chyslovyr --check SECTION [OPERATION] NUMBERS... < LINES\n"
    "       chyslovyr --practice SECTION [OPERATION] [--method NAME] [--level LEVEL] [--number N]\n"
    "       chyslovyr --variants [OPTIONS] -o FILE.pdf | --text [-o FILE.txt]\n"
    "       chyslovyr --help | --version\n"
    "\n"
    "--solve prints the answer as the window shows it, one line for each\n"
    "result, then a blank line and the working. A number is written as in the\n"
#ifdef Q_OS_WIN
    "window, with the decimal symbol of your regional settings.\n"
#else
    "window, with the decimal symbol of your locale (LC_ALL, LC_NUMERIC, LANG).\n"
#endif
    "With --method NAME (before the section or after it) the working follows\n"
    "that method of the task; without it, the first of the task's methods.\n"
    "\n"
    "--check reads a pupil's own working of the task from standard input, one\n"
    "line as written in the exercise book on each line, in school notation\n"
    "(D = b² − 4ac = 25 − 24 = 1, x1 = 2, НСД(12; 18) = 6, 1/4 + 1/6 = 5/12,\n"
    "коренів немає); the letters of the section's form stand for its numbers.\n"
    "For each line that is not empty it prints the mark (✓ right, ✗ wrong,\n"
    "? unreadable), a space, the line and, with a remark, \" — \" and the remark;\n"
    "then \"Відповідь: правильна\", \"Відповідь: неправильна\" or \"Відповідь: не дана\".\n"
    "\n"
    "--practice makes a task of the section with nice numbers, at a LEVEL\n"
    "(початковий, середній, достатній, високий, or 1 to 4; середній without it),\n"
    "and prints it with its number: --number N makes the same task again. Then\n"
    "it reads the pupil's lines as --check does, printing each line's mark as it\n"
    "comes; a line \"?\" (or \"підказка\") prints the next step of the method's\n"
    "working not yet written. An empty line or the end of the input ends the\n"
    "task with the verdict and the number of hints.\n"
    "\n"
    "--variants makes a teacher's variants of a test, each on its page, with\n"
    "the answer key and each task's working after them, as a PDF (-o FILE.pdf)\n"
    "or, with --text, as plain UTF-8 text (standard output or -o FILE.txt):\n"
    "  --task SECTION[:OPERATION][/METHOD]  a kind of task, as many as wanted;\n"
    "                         the n-th task of every variant is of the n-th kind,\n"
    "                         round again (quadratic/vieta, fractions:add)\n"
    "  --level LEVEL=COUNTxPOINTS  the tasks of a level: 1 початковий,\n"
    "                         2 середній, 3 достатній, 4 високий (1=3x0.5)\n"
    "  --count N              the number of variants (1 to 100)\n"
    "  --set N                the set number: the same number, the same sheet\n"
    "  --class TEXT, --date TEXT, --title TEXT   the heading of each variant\n"
    "  --font FILE            the TrueType font embedded (DejaVu Sans)\n"
    "Without options: two variants of quadratic, system, fractions:add and\n"
    "linear tasks, 1=2x1 2=2x1.5 3=2x2 4=1x3, set 1.\n"
    "\n"
    "sections and their numbers:\n";

constexpr const char* kHelpEnd =
    "\n"
    "The whole-number sections (gcd, lcm, reduce, fractions) take numbers\n"
    "from -2147483648 to 2147483647.\n"
    "\n"
    "exit status: 0 with an answer; 1 when it cannot be computed (the window's\n"
    "error message goes to standard error, the working says at which step);\n"
    "for --check and --practice, 0 when no line is wrong or unreadable and the\n"
    "answer is right, 1 otherwise;\n"
    "2 for a wrong call (an unknown option: the usage goes to standard error).\n"
    "A failed write to standard output also gives status 1.\n"
    "\n"
    "The window takes Qt's own options, with one dash or two, such as\n"
    "-platform xcb, -style fusion, -display :1, -geometry 700x520+0+0.\n"
    "\n"
    "example: chyslovyr --solve quadratic 2 -0.6 -0.2\n"
#ifndef Q_OS_WIN
    "         LC_ALL=uk_UA.UTF-8 chyslovyr --solve quadratic 2 -0,6 -0,2\n"
#endif
    "         printf 'D = 25 - 24 = 1\\nx1 = 2\\nx2 = 3\\n' | chyslovyr --check quadratic 1 -5 6\n"
    "         chyslovyr --variants --class 8-Б --count 4 --set 17 --text\n";

// The help's list of sections, from the tasks: one line for the tasks of a
// section that take the same numbers ("calculator add|subtract|multiply|divide
// A B"), with what each computes in a column; a call too long for the column
// puts what it computes on the next line.
std::string SectionList() {
    constexpr std::size_t kColumn = 48;
    std::string list;
    const std::span<const core::TaskDescriptor> tasks = core::Tasks();
    for (std::size_t first = 0; first < tasks.size();) {
        std::size_t end = first + 1;
        while (end < tasks.size() && tasks[end].section == tasks[first].section &&
               tasks[end].arguments == tasks[first].arguments) {
            ++end;
        }
        // Appended piece by piece: GCC 12 at -O3 warns of an overlap that
        // cannot happen in "…" + std::string(…).
        std::string call = "  ";
        call += tasks[first].section;
        std::string meaning;
        for (std::size_t i = first; i < end; ++i) {
            if (!tasks[i].operation.empty()) {
                call += i == first ? ' ' : '|';
                call += tasks[i].operation;
            }
            if (i != first) {
                meaning += ", ";
            }
            meaning += tasks[i].meaning;
        }
        call += ' ';
        call += tasks[first].arguments;
        list += call;
        if (call.size() < kColumn) {
            list.append(kColumn - call.size(), ' ');
        } else {
            list += '\n';
            list.append(kColumn, ' ');
        }
        list += meaning;
        list += '\n';
        first = end;
    }
    return list;
}

// The help's list of the tasks that have a choice of method: a line for
// each method, its name and its Ukrainian name, the task's default first;
// the operations of a section that share their methods list them once.
std::string MethodList() {
    constexpr std::size_t kColumn = 30;
    std::string list = "\nmethods (--method NAME; the first is the default):\n";
    const core::TaskDescriptor* previous = nullptr;
    const std::span<const core::TaskDescriptor> tasks = core::Tasks();
    for (std::size_t t = 0; t < tasks.size(); ++t) {
        const core::TaskDescriptor& task = tasks[t];
        const bool listed = previous != nullptr && core::SharesMethods(*previous, task);
        previous = &task;
        if (listed) {
            continue;
        }
        // A section whose operations differ in their methods names the
        // operations above each list ("fractions add|subtract").
        const bool split = std::ranges::any_of(tasks, [&](const core::TaskDescriptor& other) {
            return other.section == task.section && !core::SharesMethods(task, other);
        });
        if (split && !task.methods.empty()) {
            std::string operations(task.operation);
            for (std::size_t u = t + 1; u < tasks.size() && core::SharesMethods(task, tasks[u]);
                 ++u) {
                operations += "|" + std::string(tasks[u].operation);
            }
            list += "  " + std::string(task.section) + " " + operations + "\n";
        }
        for (std::size_t i = 0; i < task.methods.size(); ++i) {
            const core::MethodNames& names = core::NamesOf(task.methods[i]);
            std::string line = "  ";
            if (i == 0 && !split) {
                line += task.section;
            }
            line.append(14 - std::min<std::size_t>(line.size(), 13), ' ');
            line += names.name;
            line.append(kColumn - std::min(line.size(), kColumn - 1), ' ');
            line += names.caption;
            list += line;
            list += '\n';
        }
    }
    return list;
}

// The names of `task`'s methods, for a wrong one.
std::string MethodNamesOf(const core::TaskDescriptor& task) {
    std::string names;
    for (const core::Method method : task.methods) {
        names += (names.empty() ? "" : ", ") + std::string(core::NamesOf(method).name);
    }
    return names;
}

int WrongCall(const std::string& what) {
    std::fprintf(stderr, "chyslovyr: %s\n%s", what.c_str(), kUsage);
    return 2;
}

void PrintLine(std::FILE* stream, std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
}

// The shown texts that are not empty (an emptied control shows nothing),
// then a blank line and the working.
void PrintOutcome(const core::Outcome& outcome) {
    bool printed = false;
    for (const std::string& text : outcome.shown) {
        if (!text.empty()) {
            PrintLine(stdout, text);
            printed = true;
        }
    }
    if (printed && !outcome.working.lines.empty()) {
        PrintLine(stdout, "");
    }
    for (const std::string& line : outcome.working.lines) {
        PrintLine(stdout, line);
    }
}

// Everything printed on standard output has reached it: false, with a line
// on standard error, when it could not be written (a full disk, a closed
// pipe, /dev/full).
bool Written() {
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return true;
    }
    const int error = errno;
    std::fprintf(stderr, "chyslovyr: cannot write to standard output: %s\n",
                 std::strerror(error != 0 ? error : EIO));
    return false;
}

// The task a call names (SECTION [OPERATION] NUMBERS…) and the texts of its
// numbers; a status for a wrong call, with the usage on standard error.
struct CalledTask {
    const core::TaskDescriptor* task = nullptr;
    std::vector<std::string> numbers;
    core::Method method = core::Method::Default;
    int status = 0;
};

// The method `name` of the task found, or a wrong call.
void ChooseMethod(std::string_view name, CalledTask& called) {
    const core::TaskDescriptor& task = *called.task;
    std::string call(task.section);
    if (!task.operation.empty()) {
        call += " " + std::string(task.operation);
    }
    if (task.methods.empty()) {
        called.status = WrongCall(call + " is solved one way and takes no --method");
        called.task = nullptr;
        return;
    }
    const std::optional<core::Method> method = core::MethodNamed(name);
    if (!method || !core::MethodOf(task.task, *method)) {
        called.status = WrongCall(call + " has no method '" + std::string(name) +
                                  "'; its methods are " + MethodNamesOf(task));
        called.task = nullptr;
        return;
    }
    called.method = *method;
}

CalledTask FindTask(std::span<char* const> words, std::string_view option);

// `--solve`'s words: `--method NAME` (or `--method=NAME`) taken out of them
// wherever it stands, then the task they name.
CalledTask FindTaskAndMethod(std::span<char* const> all) {
    std::vector<char*> words;
    std::optional<std::string_view> method;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string_view word = all[i];
        if (word != "--method" && !word.starts_with("--method=")) {
            words.push_back(all[i]);
            continue;
        }
        CalledTask wrong;
        if (method) {
            wrong.status = WrongCall("--method is given twice");
            return wrong;
        }
        if (word == "--method") {
            if (++i == all.size()) {
                wrong.status = WrongCall("--method needs a name");
                return wrong;
            }
            method = std::string_view(all[i]);
        } else {
            method = word.substr(std::string_view("--method=").size());
        }
    }
    CalledTask called = FindTask(words, "--solve");
    if (called.task != nullptr && method) {
        ChooseMethod(*method, called);
    }
    return called;
}

CalledTask FindTask(std::span<char* const> words, std::string_view option) {
    CalledTask called;
    if (words.empty()) {
        called.status = WrongCall(std::string(option) + " needs a section");
        return called;
    }
    const std::string_view section = words[0];
    const std::string_view operation = words.size() > 1 ? words[1] : "";
    const core::TaskDescriptor* found = nullptr;
    std::string operations; // the section's operations, for a wrong one
    for (const core::TaskDescriptor& name : core::Tasks()) {
        if (name.section != section) {
            continue;
        }
        if (name.operation.empty() || name.operation == operation) {
            found = &name;
            break;
        }
        operations += (operations.empty() ? "" : ", ") + std::string(name.operation);
    }
    if (found == nullptr && operations.empty()) {
        called.status = WrongCall("no section '" + std::string(section) + "'");
        return called;
    }
    if (found == nullptr) {
        called.status = WrongCall("the section " + std::string(section) +
                                  " needs one of the operations " + operations);
        return called;
    }
    const std::span<char* const> numbers = words.subspan(found->operation.empty() ? 1 : 2);
    const std::size_t needed = found->boxes.size();
    if (numbers.size() != needed) {
        called.status = WrongCall(std::string(section) + (found->operation.empty() ? "" : " ") +
                                  std::string(found->operation) + " takes " +
                                  std::to_string(needed) + (needed == 1 ? " number" : " numbers") +
                                  ", not " + std::to_string(numbers.size()));
        return called;
    }
    called.task = found;
    called.numbers.assign(numbers.begin(), numbers.end());
    return called;
}

// A failure as the error box shows it, on standard error: bytes of the typed
// text that are not UTF-8 come out as U+FFFD there, and so they do here.
void PrintFailure(const core::Failure& failure) {
    PrintLine(stderr, AsShownUtf8(core::ErrorBoxText(failure)));
}

// `--solve` with the words after it.
int Solve(std::span<char* const> words) {
    const CalledTask called = FindTaskAndMethod(words);
    if (called.task == nullptr) {
        return called.status;
    }
    const core::Outcome outcome =
        core::Solve(called.task->task, called.numbers, SystemDecimalSymbol(), true, called.method);
    PrintOutcome(outcome);
    if (!Written()) {
        return 1;
    }
    if (outcome.failure) {
        PrintFailure(*outcome.failure);
        return 1;
    }
    return 0;
}

// `--check` with the words after it: the pupil's lines from standard input,
// each printed back with its mark and remark, then the verdict on the answer.
int Check(std::span<char* const> words) {
    const CalledTask called = FindTask(words, "--check");
    if (called.task == nullptr) {
        return called.status;
    }
    const std::string text = ReadStandardInput();
    std::string_view input = text;
    // A file saved by Windows' Notepad and other editors starts with the
    // byte-order mark of UTF-8, which is not part of the pupil's line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (input.starts_with(kByteOrderMark)) {
        input.remove_prefix(kByteOrderMark.size());
    }
    std::vector<std::string> lines;
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        std::string_view line = input.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    core::Failure failure;
    const std::optional<core::CheckedAttempt> attempt =
        core::CheckTask(called.task->task, called.numbers, SystemDecimalSymbol(), lines, failure);
    if (!attempt) {
        PrintFailure(failure);
        return 1;
    }
    for (const core::CheckedLine& checked : attempt->lines) {
        PrintLine(stdout, core::CheckedLineText(checked));
    }
    PrintLine(stdout, core::VerdictText(attempt->verdict));
    if (!Written()) {
        return 1;
    }
    return !attempt->firstWrong && attempt->verdict == core::AnswerVerdict::Right ? 0 : 1;
}

// An answer read by a program that stops reading early (`| head -c 10`)
// fails to be written: without this the first write to the closed pipe would
// end the program by SIGPIPE, with no word and status 141, where the write's
// error gives status 1 and a line on standard error.
void KeepWriteErrors() {
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

} // namespace

std::optional<int> RunCommandLine(int argc, char** argv) {
    if (argc < 2) {
        return std::nullopt;
    }
    const std::string_view first = argv[1];
    const std::span<char* const> rest(argv + 2, argv + argc);
    if (first == "--solve" || first == "--check" || first == "--practice" ||
        first == "--variants" || first == "--help" || first == "-h" || first == "--version") {
        KeepWriteErrors();
    }
    if (first == "--solve") {
        return Solve(rest);
    }
    if (first == "--check") {
        return Check(rest);
    }
    if (first == "--practice") {
        return Practise(rest, kUsage);
    }
    if (first == "--variants") {
        return RunVariants(rest);
    }
    if (first == "--help" || first == "-h" || first == "--version") {
        if (!rest.empty()) {
            return WrongCall(std::string(first) + " takes nothing after it");
        }
        if (first == "--version") {
            std::fputs("chyslovyr " CHYSLOVYR_VERSION "\n", stdout);
        } else {
            std::fputs(kHelpStart, stdout);
            std::fputs(SectionList().c_str(), stdout);
            std::fputs(MethodList().c_str(), stdout);
            std::fputs(kHelpEnd, stdout);
        }
        return Written() ? 0 : 1;
    }
    // The window: every word must be one of Qt's options (with its value).
    for (int i = 1; i < argc; ++i) {
        std::string_view word = argv[i];
        if (!word.starts_with('-')) {
            return WrongCall("unknown argument '" + std::string(word) + "'");
        }
        std::string_view name = word.substr(word.starts_with("--") ? 2 : 1);
        // Qt also reads the style as -style=NAME and -stylesheet=FILE.
        const bool joined = name.starts_with("style=") || name.starts_with("stylesheet=");
        if (joined || std::ranges::find(kQtFlags, name) != std::end(kQtFlags)) {
            continue;
        }
        if (std::ranges::find(kQtOptionsWithValue, name) == std::end(kQtOptionsWithValue)) {
            return WrongCall("unknown option '" + std::string(word) + "'");
        }
        if (++i == argc) {
            return WrongCall(std::string(word) + " needs a value");
        }
    }
    return std::nullopt;
}

} // namespace app
