// SPDX-License-Identifier: GPL-3.0-or-later
// The edit boxes: the keypad's decimal key types the locale's decimal symbol
// (here a full stop; tst_locale has the comma), and a result the program
// writes shows from its start.

#include "gui_test.h"
#include "widgets/number_box.h"

#include <memory>

using widgets::NumberBox;

class EditTest : public WindowFixture {
    Q_OBJECT

  private slots:
    // Keypad and main keyboard, in every box of the window, shown or not.
    void decimalKeysType_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("typed");
        const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
        QTest::newRow("keypad decimal key") << int(Qt::Key_Period) << keypad << "1.5";
        QTest::newRow("keypad separator key") << int(Qt::Key_Comma) << keypad << "1.5";
        QTest::newRow("full stop") << int(Qt::Key_Period) << Qt::KeyboardModifiers() << "1.5";
        QTest::newRow("comma") << int(Qt::Key_Comma) << Qt::KeyboardModifiers() << "1,5";
    }
    void decimalKeysType() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, typed);
        QCOMPARE(uint(form->decimalSymbol()), uint('.'));
        const QList<NumberBox*> boxes = form->findChildren<NumberBox*>();
        QCOMPARE(boxes.size(), 47);
        for (NumberBox* box : boxes) {
            box->clear();
            QTest::keyClick(box, Qt::Key_1, Qt::KeypadModifier);
            QTest::keyClick(box, Qt::Key(key), modifiers);
            QTest::keyClick(box, Qt::Key_5, Qt::KeypadModifier);
            QCOMPARE(box->text(), typed);
        }
    }

    // The keypad's key replaces a selection and can be undone, as any key.
    void keypadDecimalKeyIsAnOrdinaryKeyPress() {
        form->sectionItem(MainWindow::kCalculator)->trigger();
        TypeInto(Find<NumberBox>(*form, "calculator/firstBox"), "2x");
        Find<NumberBox>(*form, "calculator/firstBox")->setSelection(1, 1);
        QTest::keyClick(Find<NumberBox>(*form, "calculator/firstBox"), Qt::Key_Period,
                        Qt::KeypadModifier);
        QCOMPARE(Find<NumberBox>(*form, "calculator/firstBox")->text(), QString("2."));
        QTest::keyClick(Find<NumberBox>(*form, "calculator/firstBox"), Qt::Key_Z,
                        Qt::ControlModifier);
        QCOMPARE(Find<NumberBox>(*form, "calculator/firstBox")->text(), QString("2x"));
    }

    // A long result shows its first character at the box's left edge, also
    // when the box showed the tail of a long text before.
    void longResultShowsItsStart_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("shown");
        QTest::newRow("calculator")
            << 0 << QStringList{"calculator/firstBox", "calculator/secondBox"}
            << QStringList{"1", "3"} << "calculator/divideButton"
            << "calculator/resultBox"
            << "0.333333333333333";
        QTest::newRow("linear") << 2 << QStringList{"linear/aBox", "linear/cBox"}
                                << QStringList{"-3", "1"} << "linear/solveButton"
                                << "linear/rootBox"
                                << "-0.333333333333333";
    }
    void longResultShowsItsStart() {
        QFETCH(int, section);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, entries);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QString, shown);
        form->showSection(section);
        auto* out = Find<NumberBox>(*form, result);
        TypeInto(out, "9999999999999999999999999999");
        out->grab(); // painted scrolled to its end
        for (int i = 0; i < boxes.size(); ++i) {
            TypeInto(Find<NumberBox>(*form, boxes[i]), entries[i]);
        }
        QTest::mouseClick(Find<QAbstractButton>(*form, button), Qt::LeftButton);
        QCOMPARE(out->text(), shown);
        QVERIFY2(out->fontMetrics().horizontalAdvance(shown) > out->width(), "not long enough");
        out->grab();
        QCOMPARE(out->cursorPosition(), 0);
        // The cursor, before the first character, lies at the left edge.
        const int cursor = out->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        QVERIFY2(cursor < 8, qPrintable(QString::number(cursor)));
    }
};

QTEST_MAIN(EditTest)
#include "tst_number_box.moc"
