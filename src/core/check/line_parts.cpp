// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/line_parts.h"

#include "core/check/mistakes.h"
#include "core/check/reading.h"
#include "core/expression/parser.h"

#include <algorithm>

namespace core::inline check {

using expression::Index;
using expression::Kind;
using expression::Link;
using expression::Quantity;
using expression::Tree;

// Answers small questions about nodes of a parsed line and words the remarks that quote it. The
// functions keep no state: each works from what it is passed, mostly the tree and a node index.
// Those that quote also take the line's text, which must be the one the tree was parsed from,
// because PupilText cuts it by the node's offsets. The quoting remarks all go through PupilText,
// and NotInLowestTerms relies on WrittenOut to vouch for the shape of a fraction.
expression::Meaning WordMeaning(const expression::Node& node) {
    return expression::Words()[node.detail].meaning;
}

std::string PupilText(const Tree& tree, Index node, std::string_view text) {
    const expression::Node& n = tree[node];
    std::string_view typed = text.substr(n.begin, n.end - n.begin);
    while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t')) {
        typed.remove_suffix(1);
    }
    while (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t')) {
        typed.remove_prefix(1);
    }
    // A copy, so the result may outlive the text it was cut from.
    return std::string(typed);
}

bool WrittenOut(const Tree& tree, Index node) {
    const expression::Node& n = tree[node];
    switch (n.kind) {
    case Kind::Number:
    case Kind::Mixed:
        return true;
    case Kind::Negative:
    case Kind::Positive:
        return WrittenOut(tree, tree.Children(node)[0]);
    // Only a plain number over a plain number counts; in −4/6 the sign is a node around the
    // fraction, peeled off by the case above.
    case Kind::Fraction: {
        const auto children = tree.Children(node);
        return children.size() == 2 && tree[children[0]].kind == Kind::Number &&
               tree[children[1]].kind == Kind::Number;
    }
    default:
        return false;
    }
}

bool NotInLowestTerms(const Tree& tree, Index node) {
    const expression::Node& n = tree[node];
    if (n.kind == Kind::Negative) {
        return NotInLowestTerms(tree, tree.Children(node)[0]);
    }
    // Past this test the fraction has exactly two Number children, so both indexes below exist.
    if (n.kind != Kind::Fraction || !WrittenOut(tree, node)) {
        return false;
    }
    const auto children = tree.Children(node);
    const auto top = expression::ValueOf(tree, children[0]);
    const auto bottom = expression::ValueOf(tree, children[1]);
    // A Number may be a non-integer decimal, for which the gcd of numerators would say nothing.
    if (!top || !bottom || top->get_den() != 1 || bottom->get_den() != 1) {
        return false;
    }
    mpz_class divisor;
    mpz_gcd(divisor.get_mpz_t(), top->get_num_mpz_t(), bottom->get_num_mpz_t());
    // 6/9 has gcd 3 and is reported, 2/3 has gcd 1 and is not; 0/5 has gcd 5, so it is reported
    // too.
    return divisor != 1;
}

namespace {

bool IsName(const Tree& tree, Index node, Quantity quantity) {
    const expression::Node& n = tree[node];
    return n.kind == Kind::Name && expression::Names()[n.first].quantity == quantity;
}

} // namespace

// d1 is written only when the node is a Name; the earlier returns leave it as the caller set it,
// so initialise it first.
std::optional<StepKind> QuantityOf(const Tree& tree, Index node, bool& d1) {
    const expression::Node& n = tree[node];
    if (n.kind == Kind::Gcd) {
        return StepKind::GreatestDivisor;
    }
    if (n.kind == Kind::Lcm) {
        return StepKind::LeastMultiple;
    }
    if (n.kind == Kind::Root && IsName(tree, tree.Children(node)[0], Quantity::Discriminant)) {
        return StepKind::DiscriminantRoot;
    }
    if (n.kind != Kind::Name) {
        return std::nullopt;
    }
    const auto kind = NamedStep(n);
    d1 = kind == StepKind::Discriminant && n.detail == 1;
    return kind;
}

bool TwoTermDifference(const Tree& tree, Index node) {
    const expression::Node& n = tree[node];
    const auto links = tree.Links(node);
    // links[i] belongs to child i, so links[1] is the sign before the second term.
    return n.kind == Kind::Sum && links.size() == 2 && links[1] == Link::Minus;
}

std::vector<std::pair<Index, bool>> SignedTerms(const Tree& tree, Index node) {
    std::vector<std::pair<Index, bool>> terms;
    if (tree[node].kind != Kind::Sum) {
        // A lone −5 comes back unsubtracted: its minus stays inside the node.
        terms.emplace_back(node, false);
        return terms;
    }
    const auto children = tree.Children(node);
    const auto links = tree.Links(node);
    for (std::size_t i = 0; i < children.size(); ++i) {
        terms.emplace_back(children[i], links[i] == Link::Minus);
    }
    return terms;
}

bool SquareOrNegatives(const Tree& tree, Index node) {
    const expression::Node& n = tree[node];
    // Any negative child is enough, not just the first.
    return n.kind == Kind::Power &&
           std::any_of(tree.Children(node).begin(), tree.Children(node).end(),
                       [&](Index child) { return tree[child].kind == Kind::Negative; });
}

std::string NamedRemark(Mistake mistake, const Tree& tree, std::span<const Index> operands,
                        std::string_view text) {
    std::string remark = ValueRemarkOf(mistake);
    // A mistake without a text, such as ValueWrong, falls back to the first and last operands: a
    // chain a = b = c gives "a ≠ c". With fewer than two operands the remark stays empty.
    if (remark.empty() && operands.size() >= 2) {
        remark = Unequal(tree, operands.front(), operands.back(), text);
    }
    return remark;
}

std::string NoValueRemark(const Tree& tree, Index node, std::string_view text) {
    return "«" + PupilText(tree, node, text) + "» не має значення";
}

std::string RoundingRemark(const Tree& tree, Index node, std::string_view text) {
    return "«" + PupilText(tree, node, text) + "» заокруглено неправильно";
}

std::string UnreadRemark(std::string_view rest) {
    // Quoted exactly as passed, with no blanks trimmed.
    return "незрозуміло, починаючи з «" + std::string(rest) + "»";
}

std::string Unequal(const Tree& tree, Index left, Index right, std::string_view text) {
    // Nothing is compared here; the caller must already know the values differ.
    return PupilText(tree, left, text) + " ≠ " + PupilText(tree, right, text);
}

} // namespace core::inline check
