#include "app/command_line.h"

#include "core/sections.h"
#include "widgets/application.h"
#include "widgets/dialogs.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

namespace {

// The words that name a task on the command line: a section, and for the
// calculator and the fractions the operation after it.
struct TaskName {
    std::string_view section;
    std::string_view operation; // empty where the section has one task
    core::Task task;
};

constexpr TaskName kTaskNames[] = {
    {"calculator", "add", core::Task::CalculatorSum},
    {"calculator", "subtract", core::Task::CalculatorDifference},
    {"calculator", "multiply", core::Task::CalculatorProduct},
    {"calculator", "divide", core::Task::CalculatorQuotient},
    {"calculator", "sqrt", core::Task::CalculatorSquareRoot},
    {"linear", "", core::Task::Linear},
    {"quadratic", "", core::Task::Quadratic},
    {"incomplete", "", core::Task::IncompleteQuadratic},
    {"system", "", core::Task::System},
    {"gcd", "", core::Task::Gcd},
    {"lcm", "", core::Task::Lcm},
    {"reduce", "", core::Task::Reduction},
    {"fractions", "add", core::Task::FractionSum},
    {"fractions", "subtract", core::Task::FractionDifference},
    {"fractions", "multiply", core::Task::FractionProduct},
    {"fractions", "divide", core::Task::FractionQuotient},
};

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

constexpr const char* kUsage = "usage: chyslovyr --solve SECTION [OPERATION] NUMBERS...\n"
                               "       chyslovyr --help | --version\n"
                               "       chyslovyr [Qt's window options]\n";

constexpr const char* kHelp =
    "Числовир: school mathematics with its working, in a window or here.\n"
    "\n"
    "usage: chyslovyr [Qt's window options]    open the window\n"
    "       chyslovyr --solve SECTION [OPERATION] NUMBERS...\n"
    "       chyslovyr --help | --version\n"
    "\n"
    "--solve prints the answer as the window shows it, one line for each\n"
    "result, then a blank line and the working. A number is written as in the\n"
#ifdef Q_OS_WIN
    "window, with the decimal symbol of your regional settings.\n"
#else
    "window, with the decimal symbol of your locale (LC_ALL, LC_NUMERIC, LANG).\n"
#endif
    "\n"
    "sections and their numbers:\n"
    "  calculator add|subtract|multiply|divide A B   A + B, A - B, A * B, A : B\n"
    "  calculator sqrt A                             the square root of A\n"
    "  linear A C                                    a*x = c\n"
    "  quadratic A B C                               a*x^2 + b*x + c = 0\n"
    "  incomplete A B                                a*x^2 + b*x = 0\n"
    "  system A1 B1 C1 A2 B2 C2                      a1*x + b1*y = c1, a2*x + b2*y = c2\n"
    "  gcd A B                                       the greatest common divisor\n"
    "  lcm A B                                       the least common multiple\n"
    "  reduce N D                                    the fraction N/D in lowest terms\n"
    "  fractions add|subtract|multiply|divide A B C D\n"
    "                                                A/B + C/D, A/B - C/D, A/B * C/D, A/B : C/D\n"
    "The whole-number sections (gcd, lcm, reduce, fractions) take numbers\n"
    "from -2147483648 to 2147483647.\n"
    "\n"
    "exit status: 0 with an answer; 1 when it cannot be computed (the window's\n"
    "error message goes to standard error, the working says at which step);\n"
    "2 for a wrong call (an unknown option: the usage goes to standard error).\n"
    "A failed write to standard output also gives status 1.\n"
    "\n"
    "The window takes Qt's own options, with one dash or two, such as\n"
    "-platform xcb, -style fusion, -display :1, -geometry 700x520+0+0.\n"
    "\n"
    "example: chyslovyr --solve quadratic 2 -0.6 -0.2\n";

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

// `--solve` with the words after it.
int Solve(std::span<char* const> words) {
    if (words.empty()) {
        return WrongCall("--solve needs a section");
    }
    const std::string_view section = words[0];
    const std::string_view operation = words.size() > 1 ? words[1] : "";
    const TaskName* found = nullptr;
    std::string operations; // the section's operations, for a wrong one
    for (const TaskName& name : kTaskNames) {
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
        return WrongCall("no section '" + std::string(section) + "'");
    }
    if (found == nullptr) {
        return WrongCall("the section " + std::string(section) + " needs one of the operations " +
                         operations);
    }
    const std::span<char* const> numbers = words.subspan(found->operation.empty() ? 1 : 2);
    const std::size_t needed = core::BoxesOf(found->task).inputs.size();
    if (numbers.size() != needed) {
        return WrongCall(std::string(section) + (found->operation.empty() ? "" : " ") +
                         std::string(found->operation) + " takes " + std::to_string(needed) +
                         (needed == 1 ? " number" : " numbers") + ", not " +
                         std::to_string(numbers.size()));
    }
    const std::vector<std::string> texts(numbers.begin(), numbers.end());
    const core::Outcome outcome = core::Solve(found->task, texts, widgets::DecimalSymbol());
    PrintOutcome(outcome);
    if (!Written()) {
        return 1;
    }
    if (outcome.error) {
        const QByteArray message =
            widgets::ErrorText(QString::fromStdString(*outcome.error)).toUtf8();
        PrintLine(stderr, std::string_view(message.constData(), message.size()));
        return 1;
    }
    return 0;
}

} // namespace

std::optional<int> RunCommandLine(int argc, char** argv) {
    if (argc < 2) {
        return std::nullopt;
    }
    const std::string_view first = argv[1];
    const std::span<char* const> rest(argv + 2, argv + argc);
    if (first == "--solve") {
        return Solve(rest);
    }
    if (first == "--help" || first == "-h" || first == "--version") {
        if (!rest.empty()) {
            return WrongCall(std::string(first) + " takes nothing after it");
        }
        std::fputs(first == "--version" ? "chyslovyr " CHYSLOVYR_VERSION "\n" : kHelp, stdout);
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
