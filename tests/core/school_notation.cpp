#include "school_notation.h"

#include "core/expression/school_reader.h"

#include <algorithm>
#include <gmpxx.h>
#include <optional>
#include <string_view>

namespace school_notation {

namespace {

using core::reader::Relation;
using core::reader::Stop;
using core::reader::Value;

// The line with what is quoted in «…» left out.
std::string withoutQuotes(const std::string& line) {
    std::string text;
    bool quoted = false;
    for (std::size_t k = 0; k < line.size();) {
        if (std::string_view(line).substr(k).starts_with("«")) {
            quoted = true;
        } else if (std::string_view(line).substr(k).starts_with("»")) {
            quoted = false;
            k += std::string_view("»").size();
            text += "«»";
            continue;
        }
        if (!quoted) {
            text += line[k];
        }
        ++k;
    }
    return text;
}

// The pieces of a line that may hold a chain: between the colons that end a
// label ("спільний знаменник: …", a colon with no blank before it) and the
// "; " that separates two chains outside brackets.
std::vector<std::string> pieces(const std::string& line) {
    std::vector<std::string> result(1);
    int depth = 0;
    for (std::size_t k = 0; k < line.size(); ++k) {
        const char c = line[k];
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if ((c == ':' && k > 0 && line[k - 1] != ' ') ||
            (c == ';' && depth == 0 && k + 1 < line.size() && line[k + 1] == ' ')) {
            result.emplace_back();
            continue;
        }
        result.back() += c;
    }
    return result;
}

// Within the rounding of a 15-digit number, or a value below the double
// range shown as 0.
bool close(const mpq_class& left, const mpq_class& right) {
    const mpq_class difference = abs(left - right);
    const mpq_class larger = std::max(abs(left), abs(right));
    if (right == 0 || left == 0) {
        return larger < mpq_class(1, 1) / mpq_class(mpz_class("1" + std::string(300, '0'), 10));
    }
    return difference * mpq_class(mpz_class("100000000000000")) <= larger * 2;
}

void checkChains(const std::string& line, std::vector<std::string>& faults) {
    for (const std::string& piece : pieces(line)) {
        if (piece.find(" ≠ ") != std::string::npos || piece.find(" > ") != std::string::npos ||
            piece.find(" < ") != std::string::npos) {
            continue;
        }
        std::optional<Value> previous;
        bool undefined = false;
        for (const core::reader::Link& link : core::reader::ReadChain(piece)) {
            const std::string text(link.text);
            if (link.words) {
                previous.reset();
                continue;
            }
            if (link.reading.stop == Stop::NoValue) {
                if (previous) {
                    faults.push_back("«" + text + "» has no value");
                }
                previous.reset();
                undefined = true;
                continue;
            }
            if (link.reading.stop != Stop::Read) {
                faults.push_back("cannot read «" + text + "»");
                previous.reset();
                continue;
            }
            const Value& value = link.reading.value;
            if (undefined) {
                faults.push_back("a formula with no value before «" + text + "»");
            }
            if (previous) {
                if (link.before == Relation::Approximately) {
                    if (!close(previous->number, value.number)) {
                        faults.push_back("≈ does not hold before «" + text + "»");
                    }
                } else if (previous->approximate || value.approximate ||
                           previous->number != value.number) {
                    faults.push_back("= does not hold exactly before «" + text + "»");
                }
            }
            previous = value;
        }
    }
}

bool digitAt(std::string_view text, std::size_t k) {
    return k < text.size() && text[k] >= '0' && text[k] <= '9';
}

} // namespace

std::vector<std::string> Faults(const std::string& line) {
    std::vector<std::string> faults;
    const std::string text = withoutQuotes(line);
    const std::string_view view(text);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '-' && (digitAt(view, k + 1) || view.substr(k + 1).starts_with('('))) {
            faults.emplace_back("a hyphen as a minus sign");
        }
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter && digitAt(view, k + 1) && !(k > 0 && digitAt(view, k - 1))) {
            faults.emplace_back("an index as a plain digit");
        }
        if (c == ',' && k > 0 && digitAt(view, k - 1) && view.substr(k + 1).starts_with(' ') &&
            (digitAt(view, k + 2) || view.substr(k + 2).starts_with("−"))) {
            faults.emplace_back("\",\" between two numbers");
        }
        if (c == '\'') {
            faults.emplace_back("a typewriter apostrophe");
        }
    }
    for (const std::string_view unbracketed : {"+ −", "− −", "·−", " : −", "√−"}) {
        if (view.find(unbracketed) != std::string_view::npos) {
            faults.emplace_back("a negative number without brackets after an operation sign");
        }
    }
    // A power's base in brackets when negative: "−" then digits then "²".
    for (std::size_t at = view.find("²"); at != std::string_view::npos;
         at = view.find("²", at + 1)) {
        std::size_t start = at;
        while (start > 0 && (digitAt(view, start - 1) || view[start - 1] == '.')) {
            --start;
        }
        if (start < at && view.substr(0, start).ends_with("−")) {
            faults.emplace_back("a negative base of a power without brackets");
        }
    }
    const std::size_t approximately = view.find("≈");
    if (approximately != std::string_view::npos &&
        view.find(" = ", approximately) != std::string_view::npos) {
        faults.emplace_back("an \"=\" after a \"≈\"");
    }
    checkChains(text, faults);
    return faults;
}

} // namespace school_notation
