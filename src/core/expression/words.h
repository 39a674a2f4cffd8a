// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

// The vocabulary of school writing: the words around a statement, the
// statements in words, and the named quantities. Each entry is written as the
// working writes it; a pupil's spelling is matched case-insensitively, with
// any of the apostrophes ' ’ ʼ and any dash, and with any blanks between the
// words.
namespace core::expression {

// Where a word stands to the statement it is about.
enum class Place : std::uint8_t {
    // Before the rest of the line: "Відповідь: 2; 3", "бо 3 + 4 = 7 і 3·4 = 12".
    Before,
    // Before one statement of a list: "а 0 ≠ −5", "рівняння мають вигляд …".
    BeforeOne,
    // Before and after one statement: "рівність 0 = 1 неправильна".
    Around,
    // After a statement: "0·x = 0 при будь-якому x", "x — будь-яке число".
    After,
    // A statement by itself: "коренів немає".
    Alone,
};

// What an entry says.
enum class Meaning : std::uint8_t {
    // Words around a statement.
    Answer,
    Check,
    Because,
    So,
    Hence,
    WeHave,
    Then,
    Vieta,
    ConverseVieta,
    CommonDenominator,
    AdditionalFactors,
    Irreducible,
    ReduceBy,
    But,
    EquationsAre,
    FalseEquality,
    ForAnyX,
    AnyNumber,
    // Statements in words.
    NoRoots,
    OneRoot,
    TwoRoots,
    InfinitelyManyRoots,
    NoSolutions,
    InfinitelyManySolutions,
    Proportional,
    BothTrue,
    Coprime,
    LinesCross,
    // Why a method of the quadratic does not apply, so that the working goes
    // on by the discriminant.
    HalfDiscriminantOff,
    VietaOff,
    FactoringOff,
    BracketsOff,
    SquareRootOff,
    // A remark on the way the working goes, which states nothing to check.
    Remark,
    // A number said to be prime: "13 — просте число".
    Prime,
};

struct Entry {
    // As the working writes it, in lower case but for names ("Вієта").
    std::string_view text;
    // Place::Around: the words after the statement ("неправильна").
    std::string_view closing;
    Place place;
    Meaning meaning;
};

// Every entry; a Word's or a Phrase's `detail` indexes it.
std::span<const Entry> Words();

// The named quantities.
enum class Quantity : std::uint8_t {
    Discriminant,      // D
    Determinant,       // Δ, Δ₁, Δ₂
    DeterminantX,      // Δx
    DeterminantY,      // Δy
    Gcd,               // НСД
    Lcm,               // НСК
    CommonDenominator, // спільний знаменник
    AdditionalFactor,  // додатковий множник
    Remainder,         // остача, r
    FirstNumber,       // перше число (the calculator's)
    SecondNumber,      // друге число
};

struct NameEntry {
    std::string_view text;
    Quantity quantity;
};

// Every name; a Name's `first` indexes it.
std::span<const NameEntry> Names();

// The names of one letter, which the parser reads itself.
inline constexpr std::uint32_t kNameD = 0;
inline constexpr std::uint32_t kNameDelta = 1;
inline constexpr std::uint32_t kNameDeltaX = 2;
inline constexpr std::uint32_t kNameDeltaY = 3;
inline constexpr std::uint32_t kNameR = 9;

// The longest entry of Words() whose text (with the given places only)
// stands in `text` at `at`, ending where a word ends: its index and where
// it ends.
struct Found {
    std::size_t entry = 0;
    std::size_t end = 0;
};
std::optional<Found> FindWord(std::string_view text, std::size_t at,
                              std::initializer_list<Place> places);
// The same for the closing words of Words()[entry].
std::optional<std::size_t> FindClosing(std::string_view text, std::size_t at, std::size_t entry);
// The longest name of Names() spelled in words (not a single letter) at `at`.
std::optional<Found> FindName(std::string_view text, std::size_t at);

// Where `words` ends when it stands in `text` at `at`, compared as the
// vocabulary is: a blank in `words` stands for any blanks (none needed beside
// a sign), and the match ends where a word ends.
std::optional<std::size_t> Match(std::string_view text, std::size_t at, std::string_view words);

} // namespace core::expression
