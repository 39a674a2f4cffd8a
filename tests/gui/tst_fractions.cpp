// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction arithmetic section on the real MainWindow: the radio group "Дія"
// and its four sub-panels, each operation's buttons, Enter, and the error box
// for each failure.

#include "gui_test.h"

#include <QRadioButton>
#include <array>
#include <memory>

namespace {

// One operation's sub-panel as the user sees it.
struct SubPanel {
    // The pointers come from Find() on the window, so this record only refers to the widgets and
    // must not outlive that window.
    widgets::Panel* panel;
    // First numerator, first denominator, second numerator, second
    // denominator, result numerator, result denominator.
    std::array<QLineEdit*, 6> boxes;
    // Bar i belongs to boxes[2 * i] and boxes[2 * i + 1], so the result's bar (2) goes with boxes
    // 4 and 5. subPanelLayout relies on this numbering.
    std::array<widgets::AutoLabel*, 3> bars; // first, second, result
    widgets::AutoLabel* sign;
    std::array<widgets::AutoLabel*, 3> captions;
    widgets::GlyphButton* compute;
    widgets::GlyphButton* clear;
};

// By item of the radio group "Дія": addition, subtraction, multiplication,
// division.
std::array<SubPanel, 4> SubPanels(const MainWindow& f) {
    std::array<SubPanel, 4> subPanels;
    // The position in this array must equal the item's index in the radio group, because the tests
    // pass one number both to choose() and as the index into the returned array.
    const char* const names[] = {"addition", "subtraction", "multiplication", "division"};
    for (std::size_t i = 0; i < subPanels.size(); ++i) {
        const QString panel = QStringLiteral("fractions/") + names[i];
        // The lambdas capture `panel` by reference and are made anew in each pass, so for i = 0 a
        // call with "firstBar" or "firstNumeratorBox" looks under "fractions/addition/".
        const auto numberBox = [&](const char* name) {
            return Find<NumberBox>(f, panel + '/' + name);
        };
        const auto autoLabel = [&](const char* name) {
            return Find<AutoLabel>(f, panel + '/' + name);
        };
        // The initialisers follow the field order of SubPanel. Bars and captions have the same
        // type, as do the two buttons, so swapping such a pair would still compile and the tests
        // would look at the wrong widget.
        subPanels[i] = {
            Find<Panel>(f, panel),
            {numberBox("firstNumeratorBox"), numberBox("firstDenominatorBox"),
             numberBox("secondNumeratorBox"), numberBox("secondDenominatorBox"),
             numberBox("resultNumeratorBox"), numberBox("resultDenominatorBox")},
            {autoLabel("firstBar"), autoLabel("secondBar"), autoLabel("resultBar")},
            autoLabel("signLabel"),
            {autoLabel("firstCaption"), autoLabel("secondCaption"), autoLabel("resultCaption")},
            Find<GlyphButton>(f, panel + "/solveButton"),
            Find<GlyphButton>(f, panel + "/clearButton")};
    }
    return subPanels;
}

// Indices of the sub-panels now visible.
QList<int> VisibleSubPanels(const MainWindow& form) {
    // QWidget::isVisible() is true only while the ancestors are shown too, so this list is also
    // empty when another section is in front.
    QList<int> visible;
    const std::array<SubPanel, 4> subPanels = SubPanels(form);
    for (int i = 0; i < 4; ++i) {
        if (subPanels[i].panel->isVisible()) {
            visible.append(i);
        }
    }
    return visible;
}

} // namespace

// Tests of the fractions section, driven by mouse and keyboard. A test marks an operation with
// choose(), takes that operation's widgets from SubPanels(), fills the boxes and clicks a button,
// then reads the result boxes and the messages collected in dialogs->seen. The operation number 0
// to 3 is at once the radio item, the index into SubPanels() and the value in the data tables.
class FractionsTest : public WindowFixture {
    Q_OBJECT

  public:
    FractionsTest() : WindowFixture(MainWindow::kFractions, true) {}

  private slots:
    void startsWithOnlyTheRadioGroup() {
        QCOMPARE(control<RadioGroup>("operationGroup")->title(), QString("Дія"));
        // This order gives the operation numbers their meaning: SubPanels() and the enums in the
        // data functions count the same way.
        QCOMPARE(control<RadioGroup>("operationGroup")->items(),
                 QStringList({"Додавання", "Віднімання", "Множення", "Ділення"}));
        QCOMPARE(control<RadioGroup>("operationGroup")->itemIndex(), -1);
        QVERIFY(control<RadioGroup>("operationGroup")->isVisible());
        QCOMPARE(VisibleSubPanels(*form), QList<int>());
        // Tab passes from the strip to the group's first item and on to the
        // exit button; Enter runs nothing.
        const QList<QWidget*> order = {
            form->tabStrip(), control<RadioGroup>("operationGroup")->item(0), form->exitButton()};
        QCOMPARE(TabRound(order), order);
        // The item has the focus but is not marked. Enter must not mark it either, or a sub-panel
        // would appear in the next check.
        QTest::keyClick(control<RadioGroup>("operationGroup")->item(0), Qt::Key_Return);
        QCOMPARE(VisibleSubPanels(*form), QList<int>());
        QVERIFY(dialogs->seen.isEmpty());
    }

    // Each row gives the operation's number and the texts that differ between the sub-panels; what
    // they share is checked with fixed values in the test itself.
    void subPanelLayout_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("addition") << 0 << "+" << QStringList({"Доданок1", "Доданок2", "Сума"});
        QTest::newRow("subtraction")
            << 1 << "-" << QStringList({"Зменшуване", "Від*ємник", "Різниця"});
        QTest::newRow("multiplication")
            << 2 << "*" << QStringList({"Множник1", "Множник2", "Добуток"});
        QTest::newRow("division") << 3 << "/" << QStringList({"Ділене", "Дільник", "Частка"});
    }
    void subPanelLayout() {
        QFETCH(int, operation);
        QFETCH(QString, sign);
        QFETCH(QStringList, captions);
        // The choice comes before the checks because Tab skips hidden widgets, so the order at the
        // end can hold only for a sub-panel on screen.
        choose(operation);
        const SubPanel sub = SubPanels(*form)[operation];
        QCOMPARE(sub.sign->text(), sign);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(sub.captions[i]->text(), captions[i]);
            // Each bar lies beneath its two boxes and shows in the gap
            // between them.
            widgets::AutoLabel* bar = sub.bars[i];
            QLineEdit* numerator = sub.boxes[2 * i];
            QLineEdit* denominator = sub.boxes[2 * i + 1];
            QCOMPARE(bar->text(), QString("______"));
            QVERIFY(Beneath(bar, numerator));
            QVERIFY(Beneath(bar, denominator));
            // QRect::bottom() is the last row inside the box, hence the + 1. A numerator at y = 10
            // with height 20 has bottom 29, so the gap starts at 30; with the denominator at y =
            // 34 it is 4 rows high.
            const int gapTop = numerator->geometry().bottom() + 1;
            QVERIFY(bar->geometry().intersects(
                QRect(numerator->x(), gapTop, numerator->width(), denominator->y() - gapTop)));
            // The captions above the boxes stand clear of one another.
            if (i > 0) {
                // QRect::right() is the last column inside the caption, so captions that touch
                // still pass: right 99 beside x = 100.
                QVERIFY(sub.captions[i - 1]->geometry().right() < sub.captions[i]->x());
            }
        }
        // The sign stands between the first two fractions.
        QVERIFY(sub.boxes[0]->geometry().right() < sub.sign->x());
        // Both comparisons use the numerators, boxes 0 and 2, as the edges of the two fractions.
        QVERIFY(sub.sign->geometry().right() < sub.boxes[2]->x());
        QCOMPARE(sub.compute->text(), QString("Обчислити"));
        QCOMPARE(sub.compute->kind(), widgets::ButtonKind::All);
        QCOMPARE(sub.clear->text(), QString("Очистити"));
        QCOMPARE(sub.clear->kind(), widgets::ButtonKind::Retry);
        // Tab: the strip, the marked item, the four boxes of the two
        // fractions, "Обчислити", "Очистити", the two result boxes, the exit
        // button.
        QList<QWidget*> order = {form->tabStrip(),
                                 control<RadioGroup>("operationGroup")->item(operation)};
        // The result boxes are reached after both buttons, although they stand at 4 and 5 in the
        // array right behind the operands.
        order << sub.boxes[0] << sub.boxes[1] << sub.boxes[2] << sub.boxes[3] << sub.compute
              << sub.clear << sub.boxes[4] << sub.boxes[5] << form->exitButton();
        QCOMPARE(TabRound(order), order);
    }

    void choosingShowsOnlyItsSubPanel() {
        // The sequence visits each operation, moves both up and down the group, and ends on one
        // that was shown and hidden before.
        for (const int operation : {2, 0, 3, 1, 2}) {
            choose(operation);
            QCOMPARE(control<RadioGroup>("operationGroup")->itemIndex(), operation);
            // Comparing the whole list fails both when the new sub-panel is missing and when the
            // previous one is still showing.
            QCOMPARE(VisibleSubPanels(*form), QList<int>{operation});
        }
    }

    void textsStayWithTheirOperation() {
        // The widgets are looked up once, before any choice, and used across three choices. That
        // works as long as a choice shows and hides existing widgets and does not create them
        // anew.
        const std::array<SubPanel, 4> subs = SubPanels(*form);
        choose(2);
        TypeInto(subs[2].boxes[0], "2");
        TypeInto(subs[2].boxes[1], "3");
        choose(0);
        QCOMPARE(VisibleSubPanels(*form), QList<int>{0});
        // Multiplication already holds 2 in its first numerator, so an empty box here shows that
        // the operations do not share their boxes.
        QCOMPARE(subs[0].boxes[0]->text(), QString());
        TypeInto(subs[0].boxes[0], "7");
        choose(2);
        QCOMPARE(subs[2].boxes[0]->text(), QString("2"));
        QCOMPARE(subs[2].boxes[1]->text(), QString("3"));
        // The addition is hidden by now, but the text of a hidden box can still be read.
        QCOMPARE(subs[0].boxes[0]->text(), QString("7"));
    }

    void choiceSurvivesSectionSwitches() {
        // Before a choice a switch away and back still shows no sub-panel.
        form->sectionItem(MainWindow::kCalculator)->trigger();
        form->sectionItem(MainWindow::kFractions)->trigger();
        QCOMPARE(VisibleSubPanels(*form), QList<int>());
        choose(3);
        TypeInto(numberBox("division/firstNumeratorBox"), "5");
        form->sectionItem(MainWindow::kGcd)->trigger();
        // Makes sure the switch really happened; otherwise the checks after the return would pass
        // without testing anything.
        QVERIFY(!form->sectionPanel(MainWindow::kFractions)->isVisible());
        form->sectionItem(MainWindow::kFractions)->trigger();
        QCOMPARE(control<RadioGroup>("operationGroup")->itemIndex(), 3);
        QCOMPARE(VisibleSubPanels(*form), QList<int>{3});
        QCOMPARE(numberBox("division/firstNumeratorBox")->text(), QString("5"));
    }

    // The operands are kept as text, so that a row can also give spellings such as "$2". They
    // stand in the order of SubPanel::boxes: numerator and denominator of the first fraction, then
    // of the second.
    void computeWritesTheReducedResult_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QStringList>("operands");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        struct Case {
            const char* name;
            int operation;
            std::array<const char*, 4> operands;
            const char* numerator;
            const char* denominator;
        };
        // The enumerators count from 0 in the order of the radio items, so they can be passed to
        // choose() as they are.
        enum { add, subtract, multiply, divide };
        // Results are in lowest terms with the sign in the numerator. 1/6 + 1/3 is 9/18 and
        // becomes 1/2; 1/2 divided by -1/4 is 4/-2 and becomes -2/1; zero becomes 0/1. Operands
        // fit in 32 bits but results need not: 65537 * 65537 = 4295098369.
        const Case cases[] = {
            {"1/2 + 1/3", add, {"1", "2", "1", "3"}, "5", "6"},
            {"1/6 + 1/3 reduced", add, {"1", "6", "1", "3"}, "1", "2"},
            {"1/2 + 1/2 whole over 1", add, {"1", "2", "1", "2"}, "1", "1"},
            {"1/2 + 1/1 improper", add, {"1", "2", "1", "1"}, "3", "2"},
            {"sum past 32 bits", add, {"2147483647", "1", "2147483647", "1"}, "4294967294", "1"},
            {"3/4 - 1/4 reduced", subtract, {"3", "4", "1", "4"}, "1", "2"},
            {"1/2 - 1/2 is zero", subtract, {"1", "2", "1", "2"}, "0", "1"},
            {"1/3 - 1/2 is negative", subtract, {"1", "3", "1", "2"}, "-1", "6"},
            {"difference past 32 bits",
             subtract,
             {"-2147483648", "1", "2147483647", "1"},
             "-4294967295",
             "1"},
            {"2/3 * 3/4", multiply, {"2", "3", "3", "4"}, "1", "2"},
            {"product past 32 bits", multiply, {"1", "65537", "1", "65537"}, "1", "4295098369"},
            {"zero factor", multiply, {"0", "5", "1", "2"}, "0", "1"},
            {"hexadecimal", multiply, {"$2", "x3", "0X3", "0x4"}, "1", "2"},
            {"1/2 / 1/4", divide, {"1", "2", "1", "4"}, "2", "1"},
            {"negative divisor", divide, {"1", "2", "-1", "4"}, "-2", "1"},
        };
        for (const Case& c : cases) {
            QStringList operands;
            for (const char* operand : c.operands) {
                operands.append(operand);
            }
            // The values must follow the order of the addColumn() calls. Numerator and denominator
            // are both QString, so exchanging them would show up only as failing rows.
            QTest::newRow(c.name) << c.operation << operands << QString(c.numerator)
                                  << QString(c.denominator);
        }
    }
    void computeWritesTheReducedResult() {
        QFETCH(int, operation);
        QFETCH(QStringList, operands);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        const SubPanel sub = SubPanels(*form)[operation];
        choose(operation);
        for (int i = 0; i < 4; ++i) {
            TypeInto(sub.boxes[i], operands[i]);
        }
        QTest::mouseClick(sub.compute, Qt::LeftButton);
        QVERIFY(dialogs->seen.isEmpty());
        QCOMPARE(sub.boxes[4]->text(), numerator);
        QCOMPARE(sub.boxes[5]->text(), denominator);
        // The operands must stay exactly as typed: "0X3" is not rewritten as 3, nor is an
        // unreduced operand shortened.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(sub.boxes[i]->text(), operands[i]);
        }
    }

    void failuresShowTheErrorBoxAndEmptyTheResult_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QStringList>("operands");
        QTest::addColumn<QString>("message");
        struct Case {
            const char* name;
            int operation;
            std::array<const char*, 4> operands;
            const char* quoted; // the text the message names, or null
        };
        enum { add, subtract, multiply, divide };
        // The boxes are read in order and the first bad one is named: with "y" and "z" in the
        // second fraction the message quotes "y". Zero is looked at after reading, so 1/0 + 1/z
        // complains about "z". 2147483648 is one more than a signed 32-bit integer holds. 0/3 is a
        // valid fraction but cannot be a divisor.
        const Case cases[] = {
            {"empty first numerator", add, {"", "x", "y", "z"}, ""},
            {"first denominator before the rest", subtract, {"1", "1 ", "y", "z"}, "1 "},
            {"second numerator before its denominator", divide, {"1", "2", "y", "z"}, "y"},
            {"last box", multiply, {"1", "2", "3", "4.0"}, "4.0"},
            {"past 32 bits", divide, {"1", "2", "2147483648", "1"}, "2147483648"},
            {"all four read before the zero check", add, {"1", "0", "1", "z"}, "z"},
            {"1/0 + 1/0", add, {"1", "0", "1", "0"}, nullptr},
            {"zero first denominator", subtract, {"1", "0", "1", "2"}, nullptr},
            {"zero second denominator", multiply, {"1", "2", "3", "0"}, nullptr},
            {"1/2 / 3/0", divide, {"1", "2", "3", "0"}, nullptr},
            {"1/2 / 0/3", divide, {"1", "2", "0", "3"}, nullptr},
        };
        for (const Case& c : cases) {
            QStringList operands;
            for (const char* operand : c.operands) {
                operands.append(operand);
            }
            // The condition tests the pointer, not the text: a row with a string gets the integer
            // message, for example 'y' is not a valid integer value., and a row with nullptr gets
            // the division message.
            const QString message =
                c.quoted ? QString("'%1' is not a valid integer value.").arg(c.quoted)
                         : QString("Division by zero.");
            QTest::newRow(c.name) << c.operation << operands << message;
        }
    }
    void failuresShowTheErrorBoxAndEmptyTheResult() {
        QFETCH(int, operation);
        QFETCH(QStringList, operands);
        QFETCH(QString, message);
        const SubPanel sub = SubPanels(*form)[operation];
        choose(operation);
        // Plants an old answer. The result boxes could be empty from the start, and then the check
        // that a failure empties them would prove nothing.
        sub.boxes[4]->setText("previous");
        sub.boxes[5]->setText("result");
        for (int i = 0; i < 4; ++i) {
            TypeInto(sub.boxes[i], operands[i]);
        }
        QTest::mouseClick(sub.compute, Qt::LeftButton);
        QCOMPARE(dialogs->seen.size(), 1);
        QVERIFY(!dialogs->stuck);
        QCOMPARE(dialogs->seen.front().text, message);
        // No earlier answer stays beside the new fractions.
        QCOMPARE(sub.boxes[4]->text(), QString());
        QCOMPARE(sub.boxes[5]->text(), QString());
        // The rejected text stays in its box too, next to the operands that were fine.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(sub.boxes[i]->text(), operands[i]);
        }
        // The window goes on.
        for (int i = 0; i < 4; ++i) {
            TypeInto(sub.boxes[i], "1");
        }
        // With 1/1 twice the four operations give 2/1, 0/1, 1/1 and 1/1. The denominator is 1 each
        // time, so one check serves all rows, and the count of dialogs must still be 1.
        QTest::mouseClick(sub.compute, Qt::LeftButton);
        QCOMPARE(dialogs->seen.size(), 1);
        QCOMPARE(sub.boxes[5]->text(), QString("1"));
    }

    void enterInTheBoxesRunsNothing() {
        for (int operation = 0; operation < 4; ++operation) {
            const SubPanel sub = SubPanels(*form)[operation];
            choose(operation);
            for (int i = 0; i < 4; ++i) {
                TypeInto(sub.boxes[i], "1");
            }
            // The loop covers the two result boxes as well, and sends both the main Enter key and
            // the one on the keypad.
            for (QLineEdit* box : sub.boxes) {
                QTest::keyClick(box, Qt::Key_Return);
                QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
            }
            // The operands are valid, so a computation started by mistake would have written a
            // denominator of 1 here instead of raising an error.
            QCOMPARE(sub.boxes[4]->text(), QString());
            QCOMPARE(sub.boxes[5]->text(), QString());
            // Enter on the focused compute button clicks it.
            sub.compute->setFocus();
            // A key goes to the widget it is sent to, and the button is given the focus first, as
            // it would be after Tab.
            QTest::keyClick(sub.compute, Qt::Key_Return);
            QCOMPARE(sub.boxes[5]->text(), QString("1"));
        }
        QVERIFY(dialogs->seen.isEmpty());
    }

    void clearEmptiesOnlyItsOwnBoxes_data() {
        QTest::addColumn<int>("operation");
        QTest::newRow("addition") << 0;
        QTest::newRow("subtraction") << 1;
        QTest::newRow("multiplication") << 2;
        QTest::newRow("division") << 3;
    }
    void clearEmptiesOnlyItsOwnBoxes() {
        QFETCH(int, operation);
        const std::array<SubPanel, 4> subs = SubPanels(*form);
        for (const SubPanel& sub : subs) {
            for (QLineEdit* box : sub.boxes) {
                // Filling each box with its own object name gives it a non-empty text that the
                // check below can work out again without a table. Hidden sub-panels and result
                // boxes are filled too.
                box->setText(box->objectName());
            }
        }
        choose(operation);
        QTest::mouseClick(subs[operation].clear, Qt::LeftButton);
        for (int other = 0; other < 4; ++other) {
            for (QLineEdit* box : subs[other].boxes) {
                // The chosen operation must lose all six texts, results included, while the boxes
                // of the other three keep theirs.
                QCOMPARE(box->text(), other == operation ? QString() : box->objectName());
            }
        }
        // The names are not numbers, so an error box here would mean that clearing had tried to
        // read the boxes.
        QVERIFY(dialogs->seen.isEmpty());
    }

  private:
    // Marks an item of "Дія" with the mouse, as the user does.
    void choose(int operation) {
        // The click lands 8 pixels from the left edge at half height, on the round mark or close
        // to it. QRadioButton reacts only to clicks on its mark and label, and the default
        // position, the middle of the widget, can miss both when the item is wider than its text.
        QRadioButton* item = control<RadioGroup>("operationGroup")->item(operation);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    }
};

// QTEST_MAIN supplies main(), which runs the private slots as tests and calls a slot ending in
// _data to fill the table of its namesake. The .moc include is needed because a Q_OBJECT class is
// defined in a .cpp file.
QTEST_MAIN(FractionsTest)
#include "tst_fractions.moc"
