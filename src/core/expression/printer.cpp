// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/expression/printer.h"

#include "core/expression/text.h"
#include "core/expression/words.h"
#include "core/numbers/notation.h"

#include <array>

namespace core::expression {

namespace {

// Where a node stands in its parent, which decides whether it needs
// brackets to read back the same.
enum class Spot {
    Free,          // a statement, or the inside of |…|, НСД(…) or a point
    SumFirst,      // the first term of a sum
    SumLater,      // a term after "+", "−" or "±"
    Factor,        // a factor of a product
    FractionFirst, // a numerator
    FractionLater, // a denominator
    Base,          // the base of a power
    Exponent,      // an exponent after "^"
    RootOperand,   // after "√"
    Unary,         // after a sign before a term
    ScaledFactor,  // the multiplier after "| ·"
    ChainOperand,  // an operand of a relation
};

// Relies on the order of the enumerators: Chain and the kinds declared after it count as
// statements. A new kind of expression has to be declared before Chain, or it gets brackets in
// each place but Free.
bool isStatement(Kind kind) {
    return kind >= Kind::Chain;
}

bool isUnary(Kind kind) {
    return kind == Kind::Negative || kind == Kind::Positive || kind == Kind::PlusMinus;
}

// Whether the node is read as a whole wherever an atom stands.
bool isAtom(Kind kind) {
    // Root and Mixed are left out on purpose of the callers: needs() lets Root through as a base,
    // and both through as an exponent or under a root.
    return kind == Kind::Number || kind == Kind::Letter || kind == Kind::Unknown ||
           kind == Kind::Name || kind == Kind::Abs || kind == Kind::Gcd || kind == Kind::Lcm ||
           kind == Kind::Point;
}

constexpr std::array<std::string_view, 10> kSubscripts = {"₀", "₁", "₂", "₃", "₄",
                                                          "₅", "₆", "₇", "₈", "₉"};
constexpr std::array<std::string_view, 10> kSuperscripts = {"⁰", "¹", "²", "³", "⁴",
                                                            "⁵", "⁶", "⁷", "⁸", "⁹"};

bool onlyDigits(std::string_view number) {
    // A decimal point, a sign or an exponent makes this false: "12" passes, "0.5" and "1E6" do
    // not. Empty text passes too.
    return number.find_first_not_of("0123456789") == std::string_view::npos;
}

class Printer {
  public:
    // The tree is kept by reference and must outlive the printer. The options are read here and
    // not kept.
    Printer(const Tree& tree, const PrintOptions& options)
        : tree_(tree), separator_(utf8(options.decimalSymbol)),
          commaSymbol_(options.decimalSymbol == U',') {}

    std::string Run(Index node) {
        // Room for a line of working at once.
        out_.reserve(64);
        // The text is moved out at the end, so a Printer serves one Run.
        write(node, Spot::Free);
        return std::move(out_);
    }

  private:
    static std::string utf8(char32_t c) {
        std::string out;
        text::Append(out, c);
        return out;
    }

    // Judges by kind and place alone; brackets stored in the node are the business of write(). The
    // tests before the switch must come first, since Free would answer false for a decimal inside
    // НСД(…).
    bool needs(Index node, Spot place) const {
        const Node& n = tree_[node];
        const Kind kind = n.kind;
        if (isStatement(kind)) {
            return place != Spot::Free;
        }
        // A number with a decimal comma among the numbers of НСД(…), where a
        // comma separates them.
        if (kind == Kind::Number && inCall_ && commaSymbol_ &&
            !onlyDigits(tree_.NumberText(node))) {
            // With a decimal comma, 2.5 among the numbers of НСД comes out as "(2,5)". Whatever is
            // not plain digits is treated so, "1E6" included.
            return true;
        }
        switch (place) {
        case Spot::Free:
        case Spot::ChainOperand:
            return false;
        case Spot::SumFirst:
        case Spot::Unary:
            // A product after a sign stays bare, as the grammar applies the sign to the whole
            // term: "−ab". A sum would lose all but its first term to the sign, so it becomes "−(a
            // + b)".
            return kind == Kind::Sum;
        case Spot::SumLater:
            // The same signed term is bare in first place, "−b + a", and bracketed after an
            // operator, "a − (−b)".
            return kind == Kind::Sum || isUnary(kind);
        case Spot::Factor:
        case Spot::ScaledFactor:
            // A product inside a product keeps its brackets, or its factors would merge into the
            // outer one. A fraction binds tighter than "·" and needs none.
            return kind == Kind::Sum || kind == Kind::Product || isUnary(kind);
        case Spot::FractionFirst:
        case Spot::FractionLater:
            // "a/b/c" reads as one fraction of three parts, so a fraction nested in another is
            // bracketed: "(a/b)/c". Powers bind tighter and stay bare.
            return kind == Kind::Sum || kind == Kind::Product || kind == Kind::Fraction ||
                   kind == Kind::Mixed || isUnary(kind);
        case Spot::Base:
            if (kind == Kind::Number) {
                // A number such as 1E3 is bracketed as a base, "(1E3)²". The search is for the
                // capital E alone, so it depends on how NumberText spells exponents.
                return tree_.NumberText(node).find('E') != std::string_view::npos;
            }
            // "√" takes a single atom, so "√x²" is the square of a root and the root can stay
            // bare. The root of a square goes through RootOperand instead and gives "√(x²)".
            return !isAtom(kind) && kind != Kind::Root;
        case Spot::Exponent:
        case Spot::RootOperand:
            // The grammar counts a mixed number as an atom, so it stays bare here, though as a
            // base it is bracketed: "(1 1/2)²".
            return !isAtom(kind) && kind != Kind::Root && kind != Kind::Mixed;
        }
        return false;
    }

    void write(Index node, Spot place) {
        const Node& n = tree_[node];
        // Brackets stored in the tree are printed as they are, two pairs as "((…))", and needs()
        // is asked when there are none, so a needed pair is not added to a stored one. It must run
        // before inCall_ is cleared below, as it reads that flag.
        const int pairs = n.brackets > 0 ? n.brackets : needs(node, place) ? 1 : 0;
        const bool inCall = inCall_;
        if (pairs > 0) {
            // Inside brackets a decimal comma can no longer be taken for the comma between the
            // numbers of НСД, so the rule is lifted for the body and restored after it.
            inCall_ = false;
        }
        out_.append(static_cast<std::size_t>(pairs), '(');
        body(node);
        out_.append(static_cast<std::size_t>(pairs), ')');
        inCall_ = inCall;
    }

    void index(std::uint8_t index) {
        // A value that is neither kBothIndices nor 0 to 9 prints nothing, so body() can call this
        // for each letter and name without checking first.
        if (index == kBothIndices) {
            out_ += "₁,₂";
        } else if (index < kSubscripts.size()) {
            out_ += kSubscripts[index];
        }
    }

    void number(Index node) {
        // The tree's text uses "." and "-" whatever the options say; digits and the E of an
        // exponent pass unchanged.
        for (const char c : tree_.NumberText(node)) {
            if (c == '.') {
                out_ += separator_;
            } else if (c == '-') {
                out_ += notation::kMinus;
            } else {
                out_ += c;
            }
        }
    }

    void words(std::string_view entry, bool capital) {
        if (!capital) {
            out_ += entry;
            return;
        }
        // The first character is decoded whole because a Cyrillic letter takes two bytes in UTF-8;
        // first.size then skips exactly those bytes.
        const text::Character first = text::Decode(entry, 0);
        text::Append(out_, text::Capital(first.code));
        out_ += entry.substr(first.size);
    }

    // The n-ary nodes: each child after the text of its link.
    void joined(Index node, Spot first, Spot later) {
        const std::span<const Index> children = tree_.Children(node);
        const std::span<const Link> links = tree_.Links(node);
        for (std::size_t i = 0; i < children.size(); ++i) {
            // The first link is normally None and prints nothing; a chain that opens with "≈" has
            // it there. Between later children None prints a blank.
            if (i > 0 || links[i] != Link::None) {
                out_ += linkText(links[i], i == 0);
            }
            write(children[i], i == 0 ? first : later);
        }
    }

    // `leading` matters for "≈" alone, which drops its blanks at the start of a chain. Juxtapose
    // maps to the times sign because product() falls back on it when two factors cannot stand side
    // by side.
    static std::string_view linkText(Link link, bool leading) {
        switch (link) {
        case Link::None:
            return " ";
        case Link::Plus:
            return notation::kPlus;
        case Link::Minus:
            return notation::kMinusSign;
        case Link::PlusMinus:
            return " ± ";
        case Link::Times:
        case Link::Juxtapose:
            return notation::kTimes;
        case Link::Divide:
            return notation::kDivide;
        case Link::Bar:
            return "/";
        case Link::Equals:
            return " = ";
        case Link::Approximately:
            return leading ? "≈" : " ≈ ";
        case Link::NotEquals:
            return " ≠ ";
        case Link::Less:
            return " < ";
        case Link::Greater:
            return " > ";
        case Link::LessOrEqual:
            return " ≤ ";
        case Link::GreaterOrEqual:
            return " ≥ ";
        case Link::Semicolon:
            return notation::kSeparator;
        case Link::Comma:
            return ", ";
        }
        return " ";
    }

    void product(Index node) {
        const std::span<const Index> children = tree_.Children(node);
        const std::span<const Link> links = tree_.Links(node);
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (i == 0) {
                write(children[i], Spot::Factor);
                continue;
            }
            // The factor is written in place, then its link put before it:
            // how it starts decides what joins it. It is written as if
            // alone, what stands before it not looked at (start_).
            const std::size_t mark = out_.size();
            const std::size_t start = start_;
            // A product nested in this factor measures from here, so it joins its own factors the
            // same way wherever it stands. The old value must be back before `before` is cut,
            // which starts at the enclosing factor, or at 0 outside any.
            start_ = mark;
            write(children[i], Spot::Factor);
            start_ = start;
            // Both views point into out_ and end with the insertion below, so every question about
            // them has to be settled before it.
            const std::string_view before = std::string_view(out_).substr(start_, mark - start_);
            const std::string_view factor = std::string_view(out_).substr(mark);
            if (links[i] == Link::Juxtapose && juxtaposable(before, factor)) {
                continue;
            }
            // A divisor that starts with words would read as a label's.
            const bool bracketed =
                links[i] == Link::Divide &&
                FindWord(factor, 0, {Place::Before, Place::BeforeOne, Place::Around, Place::Alone});
            std::string_view link = linkText(links[i], false);
            out_.insert(mark, link.data(), link.size());
            if (bracketed) {
                // The factor is the last text in out_, so its opening bracket goes just past the
                // inserted link and its closing one at the end.
                out_.insert(mark + link.size(), 1, '(');
                out_ += ')';
            }
        }
    }

    // Whether `factor` can follow what is written before it (`before`) with
    // nothing between and read back as the next factor: "4ac", "x(x − 1)",
    // but not "x2", "Δx" of Δ and x, "sqrt" of letters, "НСД(…)" of НСД and
    // a bracket.
    bool juxtaposable(std::string_view before, std::string_view factor) const {
        const char32_t first = text::Decode(factor, 0).code;
        std::size_t lastAt = before.size();
        // Steps back over UTF-8 continuation bytes, leaving lastAt just past the lead byte of the
        // last character. For "Δ" (CE 94) it goes from 2 to 1, and decoding starts at 0. With
        // nothing before, `last` is 0.
        while (lastAt > 0 && (static_cast<unsigned char>(before[lastAt - 1]) & 0xC0) == 0x80) {
            --lastAt;
        }
        const char32_t last = lastAt > 0 ? text::Decode(before, lastAt - 1).code : 0;
        const bool delta = first == 0x0394 || first == 0x2206;
        // A factor that starts with a digit, a sign or "|" is refused here, so 2 and 3 get a times
        // sign rather than reading as 23.
        if (!(text::IsLatin(first) || delta || first == '(' || first == 0x221A ||
              text::IsCyrillic(first))) {
            return false;
        }
        if (text::IsCyrillic(last) || (text::IsCyrillic(first) && text::IsWordLetter(last))) {
            return false;
        }
        // Other letters may follow the delta directly: "Δa" stays joined.
        if ((last == 0x0394 || last == 0x2206) && (first == 'x' || first == 'y')) {
            return false;
        }
        // "0.1" and "(6)" would read as the periodic 0.1(6).
        const std::size_t close = factor.find_first_not_of("0123456789", 1);
        // `close` is the first non-digit after the bracket. "(6)" gives 2 and matches; "(x)" gives
        // 1 and "(6 + x)" stops at a blank, so neither does.
        if (first == '(' && close > 1 && close < factor.size() && factor[close] == ')') {
            // Drops the digits at the end and looks for the separator before them: "0.1" leaves
            // "0." and is refused, "12" leaves nothing and passes.
            const std::size_t digits = before.find_last_not_of("0123456789");
            const std::size_t end = digits == std::string_view::npos ? 0 : digits + 1;
            if (before.substr(0, end).ends_with(separator_)) {
                return false;
            }
        }
        // A "sqrt" formed across the join has one to three letters on each side, so three bytes
        // from either are enough, and six in all cannot hold one that lies wholly on one side.
        // With "sqr" before and "t" next the seam is "sqrt", and a times sign goes between.
        const std::size_t tail = std::min<std::size_t>(3, before.size());
        char seam[6];
        const std::size_t head = std::min<std::size_t>(3, factor.size());
        before.copy(seam, tail, before.size() - tail);
        factor.copy(seam + tail, head);
        return std::string_view(seam, tail + head).find("sqrt") == std::string_view::npos;
    }

    // An exponent written as superscripts: a whole number, or one after a
    // sign.
    bool superscript(Index exponent) {
        const Node& n = tree_[exponent];
        Index digits = exponent;
        std::string_view sign;
        if (n.brackets == 0 && (n.kind == Kind::Negative || n.kind == Kind::Positive)) {
            digits = tree_.Children(exponent)[0];
            sign = n.kind == Kind::Negative ? "⁻" : "⁺";
        }
        // Nothing is written until the tests have passed, so on false the caller can start afresh
        // with "^". Decimals, bracketed exponents and "±" end up there; −2 becomes "⁻²".
        if (tree_[digits].kind != Kind::Number || tree_[digits].brackets != 0 ||
            !onlyDigits(tree_.NumberText(digits))) {
            return false;
        }
        out_ += sign;
        for (const char c : tree_.NumberText(digits)) {
            out_ += kSuperscripts[static_cast<std::size_t>(c - '0')];
        }
        return true;
    }

    // An exponent after "^": a sign before an atom needs no brackets,
    // "x^−n".
    void exponent(Index node) {
        const Node& n = tree_[node];
        if (n.brackets == 0 && isUnary(n.kind)) {
            const Index operand = tree_.Children(node)[0];
            // An operand with brackets of its own can follow the sign as it is: "x^−(a + b)". One
            // that needs brackets but has none falls through, and the pair goes round the sign as
            // well: "x^(−ab)".
            if (!needs(operand, Spot::Exponent) || tree_[operand].brackets > 0) {
                sign(n.kind);
                write(operand, Spot::Exponent);
                return;
            }
        }
        write(node, Spot::Exponent);
    }

    void sign(Kind kind) {
        // Any kind but Negative and Positive prints "±", so callers must pass a unary kind.
        out_ += kind == Kind::Negative   ? notation::kMinus
                : kind == Kind::Positive ? std::string_view("+")
                                         : std::string_view("±");
    }

    void body(Index node) {
        const Node& n = tree_[node];
        const std::span<const Index> children = tree_.Children(node);
        switch (n.kind) {
        case Kind::Number:
            number(node);
            return;
        case Kind::Mixed:
            // The three parts, whole, numerator and denominator, skip write(), so brackets stored
            // on them would not be printed.
            number(children[0]);
            out_ += ' ';
            number(children[1]);
            out_ += '/';
            number(children[2]);
            return;
        case Kind::Letter:
        case Kind::Unknown:
            // What `first` holds depends on the kind: the letter itself here, a position in
            // Names() for Name.
            out_ += static_cast<char>(n.first);
            index(n.detail);
            return;
        case Kind::Name:
            out_ += Names()[n.first].text;
            index(n.detail);
            return;
        case Kind::Sum:
            joined(node, Spot::SumFirst, Spot::SumLater);
            return;
        case Kind::Product:
            product(node);
            return;
        case Kind::Fraction:
            joined(node, Spot::FractionFirst, Spot::FractionLater);
            return;
        case Kind::Power:
            write(children[0], Spot::Base);
            // On true the exponent has already been written.
            if (!superscript(children[1])) {
                out_ += '^';
                exponent(children[1]);
            }
            return;
        case Kind::Root:
            out_ += "√";
            write(children[0], Spot::RootOperand);
            return;
        case Kind::Abs:
            out_ += '|';
            // The bars do not clear inCall_, so a decimal between them inside НСД(…) is still
            // bracketed.
            write(children[0], Spot::Free);
            out_ += '|';
            return;
        case Kind::Negative:
        case Kind::Positive:
        case Kind::PlusMinus:
            sign(n.kind);
            write(children[0], Spot::Unary);
            return;
        case Kind::Gcd:
        case Kind::Lcm:
            call(node, n.kind == Kind::Gcd ? "НСД(" : "НСК(");
            return;
        case Kind::Point: {
            const bool inCall = inCall_;
            // A point writes its own brackets, past write(), so it has to lift and restore the
            // decimal rule itself.
            inCall_ = false;
            out_ += '(';
            write(children[0], Spot::Free);
            out_ += notation::kSeparator;
            write(children[1], Spot::Free);
            out_ += ')';
            inCall_ = inCall;
            return;
        }
        case Kind::Chain:
            joined(node, Spot::ChainOperand, Spot::ChainOperand);
            return;
        case Kind::Scaled:
            write(children[0], Spot::Free);
            // `detail` holds a Link here; anything but Divide prints as a multiplier, "x = 1 |
            // ·2".
            out_ += static_cast<Link>(n.detail) == Link::Divide ? " | : " : " | ·";
            write(children[1], Spot::ScaledFactor);
            return;
        case Kind::Word:
            word(node);
            return;
        case Kind::Phrase:
            words(Words()[n.detail].text, (n.flags & kCapital) != 0);
            return;
        case Kind::Label:
            write(children[0], Spot::Free);
            out_ += ": ";
            write(children[1], Spot::Free);
            return;
        case Kind::And:
        case Kind::Or:
            for (std::size_t i = 0; i < children.size(); ++i) {
                if (i > 0) {
                    out_ += n.kind == Kind::And ? " і " : " або ";
                }
                write(children[i], Spot::Free);
            }
            return;
        case Kind::List:
            joined(node, Spot::Free, Spot::Free);
            return;
        }
    }

    void call(Index node, std::string_view name) {
        const bool inCall = inCall_;
        // Saved and restored rather than reset to false, so that after an inner НСД the remaining
        // numbers of an outer one still follow the rule. `name` brings the opening bracket with
        // it.
        inCall_ = true;
        out_ += name;
        const std::span<const Index> children = tree_.Children(node);
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (i > 0) {
                out_ += notation::kSeparator;
            }
            write(children[i], Spot::Free);
        }
        out_ += ')';
        inCall_ = inCall;
    }

    void word(Index node) {
        const Node& n = tree_[node];
        const Entry& entry = Words()[n.detail];
        const std::span<const Index> children = tree_.Children(node);
        const bool capital = (n.flags & kCapital) != 0;
        switch (entry.place) {
        case Place::After:
            write(children[0], Spot::Free);
            out_ += ' ';
            // The word follows its operand, so kCapital has no effect here.
            out_ += entry.text;
            return;
        case Place::Around:
            words(entry.text, capital);
            out_ += ' ';
            write(children[0], Spot::Free);
            out_ += ' ';
            out_ += entry.closing;
            return;
        default:
            words(entry.text, capital);
            // The colon wins if both flags are set. A word without children ends after its mark,
            // with no trailing blank.
            if ((n.flags & kColon) != 0) {
                out_ += ':';
            } else if ((n.flags & kComma) != 0) {
                out_ += ',';
            }
            if (!children.empty()) {
                out_ += ' ';
                write(children[0], Spot::Free);
            }
            return;
        }
    }

    const Tree& tree_;
    // A string, since the decimal symbol may take several bytes in UTF-8.
    std::string separator_;
    bool commaSymbol_;
    // True while the numbers of НСД or НСК are written outside any inner brackets. Each method
    // that changes it puts the old value back.
    bool inCall_ = false;
    // Where the text of the factor being written starts: a factor is
    // written as it would be alone.
    std::size_t start_ = 0;
    // Text is appended, except where product() inserts a link. An inner product inserts no earlier
    // than the marks held by outer ones, so those stay valid.
    std::string out_;
};

} // namespace

// Any node may be given, not just the root: it is printed as if it stood alone, along with the
// brackets stored on it.
std::string PrintNode(const Tree& tree, Index node, const PrintOptions& options) {
    return Printer(tree, options).Run(node);
}

} // namespace core::expression
