// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/expression/parser.h"

#include "core/expression/text.h"
#include "core/expression/typed_number.h"
#include "core/expression/words.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

namespace core::expression {

namespace {

using text::Decode;

// Reading stops: thrown inside the parser, caught by Parse.
struct Stopped {
    Stop stop;
    std::size_t at;
};

// The digit of a superscript digit, else −1.
int superscriptDigit(char32_t c) {
    switch (c) {
    case 0x2070:
        return 0;
    case 0x00B9:
        return 1;
    case 0x00B2:
        return 2;
    case 0x00B3:
        return 3;
    default:
        return c >= 0x2074 && c <= 0x2079 ? static_cast<int>(c - 0x2070) : -1;
    }
}

constexpr char32_t kSuperscriptMinus = 0x207B;
constexpr char32_t kSuperscriptPlus = 0x207A;

// The digit of a subscript digit, else −1.
int subscriptDigit(char32_t c) {
    return c >= 0x2080 && c <= 0x2089 ? static_cast<int>(c - 0x2080) : -1;
}

constexpr bool isTimes(char32_t c) {
    return c == 0x00B7 || c == '*' || c == 0x00D7 || c == 0x22C5 || c == 0x2219;
}

constexpr bool isDelta(char32_t c) {
    return c == 0x0394 || c == 0x2206;
}

// The unary operation of a sign before a term.
Kind unaryOf(char32_t c) {
    if (text::IsMinus(c)) {
        return Kind::Negative;
    }
    if (c == '+') {
        return Kind::Positive;
    }
    if (c == 0x00B1) {
        return Kind::PlusMinus;
    }
    return Kind::Number;
}

// A line read by recursive descent, the grammar of parser.h. Every level
// that nests (a bracket, a sign, a root, a word, a label, a power) counts
// against kDeepest, so the descent stays shallow.
class Parser {
  public:
    explicit Parser(std::string_view line) : text_(line) {}

    Parsed Run() {
        try {
            if (text_.size() >= 0xFFFFFFF0U) {
                throw Stopped{Stop::TooLarge, 0};
            }
            skipBlanks();
            if (!atEnd()) {
                tree_.root = statement();
            }
            skipBlanks();
            if (peek() == '.') {
                ++at_;
                skipBlanks();
            }
            if (at_ != text_.size()) {
                unreadable();
            }
            // The vectors grew by doubling: the tree keeps what it uses.
            tree_.nodes.shrink_to_fit();
            tree_.children.shrink_to_fit();
            tree_.links.shrink_to_fit();
            tree_.numbers.shrink_to_fit();
            return {std::move(tree_), Stop::Read, text_.size()};
        } catch (const Stopped& stopped) {
            return {std::move(tree_), stopped.stop, stopped.at};
        } catch (const std::bad_alloc&) {
            return {Tree{}, Stop::TooLarge, at_};
        }
    }

  private:
    // One level of nesting for as long as it lives. A sign first inside a
    // bracket shares the bracket's level, so that "2·(−3)" nests as deep as
    // "2·−3" and a line the printer has put brackets in reads as deep as
    // the line it came from.
    class Nest {
      public:
        explicit Nest(Parser& parser, bool shareBracket = false) : parser_(parser) {
            if (shareBracket && parser_.openBracket_) {
                // The bracket's close gives the level back.
                parser_.openBracket_ = false;
                owned_ = false;
            } else {
                parser_.countBracket();
            }
            parser_.deeper();
        }
        ~Nest() {
            if (owned_) {
                --parser_.nesting_;
            }
        }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;

      private:
        Parser& parser_;
        bool owned_ = true;
    };

    void deeper() {
        if (++nesting_ > kDeepest) {
            throw Stopped{Stop::TooDeep, at_};
        }
    }

    // A bracket counts as a level of nesting only once something nests in
    // it: brackets around a number, "(1E200)²", cost nothing.
    void countBracket() {
        if (openBracket_) {
            openBracket_ = false;
            deeper();
        }
    }

    [[noreturn]] void unreadable() const { throw Stopped{Stop::Unreadable, at_}; }

    text::Character here() const { return Decode(text_, at_); }
    char32_t peek() const { return here().code; }
    char32_t peekAt(std::size_t at) const { return Decode(text_, at).code; }

    std::size_t blanksFrom(std::size_t at) const {
        for (text::Character c = Decode(text_, at); text::IsBlank(c.code); c = Decode(text_, at)) {
            at += c.size;
        }
        return at;
    }
    void skipBlanks() { at_ = blanksFrom(at_); }

    // Nothing but a final full stop and blanks left.
    bool atEnd() const {
        const std::size_t at = blanksFrom(at_);
        return at == text_.size() || (text_[at] == '.' && blanksFrom(at + 1) == text_.size());
    }

    void expect(char32_t c) {
        skipBlanks();
        if (peek() != c) {
            unreadable();
        }
        at_ += here().size;
    }

    Offset offset(std::size_t at) const { return static_cast<Offset>(at); }

    Index leaf(Kind kind, Index first, std::uint8_t detail, std::size_t begin) {
        return tree_.AddLeaf(kind, first, detail, offset(begin), offset(at_));
    }

    Index node(Kind kind, std::initializer_list<Index> children, std::size_t begin,
               std::uint8_t detail = 0) {
        return tree_.Add(kind, std::span<const Index>(children.begin(), children.size()), {},
                         detail, offset(begin), offset(at_));
    }

    // The children of the node being read wait on a stack and are copied
    // into the tree together once it is complete.
    std::size_t mark() const { return stack_.size(); }
    void push(Index child, Link link) {
        stack_.push_back(child);
        stackLinks_.push_back(link);
    }
    Index finish(Kind kind, std::size_t mark, std::size_t begin) {
        const std::size_t count = stack_.size() - mark;
        const Index made = tree_.Add(kind, std::span<const Index>(stack_).subspan(mark, count),
                                     std::span<const Link>(stackLinks_).subspan(mark, count), 0,
                                     offset(begin), offset(at_));
        stack_.resize(mark);
        stackLinks_.resize(mark);
        return made;
    }

    // statement = list [":" statement]
    Index statement() {
        skipBlanks();
        const std::size_t begin = at_;
        const Index head = list();
        skipBlanks();
        if (peek() != ':') {
            return head;
        }
        ++at_;
        if (atEnd()) {
            skipBlanks();
            unreadable();
        }
        const Nest nest(*this);
        const Index body = statement();
        return node(Kind::Label, {head, body}, begin);
    }

    // list = item {(";" | ",") item}; a word of the rest of the line may
    // also start an item with no sign before it ("x = 2 бо …").
    Index list() {
        const std::size_t begin = at_;
        const std::size_t m = mark();
        const Index first = item();
        for (;;) {
            skipBlanks();
            Link link = Link::None;
            if (peek() == ';') {
                link = Link::Semicolon;
            } else if (peek() == ',') {
                link = Link::Comma;
            } else if (!FindWord(text_, at_, {Place::Before})) {
                break;
            }
            if (mark() == m) {
                push(first, Link::None);
            }
            if (link != Link::None) {
                ++at_;
            }
            push(item(), link);
        }
        return mark() == m ? first : finish(Kind::List, m, begin);
    }

    // A word of the vocabulary and the statement it is about.
    Index item() {
        skipBlanks();
        const std::size_t begin = at_;
        const auto found = FindWord(text_, at_, {Place::Before, Place::BeforeOne, Place::Around});
        if (!found) {
            return either();
        }
        // "спільний знаменник = 12" names a quantity; "спільний знаменник:
        // 12" is a word before a statement.
        const auto name = FindName(text_, at_);
        // "спільний знаменник 12" says the number, as the colon does.
        const char32_t after = peekAt(blanksFrom(found->end));
        if (name && name->end == found->end && after != ':' && !(after >= '0' && after <= '9')) {
            return either();
        }
        const Nest nest(*this);
        const Entry& entry = Words()[found->entry];
        std::uint8_t flags = text::IsCapital(peek()) ? kCapital : 0;
        at_ = found->end;
        Index child = kNoNode;
        if (entry.place == Place::Around) {
            child = either();
            skipBlanks();
            const auto closing = FindClosing(text_, at_, found->entry);
            if (!closing) {
                unreadable();
            }
            at_ = *closing;
        } else {
            skipBlanks();
            if (peek() == ':' || peek() == ',') {
                flags |= peek() == ':' ? kColon : kComma;
                ++at_;
            }
            if (entry.place == Place::BeforeOne) {
                child = either();
            } else if (!atEnd()) {
                // «Скоротимо на 2: 12/18 = 6/9», «спільний знаменник 12:
                // 7/12 + 10/12»: the number said, then what is done with it.
                const std::size_t saved = numberLabelFrom_;
                numberLabelFrom_ = entry.meaning == Meaning::ReduceBy ||
                                           entry.meaning == Meaning::CommonDenominator
                                       ? at_
                                       : std::string_view::npos;
                child = statement();
                numberLabelFrom_ = saved;
            }
        }
        const std::size_t count = child == kNoNode ? 0 : 1;
        const Index made =
            tree_.Add(Kind::Word, std::span<const Index>(&child, count), {},
                      static_cast<std::uint8_t>(found->entry), offset(begin), offset(at_));
        tree_.nodes[made].flags = flags;
        return made;
    }

    // Statements joined by a word: «або», «і».
    Index joined(Kind kind, std::string_view word, Index (Parser::*part)()) {
        skipBlanks();
        const std::size_t begin = at_;
        const std::size_t m = mark();
        const Index first = (this->*part)();
        for (;;) {
            skipBlanks();
            const auto end = Match(text_, at_, word);
            if (!end) {
                break;
            }
            if (mark() == m) {
                push(first, Link::None);
            }
            at_ = *end;
            push((this->*part)(), Link::None);
        }
        return mark() == m ? first : finish(kind, m, begin);
    }
    Index either() { return joined(Kind::Or, "або", &Parser::both); }
    Index both() { return joined(Kind::And, "і", &Parser::clause); }

    // clause = phrase | chain [word-after] ["|" ("·" | ":") signed]
    Index clause() {
        skipBlanks();
        const std::size_t begin = at_;
        if (const auto phrase = FindWord(text_, at_, {Place::Alone})) {
            const bool capital = text::IsCapital(peek());
            at_ = phrase->end;
            const Index made =
                tree_.Add(Kind::Phrase, {}, {}, static_cast<std::uint8_t>(phrase->entry),
                          offset(begin), offset(at_));
            tree_.nodes[made].flags = capital ? kCapital : 0;
            return made;
        }
        relationSeen_ = false;
        Index made = chain();
        skipBlanks();
        if (const auto after = FindWord(text_, at_, {Place::After})) {
            at_ = after->end;
            made = node(Kind::Word, {made}, begin, static_cast<std::uint8_t>(after->entry));
            skipBlanks();
        }
        if (peek() == '|' && multiplierAfter(at_ + 1)) {
            at_ = blanksFrom(at_ + 1);
            const char32_t sign = peek();
            at_ += here().size;
            const Link link = sign == ':' || sign == 0x00F7 ? Link::Divide : Link::Times;
            const Index factor = signedFactor();
            made = node(Kind::Scaled, {made, factor}, begin, static_cast<std::uint8_t>(link));
        }
        return made;
    }

    // Whether a multiplier's sign follows "|": "| ·3", "| : 2".
    bool multiplierAfter(std::size_t at) const {
        const char32_t c = peekAt(blanksFrom(at));
        return isTimes(c) || c == ':' || c == 0x00F7;
    }

    // A relation sign at the position, taken.
    Link relation() {
        skipBlanks();
        const char32_t c = peek();
        const char32_t next = peekAt(at_ + here().size);
        Link link = Link::None;
        std::size_t size = here().size;
        switch (c) {
        case '=':
            link = Link::Equals;
            break;
        case 0x2248:
            link = Link::Approximately;
            break;
        case 0x2260:
            link = Link::NotEquals;
            break;
        case 0x2264:
            link = Link::LessOrEqual;
            break;
        case 0x2265:
            link = Link::GreaterOrEqual;
            break;
        case '<':
            link = next == '=' ? Link::LessOrEqual : Link::Less;
            size += next == '=' ? 1 : 0;
            break;
        case '>':
            link = next == '=' ? Link::GreaterOrEqual : Link::Greater;
            size += next == '=' ? 1 : 0;
            break;
        case '!':
            if (next == '=') {
                link = Link::NotEquals;
                size = 2;
            }
            break;
        default:
            break;
        }
        if (link != Link::None) {
            at_ += size;
        }
        return link;
    }

    // chain = ["≈"] sum {relation sum}
    Index chain() {
        skipBlanks();
        const std::size_t begin = at_;
        const std::size_t m = mark();
        Link lead = Link::None;
        if (peek() == 0x2248) {
            lead = Link::Approximately;
            at_ += here().size;
        }
        const Index first = sum();
        Link link = relation();
        if (link == Link::None && lead == Link::None) {
            return first;
        }
        push(first, lead);
        while (link != Link::None) {
            relationSeen_ = true;
            push(sum(), link);
            link = relation();
        }
        return finish(Kind::Chain, m, begin);
    }

    // sum = term {("+" | "−" | "±") term}
    Index sum() {
        skipBlanks();
        const std::size_t begin = at_;
        const std::size_t m = mark();
        const Index first = term();
        for (;;) {
            skipBlanks();
            const char32_t c = peek();
            const Link link = c == '+'           ? Link::Plus
                              : text::IsMinus(c) ? Link::Minus
                              : c == 0x00B1      ? Link::PlusMinus
                                                 : Link::None;
            // "x - будь-яке число": a dash of words, not a minus.
            if (link == Link::None ||
                (link == Link::Minus && FindWord(text_, at_, {Place::After}))) {
                break;
            }
            if (mark() == m) {
                push(first, Link::None);
            }
            at_ += here().size;
            push(term(), link);
        }
        return mark() == m ? first : finish(Kind::Sum, m, begin);
    }

    // A sign before what `part` reads, as a Negative, Positive or PlusMinus.
    Index signedBy(Index (Parser::*part)()) {
        skipBlanks();
        const Kind kind = unaryOf(peek());
        if (kind == Kind::Number) {
            return (this->*part)();
        }
        const std::size_t begin = at_;
        const Nest nest(*this, true);
        at_ += here().size;
        const Index child = signedBy(part);
        return node(kind, {child}, begin);
    }
    Index term() { return signedBy(&Parser::product); }
    Index signedFactor() { return signedBy(&Parser::fraction); }
    Index signedPower() { return signedBy(&Parser::power); }

    // product = fraction {("·" | ":") signed | fraction}
    Index product() {
        skipBlanks();
        const std::size_t begin = at_;
        const std::size_t m = mark();
        const Index first = fraction();
        for (;;) {
            skipBlanks();
            const char32_t c = peek();
            Link link = Link::None;
            Index operand = kNoNode;
            if (isTimes(c) || c == 0x00F7 || (c == ':' && !labelColonAt(at_))) {
                link = isTimes(c) ? Link::Times : Link::Divide;
                at_ += here().size;
                operand = signedFactor();
            } else if (juxtaposable()) {
                link = Link::Juxtapose;
                operand = fraction();
            } else {
                break;
            }
            if (mark() == m) {
                push(first, Link::None);
            }
            push(operand, link);
        }
        return mark() == m ? first : finish(Kind::Product, m, begin);
    }

    // Whether a factor that can stand right after another one starts here:
    // a letter, a name, a bracket, a root, |…|; never a number, so that
    // "x2" stays x₂ and "2 3" is no product.
    bool juxtaposable() const {
        const char32_t c = peek();
        if (text::IsLatin(c) || isDelta(c) || c == '(' || c == 0x221A) {
            return true;
        }
        if (c == '|') {
            return openAbs_ == 0 && !multiplierAfter(at_ + 1);
        }
        return text::IsCyrillic(c) && FindName(text_, at_).has_value();
    }

    // Whether the colon at `at` ends a statement, as in "D = 0: один корінь",
    // rather than dividing: outside brackets, before words of the vocabulary,
    // or straight after a relation's operand and before a name and a
    // relation ("D = 0: x = 2").
    bool labelColonAt(std::size_t at) const {
        if (level_ > 0 || openAbs_ > 0) {
            return false;
        }
        const std::size_t next = blanksFrom(at + 1);
        // Right after the whole number a word says, with no blank before the
        // colon and one after it: «скоротимо на 2: 12/18 = 6/9».
        if (numberLabelFrom_ != std::string_view::npos && at > numberLabelFrom_ && next > at + 1) {
            const std::string_view said = text_.substr(numberLabelFrom_, at - numberLabelFrom_);
            if (std::all_of(said.begin(), said.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                return true;
            }
        }
        if (FindWord(text_, next, {Place::Before, Place::BeforeOne, Place::Around, Place::Alone})) {
            return true;
        }
        // " : " with a blank before it divides: "x = c : a = 2".
        const bool blankBefore = at > 0 && text::IsBlank(peekAt(at - 1));
        return relationSeen_ && !blankBefore && relationAfterNameAt(next);
    }

    // A letter, Δ or a name in words, with an index, then a relation sign.
    bool relationAfterNameAt(std::size_t at) const {
        const text::Character c = Decode(text_, at);
        if (text::IsLatin(c.code)) {
            at += 1;
        } else if (isDelta(c.code)) {
            at += c.size;
            at += peekAt(at) == 'x' || peekAt(at) == 'y' ? 1 : 0;
        } else if (const auto name = FindName(text_, at)) {
            at = name->end;
        } else {
            return false;
        }
        const text::Character index = Decode(text_, at);
        if (subscriptDigit(index.code) >= 0) {
            at += index.size;
            if (peekAt(at) == ',' && subscriptDigit(peekAt(at + 1)) >= 0) {
                at += 1 + Decode(text_, at + 1).size;
            }
        } else if (text::IsDigit(index.code)) {
            at += 1;
        }
        const char32_t sign = peekAt(blanksFrom(at));
        return sign == '=' || sign == 0x2248 || sign == 0x2260 || sign == '<' || sign == '>' ||
               sign == 0x2264 || sign == 0x2265 || sign == '!';
    }

    // fraction = power {"/" signed-power}
    Index fraction() {
        skipBlanks();
        const std::size_t begin = at_;
        const std::size_t m = mark();
        const Index first = power();
        for (;;) {
            skipBlanks();
            if (peek() != '/') {
                break;
            }
            if (mark() == m) {
                push(first, Link::None);
            }
            ++at_;
            push(signedPower(), Link::Bar);
        }
        return mark() == m ? first : finish(Kind::Fraction, m, begin);
    }

    // power = atom {superscript | "^" ["−"] atom}
    Index power() {
        skipBlanks();
        const std::size_t begin = at_;
        Index base = atom();
        int powers = 0;
        for (;;) {
            const std::size_t before = at_;
            skipBlanks();
            const char32_t c = peek();
            Index exponent = kNoNode;
            if (superscriptDigit(c) >= 0 || c == kSuperscriptMinus || c == kSuperscriptPlus) {
                exponent = superscript();
            } else if (c == '^') {
                ++at_;
                skipBlanks();
                const std::size_t signAt = at_;
                const Kind sign = unaryOf(peek());
                if (sign != Kind::Number) {
                    at_ += here().size;
                    exponent = atom();
                    exponent = node(sign, {exponent}, signAt);
                } else {
                    exponent = atom();
                }
            } else {
                at_ = before;
                break;
            }
            if (exponentTooLarge(exponent)) {
                throw Stopped{Stop::TooLarge, before};
            }
            ++powers;
            const std::size_t end = at_;
            at_ = before;
            countBracket();
            deeper();
            at_ = end;
            base = node(Kind::Power, {base, exponent}, begin);
        }
        nesting_ -= powers;
        return base;
    }

    // "²", "³", "¹⁰", "⁻¹": a Number, or a Negative or Positive over one.
    Index superscript() {
        const std::size_t begin = at_;
        const char32_t sign = peek();
        if (sign == kSuperscriptMinus || sign == kSuperscriptPlus) {
            at_ += here().size;
        }
        const std::size_t digitsAt = at_;
        scratch_.clear();
        for (int digit = superscriptDigit(peek()); digit >= 0; digit = superscriptDigit(peek())) {
            scratch_ += static_cast<char>('0' + digit);
            at_ += here().size;
        }
        if (scratch_.empty()) {
            unreadable();
        }
        const Index number = tree_.AddNumber(scratch_, offset(digitsAt), offset(at_));
        if (sign == kSuperscriptMinus) {
            return node(Kind::Negative, {number}, begin);
        }
        if (sign == kSuperscriptPlus) {
            return node(Kind::Positive, {number}, begin);
        }
        return number;
    }

    // Whether a power's exponent is a number past kLargestExponent.
    bool exponentTooLarge(Index exponent) const {
        Index number = exponent;
        const Kind kind = tree_[exponent].kind;
        if (kind == Kind::Negative || kind == Kind::Positive) {
            number = tree_.Children(exponent)[0];
        }
        return tree_[number].kind == Kind::Number && ExponentTooLarge(tree_.NumberText(number));
    }

    Index atom() {
        skipBlanks();
        const std::size_t begin = at_;
        const text::Character c = here();
        if (c.size == 0) {
            unreadable();
        }
        if (text::IsDigit(c.code)) {
            return number();
        }
        if (c.code == '(') {
            return group();
        }
        if (c.code == '|') {
            return absolute();
        }
        if (c.code == 0x221A) {
            return root(c.size);
        }
        if (text_.substr(at_).starts_with("sqrt")) {
            return root(4);
        }
        if (text::IsLatin(c.code)) {
            return letter();
        }
        if (isDelta(c.code)) {
            at_ += c.size;
            if (peek() == 'x' || peek() == 'y') {
                const Index name = peek() == 'x' ? kNameDeltaX : kNameDeltaY;
                ++at_;
                return leaf(Kind::Name, name, kNoIndex, begin);
            }
            const std::uint8_t index = readIndex(false);
            return leaf(Kind::Name, kNameDelta, index, begin);
        }
        if (const auto name = FindName(text_, at_)) {
            const Quantity quantity = Names()[name->entry].quantity;
            if ((quantity == Quantity::Gcd || quantity == Quantity::Lcm) &&
                peekAt(blanksFrom(name->end)) == '(') {
                at_ = blanksFrom(name->end);
                return call(quantity == Quantity::Gcd ? Kind::Gcd : Kind::Lcm, begin);
            }
            at_ = name->end;
            return leaf(Kind::Name, static_cast<Index>(name->entry), kNoIndex, begin);
        }
        unreadable();
    }

    // An index after a letter: "₁", "1", "_1", and "₁,₂" or, after an
    // unknown (`unknown`), "1,2" for both.
    std::uint8_t readIndex(bool unknown) {
        const text::Character c = here();
        int digit = subscriptDigit(c.code);
        if (digit >= 0) {
            at_ += c.size;
            if (digit == 1 && peek() == ',' && subscriptDigit(peekAt(at_ + 1)) == 2) {
                at_ += 1 + Decode(text_, at_ + 1).size;
                return kBothIndices;
            }
            return static_cast<std::uint8_t>(digit);
        }
        std::size_t at = at_;
        if (c.code == '_' && text::IsDigit(peekAt(at_ + 1))) {
            ++at;
        }
        if (!text::IsDigit(peekAt(at))) {
            return kNoIndex;
        }
        digit = text_[at] - '0';
        at_ = at + 1;
        if (unknown && digit == 1 && peek() == ',' && peekAt(at_ + 1) == '2' &&
            !text::IsDigit(peekAt(at_ + 2))) {
            at_ += 2;
            return kBothIndices;
        }
        // "Δ2,5" and "Δ2.5": a digit that may be an index or a number's, with
        // either decimal symbol, neither Δ₂ then 5 nor Δ·2,5.
        if ((peek() == ',' || peek() == '.') && text::IsDigit(peekAt(at_ + 1))) {
            at_ = at;
            unreadable();
        }
        return static_cast<std::uint8_t>(digit);
    }

    // A Latin letter: x and y are the unknowns, D and r names, any other a
    // letter standing for a number.
    Index letter() {
        const std::size_t begin = at_;
        const char letter = text_[at_];
        ++at_;
        const std::uint8_t index = readIndex(letter == 'x' || letter == 'y');
        if (letter == 'x' || letter == 'y') {
            return leaf(Kind::Unknown, static_cast<Index>(letter), index, begin);
        }
        if (letter == 'D') {
            return leaf(Kind::Name, kNameD, index, begin);
        }
        if (letter == 'r') {
            return leaf(Kind::Name, kNameR, index, begin);
        }
        return leaf(Kind::Letter, static_cast<Index>(letter), index, begin);
    }

    // The state that brackets reset and restore.
    struct Inside {
        int openAbs;
        bool callArguments;
    };
    Inside enter(bool callArguments) {
        const Inside saved{openAbs_, callArguments_};
        openAbs_ = 0;
        callArguments_ = callArguments;
        ++level_;
        return saved;
    }
    void leave(const Inside& saved) {
        openAbs_ = saved.openAbs;
        callArguments_ = saved.callArguments;
        --level_;
    }

    // "(" sum ")", or the point "(" sum ";" sum ")".
    Index group() {
        const std::size_t begin = at_;
        countBracket();
        openBracket_ = true;
        ++at_;
        const Inside saved = enter(false);
        const Index inner = sum();
        skipBlanks();
        Index made = inner;
        if (peek() == ';' || peek() == ',') {
            ++at_;
            const Index second = sum();
            expect(')');
            made = node(Kind::Point, {inner, second}, begin);
        } else {
            expect(')');
            Node& n = tree_.nodes[inner];
            ++n.brackets;
            n.begin = offset(begin);
            n.end = offset(at_);
        }
        leave(saved);
        if (openBracket_) {
            openBracket_ = false;
        } else {
            --nesting_;
        }
        return made;
    }

    // "НСД(" sum {(";" | ",") sum} ")" with at least two numbers.
    Index call(Kind kind, std::size_t begin) {
        const Nest nest(*this);
        ++at_;
        const Inside saved = enter(true);
        const std::size_t m = mark();
        push(sum(), Link::None);
        for (;;) {
            skipBlanks();
            if (peek() != ';' && peek() != ',') {
                break;
            }
            ++at_;
            push(sum(), Link::None);
        }
        if (mark() - m < 2) {
            unreadable();
        }
        expect(')');
        leave(saved);
        return finish(kind, m, begin);
    }

    Index absolute() {
        const Nest nest(*this);
        const std::size_t begin = at_;
        ++at_;
        ++openAbs_;
        ++level_;
        const Index inner = sum();
        expect('|');
        --openAbs_;
        --level_;
        return node(Kind::Abs, {inner}, begin);
    }

    // "√" or "sqrt" and what follows it: an atom, or a sign and an atom.
    Index root(std::size_t size) {
        const Nest nest(*this);
        const std::size_t begin = at_;
        at_ += size;
        const Index operand = signedBy(&Parser::atom);
        return node(Kind::Root, {operand}, begin);
    }

    // A number, and a mixed number when a whole number, a blank and a
    // fraction of whole numbers follow one another ("1 5/12").
    Index number() {
        const std::size_t begin = at_;
        const TypedNumber number = ReadNumber(text_, at_, callArguments_);
        if (number.tooLarge) {
            throw Stopped{Stop::TooLarge, begin};
        }
        at_ = number.end;
        // "0,3,3" and "0.3.3": after a number's decimals or exponent, a
        // decimal symbol and digits are neither a list nor a full stop.
        if (!number.whole && (peek() == '.' || (peek() == ',' && !callArguments_)) &&
            text::IsDigit(peekAt(at_ + 1))) {
            unreadable();
        }
        const Index made = tree_.AddNumber(number.form, offset(begin), offset(at_));
        const auto fraction = number.whole ? ReadMixedFraction(text_, at_) : std::nullopt;
        if (!fraction) {
            return made;
        }
        const Index numerator =
            tree_.AddNumber(text_.substr(fraction->numerator, fraction->bar - fraction->numerator),
                            offset(fraction->numerator), offset(fraction->bar));
        const Index denominator =
            tree_.AddNumber(text_.substr(fraction->bar + 1, fraction->end - fraction->bar - 1),
                            offset(fraction->bar + 1), offset(fraction->end));
        at_ = fraction->end;
        return node(Kind::Mixed, {made, numerator, denominator}, begin);
    }

    std::string_view text_;
    std::size_t at_ = 0;
    Tree tree_;
    std::vector<Index> stack_;
    std::vector<Link> stackLinks_;
    std::string scratch_;
    int nesting_ = 0;
    // The innermost bracket, open and not yet counted as a level.
    bool openBracket_ = false;
    // Brackets, calls and |…| open around the place being read.
    int level_ = 0;
    // |…| open since the innermost bracket.
    int openAbs_ = 0;
    // Directly among the numbers of НСД(…) or НСК(…), where a comma separates.
    bool callArguments_ = false;
    // Whether the clause being read has had a relation.
    bool relationSeen_ = false;
    // Where the statement after «скоротимо на» or «спільний знаменник»
    // begins, while it is read: a colon after the number there ends it.
    std::size_t numberLabelFrom_ = std::string_view::npos;
};

} // namespace

Parsed Parse(std::string_view line) {
    try {
        return Parser(line).Run();
    } catch (...) {
        return {Tree{}, Stop::TooLarge, 0};
    }
}

} // namespace core::expression
