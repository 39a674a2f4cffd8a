// The reader of school notation: what a formula comes to, exactly; the links
// of a chain of "=" and "≈"; the equations of a task line; and what it
// refuses, with the place where reading stopped.
#include "core/expression/school_reader.h"

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A fraction written "numerator/denominator", in its lowest terms.
mpq_class Q(const char* text) {
    mpq_class value(text);
    value.canonicalize();
    return value;
}

using core::reader::Relation;
using core::reader::Stop;

struct Formula {
    const char* text;
    mpq_class value;
    bool approximate = false;
};

TEST(SchoolReader, ReadsFormulasExactly) {
    const Formula formulas[] = {
        {"1/4 + 1/6", mpq_class(5, 12)},
        {"2 + (−3)", -1},
        {"−2·3", -6},
        {"1/2 − (−1/3)", mpq_class(5, 6)},
        // Operations bind as a textbook reads them: "·" and ":" before "+"
        // and "−", left to right; a fraction bar before "·" and ":"; "²" on
        // its base alone, so that −3² is −9 and (−3)² is 9.
        {"10 − 2·3", 4},
        {"6 : 2·3", 9},
        {"2·3/4", mpq_class(3, 2)},
        {"(−3)²", 9},
        {"−3²", -9},
        {"2 − 3 − 4", -5},
        {"1 : 3", mpq_class(1, 3)},
        {"12/18", mpq_class(2, 3)},
        {"|−3|", 3},
        {"|2 − 5|·2", 6},
        {"√0.25", mpq_class(1, 2)},
        {"√(9/4)", mpq_class(3, 2)},
        {"НСД(12; 18)", 6},
        {"НСК(4; −6)", 12},
        {"НСК(10; 24) : НСД(10; 24)", 60},
        // Both decimal symbols, and the exponent of a very small or large
        // number as the working writes it.
        {"2.5", mpq_class(5, 2)},
        {"2,5", mpq_class(5, 2)},
        {"−0,25 + 0.75", mpq_class(1, 2)},
        {"1E−5", mpq_class(1, 100000)},
        {"1.5E3", 1500},
        {"2,5E−1", mpq_class(1, 4)},
        {"  7  ", 7},
        {"(1 : 2)·(1 : 2)", mpq_class(1, 4)},
        // A root that is not a fraction is close to its value, marked so.
        {"√2·√2", 2, true},
        {"√8 : √2", 2, true},
        {"(√3)² − 1", 2, true},
    };
    // A root worked out to 300 bits: within 2⁻²⁹⁰ of the exact value.
    const mpq_class close(mpz_class(1), mpz_class(1) << 290);
    for (const Formula& f : formulas) {
        SCOPED_TRACE(f.text);
        const core::reader::Reading reading = core::reader::ReadFormula(f.text);
        ASSERT_EQ(reading.stop, Stop::Read) << reading.at;
        EXPECT_EQ(reading.at, std::string(f.text).size());
        EXPECT_EQ(reading.value.approximate, f.approximate);
        if (f.approximate) {
            EXPECT_LT(abs(reading.value.number - f.value), close);
            EXPECT_EQ(core::reader::ExactValue(f.text), std::nullopt);
        } else {
            EXPECT_EQ(reading.value.number, f.value);
            EXPECT_EQ(core::reader::ExactValue(f.text), f.value);
        }
    }
}

struct Refusal {
    const char* text;
    Stop stop;
    // Where reading stopped, as the text before it.
    const char* before;
};

TEST(SchoolReader, SaysWhereItStops) {
    const Refusal refusals[] = {
        {"", Stop::Unreadable, ""},
        {"-3", Stop::Unreadable, ""},
        {"2 + -3", Stop::Unreadable, "2 + "},
        {"2 + ", Stop::Unreadable, "2 + "},
        {"(1 + 2", Stop::Unreadable, "(1 + 2"},
        {"2 x", Stop::Unreadable, "2 "},
        {"НСД(10, 24)", Stop::Unreadable, "НСД(10"},
        {"2.5.1", Stop::Unreadable, "2.5"},
        {"2,", Stop::Unreadable, "2"},
        {"1E", Stop::Unreadable, "1E"},
        {"9²²", Stop::Unreadable, "9²"},
        {"2 = 2", Stop::Unreadable, "2 "},
        {"1 : 0", Stop::NoValue, "1 "},
        {"(1/2) : (0/4)", Stop::NoValue, "(1/2) "},
        {"3/(2 − 2)", Stop::NoValue, "3"},
        {"1 + √(−4)", Stop::NoValue, "1 + "},
        {"НСК(0; 0)", Stop::NoValue, ""},
        {"2·НСД(1.5; 2)", Stop::NoValue, "2·"},
        {"1E99999", Stop::TooLarge, "1"},
        {"1 + 1E−10001", Stop::TooLarge, "1 + 1"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.text);
        const core::reader::Reading reading = core::reader::ReadFormula(r.text);
        EXPECT_EQ(reading.stop, r.stop);
        EXPECT_EQ(std::string(r.text).substr(0, reading.at), r.before);
        EXPECT_EQ(core::reader::ExactValue(r.text), std::nullopt);
    }
    // Squares of squares: 99 has 7 bits, its 2¹⁵-th power more than 200000,
    // so the fifteenth square stops.
    std::string squares = std::string(22, '(') + "99²";
    std::string beforeFifteenth;
    for (int k = 2; k <= 23; ++k) {
        squares += ")";
        if (k == 15) {
            beforeFifteenth = squares;
        }
        squares += "²";
    }
    const core::reader::Reading square = core::reader::ReadFormula(squares);
    EXPECT_EQ(square.stop, Stop::TooLarge);
    EXPECT_EQ(squares.substr(0, square.at), beforeFifteenth);
    // Signs are counted, not followed one inside another: a long run of them
    // neither overflows the stack nor stops the reading.
    std::string minuses;
    for (int k = 0; k < 100001; ++k) {
        minuses += "−";
    }
    const core::reader::Reading signs = core::reader::ReadFormula(minuses + "2");
    EXPECT_EQ(signs.stop, Stop::Read);
    EXPECT_EQ(signs.value.number, -2);
    // Brackets nested past a hundred are not followed.
    const std::string deep = std::string(101, '(') + "1" + std::string(101, ')');
    EXPECT_EQ(core::reader::ReadFormula(deep).stop, Stop::TooLarge);
    const std::string nested = std::string(100, '(') + "1" + std::string(100, ')');
    EXPECT_EQ(core::reader::ReadFormula(nested).value.number, 1);
}

TEST(SchoolReader, TellsLettersFromNumbers) {
    for (const char* numbers : {"1E−5 + 2", "НСД(12; 18)", "НСК(4; 6)·2", "(2; 1)", "√2"}) {
        EXPECT_FALSE(core::reader::HasLetters(numbers)) << numbers;
    }
    for (const char* letters : {"2x", "b² − 4ac", "Δ₁", "E", "коренів немає", "«1»", "$FF"}) {
        EXPECT_TRUE(core::reader::HasLetters(letters)) << letters;
    }
}

// A link as the test states it: its relation, its text, and for a formula its
// stop and value.
struct Expected {
    Relation before;
    const char* text;
    bool words;
    Stop stop = Stop::Read;
    mpq_class value = 0;
    bool approximate = false;
};

struct Chain {
    const char* text;
    std::vector<Expected> links;
};

TEST(SchoolReader, ReadsChainsLinkByLink) {
    const Chain chains[] = {
        {"D = b² − 4ac = 25 − 24 = 1",
         {{Relation::First, "D", true},
          {Relation::Equals, "b² − 4ac", true},
          {Relation::Equals, "25 − 24", false, Stop::Read, 1},
          {Relation::Equals, "1", false, Stop::Read, 1}}},
        {"1 : 3 = 1/3 ≈ 0.333333333333333",
         {{Relation::First, "1 : 3", false, Stop::Read, mpq_class(1, 3)},
          {Relation::Equals, "1/3", false, Stop::Read, mpq_class(1, 3)},
          {Relation::Approximately, "0.333333333333333", false, Stop::Read,
           Q("333333333333333/1000000000000000")}}},
        // A number written rounded is approximate wherever it stands.
        {"≈226.881252056861 + (−148.8) ≈ 78.0812520568612",
         {{Relation::First, "≈226.881252056861 + (−148.8)", false, Stop::Read,
           Q("78081252056861/1000000000000"), true},
          {Relation::Approximately, "78.0812520568612", false, Stop::Read,
           Q("780812520568612/10000000000000")}}},
        {"(x; y) = (2; 1)",
         {{Relation::First, "(x; y)", true}, {Relation::Equals, "(2; 1)", true}}},
        {"x₁ = (5 − 1) : 2 = 2,0",
         {{Relation::First, "x₁", true},
          {Relation::Equals, "(5 − 1) : 2", false, Stop::Read, 2},
          {Relation::Equals, "2,0", false, Stop::Read, 2}}},
        {"1 : 0 = 2 + -1",
         {{Relation::First, "1 : 0", false, Stop::NoValue},
          {Relation::Equals, "2 + -1", false, Stop::Unreadable}}},
        {"x = ", {{Relation::First, "x", true}, {Relation::Equals, "", true}}},
    };
    for (const Chain& chain : chains) {
        SCOPED_TRACE(chain.text);
        const std::string text = chain.text;
        const std::vector<core::reader::Link> links = core::reader::ReadChain(text);
        ASSERT_EQ(links.size(), chain.links.size());
        for (std::size_t k = 0; k < links.size(); ++k) {
            const core::reader::Link& link = links[k];
            const Expected& expected = chain.links[k];
            SCOPED_TRACE(expected.text);
            EXPECT_EQ(link.before, expected.before);
            EXPECT_EQ(link.text, expected.text);
            EXPECT_EQ(text.substr(link.at, link.text.size()), expected.text);
            EXPECT_EQ(link.words, expected.words);
            if (expected.words) {
                continue;
            }
            EXPECT_EQ(link.reading.stop, expected.stop);
            if (expected.stop == Stop::Read) {
                EXPECT_EQ(link.reading.value.number, expected.value);
                EXPECT_EQ(link.reading.value.approximate, expected.approximate);
                EXPECT_EQ(link.reading.at, link.at + link.text.size());
            }
        }
    }
    // Where a link stops reading is counted from the start of the chain.
    const std::string chain = "x = 2 + -1";
    const auto links = core::reader::ReadChain(chain);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(chain.substr(links[1].reading.at), "-1");
    const std::string zero = "y = 4 : (2 − 2)";
    EXPECT_EQ(zero.substr(core::reader::ReadChain(zero)[1].reading.at), ": (2 − 2)");
}

TEST(SchoolReader, ReadsTaskLines) {
    using core::reader::Coefficients;
    using core::reader::Equations;
    using V = std::vector<Coefficients>;
    EXPECT_EQ(Equations("2x² − 0.6x − 0.2 = 0"),
              (V{{{"x²", 2}, {"x", mpq_class(-3, 5)}, {"", mpq_class(-1, 5)}}}));
    EXPECT_EQ(Equations("−x² + 1E−20·x = 0"),
              (V{{{"x²", -1},
                  {"x", mpq_class(1, 100000) * mpq_class(1, 100000) * mpq_class(1, 100000) *
                            mpq_class(1, 100000)}}}));
    EXPECT_EQ(Equations("2x = −3"), (V{{{"x", 2}, {"", 3}}}));
    EXPECT_EQ(Equations("0·x + 0·y = 1; x − y = 0"), (V{{{"", -1}}, {{"x", 1}, {"y", -1}}}));
    EXPECT_EQ(Equations("0,5x − y = 2,5"),
              (V{{{"x", mpq_class(1, 2)}, {"y", -1}, {"", mpq_class(-5, 2)}}}));
    for (const char* notATask : {"ax² + bx + c = 0", "D = b² − 4ac = 1", "x₁ = 0", "2x − = 0",
                                 "НСД(12; 18)", "x = 1 = 1", "(1 + 2)x = 0", "1E99999x = 0"}) {
        EXPECT_EQ(Equations(notATask), std::nullopt) << notATask;
    }
}

} // namespace
