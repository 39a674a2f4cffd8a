// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbers/real.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One school expression: what a line of school working says, as a typed tree.
// The parser reads a pupil's line into it (core/expression/parser.h), the
// printer writes it in the working's notation (core/expression/printer.h),
// and the check judges it.
//
// The tree is an arena: its nodes stand in one vector and name their children
// by 32-bit index, each node's children a contiguous range of a side vector,
// so a long line costs a small multiple of its length and no part of the tree
// owns another. Every node keeps the byte range it was read from (a node
// built by the program has an empty range at 0).
namespace core::expression {

using Index = std::uint32_t;
using Offset = std::uint32_t;

// No node: the root of an empty tree.
inline constexpr Index kNoNode = 0xFFFFFFFF;

enum class Kind : std::uint8_t {
    // Numbers and the names of numbers.

    // A number as written: its digits, its decimal places, a period and an
    // exponent, kept as Tree::NumberText gives them ("12", "0.25", "1E-5",
    // "1.00000000000001E15", "0.(6)"); never negative (a minus is Negative).
    Number,
    // A mixed number "1 5/12": three children, the whole part, the numerator
    // and the denominator, each a whole Number.
    Mixed,
    // A letter standing for a number: the task's a, b, c, k, p, q, and any
    // other Latin letter but x, y and r. `first` is the letter (ASCII),
    // `detail` its index (a₁: 1; kNoIndex).
    Letter,
    // An unknown, x or y: `first` is 'x' or 'y', `detail` its index (x₁: 1,
    // x₁,₂: kBothIndices, x: kNoIndex).
    Unknown,
    // A named quantity (D, Δ, Δx, НСД, спільний знаменник, остача, r, …):
    // `first` is its entry in the vocabulary of names (core/expression/words.h),
    // `detail` its index (D₁, Δ₂).
    Name,

    // Operations. The n-ary ones are left to right, the link before each
    // child but the first saying how it joins the one before (Tree::Links).

    // Terms joined by Link::Plus, Link::Minus, Link::PlusMinus ("5 ± 1").
    Sum,
    // Factors joined by Link::Times ("·"), Link::Divide (":") and
    // Link::Juxtapose ("4ac", "2(x + 1)", "(x − 2)(x − 3)").
    Product,
    // Numerator and denominator joined by Link::Bar ("1/4", "a/b/c").
    Fraction,
    // Base and exponent (x², 2³, x^n, 10⁻²).
    Power,
    // √ of the one child.
    Root,
    // |…| of the one child.
    Abs,
    // −, + or ± before the one child.
    Negative,
    Positive,
    PlusMinus,
    // НСД(…; …) and НСК(…; …) of two or more children.
    Gcd,
    Lcm,
    // The point (x; y): two children.
    Point,

    // Statements.

    // Operands joined by relations: Link::Equals, Link::Approximately,
    // Link::NotEquals, Link::Less, Link::Greater, Link::LessOrEqual,
    // Link::GreaterOrEqual. The first link is Link::None, or
    // Link::Approximately for a chain that starts with "≈" ("≈226.88 + 1");
    // only such a chain may have a single operand.
    Chain,
    // A statement with a multiplier or divisor after "|" ("x − y = 1 | ·3",
    // "2x = 5 | : 2"): the statement and the number. `detail` is
    // Link::Times or Link::Divide.
    Scaled,
    // A word or words of the vocabulary around a statement (Відповідь,
    // Перевірка, бо, за теоремою Вієта, рівність … неправильна, при
    // будь-якому x, …): `detail` is its entry (core/expression/words.h);
    // zero or one child, the statement it stands before, after or around.
    Word,
    // A statement in words alone (коренів немає, два корені, система не має
    // розв’язків, …): `detail` is its entry; no children.
    Phrase,
    // "head: body": a statement and what it gives ("D = 0: один корінь").
    Label,
    // Statements joined by «і» and by «або».
    And,
    Or,
    // Statements joined by Link::Semicolon and Link::Comma
    // ("x₁ = 2, x₂ = 3", "2x + 3y = 7; x − y = 1").
    List,
};

// How a child joins the one before it.
enum class Link : std::uint8_t {
    None,
    Plus,
    Minus,
    PlusMinus,
    Times,
    Divide,
    Juxtapose,
    Bar,
    Equals,
    Approximately,
    NotEquals,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
    Semicolon,
    Comma,
};

// The index of a letter, an unknown or a name.
inline constexpr std::uint8_t kNoIndex = 0xFF;
// x₁,₂: both roots at once.
inline constexpr std::uint8_t kBothIndices = 0xFE;

// Flags of a node.
// A Word typed with a capital letter ("Відповідь").
inline constexpr std::uint8_t kCapital = 1;
// A Word followed by a colon ("Відповідь: 2").
inline constexpr std::uint8_t kColon = 2;
// A Word followed by a comma ("За теоремою Вієта, x₁ + x₂ = 5").
inline constexpr std::uint8_t kComma = 4;

struct Node {
    Kind kind = Kind::Number;
    // Kind-specific: an index, a vocabulary entry, a link.
    std::uint8_t detail = 0;
    std::uint8_t flags = 0;
    // How many pairs of brackets stand around it as typed: "(−3)" is a
    // Negative with one. A point's, a call's and a root's own brackets are
    // theirs, not counted.
    std::uint8_t brackets = 0;
    // Where it stands in the typed text, brackets included: [begin, end).
    Offset begin = 0;
    Offset end = 0;
    // Children: the range [first, first + count) of Tree::children and
    // Tree::links. Leaves: a Number's text in Tree::numbers; a Letter's or an
    // Unknown's letter and a Name's entry in `first`.
    Index first = 0;
    Index count = 0;
};

struct Tree {
    std::vector<Node> nodes;
    std::vector<Index> children;
    std::vector<Link> links;
    // The texts of the numbers, one after the other.
    std::string numbers;
    Index root = kNoNode;

    const Node& operator[](Index node) const { return nodes[node]; }
    std::span<const Index> Children(Index node) const;
    // The link before each child: Links(node)[i] joins child i to child i − 1.
    std::span<const Link> Links(Index node) const;
    // A Number's text: digits, "." and digits, "(" period ")", "E", "-" and
    // digits, each part but the first optional.
    std::string_view NumberText(Index node) const;

    // Building: each returns the new node's index.
    Index AddNumber(std::string_view text, Offset begin = 0, Offset end = 0);
    Index AddLeaf(Kind kind, Index first, std::uint8_t detail, Offset begin = 0, Offset end = 0);
    Index Add(Kind kind, std::span<const Index> children, std::span<const Link> links = {},
              std::uint8_t detail = 0, Offset begin = 0, Offset end = 0);
};

// The exact value of a Number's text (Tree::NumberText).
Real NumberValue(std::string_view text);

// The exact value of a Number or a Mixed node; nothing for another node and
// for a mixed number over zero.
std::optional<Real> ValueOf(const Tree& tree, Index node);

// A number as the working shows it (core::Show: 15 significant digits), as a
// node: a Number, or a Negative over one; `rounded` when the text is not the
// value itself.
struct Made {
    Index node = kNoNode;
    bool rounded = false;
};
Made MakeNumber(Tree& tree, const Real& value);
Made MakeNumber(Tree& tree, const Surd& value);

// Whether two subtrees say the same: the same kinds, numbers, letters, words
// and links, whatever their positions, their brackets and the spellings read
// (x1 and x₁, ^2 and ²); juxtaposition and "·" count as the same product.
bool Same(const Tree& left, Index leftNode, const Tree& right, Index rightNode);
inline bool Same(const Tree& left, const Tree& right) {
    return (left.root == kNoNode && right.root == kNoNode) ||
           (left.root != kNoNode && right.root != kNoNode &&
            Same(left, left.root, right, right.root));
}

// A compact s-expression of the tree's shape, for tests and for reading:
// "(chain D = (sum (power b 2) − (product 4 _ a _ c)))".
std::string Dump(const Tree& tree, Index node);
inline std::string Dump(const Tree& tree) {
    return tree.root == kNoNode ? std::string("()") : Dump(tree, tree.root);
}

} // namespace core::expression
