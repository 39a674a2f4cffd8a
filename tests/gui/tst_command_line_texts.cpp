// SPDX-License-Identifier: GPL-3.0-or-later
// The command line does without Qt what the window does with it: the decimal
// symbol of a locale name is the one QLocale gives, and a failure's text is
// written as QString makes it of bytes that are not all UTF-8.

#include "app/console.h"
#include "app/locale_decimal_symbol.h"
#include "core/numbers/decimal_symbol.h"
#include "gui_test.h"

#include <QLocale>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QTest>
#include <string>
#include <vector>

namespace {

// The expected side of the name tests. Latin-1 turns each byte into exactly one character, so a
// name holding a byte such as 0xC4 reaches QLocale with its length unchanged instead of being
// decoded as UTF-8. The symbol then goes through core::DecimalSymbolOf, so both sides compare as
// one char32_t.
char32_t QtSymbolOf(const std::string& name) {
    return core::DecimalSymbolOf(
        QLocale(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())))
            .decimalPoint()
            .toStdString());
}

// The round trip is the reference: decoding puts U+FFFD in place of malformed bytes, and encoding
// writes that as EF BF BD. The string's own size is used, so zero bytes inside it survive.
std::string QtShown(const std::string& bytes) {
    return QString::fromStdString(bytes).toUtf8().toStdString();
}

// Makes bytes readable in a failed QCOMPARE without losing any: "a", 0x80, "z" shows as a%80z. A
// percent sign is itself encoded, so two results are equal only when the bytes are.
QByteArray Printable(const std::string& bytes) {
    return QByteArray::fromStdString(bytes).toPercentEncoding();
}

// Random text from a few pieces of locale names, so that most of it reads as
// one, or nearly.
std::string RandomName(QRandomGenerator& random, const std::vector<std::string>& pieces) {
    std::string name;
    // bounded(5) gives 0 to 4, so a name has one to five pieces; the empty name is left to
    // oddNames.
    const int count = 1 + random.bounded(5);
    for (int i = 0; i < count; ++i) {
        name += pieces[random.bounded(static_cast<int>(pieces.size()))];
    }
    return name;
}

} // namespace

// Each test works out an answer twice, once with the app function and once through Qt, and
// requires the two to agree. Malformed input therefore needs no expected value written by hand.
// The tests share no state and can run in any order.
class CommandLineTextsTest : public QObject {
    Q_OBJECT

  private slots:
    // Every locale Qt has, by each name it gives it and as systems write
    // them, with a code set, a modifier, in other cases and with other
    // separators.
    void everyLocaleByItsNames() {
        const QList<QLocale> locales = QLocale::matchingLocales(
            QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        // With only a few locales the loop below would pass having compared next to nothing.
        QVERIFY(locales.size() > 300);
        int comma = 0;
        for (const QLocale& locale : locales) {
            const std::string name = locale.name().toStdString();
            const std::string bcp47 = locale.bcp47Name().toStdString();
            // Language, script and territory are all spelled out here, as in uk_Cyrl_UA, where
            // name() gives uk_UA.
            std::string full = QLocale::languageToCode(locale.language()).toStdString() + "_" +
                               QLocale::scriptToCode(locale.script()).toStdString() + "_" +
                               QLocale::territoryToCode(locale.territory()).toStdString();
            std::string upper = name;
            std::string lower = name;
            // The cast to unsigned char is needed because toupper and tolower are undefined for
            // negative values, which a plain char may hold.
            for (char& c : upper) {
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            for (char& c : lower) {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            // The last four forms are deliberately misshapen: for uk_UA they are _uk_UA, uk_UA_,
            // uk_UA__x and uk_UA.UTF-8_x. What is required is the same answer as Qt, not that the
            // name is recognised.
            for (const std::string& written :
                 {name, bcp47, full, name + ".UTF-8", name + ".ISO-8859-1@euro", name + "@latin",
                  bcp47 + ".utf8", full + ".UTF-8", upper, lower, upper + ".UTF-8", "_" + name,
                  name + "_", name + "__x", name + ".UTF-8_x"}) {
                QVERIFY2(app::DecimalSymbolOfLocaleName(written) == QtSymbolOf(written),
                         written.c_str());
            }
            comma += app::DecimalSymbolOfLocaleName(name) == U',';
        }
        // Agreement alone would also hold if both sides gave a point for everything; this and the
        // two fixed symbols below rule that out.
        QVERIFY(comma > 100);
        QCOMPARE(uint(app::DecimalSymbolOfLocaleName("uk_UA.UTF-8")), uint(','));
        QCOMPARE(uint(app::DecimalSymbolOfLocaleName("ar_EG")), uint(U'\u066B'));
    }

    // What is not a locale's name, or hardly is, reads as Qt reads it.
    void oddNames() {
        // The list holds C strings, and each turn makes a std::string of one. Among them are the
        // empty name, wrong case, numeric territories such as es_419, unknown codes and bytes
        // outside ASCII.
        for (const std::string name : {"",
                                       "C",
                                       "POSIX",
                                       "C.UTF-8",
                                       "c",
                                       "en",
                                       "en_",
                                       "en__US",
                                       "en-US",
                                       "en.US",
                                       "en@US",
                                       "uk_ua",
                                       "UK_UA",
                                       "uk_UA_",
                                       "ukr_UA",
                                       "ukr",
                                       "uk_804",
                                       "de_150",
                                       "es_419",
                                       "sr_Latn",
                                       "sr_latn_RS",
                                       "sr_LATN_RS",
                                       "sr_Cyrl_BA",
                                       "Zzzz",
                                       "en_Zzzz_DE",
                                       "de_Zzzz",
                                       "de_ZZ",
                                       "de_Latn_ZZ",
                                       "de_Arab",
                                       "ar_Latn_EG",
                                       "fa_Arab_AF",
                                       "no",
                                       "nb_NO",
                                       "sh",
                                       "tl",
                                       "iw_IL",
                                       "mo",
                                       "de\xC4_DE",
                                       "d\xE9",
                                       "de_\xC4T",
                                       "x-klingon",
                                       "i-default",
                                       "123",
                                       "de1_DE",
                                       "de_DE1",
                                       "ab",
                                       "abc",
                                       "xyz_XY",
                                       "kok_Deva_IN",
                                       "uz_Arab",
                                       "ks_Deva",
                                       "pa_Arab_PK",
                                       "ms_Arab",
                                       "en_US_POSIX",
                                       "zh_Hant_TW.Big5",
                                       "de_AT@euro",
                                       "ca_ES@valencia",
                                       "be_BY@latin",
                                       "tt_RU@iqtelif"}) {
            QVERIFY2(app::DecimalSymbolOfLocaleName(name) == QtSymbolOf(name), name.c_str());
        }
    }

    // The fixed seed gives the same names on every run, so a failure can be repeated. Pieces join
    // with nothing between them: "uk", "_", "UA" makes uk_UA, while "de", "DE" makes deDE.
    void randomNames() {
        const std::vector<std::string> pieces = {
            "de",  "uk",    "ar",   "sr",   "fa",   "en",   "pt",   "es", "zh",   "kok",
            "ukr", "deu",   "Latn", "Cyrl", "Arab", "Hant", "latn", "DE", "UA",   "EG",
            "RS",  "AF",    "BR",   "419",  "150",  "001",  "ua",   "_",  "-",    ".",
            "@",   "UTF-8", "euro", "x",    "Q",    "9",    "\xC4", "ZZ", "Zzzz", "ma",
            "DZ",  "TN",    "IR",   "CH",   "li",   "LI"};
        QRandomGenerator random(20240611);
        for (int i = 0; i < 100000; ++i) {
            const std::string name = RandomName(random, pieces);
            QVERIFY2(app::DecimalSymbolOfLocaleName(name) == QtSymbolOf(name), name.c_str());
        }
    }

    void textAsQtShowsIt_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << QByteArray("'2.5' is not a valid floating point value.");
        QTest::newRow("Cyrillic") << QByteArray("'\xD1\x96' is not valid");
        QTest::newRow("lone continuation") << QByteArray("a\x80z");
        // Overlong forms spell a character in more bytes than it needs: C0 AF would be "/", which
        // is the single byte 2F.
        QTest::newRow("overlong") << QByteArray("\xC0\xAF \xC1\xBF \xE0\x80\xAF \xF0\x80\x80\xAF");
        // These are U+D800 and U+DFFF, the first and last surrogates, which UTF-8 may not encode.
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80\xED\xBF\xBF");
        // F4 90 80 80 would be U+110000, one past the largest code point, which the next row
        // holds.
        QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80 \xF5\x80\x80\x80 \xFF");
        QTest::newRow("largest") << QByteArray("\xF4\x8F\xBF\xBF");
        // U+FFFE, U+FFFF and U+FDD0 are noncharacters but well-formed UTF-8, unlike the surrogates
        // above.
        QTest::newRow("noncharacters") << QByteArray("\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xB7\x90");
        QTest::newRow("cut short at the end") << QByteArray("x\xE2\x82");
        // The x and y after the cut sequences are characters of their own and must not be
        // swallowed with them.
        QTest::newRow("cut short inside") << QByteArray("\xE2\x82x\xF0\x9F\x98y");
        QTest::newRow("byte order mark first") << QByteArray("\xEF\xBB\xBFx\xEF\xBB\xBF");
        QTest::newRow("byte order mark after ASCII") << QByteArray("x\xEF\xBB\xBF");
        QTest::newRow("cut byte order mark") << QByteArray("\xEF\xBBx");
        // The length is given because the constructor would otherwise stop at the zero byte and
        // keep only "a".
        QTest::newRow("zero byte") << QByteArray("a\0b", 3);
    }
    void textAsQtShowsIt() {
        QFETCH(QByteArray, bytes);
        const std::string text = bytes.toStdString();
        QCOMPARE(Printable(app::AsShownUtf8(text)), Printable(QtShown(text)));
    }

    // Random bytes, most of them parts of UTF-8 characters.
    void randomTextAsQtShowsIt() {
        // 80, 8F, 90, 9F, A0 and BF are the edges of what may follow certain lead bytes: E0 needs
        // at least A0, ED at most 9F, F0 at least 90 and F4 at most 8F. EF, BB and BF can also
        // meet as a byte order mark.
        const unsigned char bytes[] = {'a',  '\'', 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0,
                                       0xC1, 0xC2, 0xD1, 0xDF, 0xE0, 0xE2, 0xED, 0xEF, 0xBB,
                                       0xF0, 0xF4, 0xF5, 0xF8, 0xFE, 0xFF, 0x96, 0xBD};
        QRandomGenerator random(7);
        for (int i = 0; i < 200000; ++i) {
            // Lengths run from 0 to 8, so the empty text occurs and the longest has room for two
            // four-byte characters.
            std::string text(static_cast<std::size_t>(random.bounded(9)), '\0');
            for (char& c : text) {
                c = static_cast<char>(bytes[random.bounded(static_cast<int>(sizeof bytes))]);
            }
            QCOMPARE(Printable(app::AsShownUtf8(text)), Printable(QtShown(text)));
        }
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it, below.
QTEST_MAIN(CommandLineTextsTest)
#include "tst_command_line_texts.moc"
