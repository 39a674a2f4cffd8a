// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator under a locale whose decimal symbol is a comma: the symbol
// is taken from the locale for reading and for showing numbers.

#include "gui_test.h"

#include <memory>

class LocaleTest : public WindowFixture {
    Q_OBJECT

  public:
    LocaleTest() : WindowFixture(MainWindow::kCalculator) {}

  private slots:
    void commaIsTheDecimalSymbol_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("shown"); // in the result box, or the error box
        QTest::newRow("read and shown") << "2,5"
                                        << "1,25"
                                        << "3,75";
        QTest::newRow("small result") << "0,00001"
                                      << "0"
                                      << "1E-5";
        QTest::newRow("full stop is invalid") << "2.5"
                                              << "1"
                                              << "'2.5' is not a valid floating point value.";
    }
    void commaIsTheDecimalSymbol() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, shown);
        QCOMPARE(uint(form->decimalSymbol()), uint(','));
        TypeInto(Find<NumberBox>(*form, "calculator/firstBox"), first);
        TypeInto(Find<NumberBox>(*form, "calculator/secondBox"), second);
        DialogCatcher dialogs;
        QTest::mouseClick(Find<QPushButton>(*form, "calculator/addButton"), Qt::LeftButton);
        const QString result = dialogs.seen.isEmpty()
                                   ? Find<NumberBox>(*form, "calculator/resultBox")->text()
                                   : dialogs.seen.front().text;
        QCOMPARE(result, shown);
    }

    // The keypad's decimal key types the comma, and what it typed is read;
    // the main keyboard's full stop still types a full stop.
    void keypadDecimalKeyTypesTheComma() {
        for (const Qt::Key key : {Qt::Key_Period, Qt::Key_Comma}) {
            TypeInto(Find<NumberBox>(*form, "calculator/firstBox"), "2");
            QTest::keyClick(Find<NumberBox>(*form, "calculator/firstBox"), key, Qt::KeypadModifier);
            QTest::keyClick(Find<NumberBox>(*form, "calculator/firstBox"), Qt::Key_5,
                            Qt::KeypadModifier);
            QCOMPARE(Find<NumberBox>(*form, "calculator/firstBox")->text(), QString("2,5"));
        }
        TypeInto(Find<NumberBox>(*form, "calculator/secondBox"), "1");
        QTest::mouseClick(Find<QPushButton>(*form, "calculator/addButton"), Qt::LeftButton);
        QCOMPARE(Find<NumberBox>(*form, "calculator/resultBox")->text(), QString("3,5"));
        TypeInto(Find<NumberBox>(*form, "calculator/secondBox"), "");
        QTest::keyClick(Find<NumberBox>(*form, "calculator/secondBox"), Qt::Key_Period);
        QCOMPARE(Find<NumberBox>(*form, "calculator/secondBox")->text(), QString("."));
    }
};

// Ukrainian numbers: the decimal symbol is a comma.
GUI_TEST_MAIN_AFTER(LocaleTest, [] { qputenv("LC_ALL", "uk_UA.UTF-8"); })

#include "tst_locale.moc"
