// SPDX-License-Identifier: GPL-3.0-or-later
// The school expression: what the parser reads a line into (as the tree's
// s-expression), where it refuses a line and why, how the printer writes a
// pupil's spellings and trees the program builds, and the exact values of
// numbers as written.

#include "core/expression/parser.h"
#include "core/expression/printer.h"
#include "core/expression/tree.h"
#include "core/expression/words.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace expression_test {

using namespace core::expression;

// One row of the reading table: a line as a pupil might type it and the exact text Dump must give
// for its tree. The two are compared character by character, so a change to how Dump names, spaces
// or spells nodes breaks rows even where the parser still reads them the same way.
struct Shape {
    const char* line;
    const char* tree;
};

// Signs with more than one reading are settled by what stands around them, and the rows pin each
// reading. In x₂ = −b : a = 4 : 2 the colon divides, while in D = 0: x = 2 it ends a label. The
// bar encloses an absolute value in |4·(−6)| : 2 but starts a scaling in x − y = 1 | ·3. A parser
// change made for one reading has to keep the others.
TEST(ExpressionParser, ReadsSchoolWritingIntoTheTree) {
    // Spellings are already settled in the expected text: 2,5 is dumped as 2.5, x_2 and x₁ get
    // plain index digits, and * becomes ·. A product keeps how its factors join, so 4ac gives _
    // where 4*a*c gives ·. Binding shows in the nesting: −x² is the negative of a power, (−3)² is
    // a power of a negative, and √2² squares the root.
    const Shape shapes[] = {
        // Numbers as typed, with either decimal symbol, periodic and mixed.
        {"5", "5"},
        {"2,5 + 0.25", "(sum 2.5 + 0.25)"},
        {"1,00000000000001E15", "1.00000000000001E15"},
        {"1e-5 + 1E−300", "(sum 1E-5 + 1E-300)"},
        {"0,(6) = 0.1(6)", "(chain 0.(6) = 0.1(6))"},
        {"17/12 = 1 5/12", "(chain (fraction 17 / 12) = (mixed 1 5 12))"},
        // Letters, unknowns with their indices in every spelling, names.
        {"x1 + x_2 + x₁", "(sum x1 + x2 + x1)"},
        {"x₁,₂ = (5 ± 1) : 2", "(chain x1,2 = (product (sum 5 ± 1) : 2))"},
        {"x1,2 = 3", "(chain x1,2 = 3)"},
        {"a₁b₂ − a₂b₁", "(sum (product a1 _ b2) − (product a2 _ b1))"},
        {"D1 = Δ₂ + Δx − ∆y", "(chain D1 = (sum Δ2 + Δx − Δy))"},
        {"НСД = 6; остача = r₁", "(list (chain НСД = 6) ; (chain остача = r1))"},
        {"спільний знаменник = 24", "(chain «спільний знаменник» = 24)"},
        // Operations: juxtaposition apart from "·", powers, roots, signs.
        {"D = b² − 4ac", "(chain D = (sum (power b 2) − (product 4 _ a _ c)))"},
        {"D = b^2 - 4*a*c", "(chain D = (sum (power b 2) − (product 4 · a · c)))"},
        {"x(2x − 6) = 0", "(chain (product x _ (sum (product 2 _ x) − 6)) = 0)"},
        {"(x − 2)(x − 3)", "(product (sum x − 2) _ (sum x − 3))"},
        {"2(1 + y) + 3y = 7", "(chain (sum (product 2 _ (sum 1 + y)) + (product 3 _ y)) = 7)"},
        {"24 = 2³·3", "(chain 24 = (product (power 2 3) · 3))"},
        {"x^n·x^(n + 1)·10⁻²·2^-1",
         "(product (power x n) · (power x (sum n + 1)) · (power 10 (− 2)) · (power 2 (− 1)))"},
        {"(−3)² − 3²", "(sum (power (− 3) 2) − (power 3 2))"},
        {"−x² + 2", "(sum (− (power x 2)) + 2)"},
        {"2·−3 + 4 : -2", "(sum (product 2 · (− 3)) + (product 4 : (− 2)))"},
        {"√D + sqrtD + sqrt(2) + √(−4)", "(sum (root D) + (root D) + (root 2) + (root (− 4)))"},
        {"√2²", "(power (root 2) 2)"},
        {"|4·(−6)| : 2", "(product (abs (product 4 · (− 6))) : 2)"},
        {"||x| − 1|", "(abs (sum (abs x) − 1))"},
        {"x = ±3", "(chain x = (± 3))"},
        {"−4/6 = −(4 : 2)/(6 : 2)",
         "(chain (− (fraction 4 / 6)) = (− (fraction (product 4 : 2) / (product 6 : 2))))"},
        {"(−b + sqrtD) / (2a)", "(fraction (sum (− b) + (root D)) / (product 2 _ a))"},
        {"НСД(12; 18) = НСД(12, 18) = НСК(12,18; 3)",
         "(chain (НСД 12 18) = (НСД 12 18) = (НСК 12 18 3))"},
        {"(x; y) = (2, 1)", "(chain (point x y) = (point 2 1))"},
        // Relations in chains, a chain that starts rounded.
        {"x != 3", "(chain x ≠ 3)"},
        {"0 <= x < 2 >= y ≥ 1 > 0 ≤ 5", "(chain 0 ≤ x < 2 ≥ y ≥ 1 > 0 ≤ 5)"},
        {"≈226.88 + (−148.8) ≈ 78.08", "(chain ≈ (sum 226.88 + (− 148.8)) ≈ 78.08)"},
        {"8.25 + 1E15 ≈ 1.00000000000001E15", "(chain (sum 8.25 + 1E15) ≈ 1.00000000000001E15)"},
        // The connectives of school writing.
        {"x = 2 або x = 3", "(or (chain x = 2) (chain x = 3))"},
        {"x = 0 або 2x − 6 = 0", "(or (chain x = 0) (chain (sum (product 2 _ x) − 6) = 0))"},
        {"x₁ = 2, x₂ = 3", "(list (chain x1 = 2) , (chain x2 = 3))"},
        {"D > 0,5x", "(chain D > (product 0.5 _ x))"},
        {"2x + 3y = 7; x − y = 1",
         "(list (chain (sum (product 2 _ x) + (product 3 _ y)) = 7) ; (chain (sum x − y) = 1))"},
        {"x − y = 1 | ·3", "(scaled · (chain (sum x − y) = 1) 3)"},
        {"2x = 5 | : 2", "(scaled : (chain (product 2 _ x) = 5) 2)"},
        // Labels and words around statements.
        {"D = 0: один корінь", "(label (chain D = 0) (phrase «один корінь»))"},
        {"D = 0: x = 2", "(label (chain D = 0) (chain x = 2))"},
        {"x₂ = −b : a = 4 : 2", "(chain x2 = (− (product b : a)) = (product 4 : 2))"},
        {"D < 0, КОРЕНІВ НЕМАЄ", "(list (chain D < 0) , (phrase «коренів немає»))"},
        {"Δ = 0 і Δ₁ ≠ 0: система не має розв'язків",
         "(label (and (chain Δ = 0) (chain Δ1 ≠ 0)) (phrase «система не має розв’язків»))"},
        {"спільний знаменник: НСК(4; 6) = 12",
         "(word «спільний знаменник» (chain (НСК 4 6) = 12))"},
        {"додаткові множники: 12 : 4 = 3; 12 : 6 = 2",
         "(word «додаткові множники» (list (chain (product 12 : 4) = 3) ; (chain (product 12 : 6) "
         "= 2)))"},
        {"дріб нескоротний: 5/12", "(word «дріб нескоротний» (fraction 5 / 12))"},
        {"Відповідь: −2; −3.", "(word відповідь (list (− 2) ; (− 3)))"},
        {"Відповідь: (1; 2)", "(word відповідь (point 1 2))"},
        {"Перевірка:", "(word перевірка)"},
        {"Перевірка: 2² − 5·2 + 6 = 0",
         "(word перевірка (chain (sum (power 2 2) − (product 5 · 2) + 6) = 0))"},
        {"x₁ = 3, x₂ = 4, бо 3 + 4 = 7 і 3·4 = 12",
         "(list (chain x1 = 3) , (chain x2 = 4) , (word бо (and (chain (sum 3 + 4) = 7) (chain "
         "(product 3 · 4) = 12))))"},
        {"x = 2 тому x² = 4", "(list (chain x = 2) (word тому (chain (power x 2) = 4)))"},
        {"За теоремою Вієта x₁ + x₂ = 5, x₁·x₂ = 6",
         "(word «за теоремою Вієта» (list (chain (sum x1 + x2) = 5) , (chain (product x1 · x2) = "
         "6)))"},
        {"за теоремою, оберненою до теореми Вієта, x₁ = 2",
         "(word «за теоремою, оберненою до теореми Вієта» (chain x1 = 2))"},
        {"рівність 0 = 1 неправильна: система не має розв’язків",
         "(label (word рівність (chain 0 = 1)) (phrase «система не має розв’язків»))"},
        {"0·x = 0 при будь-якому x, а 0 ≠ −5: коренів немає",
         "(label (list (word «при будь-якому x» (chain (product 0 · x) = 0)) , (word а (chain 0 ≠ "
         "(− 5)))) (phrase «коренів немає»))"},
        {"x — будь-яке число", "(word «— будь-яке число» x)"},
        {"x - будь-яке число", "(word «— будь-яке число» x)"},
        {"скоротимо на 6", "(word «скоротимо на» 6)"},
        // Blanks anywhere between tokens, none needed.
        {"  x1=(5-1):2  ", "(chain x1 = (product (sum 5 − 1) : 2))"},
    };
    for (const Shape& shape : shapes) {
        // The trace puts the row's line into a failure message, which would otherwise show nothing
        // but the loop body.
        SCOPED_TRACE(shape.line);
        const Parsed parsed = Parse(shape.line);
        // A refused line ends the whole test here, so rows after it go unchecked until it is
        // mended; the offset printed tells where reading stopped. A wrong tree below is merely
        // recorded and the loop goes on.
        ASSERT_EQ(parsed.stop, Stop::Read) << "at " << parsed.at;
        EXPECT_EQ(Dump(parsed.tree), shape.tree);
    }
}

TEST(ExpressionParser, KeepsWhereEachNodeStands) {
    // "(−3)" is a Negative with its brackets; its operand stands inside.
    const std::string line = "x₁ = 2·(−3)";
    const Parsed parsed = Parse(line);
    ASSERT_EQ(parsed.stop, Stop::Read);
    const Tree& tree = parsed.tree;
    // Positions are byte offsets into the line, with end one past the last byte. Here "(−3)" takes
    // bytes 10 to 16, because ₁ and − are three bytes each and · is two, and its 3 is the single
    // byte from 14 to 15. Counting characters instead would cut the text in the wrong places.
    const auto text = [&](Index node) {
        return line.substr(tree[node].begin, tree[node].end - tree[node].begin);
    };
    EXPECT_EQ(text(tree.root), line);
    // The root is the chain, with x₁ and the product as its two children in the order written. The
    // product in turn has 2 and "(−3)", so index 1 picks the bracketed factor.
    const auto operands = tree.Children(tree.root);
    EXPECT_EQ(text(operands[0]), "x₁");
    const auto factors = tree.Children(operands[1]);
    EXPECT_EQ(text(factors[1]), "(−3)");
    // Brackets make no node of their own: they are counted on the node they enclose and its span
    // is widened to take them in. That lets the printer keep a pupil's brackets while comparison
    // ignores them.
    EXPECT_EQ(tree[factors[1]].brackets, 1);
    EXPECT_EQ(text(tree.Children(factors[1])[0]), "3");
}

TEST(ExpressionParser, ReadsABlankLineAsNoStatement) {
    // A full stop alone counts as blank, just as the one that ends "Відповідь: −2; −3." adds
    // nothing to the tree. Such a line is read with success but has no root, so code that takes a
    // root after Stop::Read must check for kNoNode first.
    for (const char* line : {"", "   ", "."}) {
        const Parsed parsed = Parse(line);
        EXPECT_EQ(parsed.stop, Stop::Read) << line;
        EXPECT_EQ(parsed.tree.root, kNoNode) << line;
    }
}

// One row of the refusal table. The line is a std::string rather than a pointer because some rows
// are put together at run time from the deeply nested strings in the test.
struct Refusal {
    const char* what;
    std::string line;
    Stop stop;
    // Offset in bytes, not in characters. In "НСД(12)" the refused closing bracket is the seventh
    // character but stands at 9, since each Cyrillic letter takes two bytes.
    std::size_t at;
};

TEST(ExpressionParser, SaysWhereItStopsAndWhy) {
    // With 102 brackets opened, the refusal falls on the last of them, at offset 101. The closing
    // brackets make the line well formed, so depth is the one reason left to refuse it.
    const std::string deepBrackets = std::string(102, '(') + "1" + std::string(102, ')');
    // The minus sign is three bytes in UTF-8, so the 101st sign starts at 100 · 3 = 300, the
    // offset the row expects. The row adds a 1 at the end to give the signs an operand.
    std::string deepSigns;
    for (int i = 0; i < 101; ++i) {
        deepSigns += "−";
    }
    // After the one-byte x each ^2 takes two bytes, so the 101st ^ stands at 1 + 2 · 100 = 201. A
    // chain of powers needs its own row because it nests without any brackets or signs.
    std::string deepPowers = "x";
    for (int i = 0; i < 101; ++i) {
        deepPowers += "^2";
    }
    // A line cut short is refused at its length, as "(2 + 3" at 6. A number too large is refused
    // where it starts, as 1E10001 at 4, but a power too large where its exponent is attached, as
    // 2^10001 at 1. Leading zeros do not count towards the size: 1e0000000000001 passes, and 18 is
    // the start of the number after it. An index of two digits stops at the second digit, while
    // Δ2,5 stops at the 2 itself, which could be an index or part of a decimal.
    const Refusal refusals[] = {
        {"a sign that is not notation", "x₁ = 2$", Stop::Unreadable, 8},
        {"an unclosed bracket", "(2 + 3", Stop::Unreadable, 6},
        {"an operation without its operand", "2 +", Stop::Unreadable, 3},
        {"a division without its divisor", "x = 5 : ", Stop::Unreadable, 8},
        {"an unclosed |", "|x", Stop::Unreadable, 2},
        {"НСД of one number", "НСД(12)", Stop::Unreadable, 9},
        {"two numbers side by side", "x = 2 3", Stop::Unreadable, 6},
        {"an index of two digits", "x12", Stop::Unreadable, 2},
        {"an index before a decimal comma", "Δ2,5 − 3y = 1", Stop::Unreadable, 2},
        {"an index before a decimal point", "Δ2.5 − 3y = 1", Stop::Unreadable, 2},
        {"a letter's index before a decimal comma", "a1,5", Stop::Unreadable, 1},
        {"decimals and a decimal comma", "8 > 0,3,3 : 6/9", Stop::Unreadable, 7},
        {"decimals and a decimal point", "8 > 0.3.3 : 6/9", Stop::Unreadable, 7},
        {"an exponent and a decimal comma", "1E5,3", Stop::Unreadable, 3},
        {"both indices of a letter not an unknown", "322 q1,2", Stop::Unreadable, 5},
        {"a label with nothing after it", "D = 0:", Stop::Unreadable, 6},
        {"a separator at the end", "x = 2;", Stop::Unreadable, 6},
        {"a word the vocabulary lacks", "коренів", Stop::Unreadable, 0},
        {"words around a statement left open", "рівність 0 = 1", Stop::Unreadable, 22},
        {"a root of nothing", "√", Stop::Unreadable, 3},
        {"bytes that are not UTF-8", "x = \xff", Stop::Unreadable, 4},
        {"a relation in brackets", "(x = 2)", Stop::Unreadable, 3},
        {"a number's exponent past ten thousand", "x = 1E10001", Stop::TooLarge, 4},
        {"an exponent of many digits", "1e0000000000001 + 1E−999999", Stop::TooLarge, 18},
        {"a power past ten thousand", "2^10001", Stop::TooLarge, 1},
        {"a superscript power past ten thousand", "x = 2¹⁰⁰⁰⁰¹", Stop::TooLarge, 5},
        {"a power in scientific notation", "2^1E5", Stop::TooLarge, 1},
        {"brackets nested past a hundred", deepBrackets, Stop::TooDeep, 101},
        {"signs nested past a hundred", deepSigns + "1", Stop::TooDeep, 300},
        {"powers of powers past a hundred", deepPowers, Stop::TooDeep, 201},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        const Parsed parsed = Parse(refusal.line);
        // Reason and offset are checked apart and without ending the test, so one run shows each
        // row that moved and whether its reason, its place or both changed.
        EXPECT_EQ(parsed.stop, refusal.stop);
        EXPECT_EQ(parsed.at, refusal.at);
    }
}

TEST(ExpressionParser, ReadsLongLinesWithoutDeepNesting) {
    // Long sums and chains are read in loops, into one node each.
    std::string sum = "x";
    // Each string starts with one operand and gains 200000 more, which gives the 200001 children
    // expected below. A reader that called itself once per term would risk running out of stack on
    // such a line, and one that nested the terms would meet the depth limit.
    std::string chain = "1";
    for (int i = 0; i < 200000; ++i) {
        sum += "+x";
        chain += " = 1";
    }
    for (const std::string& line : {sum, chain}) {
        const Parsed parsed = Parse(line);
        ASSERT_EQ(parsed.stop, Stop::Read);
        EXPECT_EQ(parsed.tree.Children(parsed.tree.root).size(), 200001U);
        // Printing and reading back puts the printer and the comparison through the same length,
        // so neither may recurse along the terms. Same needs both trees to have one wide node, not
        // merely equal values.
        const Parsed again = Parse(Print(parsed.tree));
        ASSERT_EQ(again.stop, Stop::Read);
        EXPECT_TRUE(Same(parsed.tree, again.tree));
    }
}

// One row of the printing table: the line typed, then its text with a decimal point and with a
// decimal comma. The two texts agree where the line has no decimals.
struct Printed {
    const char* line;
    const char* point;
    const char* comma;
};

// A pupil's spellings come back in the working's notation, and read back to
// the same tree.
TEST(ExpressionPrinter, WritesThePupilsLineInTheWorkingsNotation) {
    // The table also fixes what the printer leaves alone: 4*a*c keeps its signs as 4·a·c and does
    // not become 4ac, and 2^(3) keeps both ^ and brackets where b^2 turns into b². In НСД(12, 18)
    // the comma separates two numbers, so 1,5 printed bare there would be read as 1 and 5; hence
    // (1,5), even inside a product.
    const Printed printed[] = {
        {"D = b^2 - 4*a*c = 25-24 = 1", "D = b² − 4·a·c = 25 − 24 = 1",
         "D = b² − 4·a·c = 25 − 24 = 1"},
        {"x1 = (-b + sqrtD) / (2a)", "x₁ = (−b + √D)/(2a)", "x₁ = (−b + √D)/(2a)"},
        {"x_1=2,5", "x₁ = 2.5", "x₁ = 2,5"},
        {"НСД(12, 18) = 6", "НСД(12; 18) = 6", "НСД(12; 18) = 6"},
        {"2 + -3 - +4", "2 + (−3) − (+4)", "2 + (−3) − (+4)"},
        {"x >= 2; x<=3; x != 4", "x ≥ 2; x ≤ 3; x ≠ 4", "x ≥ 2; x ≤ 3; x ≠ 4"},
        {"10^-2 + x^n + 2^(3)", "10⁻² + x^n + 2^(3)", "10⁻² + x^n + 2^(3)"},
        {"Відповідь:2;3.", "Відповідь: 2; 3", "Відповідь: 2; 3"},
        {"D < 0, КОРЕНІВ НЕМАЄ", "D < 0, Коренів немає", "D < 0, Коренів немає"},
        {"розв'язків немає", "розв’язків немає", "розв’язків немає"},
        {"x - будь-яке число", "x — будь-яке число", "x — будь-яке число"},
        {"за теоремою вієта x1+x2=5", "за теоремою Вієта x₁ + x₂ = 5",
         "за теоремою Вієта x₁ + x₂ = 5"},
        {"x1,2 = (5 ± 1) : 2", "x₁,₂ = (5 ± 1) : 2", "x₁,₂ = (5 ± 1) : 2"},
        {"0,(3) + 1e-5", "0.(3) + 1E−5", "0,(3) + 1E−5"},
        // Among the numbers of НСД a decimal comma needs brackets.
        {"НСД(1.5; 2)", "НСД(1.5; 2)", "НСД((1,5); 2)"},
        {"НСД(2·1.5; 2)", "НСД(2·1.5; 2)", "НСД(2·(1,5); 2)"},
        // A decimal and a bracket of digits side by side are no period.
        {"0,1 (6)", "0.1·(6)", "0,1·(6)"},
        {"5/0,1 (6)/2", "5/0.1·(6)/2", "5/0,1·(6)/2"},
        {"2 (6)", "2(6)", "2(6)"},
    };
    for (const Printed& p : printed) {
        SCOPED_TRACE(p.line);
        const Parsed parsed = Parse(p.line);
        ASSERT_EQ(parsed.stop, Stop::Read);
        // Both symbols are tried on the one tree, since the symbol belongs to the printing and not
        // to the tree.
        for (const auto& [symbol, expected] :
             {std::pair{U'.', p.point}, std::pair{U',', p.comma}}) {
            const std::string text = Print(parsed.tree, {symbol});
            EXPECT_EQ(text, expected);
            // Parse is not told which symbol was used, so the text must be clear by itself. For
            // 0,1 (6) the printer writes 0,1·(6), because 0,1(6) would come back as the periodic
            // number equal to 1/6.
            const Parsed again = Parse(text);
            ASSERT_EQ(again.stop, Stop::Read) << text;
            EXPECT_TRUE(Same(parsed.tree, again.tree)) << text;
        }
    }
}

// Trees built by the program, without brackets: the printer puts in those
// the notation and the reading need.
class Builder {
  public:
    // The text is the number's written form, not its value: 1E200 stays in scientific notation,
    // and the bracket rules for powers depend on that.
    Index number(const char* text) { return tree.AddNumber(text); }
    // Letters and unknowns are separate kinds, and a test must pick the one Parse would give, or
    // the comparison after reading back fails. The tests build a, b and c as letters and x as an
    // unknown; both are made here without an index.
    Index letter(char letter) { return tree.AddLeaf(Kind::Letter, letter, kNoIndex); }
    Index unknown(char letter) { return tree.AddLeaf(Kind::Unknown, letter, kNoIndex); }
    // Takes the place of a name in the vocabulary, such as kNameDelta, instead of its spelling.
    Index name(Index entry) { return tree.AddLeaf(Kind::Name, entry, kNoIndex); }
    // Builds the nodes with a single operand, such as Negative and Root, which have no links. The
    // child must already be in the same tree, so trees grow from the leaves up.
    Index one(Kind kind, Index child) {
        const Index children[] = {child};
        return tree.Add(kind, children);
    }
    // Each link tells how the child at the same place joins the one before it, so the first is
    // None: a − b has the links None, Minus. A Power passes no links, since base and exponent are
    // told apart by order.
    Index many(Kind kind, std::vector<Index> children, std::vector<Link> links = {}) {
        return tree.Add(kind, children, links);
    }

    // Holds the nodes of one case. The build functions return the index of the top node and leave
    // the root unset, so the caller has to set it before printing.
    Tree tree;
};

TEST(ExpressionPrinter, PutsInTheBracketsABuiltTreeNeeds) {
    // One built tree and the text it must print as. The build functions are lambdas without
    // captures, which is what lets them be stored as plain function pointers; anything they need
    // must come through the Builder.
    struct Built {
        const char* what;
        Index (*build)(Builder&);
        const char* text;
    };
    using L = Link;
    const Built built[] = {
        {"a negative operand after a sign",
         [](Builder& b) {
             return b.many(Kind::Sum, {b.number("2"), b.one(Kind::Negative, b.number("3"))},
                           {L::None, L::Plus});
         },
         "2 + (−3)"},
        {"a negative base",
         [](Builder& b) {
             return b.many(Kind::Power, {b.one(Kind::Negative, b.number("3")), b.number("2")});
         },
         "(−3)²"},
        {"a base in scientific notation",
         [](Builder& b) {
             return b.many(Kind::Power, {b.number("1E200"), b.number("2")});
         },
         "(1E200)²"},
        {"a negative factor first",
         [](Builder& b) {
             // Without its brackets the text would be −2x, which reads as the negative of the
             // product 2x: another tree, though of the same value.
             return b.many(Kind::Product, {b.one(Kind::Negative, b.number("2")), b.unknown('x')},
                           {L::None, L::Juxtapose});
         },
         "(−2)x"},
        {"juxtaposed letters",
         [](Builder& b) {
             return b.many(Kind::Product, {b.number("4"), b.letter('a'), b.letter('c')},
                           {L::None, L::Juxtapose, L::Juxtapose});
         },
         "4ac"},
        {"juxtaposed sums",
         [](Builder& b) {
             const Index first =
                 b.many(Kind::Sum, {b.unknown('x'), b.number("2")}, {L::None, L::Minus});
             const Index second =
                 b.many(Kind::Sum, {b.unknown('x'), b.number("3")}, {L::None, L::Minus});
             return b.many(Kind::Product, {first, second}, {L::None, L::Juxtapose});
         },
         "(x − 2)(x − 3)"},
        {"a number after a letter, which juxtaposed would be an index",
         [](Builder& b) {
             // The text has a · where the tree says Juxtapose. The comparison below still holds
             // because Same treats the two ways of multiplying as equal, which leaves the printer
             // free to add a sign where x2 would read as x₂.
             return b.many(Kind::Product, {b.unknown('x'), b.number("2")}, {L::None, L::Juxtapose});
         },
         "x·2"},
        {"Δ and x, which juxtaposed would be Δx",
         [](Builder& b) {
             return b.many(Kind::Product, {b.name(kNameDelta), b.unknown('x')},
                           {L::None, L::Juxtapose});
         },
         "Δ·x"},
        {"letters that juxtaposed would spell sqrt",
         [](Builder& b) {
             // The r is a vocabulary name and not a letter, because that is what reading gives
             // back for it. The sign goes in at the last possible place: sqr is harmless, and it
             // is the t that would complete sqrt.
             return b.many(Kind::Product,
                           {b.letter('s'), b.letter('q'), b.name(kNameR), b.letter('t')},
                           {L::None, L::Juxtapose, L::Juxtapose, L::Juxtapose});
         },
         "sqr·t"},
        {"products over and under a fraction bar",
         [](Builder& b) {
             const Index top =
                 b.many(Kind::Product, {b.number("2"), b.one(Kind::Negative, b.number("3"))},
                        {L::None, L::Times});
             const Index bottom =
                 b.many(Kind::Product, {b.number("3"), b.number("4")}, {L::None, L::Times});
             // Both products need brackets around the bar. Bare, 2·(−3)/3·4 would put the bar
             // between −3 and 3 alone and leave 2 and 4 as outer factors.
             return b.many(Kind::Fraction, {top, bottom}, {L::None, L::Bar});
         },
         "(2·(−3))/(3·4)"},
        {"a sum after a minus",
         [](Builder& b) {
             const Index sum =
                 b.many(Kind::Sum, {b.letter('a'), b.letter('b')}, {L::None, L::Plus});
             return b.one(Kind::Negative, sum);
         },
         "−(a + b)"},
        {"a sum as a later term",
         [](Builder& b) {
             // A sum inside a sum is kept as its own node. Dropping the brackets would give a − b
             // − c, a single sum of three terms with another value: for 5, 3 and 1 it is 1 instead
             // of 3.
             const Index sum =
                 b.many(Kind::Sum, {b.letter('b'), b.letter('c')}, {L::None, L::Minus});
             return b.many(Kind::Sum, {b.letter('a'), sum}, {L::None, L::Minus});
         },
         "a − (b − c)"},
        {"a negative under the root",
         [](Builder& b) { return b.one(Kind::Root, b.one(Kind::Negative, b.number("4"))); },
         "√(−4)"},
        {"a power under the root",
         [](Builder& b) {
             // A root takes just what follows it directly, so √x² would come back as the square of
             // √x, with power and root changing places.
             return b.one(Kind::Root, b.many(Kind::Power, {b.unknown('x'), b.number("2")}));
         },
         "√(x²)"},
        {"a power of a power",
         [](Builder& b) {
             const Index square = b.many(Kind::Power, {b.unknown('x'), b.number("2")});
             return b.many(Kind::Power, {square, b.number("3")});
         },
         "(x²)³"},
        {"a divisor in words, which would read as a label",
         [](Builder& b) {
             // The 6 is the place of «спільний знаменник» in the vocabulary, so reordering the
             // entries changes what this row builds. Unbracketed words after a colon would turn 12
             // into a label and the division would be lost.
             return b.many(Kind::Product, {b.number("12"), b.name(6)}, {L::None, L::Divide});
         },
         "12 : (спільний знаменник)"},
    };
    for (const Built& b : built) {
        SCOPED_TRACE(b.what);
        // A fresh Builder for each row keeps node indices and the root from carrying over.
        Builder builder;
        builder.tree.root = b.build(builder);
        const std::string text = Print(builder.tree);
        EXPECT_EQ(text, b.text);
        const Parsed again = Parse(text);
        ASSERT_EQ(again.stop, Stop::Read);
        // Built nodes have no positions or brackets and the ones read back do, so the test relies
        // on Same looking past both.
        EXPECT_TRUE(Same(builder.tree, again.tree)) << Dump(again.tree);
    }
}

TEST(ExpressionTree, NumbersHaveTheExactValueOfTheirForm) {
    // Values are exact fractions, so nothing is compared within a tolerance. 0,1(6) is 1/10 + 6/90
    // = 15/90 = 1/6, and 0,(9) is exactly 1. In 1,00000000000001E15 the last digit is worth 10,
    // which gives 1000000000000010.
    const std::pair<const char*, core::Real> values[] = {
        {"0,25", core::Real(1, 4)},     {"0,(6)", core::Real(2, 3)},
        {"0,1(6)", core::Real(1, 6)},   {"0,(9)", core::Real(1)},
        {"1 5/12", core::Real(17, 12)}, {"1,5E3", core::Real(1500)},
        {"25E−2", core::Real(1, 4)},    {"1,00000000000001E15", core::Real("1000000000000010")},
        {"007.50", core::Real(15, 2)},
    };
    for (const auto& [line, value] : values) {
        SCOPED_TRACE(line);
        const Parsed parsed = Parse(line);
        ASSERT_EQ(parsed.stop, Stop::Read);
        // Each line holds a single number, which is therefore the root itself.
        EXPECT_EQ(ValueOf(parsed.tree, parsed.tree.root), value);
    }
    // A mixed number over zero has none.
    const Parsed overZero = Parse("1 5/0");
    // The zero denominator is no reason to refuse the line: it is read as usual, and the missing
    // value appears when ValueOf is asked. Callers must handle an empty result even for a tree
    // that was read with success.
    ASSERT_EQ(overZero.stop, Stop::Read);
    EXPECT_EQ(ValueOf(overZero.tree, overZero.tree.root), std::nullopt);
}

TEST(ExpressionTree, MakesNumbersAsTheWorkingShowsThem) {
    // A value, its text with a decimal comma, and whether that text falls short of the exact
    // value.
    struct Made {
        core::Real value;
        const char* shown;
        bool rounded;
    };
    // −1/3 is cut to 15 digits and so is rounded, while 1E15 and 1E−20 are short in scientific
    // notation and stay exact. The big denominator is given as a string because 10²⁰ does not fit
    // a 64-bit integer literal.
    const Made made[] = {
        {core::Real(5, 2), "2,5", false},
        {core::Real(-1, 3), "−0,333333333333333", true},
        {core::Real(mpz_class("1000000000000000")), "1E15", false},
        {core::Real(mpz_class(1), mpz_class("100000000000000000000")), "1E−20", false},
        {core::Real(0), "0", false},
    };
    for (const Made& m : made) {
        Tree tree;
        // MakeNumber adds to the tree and returns the node together with the rounded flag, so the
        // root has to be set before Print.
        const auto number = MakeNumber(tree, m.value);
        tree.root = number.node;
        EXPECT_EQ(Print(tree, {U','}), m.shown);
        EXPECT_EQ(number.rounded, m.rounded) << m.shown;
    }
    Tree tree;
    // To 15 significant digits √2 is 1.41421356237310; the closing zero is dropped, which leaves
    // 14 digits in the text. The flag is then the one sign that the number is not exact.
    const auto root = MakeNumber(tree, core::SquareRoot(2));
    tree.root = root.node;
    EXPECT_EQ(Print(tree), "1.4142135623731");
    EXPECT_TRUE(root.rounded);
}

TEST(ExpressionTree, SameLooksPastPositionsBracketsAndSpellings) {
    // The helper leaves out the stop of both readings, so it is meant for lines that Parse reads.
    const auto same = [](const char* left, const char* right) {
        return Same(Parse(left).tree, Parse(right).tree);
    };
    EXPECT_TRUE(same("x1 = (2)", "  x₁=2"));
    EXPECT_TRUE(same("2·x", "2x"));
    EXPECT_FALSE(same("x₁ = 2", "x₂ = 2"));
    // Numbers are compared by their written form: 2,5 and 2,50 have the same value but count as
    // different. Code that wants equal values must use ValueOf.
    EXPECT_FALSE(same("2,5", "2,50"));
    EXPECT_FALSE(same("a − b", "a + b"));
    EXPECT_FALSE(same("x = 2", "x ≈ 2"));
    // Brackets themselves are ignored, but here they shape the tree: the left side is a sum of two
    // whose first term is a sum, the right side one sum of three.
    EXPECT_FALSE(same("(a + b) + c", "a + b + c"));
}

} // namespace expression_test
