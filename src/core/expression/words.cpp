// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/expression/words.h"

#include "core/expression/text.h"

#include <algorithm>
#include <array>

namespace core::expression {

namespace {

using M = Meaning;
using P = Place;

// The working's own words first where a meaning has several spellings: the
// printer writes each entry as it stands here (a name in it with its capital).
constexpr std::array kWords = {
    Entry{"відповідь", {}, P::Before, M::Answer},
    Entry{"перевірка", {}, P::Before, M::Check},
    Entry{"бо", {}, P::Before, M::Because},
    Entry{"оскільки", {}, P::Before, M::Because},
    Entry{"тому", {}, P::Before, M::So},
    Entry{"отже", {}, P::Before, M::Hence},
    Entry{"звідси", {}, P::Before, M::Hence},
    Entry{"маємо", {}, P::Before, M::WeHave},
    Entry{"тоді", {}, P::Before, M::Then},
    Entry{"за теоремою Вієта", {}, P::Before, M::Vieta},
    Entry{"за теоремою, оберненою до теореми Вієта", {}, P::Before, M::ConverseVieta},
    Entry{"за теоремою оберненою до теореми Вієта", {}, P::Before, M::ConverseVieta},
    Entry{"спільний знаменник", {}, P::Before, M::CommonDenominator},
    Entry{"додаткові множники", {}, P::Before, M::AdditionalFactors},
    Entry{"додатковий множник", {}, P::Before, M::AdditionalFactors},
    Entry{"дріб нескоротний", {}, P::Before, M::Irreducible},
    Entry{"скоротимо на", {}, P::Before, M::ReduceBy},
    Entry{"скоротимо дріб на", {}, P::Before, M::ReduceBy},
    Entry{"з першого рівняння виразимо x", {}, P::Before, M::Hence},
    Entry{"з першого рівняння виразимо y", {}, P::Before, M::Hence},
    Entry{"з другого рівняння виразимо x", {}, P::Before, M::Hence},
    Entry{"з другого рівняння виразимо y", {}, P::Before, M::Hence},
    Entry{"додамо рівняння почленно", {}, P::Before, M::Hence},
    Entry{"віднімемо від першого рівняння друге", {}, P::Before, M::Hence},
    Entry{"а", {}, P::BeforeOne, M::But},
    Entry{"рівняння мають вигляд", {}, P::BeforeOne, M::EquationsAre},
    Entry{"рівність", "неправильна", P::Around, M::FalseEquality},
    Entry{"рівності", "неправильні", P::Around, M::FalseEquality},
    Entry{"при будь-якому x", {}, P::After, M::ForAnyX},
    Entry{"— нескоротний дріб", {}, P::After, M::Irreducible},
    Entry{"— неправильна рівність", {}, P::After, M::FalseEquality},
    Entry{"прямі перетинаються в точці", {}, P::Before, M::LinesCross},
    Entry{"— будь-яке число", {}, P::After, M::AnyNumber},
    Entry{"— просте число", {}, P::After, M::Prime},
    Entry{"— просте", {}, P::After, M::Prime},
    Entry{"— число просте", {}, P::After, M::Prime},
    Entry{"коренів немає", {}, P::Alone, M::NoRoots},
    Entry{"немає коренів", {}, P::Alone, M::NoRoots},
    Entry{"рівняння не має коренів", {}, P::Alone, M::NoRoots},
    Entry{"один корінь", {}, P::Alone, M::OneRoot},
    Entry{"два корені", {}, P::Alone, M::TwoRoots},
    Entry{"два кореня", {}, P::Alone, M::TwoRoots},
    Entry{"коренів безліч", {}, P::Alone, M::InfinitelyManyRoots},
    Entry{"безліч коренів", {}, P::Alone, M::InfinitelyManyRoots},
    Entry{"розв’язків немає", {}, P::Alone, M::NoSolutions},
    Entry{"немає розв’язків", {}, P::Alone, M::NoSolutions},
    Entry{"система не має розв’язків", {}, P::Alone, M::NoSolutions},
    Entry{"система розв’язків не має", {}, P::Alone, M::NoSolutions},
    Entry{"безліч розв’язків", {}, P::Alone, M::InfinitelyManySolutions},
    Entry{"розв’язків безліч", {}, P::Alone, M::InfinitelyManySolutions},
    Entry{"система має безліч розв’язків", {}, P::Alone, M::InfinitelyManySolutions},
    Entry{"коефіцієнти при x і y пропорційні", {}, P::Alone, M::Proportional},
    Entry{"при будь-яких x і y обидві рівності правильні", {}, P::Alone, M::BothTrue},
    Entry{"числа взаємно прості", {}, P::Alone, M::Coprime},
    Entry{"b не є парним цілим числом, тому D₁ не застосовуємо",
          {},
          P::Alone,
          M::HalfDiscriminantOff},
    Entry{"раціональних коренів немає, тому теорему Вієта не застосовуємо",
          {},
          P::Alone,
          M::VietaOff},
    Entry{"раціональних коренів немає, тому на множники не розкладаємо",
          {},
          P::Alone,
          M::FactoringOff},
    Entry{"c ≠ 0, тому x за дужки не виносимо", {}, P::Alone, M::BracketsOff},
    Entry{"b ≠ 0, тому x² = −c : a не застосовуємо", {}, P::Alone, M::SquareRootOff},
    Entry{"жоден коефіцієнт не дорівнює ±1, тому розв’яжемо систему способом додавання",
          {},
          P::Alone,
          M::Remark},
    Entry{"коефіцієнти рівнянь майже пропорційні, тому розв’яжемо систему за визначниками",
          {},
          P::Alone,
          M::Remark},
    // Why a method of the fractions does not apply to the numbers, so that
    // the working goes on by the section's own.
    Entry{"чисельник дорівнює 0, тому дріб не скорочуємо", {}, P::Alone, M::Remark},
    Entry{"спільних множників, більших за 1, немає, тому дріб не скорочуємо",
          {},
          P::Alone,
          M::Remark},
    Entry{
        "є від’ємний дріб, тому цілі й дробові частини окремо не додаємо", {}, P::Alone, M::Remark},
    Entry{"є від’ємний дріб, тому цілі й дробові частини окремо не віднімаємо",
          {},
          P::Alone,
          M::Remark},
    Entry{"неправильних дробів немає, тому цілі й дробові частини окремо не додаємо",
          {},
          P::Alone,
          M::Remark},
    Entry{"неправильних дробів немає, тому цілі й дробові частини окремо не віднімаємо",
          {},
          P::Alone,
          M::Remark},
    Entry{"зменшуване менше від від’ємника, тому цілі й дробові частини окремо не віднімаємо",
          {},
          P::Alone,
          M::Remark},
    Entry{"добуток дорівнює 0, тому не скорочуємо", {}, P::Alone, M::Remark},
    Entry{"ділене дорівнює 0, тому не скорочуємо", {}, P::Alone, M::Remark},
    Entry{"чисельники і знаменники не мають спільних множників, тому не скорочуємо",
          {},
          P::Alone,
          M::Remark},
    Entry{"прямі паралельні", {}, P::Alone, M::Proportional},
    Entry{"прямі збігаються", {}, P::Alone, M::Proportional},
};

// A row's position is its identity: Name nodes keep it in `first`, and `Dump` looks the text up by
// it. Reordering rows changes what such nodes mean. Two rows may share a quantity, as "остача" and
// "r" do.
constexpr std::array kNames = {
    NameEntry{"D", Quantity::Discriminant},
    NameEntry{"Δ", Quantity::Determinant},
    NameEntry{"Δx", Quantity::DeterminantX},
    NameEntry{"Δy", Quantity::DeterminantY},
    NameEntry{"НСД", Quantity::Gcd},
    NameEntry{"НСК", Quantity::Lcm},
    NameEntry{"спільний знаменник", Quantity::CommonDenominator},
    NameEntry{"додатковий множник", Quantity::AdditionalFactor},
    NameEntry{"остача", Quantity::Remainder},
    NameEntry{"r", Quantity::Remainder},
    NameEntry{"перше число", Quantity::FirstNumber},
    NameEntry{"друге число", Quantity::SecondNumber},
};

// Ties the named positions to their rows, so moving one of these five without its constant stops
// the build. The other rows are not covered.
static_assert(kNames[kNameD].text == "D" && kNames[kNameDelta].text == "Δ" &&
              kNames[kNameDeltaX].text == "Δx" && kNames[kNameDeltaY].text == "Δy" &&
              kNames[kNameR].text == "r");

// Where `pattern` ends when it stands in `text` at `at`, compared as words
// are (text::Fold): a blank in the pattern stands for any blanks, none
// needed beside a sign; the match ends where a word does.
std::size_t matched(std::string_view text, std::size_t at, std::string_view pattern) {
    // `i` walks the text and `k` the pattern, each by its own character sizes, because characters
    // that fold alike can differ in length: "'" is one byte and "’" three.
    std::size_t i = at;
    char32_t previous = 0;
    for (std::size_t k = 0; k < pattern.size();) {
        const text::Character p = text::Decode(pattern, k);
        k += p.size;
        if (p.code == ' ') {
            // One blank of the pattern takes up the whole run of blanks in the text, no-break and
            // thin spaces included.
            std::size_t blanks = 0;
            for (text::Character c = text::Decode(text, i); text::IsBlank(c.code);
                 c = text::Decode(text, i)) {
                i += c.size;
                ++blanks;
            }
            const char32_t next = text::Decode(pattern, k).code;
            // No blank at all is accepted unless it would have parted two words. "c≠0" matches the
            // pattern "c ≠ 0", but "одинкорінь" does not match "один корінь".
            if (blanks == 0 && text::IsWordLetter(previous) && text::IsWordLetter(next)) {
                return std::string_view::npos;
            }
            previous = p.code;
            continue;
        }
        const text::Character c = text::Decode(text, i);
        // Size 0 means that the text has ended before the pattern. Folding both sides lets
        // "Відповідь" match "відповідь", and a typed "-" match "—".
        if (c.size == 0 || text::Fold(c.code) != text::Fold(p.code)) {
            return std::string_view::npos;
        }
        i += c.size;
        previous = p.code;
    }
    const char32_t after = text::Decode(text, i).code;
    // Keeps a short entry from matching the start of a longer word, such as "а" in "але". A digit
    // right after the last letter refuses the match too. A pattern that ends in a sign has no such
    // condition.
    if (text::IsWordLetter(previous) && (text::IsWordLetter(after) || text::IsDigit(after))) {
        return std::string_view::npos;
    }
    return i;
}

} // namespace

std::span<const Entry> Words() {
    // The table lives as long as the program, so the span stays valid. Its positions are the
    // entries that Word and Phrase nodes keep in the 8-bit `Node::detail`, so the table must not
    // grow past 256 rows, and moving a row changes what a stored entry means.
    return kWords;
}

std::span<const NameEntry> Names() {
    return kNames;
}

std::optional<Found> FindWord(std::string_view text, std::size_t at,
                              std::initializer_list<Place> places) {
    // An entry can only stand where its first letter does: the first letters
    // of the entries, folded as `matched` compares them, are looked up once.
    static const std::array<char32_t, kWords.size()> kFirstLetters = [] {
        // Runs once, on the first call. The letters stand in the order of `kWords`, so one index
        // serves both arrays.
        std::array<char32_t, kWords.size()> letters{};
        for (std::size_t entry = 0; entry < kWords.size(); ++entry) {
            // An entry that starts with "—" is stored as "-", so it is also found where the text
            // has a hyphen, an en dash or a minus sign.
            letters[entry] = text::Fold(text::Decode(kWords[entry].text, 0).code);
        }
        return letters;
    }();
    // At the end of the text this is 0, which no entry starts with, so nothing is found there.
    const char32_t first = text::Fold(text::Decode(text, at).code);
    std::optional<Found> best;
    for (std::size_t entry = 0; entry < kWords.size(); ++entry) {
        // A leading blank in a pattern may match no character at all, so such an entry could not
        // be ruled out by its first letter. Entries whose place the caller did not ask for are
        // passed over even when their words match.
        if ((kFirstLetters[entry] != first && kFirstLetters[entry] != ' ') ||
            std::find(places.begin(), places.end(), kWords[entry].place) == places.end()) {
            continue;
        }
        const std::size_t end = matched(text, at, kWords[entry].text);
        // The longest match wins, whatever the order of the table: in "— просте число" both "—
        // просте" and "— просте число" match, and the second is taken. Between matches of equal
        // length the earlier row stays.
        if (end != std::string_view::npos && (!best || end > best->end)) {
            best = Found{entry, end};
        }
    }
    return best;
}

std::optional<std::size_t> FindClosing(std::string_view text, std::size_t at, std::size_t entry) {
    // `entry` has to be a position in `kWords`, as `FindWord` returns it; it is not checked here.
    const std::size_t end = matched(text, at, kWords[entry].closing);
    // An empty pattern matches everywhere and uses up nothing, so an entry without closing words
    // would seem closed at `at`. The test for an empty closing prevents that.
    if (end == std::string_view::npos || kWords[entry].closing.empty()) {
        return std::nullopt;
    }
    return end;
}

std::optional<std::size_t> Match(std::string_view text, std::size_t at, std::string_view words) {
    // Follows the same rules for case, blanks and word ends as the vocabulary, but for words the
    // caller gives. Empty `words` match at `at` itself.
    const std::size_t end = matched(text, at, words);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    return end;
}

std::optional<Found> FindName(std::string_view text, std::size_t at) {
    std::optional<Found> best;
    for (std::size_t entry = 0; entry < kNames.size(); ++entry) {
        // The names of one letter are the parser's.
        if (!text::IsCyrillic(text::Decode(kNames[entry].text, 0).code)) {
            // Leaves out the rows that start with a Latin or Greek letter: D, Δ, Δx, Δy and r. The
            // abbreviations НСД and НСК start with Cyrillic letters and are looked for here with
            // the words.
            continue;
        }
        const std::size_t end = matched(text, at, kNames[entry].text);
        // As in `FindWord`, the longest match wins and the earlier row stays on a tie. `entry`
        // counts all rows of `kNames`, the skipped ones included, so it can be used directly as an
        // index into `Names()`.
        if (end != std::string_view::npos && (!best || end > best->end)) {
            best = Found{entry, end};
        }
    }
    return best;
}

} // namespace core::expression
