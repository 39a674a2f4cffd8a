// SPDX-License-Identifier: GPL-3.0-or-later
#include "attempts_file.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

namespace attempts_file {

using core::AnswerVerdict;
using core::LineMark;
using core::Mistake;

// Turns the text of marked attempts into Attempt records, and holds the tables of marks, mistakes
// and verdicts as the text spells them. ReadAttempts goes row by row: a heading opens an attempt,
// the lines under it are added to it, and a verdict row closes it. The name functions serve the
// reading as well, since a row is recognised by comparing it with the names they return, so
// writing and reading share one spelling. Trouble in a row does not stop the reading: it is kept
// as the error of an attempt, and the next row is read.
std::string_view MarkName(LineMark mark) {
    switch (mark) {
    case LineMark::Right:
        return "✓";
    case LineMark::Wrong:
        return "✗";
    case LineMark::Unreadable:
        return "?";
    case LineMark::Incomplete:
        return "…";
    }
    return {};
}

// Each name repeats its enumerator's spelling, and that spelling is what a row carries in square
// brackets, so renaming one here means changing the rows that use it.
std::string_view MistakeName(Mistake mistake) {
    switch (mistake) {
    case Mistake::None:
        return "None";
    case Mistake::NotRead:
        return "NotRead";
    case Mistake::EqualityFails:
        return "EqualityFails";
    case Mistake::RoundingWrong:
        return "RoundingWrong";
    case Mistake::ValueWrong:
        return "ValueWrong";
    case Mistake::NotInTask:
        return "NotInTask";
    case Mistake::NoValue:
        return "NoValue";
    case Mistake::CountWrong:
        return "CountWrong";
    case Mistake::DiscriminantSign:
        return "DiscriminantSign";
    case Mistake::DenominatorA:
        return "DenominatorA";
    case Mistake::RootSigns:
        return "RootSigns";
    case Mistake::DenominatorsAdded:
        return "DenominatorsAdded";
    case Mistake::NotReduced:
        return "NotReduced";
    case Mistake::NotGreatestDivisor:
        return "NotGreatestDivisor";
    case Mistake::GcdLcmMixed:
        return "GcdLcmMixed";
    case Mistake::DeterminantsSwapped:
        return "DeterminantsSwapped";
    case Mistake::SignLost:
        return "SignLost";
    case Mistake::QuotientInverted:
        return "QuotientInverted";
    case Mistake::FromWrongStep:
        return "FromWrongStep";
    case Mistake::NothingStated:
        return "NothingStated";
    case Mistake::RootLost:
        return "RootLost";
    case Mistake::SignNotChanged:
        return "SignNotChanged";
    case Mistake::AnswerSwapped:
        return "AnswerSwapped";
    case Mistake::RootMissing:
        return "RootMissing";
    case Mistake::RootExtra:
        return "RootExtra";
    case Mistake::DivisorSign:
        return "DivisorSign";
    case Mistake::DifferenceSwapped:
        return "DifferenceSwapped";
    case Mistake::OneSideMultiplied:
        return "OneSideMultiplied";
    case Mistake::VietaSign:
        return "VietaSign";
    case Mistake::LineTooLong:
        return "LineTooLong";
    case Mistake::BracketsSign:
        return "BracketsSign";
    case Mistake::NegativeRootForgotten:
        return "NegativeRootForgotten";
    case Mistake::NegativeUnderRoot:
        return "NegativeUnderRoot";
    case Mistake::HalfDiscriminantFormula:
        return "HalfDiscriminantFormula";
    case Mistake::VietaProductSign:
        return "VietaProductSign";
    case Mistake::VietaNotReduced:
        return "VietaNotReduced";
    case Mistake::FactorRootSign:
        return "FactorRootSign";
    case Mistake::SubtractedNotDivided:
        return "SubtractedNotDivided";
    case Mistake::SubstitutedIntoSame:
        return "SubstitutedIntoSame";
    case Mistake::AddedNotSubtracted:
        return "AddedNotSubtracted";
    case Mistake::DiscriminantNotRooted:
        return "DiscriminantNotRooted";
    case Mistake::FactorNotPrime:
        return "FactorNotPrime";
    case Mistake::GcdHighestPowers:
        return "GcdHighestPowers";
    case Mistake::LcmLowestPowers:
        return "LcmLowestPowers";
    case Mistake::WholePartLost:
        return "WholePartLost";
    case Mistake::WholePartApart:
        return "WholePartApart";
    case Mistake::WrongReciprocal:
        return "WrongReciprocal";
    case Mistake::CancelledInSum:
        return "CancelledInSum";
    case Mistake::FactorOnOneTerm:
        return "FactorOnOneTerm";
    case Mistake::NotCommonDivisor:
        return "NotCommonDivisor";
    }
    // MistakeNamed takes this empty name as the end of the enumeration. A value added to the
    // enumeration without a case above would end its search there, and the names after it would no
    // longer be found.
    return {};
}

std::string_view VerdictName(AnswerVerdict verdict) {
    switch (verdict) {
    case AnswerVerdict::Right:
        return "правильна";
    case AnswerVerdict::Wrong:
        return "неправильна";
    case AnswerVerdict::NotGiven:
        return "не дана";
    }
    return {};
}

namespace {

// The marks ReadLine tries at the start of a row; a mark left out of this list would not be
// recognised, even with a name in MarkName.
constexpr LineMark kMarks[] = {LineMark::Right, LineMark::Wrong, LineMark::Unreadable,
                               LineMark::Incomplete};
constexpr AnswerVerdict kVerdicts[] = {AnswerVerdict::Right, AnswerVerdict::Wrong,
                                       AnswerVerdict::NotGiven};

// The mistake named `name`: the enumeration's values run from None on
// without gaps, and MistakeName names each of them.
std::optional<Mistake> MistakeNamed(std::string_view name) {
    for (int i = 0;; ++i) {
        const auto mistake = static_cast<Mistake>(i);
        const std::string_view known = MistakeName(mistake);
        // This test comes before the comparison, so an empty `name` gives nullopt instead of
        // matching the empty name past the end.
        if (known.empty()) {
            return std::nullopt;
        }
        if (known == name) {
            return mistake;
        }
    }
}

// Cuts spaces and tabs from both ends and returns a view into `text`, which must outlive it. For "
// ab " the first kept character is at 2 and the last at 3, so the length is 3 - 2 + 1 = 2.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The words of a heading, split at spaces; "" stands for an empty word.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) {
        // A run of spaces is one break to the stream, so a gap cannot stand for an empty box and
        // the two quotes have to.
        words.push_back(word == "\"\"" ? std::string() : word);
    }
    return words;
}

// Empty parts are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty part. The
// parts are views into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        // With no separator left, `at` is npos and the length is far too large; substr cuts it to
        // the end of the text, which gives the last part.
        parts.push_back(text.substr(from, at - from));
        if (at == std::string_view::npos) {
            return parts;
        }
        from = at + 1;
    }
}

// Reads the heading after its decimal symbol into `attempt`: the task or
// tasks, the boxes and what the attempt is.
void ReadHeading(std::string_view heading, Attempt& attempt) {
    attempt.heading = std::string(heading);
    constexpr std::string_view kDash = " — ";
    // The description is cut off before the words are split, or its words would be counted as
    // boxes. The first dash with a space on both sides ends the heading proper.
    const std::size_t dash = heading.find(kDash);
    if (dash != std::string_view::npos) {
        attempt.what = std::string(Trimmed(heading.substr(dash + kDash.size())));
        heading = heading.substr(0, dash);
    }
    std::vector<std::string> words = Words(heading);
    if (words.empty()) {
        attempt.error = "the heading names no task";
        return;
    }
    const std::vector<std::string_view> sections = Split(words[0], '|');
    std::size_t boxesFrom = 1;
    for (const std::string_view section : sections) {
        std::vector<core::Task> ofSection;
        std::vector<core::Task> chosen;
        // The second word can name operations only when the first names a single section; after
        // "a|b" it is a box already.
        const std::vector<std::string_view> operations = sections.size() == 1 && words.size() > 1
                                                             ? Split(words[1], '|')
                                                             : std::vector<std::string_view>{};
        for (const core::TaskDescriptor& task : core::Tasks()) {
            if (task.section != section) {
                continue;
            }
            ofSection.push_back(task.task);
            for (const std::string_view operation : operations) {
                // A task without an operation is passed over, so an empty box written as "" does
                // not pick it.
                if (!task.operation.empty() && task.operation == operation) {
                    chosen.push_back(task.task);
                }
            }
        }
        if (ofSection.empty()) {
            attempt.error = "no section «" + std::string(section) + "»";
            return;
        }
        // The second word is taken as operations only if as many tasks were found as it has parts.
        // Otherwise it is the first box and the section's tasks all stay: with "x|5", where just x
        // is an operation, one task is found for two parts, and boxes start at word 1.
        if (!chosen.empty() && chosen.size() == operations.size()) {
            boxesFrom = 2;
            ofSection = chosen;
        }
        attempt.tasks.insert(attempt.tasks.end(), ofSection.begin(), ofSection.end());
    }
    // `boxesFrom` is 2 only when there is a second word, so the start cannot pass the end of
    // `words`.
    attempt.boxes.assign(words.begin() + static_cast<std::ptrdiff_t>(boxesFrom), words.end());
    std::size_t needed = 0;
    for (const core::Task task : attempt.tasks) {
        // Tasks that share the boxes may take different numbers of them; the largest number is the
        // one the heading must give.
        needed = std::max(needed, core::Describe(task).boxes.size());
    }
    if (attempt.boxes.size() != needed) {
        attempt.error = "the task takes " + std::to_string(needed) + " boxes, not " +
                        std::to_string(attempt.boxes.size());
    }
}

// Reads a row of a pupil's line into `line`; false when it is not one.
bool ReadLine(std::string_view row, ExpectedLine& line, std::string& error) {
    // The result says whether the row starts with a mark, not whether it is sound: a row with a
    // mark and a bad remark gives true with `error` set, so the caller reports that and does not
    // try the row as a verdict.
    for (const LineMark mark : kMarks) {
        const std::string prefix = std::string(MarkName(mark)) + " ";
        if (!row.starts_with(prefix)) {
            continue;
        }
        line.mark = mark;
        std::string_view text = row.substr(prefix.size());
        if (text.starts_with('[')) {
            // For "[SignLost] x = 2" the bracket closes at 9, so the name is the 8 characters from
            // 1, and the text goes on from 11, after the bracket and its space.
            const std::size_t close = text.find("] ");
            const std::optional<Mistake> mistake = close == std::string_view::npos
                                                       ? std::nullopt
                                                       : MistakeNamed(text.substr(1, close - 1));
            if (!mistake) {
                error = "a line's remark in [...] names no kind of mistake";
                return true;
            }
            line.mistake = *mistake;
            text = text.substr(close + 2);
        }
        line.text = std::string(Trimmed(text));
        if (line.text.empty()) {
            error = "a line with no text";
        }
        return true;
    }
    return false;
}

} // namespace

// A file that does not open gives one attempt with the path as its heading and row 0, so the
// caller sees an error and not an empty list.
std::vector<Attempt> ReadAttempts(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Attempt unread;
        unread.heading = path;
        unread.error = "the file cannot be opened";
        return {unread};
    }
    return ReadAttempts(in);
}

std::vector<Attempt> ReadAttempts(std::istream& in) {
    std::vector<Attempt> attempts;
    bool open = false; // the last attempt still takes rows
    // Puts an error on the open attempt, or on a new one made for the stray row. The first error
    // stays, so a later row cannot hide the cause. `open` is not changed here, so two stray rows
    // in turn make two attempts.
    const auto fail = [&](std::size_t row, std::string why) {
        if (!open) {
            attempts.emplace_back();
            attempts.back().row = row;
        }
        if (attempts.back().error.empty()) {
            attempts.back().error = "row " + std::to_string(row) + ": " + std::move(why);
        }
    };
    std::size_t number = 0;
    for (std::string text; std::getline(in, text);) {
        ++number;
        // Files with CRLF line ends are read too; the character goes before `row` is made, because
        // the view would keep the old length.
        if (text.ends_with('\r')) {
            text.pop_back();
        }
        const std::string_view row = text;
        if (Trimmed(row).empty() || Trimmed(row).starts_with('#')) {
            continue;
        }
        if (row.starts_with("[,] ") || row.starts_with("[.] ")) {
            // This must run before the new attempt is added, while the last one is still the
            // attempt that lacks its verdict.
            if (open) {
                fail(number, "the attempt above has no verdict row");
            }
            attempts.emplace_back();
            Attempt& attempt = attempts.back();
            attempt.row = number;
            attempt.decimalSymbol = row[1] == ',' ? U',' : U'.';
            ReadHeading(row.substr(4), attempt);
            // The attempt opens even when its heading has an error, so the lines below belong to
            // it and are not reported as stray.
            open = true;
            continue;
        }
        ExpectedLine line;
        line.row = number;
        std::string error;
        if (ReadLine(row, line, error)) {
            if (!open) {
                fail(number, "a line outside an attempt");
            } else if (!error.empty()) {
                fail(number, error);
            } else {
                attempts.back().lines.push_back(line);
            }
            continue;
        }
        if (row.starts_with("= ")) {
            bool known = false;
            for (const AnswerVerdict verdict : kVerdicts) {
                if (Trimmed(row.substr(2)) == VerdictName(verdict)) {
                    known = true;
                    if (open) {
                        attempts.back().verdict = verdict;
                    }
                }
            }
            if (!open || !known) {
                fail(number, open ? "an unknown verdict" : "a verdict outside an attempt");
            }
            // An unknown verdict closes the attempt as well, so the next heading does not report a
            // missing verdict row.
            open = false;
            continue;
        }
        fail(number, "neither a heading, a line, a verdict nor a comment");
    }
    // The end of the file closes nothing by itself; `number` is then the last row read.
    if (open) {
        fail(number, "the last attempt has no verdict row");
    }
    return attempts;
}

} // namespace attempts_file
