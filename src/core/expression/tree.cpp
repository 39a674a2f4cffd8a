// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/expression/tree.h"

#include "core/expression/words.h"
#include "core/numbers/real_showing.h"

#include <algorithm>

namespace core::expression {

namespace {

// The kinds whose `first` and `count` hold no children.
bool isLeaf(Kind kind) {
    // These four keep a letter, a vocabulary entry or a text offset in `first`. A leaf kind left
    // out here would have that number taken for a position in `children`. `Same` and `dump` handle
    // the leaves in switches of their own, so a new leaf kind has to be added there too.
    return kind == Kind::Number || kind == Kind::Letter || kind == Kind::Unknown ||
           kind == Kind::Name;
}

} // namespace

// The span looks straight into the tree's vector. A later `Add` may move that vector, so the span
// must not be kept across building.
std::span<const Index> Tree::Children(Index node) const {
    const Node& n = nodes[node];
    if (isLeaf(n.kind)) {
        return {};
    }
    return std::span<const Index>(children).subspan(n.first, n.count);
}

// The same `first` and `count` serve both vectors, which works because `Add` keeps `links` exactly
// as long as `children`.
std::span<const Link> Tree::Links(Index node) const {
    const Node& n = nodes[node];
    if (isLeaf(n.kind)) {
        return {};
    }
    return std::span<const Link>(links).subspan(n.first, n.count);
}

// The kind is not checked: on a node other than a Number, `first` and `count` mean something else.
// The view points into `numbers`, so the next `AddNumber` may invalidate it.
std::string_view Tree::NumberText(Index node) const {
    const Node& n = nodes[node];
    return std::string_view(numbers).substr(n.first, n.count);
}

Index Tree::AddNumber(std::string_view text, Offset begin, Offset end) {
    // Taken before the text is appended, so that it is the offset where this text starts. In an
    // empty tree "12" gets first 0 and count 2, and "0.25" after it gets first 2 and count 4.
    const auto first = static_cast<Index>(numbers.size());
    numbers += text;
    nodes.push_back(
        Node{Kind::Number, 0, 0, 0, begin, end, first, static_cast<Index>(text.size())});
    return static_cast<Index>(nodes.size() - 1);
}

Index Tree::AddLeaf(Kind kind, Index first, std::uint8_t detail, Offset begin, Offset end) {
    // `count` stays 0 because `first` is a value here and not the start of a range.
    nodes.push_back(Node{kind, detail, 0, 0, begin, end, first, 0});
    return static_cast<Index>(nodes.size() - 1);
}

// Children are named by index, so they have to be in the tree before their parent: a tree grows
// from the leaves up. The spans are copied, so the caller may pass local arrays, but not this
// tree's own `Children` or `Links`, since a vector cannot insert a range of itself.
Index Tree::Add(Kind kind, std::span<const Index> childNodes, std::span<const Link> childLinks,
                std::uint8_t detail, Offset begin, Offset end) {
    const auto first = static_cast<Index>(children.size());
    children.insert(children.end(), childNodes.begin(), childNodes.end());
    // Links count only when there is one for each child. Given in another number, or left out,
    // they are all replaced by `Link::None`.
    if (childLinks.size() == childNodes.size()) {
        links.insert(links.end(), childLinks.begin(), childLinks.end());
    } else {
        // Both vectors had the same length before this call, so this adds one `Link::None` for
        // each new child and keeps the two in step.
        links.resize(children.size(), Link::None);
    }
    nodes.push_back(
        Node{kind, detail, 0, 0, begin, end, first, static_cast<Index>(childNodes.size())});
    return static_cast<Index>(nodes.size() - 1);
}

namespace {

mpz_class powerOfTen(std::size_t exponent) {
    // An exponent of 0 gives 1, so a number without decimals gets the denominator 1.
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

mpz_class digitsOf(std::string_view digits) {
    mpz_class value;
    // GMP reads no number from an empty string, so an empty run of digits keeps the 0 that `value`
    // starts with. The copy into a `std::string` supplies the terminating null that `mpz_set_str`
    // needs and a view does not promise.
    if (!digits.empty()) {
        mpz_set_str(value.get_mpz_t(), std::string(digits).c_str(), 10);
    }
    return value;
}

} // namespace

namespace {

// A number of a few digits with or without decimals and nothing else ("12",
// "0.25"), read in machine integers: most numbers of a line. As many digits
// as GMP's unsigned long takes (18 of 64 bits, 9 of 32 on Windows).
std::optional<Real> shortNumberValue(std::string_view number) {
    // Within these limits neither `digits` nor `scale` can overflow: 10^18 is below 2^64 and 10^9
    // is below 2^32. Leading zeros count towards the limit as well.
    constexpr std::size_t kMostDigits = sizeof(unsigned long) >= 8 ? 18 : 9;
    unsigned long digits = 0;
    unsigned long scale = 1;
    std::size_t count = 0;
    bool point = false;
    // A second point, a bracket, an "E" or one digit too many gives up here, and `NumberValue`
    // goes on with its general reading.
    for (const char c : number) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9' && count < kMostDigits) {
            digits = digits * 10 + static_cast<unsigned long>(c - '0');
            // The scale grows only after the point. For "0.25" the digits go 0, 2, 25 while the
            // scale goes 1, 10, 100.
            scale *= point ? 10 : 1;
            ++count;
        } else {
            return std::nullopt;
        }
    }
    Real value;
    // `mpq_set_ui` does not reduce, and GMP expects its fractions in lowest terms when it compares
    // or calculates, so 25/100 has to become 1/4. Over a scale of 1 there is nothing to reduce.
    mpq_set_ui(value.get_mpq_t(), digits, scale);
    if (scale != 1) {
        value.canonicalize();
    }
    return value;
}

} // namespace

Real NumberValue(std::string_view number) {
    if (std::optional<Real> value = shortNumberValue(number)) {
        return std::move(*value);
    }
    // `std::min` turns "not found" into the end of the text, here and for the point and the
    // bracket below, so the cuts that follow need no separate case. In "0.1(6)" the point is at 1
    // and the bracket at 3, which gives whole "0", decimals "1" and period "6".
    const std::size_t exponentAt = std::min(number.find('E'), number.size());
    const std::string_view digits = number.substr(0, exponentAt);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t open = std::min(digits.find('('), digits.size());
    const std::string_view whole = digits.substr(0, point);
    const std::string_view decimals =
        point < open ? digits.substr(point + 1, open - point - 1) : std::string_view();
    // The 2 taken off are the two brackets; the closing one is taken to be the last character
    // before the exponent.
    const std::string_view period = open < digits.size()
                                        ? digits.substr(open + 1, digits.size() - open - 2)
                                        : std::string_view();
    const mpz_class leading = digitsOf(std::string(whole) + std::string(decimals));
    mpz_class numerator = leading;
    mpz_class denominator = powerOfTen(decimals.size());
    if (!period.empty()) {
        // 0.1(6) = (16 − 1) / 90: the digits with the period once, less those
        // without it, over as many nines as the period has digits and as many
        // zeros as the decimals before it.
        const mpz_class nines = powerOfTen(period.size()) - 1;
        // The same 16 − 1 reached another way: 1 · 9 + 6 = 15. Adding the period to the leading
        // digits times nines equals writing the period after them and subtracting them once. Over
        // 90 this reduces to 1/6.
        numerator = leading * nines + digitsOf(period);
        denominator *= nines;
    }
    // The exponent is not limited here and its power of ten is worked out in full, so its size
    // decides the cost. `ReadNumber` marks exponents past `kLargestExponent` with `tooLarge` for
    // its caller.
    if (exponentAt < number.size()) {
        const std::string_view exponent = number.substr(exponentAt + 1);
        const bool down = exponent.starts_with('-');
        std::size_t power = 0;
        for (const char c : exponent.substr(down ? 1 : 0)) {
            power = power * 10 + static_cast<std::size_t>(c - '0');
        }
        (down ? denominator : numerator) *= powerOfTen(power);
    }
    Real value(numerator, denominator);
    value.canonicalize();
    return value;
}

std::optional<Real> ValueOf(const Tree& tree, Index node) {
    const Node& n = tree[node];
    if (n.kind == Kind::Number) {
        return NumberValue(tree.NumberText(node));
    }
    if (n.kind == Kind::Mixed) {
        const std::span<const Index> parts = tree.Children(node);
        // The parts are the whole, the numerator and the denominator, in that order, so "1 5/12"
        // gives 1 + 5/12 = 17/12. The zero test has to come before the division, which GMP does
        // not survive with a zero divisor.
        const Real denominator = NumberValue(tree.NumberText(parts[2]));
        if (denominator == 0) {
            return std::nullopt;
        }
        return Real(NumberValue(tree.NumberText(parts[0])) +
                    NumberValue(tree.NumberText(parts[1])) / denominator);
    }
    return std::nullopt;
}

namespace {

Made made(Tree& tree, const Shown& shown) {
    const std::string_view text = shown.text;
    const bool negative = text.starts_with('-');
    // A Number holds no sign, so the minus is cut off the text and comes back as a node: "-2.5"
    // becomes the Number "2.5" under a Negative.
    Index node = tree.AddNumber(text.substr(negative ? 1 : 0));
    if (negative) {
        const Index child[] = {node};
        node = tree.Add(Kind::Negative, child);
    }
    return {node, !shown.exact};
}

} // namespace

Made MakeNumber(Tree& tree, const Real& value) {
    // The point is asked for because a Number's text has "." as its decimal symbol, and
    // `NumberValue` looks for no other.
    return made(tree, Show(value, U'.'));
}

Made MakeNumber(Tree& tree, const Surd& value) {
    return made(tree, Show(value, U'.'));
}

namespace {

// Juxtaposition and "·" are the same product.
Link sameLink(Link link) {
    return link == Link::Juxtapose ? Link::Times : link;
}

} // namespace

bool Same(const Tree& left, Index leftNode, const Tree& right, Index rightNode) {
    // Numbers are compared by their text and not by value, so "0.5" and "0.50" differ. Words are
    // compared by their entry, so two spellings of one meaning differ as well. The flags are not
    // looked at: a Word with a capital or a colon is the same as one without.
    const Node& a = left[leftNode];
    const Node& b = right[rightNode];
    if (a.kind != b.kind) {
        return false;
    }
    switch (a.kind) {
    case Kind::Number:
        return left.NumberText(leftNode) == right.NumberText(rightNode);
    case Kind::Letter:
    case Kind::Unknown:
    case Kind::Name:
        return a.first == b.first && a.detail == b.detail;
    default:
        break;
    }
    // For a Word or a Phrase `detail` is the vocabulary entry, for a Scaled its link. Equal counts
    // are what lets the loop below index both nodes' children and links with one `i`.
    if (a.detail != b.detail || a.count != b.count) {
        return false;
    }
    const std::span<const Index> leftChildren = left.Children(leftNode);
    const std::span<const Index> rightChildren = right.Children(rightNode);
    const std::span<const Link> leftLinks = left.Links(leftNode);
    const std::span<const Link> rightLinks = right.Links(rightNode);
    for (std::size_t i = 0; i < leftChildren.size(); ++i) {
        if (sameLink(leftLinks[i]) != sameLink(rightLinks[i]) ||
            !Same(left, leftChildren[i], right, rightChildren[i])) {
            return false;
        }
    }
    return true;
}

namespace {

std::string_view linkText(Link link) {
    // There is no default case, so a compiler can warn about a link added without its text. "_"
    // keeps "4ac" apart from "4 · a · c" in a dump, although `Same` treats them alike.
    switch (link) {
    case Link::None:
        return "";
    case Link::Plus:
        return "+";
    case Link::Minus:
        return "−";
    case Link::PlusMinus:
        return "±";
    case Link::Times:
        return "·";
    case Link::Divide:
        return ":";
    case Link::Juxtapose:
        return "_";
    case Link::Bar:
        return "/";
    case Link::Equals:
        return "=";
    case Link::Approximately:
        return "≈";
    case Link::NotEquals:
        return "≠";
    case Link::Less:
        return "<";
    case Link::Greater:
        return ">";
    case Link::LessOrEqual:
        return "≤";
    case Link::GreaterOrEqual:
        return "≥";
    case Link::Semicolon:
        return ";";
    case Link::Comma:
        return ",";
    }
    return "?";
}

std::string_view kindText(Kind kind) {
    // The default is left to the leaves, which `dump` writes itself before it gets here. A new
    // kind without a case would show as "?".
    switch (kind) {
    case Kind::Mixed:
        return "mixed";
    case Kind::Sum:
        return "sum";
    case Kind::Product:
        return "product";
    case Kind::Fraction:
        return "fraction";
    case Kind::Power:
        return "power";
    case Kind::Root:
        return "root";
    case Kind::Abs:
        return "abs";
    case Kind::Negative:
        return "−";
    case Kind::Positive:
        return "+";
    case Kind::PlusMinus:
        return "±";
    case Kind::Gcd:
        return "НСД";
    case Kind::Lcm:
        return "НСК";
    case Kind::Point:
        return "point";
    case Kind::Chain:
        return "chain";
    case Kind::Scaled:
        return "scaled";
    case Kind::Word:
        return "word";
    case Kind::Phrase:
        return "phrase";
    case Kind::Label:
        return "label";
    case Kind::And:
        return "and";
    case Kind::Or:
        return "or";
    case Kind::List:
        return "list";
    default:
        return "?";
    }
}

void dumpIndex(std::string& out, std::uint8_t index) {
    // Both marks lie in the range of ordinary indices, so they are tested before a number is
    // written; otherwise x₁,₂ would come out as "x254".
    if (index == kBothIndices) {
        out += "1,2";
    } else if (index != kNoIndex) {
        out += std::to_string(index);
    }
}

void quoted(std::string& out, std::string_view words) {
    // Spaces separate the items of a dump, so a text of several words is put in quotes to read as
    // one item.
    if (words.find(' ') == std::string_view::npos) {
        out += words;
    } else {
        out += "«";
        out += words;
        out += "»";
    }
}

void dump(const Tree& tree, Index node, std::string& out) {
    const Node& n = tree[node];
    switch (n.kind) {
    case Kind::Number:
        out += tree.NumberText(node);
        return;
    case Kind::Letter:
    case Kind::Unknown:
        // One byte is enough, since the letter of a Letter or an Unknown is ASCII.
        out += static_cast<char>(n.first);
        dumpIndex(out, n.detail);
        return;
    case Kind::Name:
        quoted(out, Names()[n.first].text);
        dumpIndex(out, n.detail);
        return;
    default:
        break;
    }
    out += '(';
    out += kindText(n.kind);
    if (n.kind == Kind::Word || n.kind == Kind::Phrase) {
        out += ' ';
        quoted(out, Words()[n.detail].text);
    } else if (n.kind == Kind::Scaled) {
        out += ' ';
        out += linkText(static_cast<Link>(n.detail));
    }
    const std::span<const Index> children = tree.Children(node);
    const std::span<const Link> links = tree.Links(node);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The first child usually has no link before it, but a chain that starts with "≈" does,
        // and its sign is then written ahead of the first operand.
        if (links[i] != Link::None) {
            out += ' ';
            out += linkText(links[i]);
        }
        out += ' ';
        dump(tree, children[i], out);
    }
    out += ')';
}

} // namespace

std::string Dump(const Tree& tree, Index node) {
    std::string out;
    dump(tree, node, out);
    return out;
}

} // namespace core::expression
