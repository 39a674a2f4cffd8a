// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/expression/printer.h"
#include "core/expression/text.h"
#include "core/numbers/notation.h"
#include "core/tasks/formula_parts.h"
#include "core/tasks/formulas.h"

#include <vector>

// A formula with the numbers put in, and the face-value rule.

namespace core::inline tasks {

namespace ex = core::expression;
using ex::Index;
using ex::Kind;
using ex::kNoNode;
using ex::Link;
using ex::Tree;

namespace {

// A shown number as a node: "-" before it a minus sign over it, the decimal
// symbol read as the tree's ".".
Index shownNumber(Tree& to, std::string_view shown, char32_t decimalSymbol) {
    std::string separator;
    ex::text::Append(separator, decimalSymbol);
    const bool negative = shown.starts_with('-');
    std::string digits;
    digits.reserve(shown.size());
    for (std::size_t i = negative ? 1 : 0; i < shown.size();) {
        if (shown.substr(i).starts_with(separator)) {
            digits += '.';
            i += separator.size();
        } else {
            digits += shown[i++];
        }
    }
    const Index node = to.AddNumber(digits);
    if (!negative) {
        return node;
    }
    const Index children[] = {node};
    return to.Add(Kind::Negative, children);
}

// A subtree of one tree copied as it is into another.
Index graft(Tree& to, const Tree& from, Index node) {
    const ex::Node& n = from[node];
    Index made = kNoNode;
    switch (n.kind) {
    case Kind::Number:
        made = to.AddNumber(from.NumberText(node));
        break;
    case Kind::Letter:
    case Kind::Unknown:
    case Kind::Name:
        made = to.AddLeaf(n.kind, n.first, n.detail);
        break;
    default: {
        std::vector<Index> children;
        for (const Index child : from.Children(node)) {
            children.push_back(graft(to, from, child));
        }
        const std::span<const Link> links = from.Links(node);
        made = to.Add(n.kind, children, links, n.detail);
        break;
    }
    }
    to.nodes[made].brackets = n.brackets;
    to.nodes[made].flags = n.flags;
    return made;
}

// A copy of a subtree, with numbers put in, and with a leading minus sign
// taken out of the first factor of a product or the numerator of a
// fraction wherever it would print bare ("−5 : (2·1)", "−2·3 − 1·(−1)",
// "−5/3"), as school writing puts it and as the parser reads it back.
class Copier {
  public:
    Copier(const Tree& from, std::span<const Put> puts, char32_t decimalSymbol, Tree& to)
        : from_(from), puts_(puts), decimalSymbol_(decimalSymbol), to_(to),
          numbers_(!puts.empty()) {
        // A formula is a few nodes: room for its copy and the numbers put
        // in, made once.
        to_.nodes.reserve(from_.nodes.size() + 2 * puts.size());
        to_.children.reserve(from_.children.size() + 2 * puts.size());
        to_.links.reserve(from_.links.size() + 2 * puts.size());
        copied_.reserve(from_.children.size());
        joined_.reserve(from_.links.size());
    }

    Index copy(Index node, bool bare) {
        // The operands and parts are nodes of the formula's own tree, each
        // built once and shared wherever the formula uses it.
        for (const Put& put : puts_) {
            if (put.node == node) {
                if (put.shown == nullptr) {
                    // The node written as its first part alone: |a·b| of a
                    // product that is not negative, q·b + r without a zero
                    // remainder.
                    return copy(from_.Children(node)[0], bare);
                }
                rounded_ = rounded_ || !put.shown->exact;
                return number(put.shown->text);
            }
        }
        const ex::Node& n = from_[node];
        switch (n.kind) {
        case Kind::Number:
            return keep(to_.AddNumber(from_.NumberText(node)), n);
        case Kind::Letter:
        case Kind::Unknown:
        case Kind::Name:
            return keep(to_.AddLeaf(n.kind, n.first, n.detail), n);
        default:
            break;
        }
        // The copied children stand on one stack shared by every level:
        // this node's are those above `mark` once its children are copied.
        const std::size_t mark = copied_.size();
        const std::span<const Index> children = from_.Children(node);
        const std::span<const Link> links = from_.Links(node);
        const bool free = n.kind == Kind::Abs || n.kind == Kind::Gcd || n.kind == Kind::Lcm ||
                          n.kind == Kind::Point || n.kind == Kind::Chain;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const bool leading =
                free || n.brackets > 0 ||
                (i == 0 && (n.kind == Kind::Sum ||
                            ((n.kind == Kind::Product || n.kind == Kind::Fraction) && bare)));
            const Index child = copy(children[i], leading);
            copied_.push_back(child);
            // A number put in beside another factor takes "·": "4·1·6".
            joined_.push_back(numbers_ && links[i] == Link::Juxtapose ? Link::Times : links[i]);
        }
        if (n.kind == Kind::Product && to_[copied_[mark]].kind == Kind::Product &&
            to_[copied_[mark]].brackets == 0) {
            // A product written first in a product is part of it, as it
            // reads: "4·6 : 2".
            const Index inner = copied_[mark];
            const std::span<const Index> factors = to_.Children(inner);
            const std::span<const Link> innerLinks = to_.Links(inner);
            copied_[mark] = factors[0];
            joined_[mark] = innerLinks[0];
            const auto at = static_cast<std::ptrdiff_t>(mark + 1);
            copied_.insert(copied_.begin() + at, factors.begin() + 1, factors.end());
            joined_.insert(joined_.begin() + at, innerLinks.begin() + 1, innerLinks.end());
        }
        const std::span<Index> copied = std::span(copied_).subspan(mark);
        const std::span<const Link> joined = std::span(joined_).subspan(mark);
        Index made = kNoNode;
        if ((n.kind == Kind::Product || n.kind == Kind::Fraction) && bare && n.brackets == 0 &&
            to_[copied[0]].kind == Kind::Negative && to_[copied[0]].brackets == 0) {
            copied[0] = to_.Children(copied[0])[0];
            const Index inner = to_.Add(n.kind, copied, joined, n.detail);
            const Index children1[] = {inner};
            made = to_.Add(Kind::Negative, children1);
        } else {
            made = keep(to_.Add(n.kind, copied, joined, n.detail), n);
        }
        copied_.resize(mark);
        joined_.resize(mark);
        return made;
    }

    bool rounded() const { return rounded_; }

  private:
    Index keep(Index node, const ex::Node& original) {
        to_.nodes[node].brackets = original.brackets;
        to_.nodes[node].flags = original.flags;
        return node;
    }

    Index number(std::string_view shown) { return shownNumber(to_, shown, decimalSymbol_); }

    const Tree& from_;
    std::span<const Put> puts_;
    char32_t decimalSymbol_;
    Tree& to_;
    bool numbers_;
    bool rounded_ = false;
    std::vector<Index> copied_;
    std::vector<Link> joined_;
};

} // namespace

namespace building {

std::string LettersText(const FormulaTree& formula) {
    Tree printed;
    Copier copier(formula.tree, {}, U'.', printed);
    printed.root = copier.copy(formula.tree.root, true);
    return ex::Print(printed);
}

} // namespace building

std::string WithNumbers::Text(char32_t decimalSymbol) const {
    return ex::Print(tree, ex::PrintOptions{decimalSymbol});
}

bool WithNumbers::Gives(const Real& exact) const {
    if (!rounded) {
        return true;
    }
    const std::optional<Surd> value = Value();
    if (!value || value->radicand != 0) {
        return false;
    }
    return value->divisor == 1 ? notation::Holds(value->offset, exact)
                               : notation::Holds(Real(value->offset / value->divisor), exact);
}

bool WithNumbers::GivesShown(const Real& shown) const {
    if (!rounded) {
        return true;
    }
    if (const std::optional<bool> quick = QuickGivesShown(tree, shown)) {
        return *quick;
    }
    const std::optional<Surd> value = Value();
    return value && notation::Holds(*value, shown);
}

WithNumbers PutNumbers(Formula formula, std::span<const Put> puts, char32_t decimalSymbol,
                       Index from) {
    const FormulaTree& definition = TreeOf(formula);
    WithNumbers result;
    Copier copier(definition.tree, puts, decimalSymbol, result.tree);
    result.tree.root = copier.copy(from == kNoNode ? definition.body : from, true);
    result.rounded = copier.rounded();
    return result;
}

WithNumbers NumberAlone(const Shown& shown, char32_t decimalSymbol) {
    WithNumbers result;
    result.tree.root = shownNumber(result.tree, shown.text, decimalSymbol);
    result.rounded = !shown.exact;
    return result;
}

WithNumbers Over(const WithNumbers& numerator, const WithNumbers& denominator) {
    WithNumbers result;
    const Index parts[] = {graft(result.tree, numerator.tree, numerator.tree.root),
                           graft(result.tree, denominator.tree, denominator.tree.root)};
    const Link links[] = {Link::None, Link::Bar};
    result.tree.root = result.tree.Add(Kind::Fraction, parts, links);
    result.rounded = numerator.rounded || denominator.rounded;
    return result;
}

} // namespace core::inline tasks
