// SPDX-License-Identifier: GPL-3.0-or-later
#include "school_notation.h"

#include "core/check/equation.h"
#include "core/check/value.h"
#include "core/expression/parser.h"
#include "core/expression/words.h"

#include <algorithm>

namespace school_notation {

namespace {

using core::check::Evaluated;
using core::check::Trouble;
using core::check::Value;
using core::expression::Index;
using core::expression::Kind;
using core::expression::Link;
using core::expression::Tree;

// No letter has a value: a formula in letters is words, not numbers.
const core::check::Lookup kNoLetters = [](const Tree&, Index) { return std::nullopt; };

// The line with what is quoted in «…» left out.
std::string withoutQuotes(const std::string& line) {
    std::string text;
    bool quoted = false;
    // The step is made in the body because a closing quote advances by its full byte length.
    // Quoted text shrinks to a bare "«»": "x «a-1» = 2" becomes "x «» = 2". A quote that is never
    // closed drops the rest of the line.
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

// A rational as close to the value as the check holds any.
mpq_class rationalOf(const Value& value) {
    if (const auto rational = value.Rational()) {
        return *rational;
    }
    const auto [low, high] = value.Bounds(core::check::kApproximateBits);
    return (low + high) / 2;
}

// Within the rounding of a 15-digit number, or a value below the double
// range shown as 0.
bool close(const mpq_class& left, const mpq_class& right) {
    const mpq_class difference = abs(left - right);
    const mpq_class larger = std::max(abs(left), abs(right));
    // A relative bound means nothing against zero, so the other value must be below 10^-300.
    if (right == 0 || left == 0) {
        return larger < mpq_class(1, 1) / mpq_class(mpz_class("1" + std::string(300, '0'), 10));
    }
    // Allows a relative difference of 2·10^-14, multiplied out to avoid a division. For 1/3 and
    // 0.333333333333333 the difference is about 3.3·10^-16, so 0.033 is compared with 0.67.
    return difference * mpq_class(mpz_class("100000000000000")) <= larger * 2;
}

// The operands of one chain of "=" and "≈", link by link: every "=" between
// formulas of numbers holds exactly, every "≈" to the 15 digits shown. An
// operand in letters or words is not compared; another relation (≠, <, >)
// starts the comparing afresh.
void checkChain(const std::string& line, const Tree& tree, Index chain,
                std::vector<std::string>& faults) {
    const auto operands = tree.Children(chain);
    const auto links = tree.Links(chain);
    const auto text = [&](Index node) {
        std::string typed = line.substr(tree[node].begin, tree[node].end - tree[node].begin);
        typed.erase(typed.find_last_not_of(' ') + 1);
        return typed;
    };
    std::optional<Value> previous;
    // A chain that starts with "≈" starts from a rounded number.
    bool rounded = !links.empty() && links[0] == Link::Approximately;
    bool undefined = false;
    for (std::size_t o = 0; o < operands.size(); ++o) {
        const Link before = links[o];
        if (o > 0 && before != Link::Equals && before != Link::Approximately) {
            previous.reset();
            rounded = false;
        }
        const Evaluated evaluated = core::check::Evaluate(tree, operands[o], kNoLetters);
        if (evaluated.trouble == Trouble::DivisionByZero ||
            evaluated.trouble == Trouble::NegativeRoot) {
            if (previous) {
                faults.push_back("«" + text(operands[o]) + "» has no value");
            }
            previous.reset();
            undefined = true;
            continue;
        }
        if (evaluated.trouble == Trouble::TooLarge) {
            faults.push_back("«" + text(operands[o]) + "» is too large to work out");
            previous.reset();
            continue;
        }
        if (!evaluated.Ok() || evaluated.values.size() != 1) {
            previous.reset();
            rounded = false;
            continue;
        }
        const Value& value = evaluated.values[0];
        if (undefined) {
            faults.push_back("a formula with no value before «" + text(operands[o]) + "»");
        }
        if (previous) {
            if (before == Link::Approximately) {
                if (!close(rationalOf(*previous), rationalOf(value))) {
                    faults.push_back("≈ does not hold before «" + text(operands[o]) + "»");
                }
            } else if (rounded || !previous->Exact() || !value.Exact() || !(*previous == value)) {
                faults.push_back("= does not hold exactly before «" + text(operands[o]) + "»");
            }
        }
        previous = value;
        rounded = false;
    }
}

// The pieces of a line that may hold a chain: between the colons that end a
// label ("спільний знаменник: …", a colon with no blank before it) and the
// "; " that separates two chains outside brackets.
std::vector<std::string> pieces(const std::string& line) {
    // One empty piece is there from the start, so back() is valid for the first character.
    std::vector<std::string> result(1);
    int depth = 0;
    for (std::size_t k = 0; k < line.size(); ++k) {
        const char c = line[k];
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        // A colon after a blank is division and stays in the piece. "D: x = 6 : 2; y = 1" gives
        // "D", " x = 6 : 2" and " y = 1".
        if ((c == ':' && k > 0 && line[k - 1] != ' ') ||
            (c == ';' && depth == 0 && k + 1 < line.size() && line[k + 1] == ' ')) {
            result.emplace_back();
            continue;
        }
        result.back() += c;
    }
    return result;
}

// Words: a Latin or Cyrillic letter, or a quoted «…» text.
bool hasWords(std::string_view text) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(text[k]);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == 0xD0 || c == 0xD1 ||
            text.substr(k).starts_with("«")) {
            return true;
        }
    }
    return false;
}

// Every chain of a line read whole, wherever it stands (after words, in a
// list, before a label's colon, before "| ·3"), but the one that words call
// false ("рівність 0 = 1 неправильна").
void checkTree(const std::string& line, const Tree& tree, std::vector<std::string>& faults) {
    if (tree.root == core::expression::kNoNode) {
        return;
    }
    std::vector<Index> open{tree.root};
    while (!open.empty()) {
        const Index node = open.back();
        open.pop_back();
        const core::expression::Node& n = tree[node];
        if (n.kind == Kind::Chain) {
            checkChain(line, tree, node, faults);
            continue;
        }
        if (n.kind == Kind::Word && core::expression::Words()[n.detail].meaning ==
                                        core::expression::Meaning::FalseEquality) {
            continue;
        }
        for (const Index child : tree.Children(node)) {
            open.push_back(child);
        }
    }
}

// A line the parser reads, or else piece by piece: the lines of a computation
// that stopped end in words of its own ("1 : 0: ділення на нуль неможливе"),
// and only a piece of numbers alone must be read.
void checkChains(const std::string& line, std::vector<std::string>& faults) {
    const core::expression::Parsed parsed = core::expression::Parse(line);
    if (parsed.stop == core::expression::Stop::Read) {
        checkTree(line, parsed.tree, faults);
        return;
    }
    for (const std::string& piece : pieces(line)) {
        const core::expression::Parsed part = core::expression::Parse(piece);
        if (part.stop == core::expression::Stop::Read) {
            checkTree(piece, part.tree, faults);
        } else if (!hasWords(piece)) {
            faults.push_back("cannot read «" + piece + "»");
        }
    }
}

// The bounds check lets callers ask about positions past the end of the text.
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
    checkChains(line, faults);
    return faults;
}

std::optional<mpq_class> ExactValue(std::string_view formula) {
    const core::expression::Parsed parsed = core::expression::Parse(formula);
    if (parsed.stop != core::expression::Stop::Read ||
        parsed.tree.root == core::expression::kNoNode) {
        return std::nullopt;
    }
    const Evaluated value = core::check::Evaluate(parsed.tree, parsed.tree.root, kNoLetters);
    if (!value.Ok() || value.values.size() != 1) {
        return std::nullopt;
    }
    return value.values[0].Rational();
}

std::optional<std::vector<Coefficients>> Equations(std::string_view line) {
    const core::expression::Parsed parsed = core::expression::Parse(line);
    if (parsed.stop != core::expression::Stop::Read ||
        parsed.tree.root == core::expression::kNoNode) {
        return std::nullopt;
    }
    const Tree& tree = parsed.tree;
    std::vector<Index> chains{tree.root};
    if (tree[tree.root].kind == Kind::List) {
        const auto links = tree.Links(tree.root);
        if (std::any_of(links.begin() + 1, links.end(),
                        [](Link link) { return link != Link::Semicolon; })) {
            return std::nullopt;
        }
        chains.assign(tree.Children(tree.root).begin(), tree.Children(tree.root).end());
    }
    std::vector<Coefficients> equations;
    for (const Index chain : chains) {
        if (tree[chain].kind != Kind::Chain || tree.Children(chain).size() != 2 ||
            tree.Links(chain)[1] != Link::Equals) {
            return std::nullopt;
        }
        const auto left = core::check::PolynomialOf(tree, tree.Children(chain)[0], kNoLetters);
        const auto right = core::check::PolynomialOf(tree, tree.Children(chain)[1], kNoLetters);
        if (!left || !right) {
            return std::nullopt;
        }
        Coefficients coefficients;
        const core::check::Polynomial moved = *left - *right;
        for (const auto& [powers, coefficient] : moved.Terms()) {
            const auto rational = coefficient.Rational();
            const char* monomial = powers == std::pair{2, 0}   ? "x²"
                                   : powers == std::pair{1, 0} ? "x"
                                   : powers == std::pair{0, 1} ? "y"
                                   : powers == std::pair{0, 0} ? ""
                                                               : nullptr;
            if (!rational || monomial == nullptr) {
                return std::nullopt;
            }
            coefficients[monomial] = *rational;
        }
        equations.push_back(std::move(coefficients));
    }
    return equations;
}

} // namespace school_notation
