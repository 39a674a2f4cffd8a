// SPDX-License-Identifier: GPL-3.0-or-later
// Every section typed as a pupil types it, on the real MainWindow: from the
// tab strip, Tab into the form, the numbers with Tab between them, Enter. And
// after a failure, no earlier answer stays on screen.

#include "gui_test.h"
#include "window/working_window.h"

namespace {

// Presses `keys` one after the other on the focused widget: "Tab", "Enter",
// "Space", "Down" and "Delete" are keys, anything else is typed as text. Words are
// separated by blanks.
void Press(const QString& keys) {
    // Runs of blanks count as one, and a text that contains a blank cannot be typed this way.
    for (const QString& word : keys.split(u' ', Qt::SkipEmptyParts)) {
        if (word == "Tab") {
            // Focused() is asked again for each word, because Tab moves the focus and the next key
            // must go to the new widget.
            QTest::keyClick(Focused(), Qt::Key_Tab);
        } else if (word == "Enter") {
            QTest::keyClick(Focused(), Qt::Key_Return);
        } else if (word == "Space") {
            QTest::keyClick(Focused(), Qt::Key_Space);
        } else if (word == "Down") {
            QTest::keyClick(Focused(), Qt::Key_Down);
        } else if (word == "Delete") {
            // Tab into a line edit selects its text, so one Delete empties the box. For the same
            // reason text typed after Tab replaces what an earlier run left there.
            QTest::keyClick(Focused(), Qt::Key_Delete);
        } else {
            QTest::keyClicks(Focused(), word);
        }
    }
}

// The texts the controls of section `section` show, each written as
// "path=text" with the path inside the section's panel, for the paths of
// `expected` (which are written the same way).
QStringList Shown(MainWindow& form, int section, const QStringList& expected) {
    QStringList shown;
    for (const QString& line : expected) {
        // Cuts at the first "=" only, since the text may contain more: "resultLine=НСД=6" gives
        // the path "resultLine".
        const QString path = line.section(u'=', 0, 0);
        const QObject* control = Find<QWidget>(*form.sectionPanel(section), path);
        // Reading the Qt property "text" serves labels and boxes alike, without knowing the
        // control's class. The result has the same length and order as `expected`, so the two
        // lists can be compared directly.
        shown.append(path + u'=' + control->property("text").toString());
    }
    return shown;
}

} // namespace

// Tests that reach the controls by keyboard alone, starting at the tab strip. A row holds a
// section, a string of keys for Press() and the texts that Shown() must find afterwards. Because
// the keys name no control, a changed Tab order sends numbers to the wrong boxes and makes the
// rows fail.
class KeysTest : public WindowFixture {
    Q_OBJECT

  public:
    // Unlike the tests of a single section, these open the section themselves, as each row names
    // its own.
    KeysTest() : WindowFixture(-1, true) {}

  private slots:
    // From the tab strip, a pupil's keys fill the boxes in the order the
    // equation reads them, and Enter computes (or, in a section without a
    // default button, clicks the compute button that Tab came to).
    void tabThenEnterComputes_data() {
        // The rows write int(...) around the section constants so that the value has the type of
        // this column, which QtTest checks.
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("calculator: + after the boxes")
            << int(MainWindow::kCalculator) << "Tab 1.5 Tab 2.25 Tab Enter"
            << QStringList{"firstBox=1.5", "secondBox=2.25", "resultBox=3.75"};
        // Four Tabs after the 2 lead to the fourth sign, division: 7 / 2 = 3.5.
        QTest::newRow("calculator: the signs in their row, then √")
            << int(MainWindow::kCalculator) << "Tab 7 Tab 2 Tab Tab Tab Tab Enter"
            << QStringList{"resultBox=3.5"};
        // Six Tabs after the 9 pass the second box and the four signs. The second box stays empty,
        // which must not hinder the root of 9.
        QTest::newRow("calculator: √ after the signs")
            << int(MainWindow::kCalculator) << "Tab 9 Tab Tab Tab Tab Tab Tab Enter"
            << QStringList{"resultBox=3"};
        // The first Tab stops at the choice of the equation's form, the second at a. For 1, -3, 2
        // the discriminant is 9 - 8 = 1, so the roots are (3 - 1) / 2 = 1 and (3 + 1) / 2 = 2.
        QTest::newRow("quadratic: a, b, c")
            << int(MainWindow::kQuadratic) << "Tab Tab 1 Tab -3 Tab 2 Enter"
            << QStringList{"aBox=1", "bBox=-3", "cBox=2", "firstRootLine=1 розвязок x1=1",
                           "secondRootLine=2 розвязок x2=2"};
        QTest::newRow("quadratic: Tab on to Обчислити, Enter")
            << int(MainWindow::kQuadratic) << "Tab Tab 1 Tab -3 Tab 2 Tab Enter"
            << QStringList{"firstRootLine=1 розвязок x1=1", "secondRootLine=2 розвязок x2=2"};
        // Down moves to the second item and Space marks it, after which Tab leads to that form's
        // own boxes. 2x² - 6x = 0 has the roots 0 and 6 / 2 = 3, and the line of the full form
        // stays empty.
        QTest::newRow("quadratic: Неповне, a, b")
            << int(MainWindow::kQuadratic) << "Tab Down Space Tab 2 Tab -6 Enter"
            << QStringList{"incompleteABox=2", "incompleteBBox=-6", "zeroRootLine=x1=0",
                           "otherRootLine=x2=3", "firstRootLine="};
        QTest::newRow("linear: a, c") << int(MainWindow::kLinear) << "Tab 2 Tab 6 Enter"
                                      << QStringList{"aBox=2", "cBox=6", "rootBox=3"};
        // The determinant is 2 * (-1) - 3 * 1 = -5, so x = -10 / -5 = 2 and y = -5 / -5 = 1.
        QTest::newRow("system: 2x + 3y = 7, x − y = 1")
            << int(MainWindow::kSystem) << "Tab 2 Tab 3 Tab 7 Tab 1 Tab -1 Tab 1 Enter"
            << QStringList{"a1Box=2",  "b1Box=3", "c1Box=7",     "a2Box=1",
                           "b2Box=-1", "c2Box=1", "xLine=x = 2", "yLine=y = 1"};
        QTest::newRow("system: Tab on to Обчислити, Space")
            << int(MainWindow::kSystem) << "Tab 1 Tab 1 Tab 3 Tab 1 Tab -1 Tab 1 Tab Space"
            << QStringList{"xLine=x = 2", "yLine=y = 1"};
        QTest::newRow("GCD: Enter is НСД")
            << int(MainWindow::kGcd) << "Tab 12 Tab 18 Enter" << QStringList{"resultLine=НСД=6"};
        // Enter inside a box would run НСД, so the keys go on to the second button before Enter.
        QTest::newRow("LCM: Tab past НСД") << int(MainWindow::kGcd) << "Tab 12 Tab 18 Tab Tab Enter"
                                           << QStringList{"resultLine=НСК=36"};
        QTest::newRow("reduction: numerator, denominator, Скоротити")
            << int(MainWindow::kReduction) << "Tab 12 Tab 18 Tab Enter"
            << QStringList{"numeratorBox=12", "denominatorBox=18", "reducedNumeratorBox=2",
                           "reducedDenominatorBox=3"};
        // Space marks the first operation, which only has the focus at that point. The last Tab is
        // needed because Enter in a fraction box runs nothing. 1/4 + 1/6 = 10/24, reduced to 5/12.
        QTest::newRow("fractions: 1/4 + 1/6")
            << int(MainWindow::kFractions) << "Tab Space Tab 1 Tab 4 Tab 1 Tab 6 Tab Enter"
            << QStringList{"addition/firstNumeratorBox=1",  "addition/firstDenominatorBox=4",
                           "addition/secondNumeratorBox=1", "addition/secondDenominatorBox=6",
                           "addition/resultNumeratorBox=5", "addition/resultDenominatorBox=12"};
        QTest::newRow("fractions: 3/4 − 1/6")
            << int(MainWindow::kFractions) << "Tab Down Space Tab 3 Tab 4 Tab 1 Tab 6 Tab Enter"
            << QStringList{"subtraction/resultNumeratorBox=7",
                           "subtraction/resultDenominatorBox=12"};
        QTest::newRow("fractions: 2/3 · 3/4")
            << int(MainWindow::kFractions)
            << "Tab Down Down Space Tab 2 Tab 3 Tab 3 Tab 4 Tab Enter"
            << QStringList{"multiplication/resultNumeratorBox=1",
                           "multiplication/resultDenominatorBox=2"};
        // As many Downs as the operation's number: three reach division. 1/2 : 3/4 = 4/6, reduced
        // to 2/3.
        QTest::newRow("fractions: 1/2 : 3/4")
            << int(MainWindow::kFractions)
            << "Tab Down Down Down Space Tab 1 Tab 2 Tab 3 Tab 4 Tab Enter"
            << QStringList{"division/resultNumeratorBox=2", "division/resultDenominatorBox=3"};
    }
    void tabThenEnterComputes() {
        QFETCH(int, section);
        QFETCH(QString, keys);
        QFETCH(QStringList, expected);
        form->sectionItem(section)->trigger();
        // The key strings count their Tabs from the strip, so the focus is put there after the
        // section is opened.
        form->tabStrip()->setFocus();
        Press(keys);
        QVERIFY(dialogs->seen.isEmpty());
        QCOMPARE(Shown(*form, section, expected), expected);
        QCOMPARE(VisibleSections(*form), QList<int>{section});
    }

    // After an answer, a computation that fails empties the result lines it
    // did not write, keeps what it wrote before the failing step and the
    // boxes as typed, and says why in the error box.
    void failureLeavesNoEarlierAnswer_data() {
        // Each row has two key strings: the first leaves an answer on screen, the second fails in
        // the same section. `expected` then lists what must be empty and, in some rows, what must
        // remain.
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("answer"); // the keys of an earlier answer
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("expected");
        // These are templates: arg() puts the rejected text in place of %1. The calculator and the
        // equations use the first, the sections with whole numbers the second.
        const QString real = "'%1' is not a valid floating point value.";
        const QString integer = "'%1' is not a valid integer value.";
        const QString overflow = "Floating point overflow.";
        const QString divisionByZero = "Division by zero.";
        const int calculator = MainWindow::kCalculator;
        QTest::newRow("calculator, a bad box")
            << calculator << "Tab 6 Tab 2 Tab Enter"
            << "Tab 6 Tab x Tab Enter" << real.arg("x")
            << QStringList{"firstBox=6", "secondBox=x", "resultBox="};
        // The box still holds the 2 of the first run; Delete removes it because Tab has selected
        // it.
        QTest::newRow("calculator, an empty box")
            << calculator << "Tab 6 Tab 2 Tab Enter"
            << "Tab 6 Tab Delete Tab Enter" << real.arg("") << QStringList{"resultBox="};
        QTest::newRow("calculator, division by zero")
            << calculator << "Tab 6 Tab 2 Tab Enter"
            << "Tab 6 Tab 0 Tab Tab Tab Tab Enter"
            << "Floating point division by zero." << QStringList{"secondBox=0", "resultBox="};
        // 1e4000 is past the range of a double, about 1.8e308, yet the expected message is the
        // overflow and not an invalid value.
        QTest::newRow("calculator, overflow")
            << calculator << "Tab 6 Tab 2 Tab Enter"
            << "Tab 1e4000 Tab 1e4000 Tab Tab Tab Enter" << overflow
            << QStringList{"firstBox=1e4000", "resultBox="};
        QTest::newRow("linear, a bad box: abc·x = 6")
            << int(MainWindow::kLinear) << "Tab 2 Tab 6 Enter"
            << "Tab abc Tab 6 Enter" << real.arg("abc")
            << QStringList{"aBox=abc", "cBox=6", "rootBox="};
        // Both inputs fit in a double, but 1e300 / 1e-300 = 1e600 does not.
        QTest::newRow("linear, overflow")
            << int(MainWindow::kLinear) << "Tab 2 Tab 6 Enter"
            << "Tab 1e-300 Tab 1e300 Enter" << overflow << QStringList{"rootBox="};
        const int quadratic = MainWindow::kQuadratic;
        QTest::newRow("quadratic, a = 0")
            << quadratic << "Tab Tab 1 Tab -3 Tab 2 Enter"
            << "Tab Tab 0 Tab 2 Tab 1 Enter"
            << "Floating point division by zero."
            << QStringList{"aBox=0", "bBox=2", "cBox=1", "firstRootLine=", "secondRootLine="};
        QTest::newRow("quadratic, a bad box") << quadratic << "Tab Tab 1 Tab -3 Tab 2 Enter"
                                              << "Tab Tab 1 Tab -3 Tab 2,5 Enter" << real.arg("2,5")
                                              << QStringList{"firstRootLine=", "secondRootLine="};
        // The overflow comes from squaring b: 1e200 squared is 1e400.
        QTest::newRow("quadratic, overflow") << quadratic << "Tab Tab 1 Tab -3 Tab 2 Enter"
                                             << "Tab Tab 1 Tab 1e200 Tab 0 Enter" << overflow
                                             << QStringList{"firstRootLine=", "secondRootLine="};
        // x1 = 0 needs no division and is written before the step that divides by a, so it remains
        // while the second line is empty. The failing keys have no Down or Space, since the form
        // chosen in the first run is still marked.
        QTest::newRow("incomplete quadratic, a = 0: x1=0 stays")
            << quadratic << "Tab Down Space Tab 2 Tab -6 Enter"
            << "Tab Tab 0 Tab 5 Enter"
            << "Floating point division by zero."
            << QStringList{"incompleteABox=0", "zeroRootLine=x1=0", "otherRootLine="};
        // Here the failure comes while the boxes are read, before x1 = 0 is written, so both lines
        // are empty, unlike in the row above.
        QTest::newRow("incomplete quadratic, a bad box")
            << quadratic << "Tab Down Space Tab 2 Tab -6 Enter"
            << "Tab Tab 2 Tab b Enter" << real.arg("b")
            << QStringList{"zeroRootLine=", "otherRootLine="};
        const int system = MainWindow::kSystem;
        // Solves to x = 2 and y = 1 and is shared by the rows that need a solved system first.
        const QString systemAnswer = "Tab 2 Tab 3 Tab 7 Tab 1 Tab -1 Tab 1 Enter";
        QTest::newRow("system, a bad box")
            << system << systemAnswer << "Tab 2 Tab 3 Tab 7 Tab 1 Tab -1 Tab q Enter"
            << real.arg("q") << QStringList{"c2Box=q", "verdictLine=", "xLine=", "yLine="};
        // The determinant contains 1e300 * 1e300, which is past the range.
        QTest::newRow("system, overflow")
            << system << systemAnswer << "Tab 1e300 Tab 1 Tab 1 Tab 1 Tab 1e300 Tab 1 Enter"
            << overflow << QStringList{"verdictLine=", "xLine=", "yLine="};
        // x + y = 1 and x + y = 2 contradict each other, so the first run leaves a verdict instead
        // of x and y. A lone "-" is no number, and the verdict must go as well.
        QTest::newRow("system, a bad box after a verdict")
            << system << "Tab 1 Tab 1 Tab 1 Tab 1 Tab 1 Tab 2 Enter"
            << "Tab 1 Tab 1 Tab 1 Tab 1 Tab 1 Tab - Enter" << real.arg("-")
            << QStringList{"verdictLine=", "xLine=", "yLine="};
        QTest::newRow("GCD, a bad box") << int(MainWindow::kGcd) << "Tab 12 Tab 18 Enter"
                                        << "Tab 12 Tab x Enter" << integer.arg("x")
                                        << QStringList{"secondBox=x", "resultLine="};
        QTest::newRow("LCM, a number past 32 bits")
            << int(MainWindow::kGcd) << "Tab 12 Tab 18 Tab Tab Enter"
            << "Tab 2147483648 Tab 18 Tab Tab Enter" << integer.arg("2147483648")
            << QStringList{"resultLine="};
        QTest::newRow("LCM of two zeros") << int(MainWindow::kGcd) << "Tab 12 Tab 18 Tab Tab Enter"
                                          << "Tab 0 Tab 0 Tab Tab Enter" << divisionByZero
                                          << QStringList{"firstBox=0", "resultLine="};
        QTest::newRow("reduction, a zero denominator")
            << int(MainWindow::kReduction) << "Tab 12 Tab 18 Tab Enter"
            << "Tab 12 Tab 0 Tab Enter" << divisionByZero
            << QStringList{"denominatorBox=0", "reducedNumeratorBox=", "reducedDenominatorBox="};
        QTest::newRow("reduction, a bad box")
            << int(MainWindow::kReduction) << "Tab 12 Tab 18 Tab Enter"
            << "Tab x Tab 18 Tab Enter" << integer.arg("x")
            << QStringList{"reducedNumeratorBox=", "reducedDenominatorBox="};
        const int fractions = MainWindow::kFractions;
        // The second run starts with two Tabs and no Space: the first stops at the item that is
        // already marked, the second at the first numerator.
        QTest::newRow("fractions: 1/0 + 1/6")
            << fractions << "Tab Space Tab 1 Tab 4 Tab 1 Tab 6 Tab Enter"
            << "Tab Tab 1 Tab 0 Tab 1 Tab 6 Tab Enter" << divisionByZero
            << QStringList{"addition/firstDenominatorBox=0",
                           "addition/resultNumeratorBox=", "addition/resultDenominatorBox="};
        QTest::newRow("fractions: a bad box in the subtraction")
            << fractions << "Tab Down Space Tab 3 Tab 4 Tab 1 Tab 6 Tab Enter"
            << "Tab Tab 3 Tab 4 Tab 1 Tab y Tab Enter" << integer.arg("y")
            << QStringList{"subtraction/resultNumeratorBox=", "subtraction/resultDenominatorBox="};
        // Neither denominator is zero in 1/2 : 0/3; the division fails because the divisor's
        // numerator is.
        QTest::newRow("fractions: divided by 0/3")
            << fractions << "Tab Down Down Down Space Tab 1 Tab 2 Tab 3 Tab 4 Tab Enter"
            << "Tab Tab 1 Tab 2 Tab 0 Tab 3 Tab Enter" << divisionByZero
            << QStringList{"division/resultNumeratorBox=", "division/resultDenominatorBox="};
    }
    void failureLeavesNoEarlierAnswer() {
        QFETCH(int, section);
        QFETCH(QString, answer);
        QFETCH(QString, failing);
        QFETCH(QString, message);
        QFETCH(QStringList, expected);
        form->sectionItem(section)->trigger();
        form->tabStrip()->setFocus();
        Press(answer);
        // The first run must succeed, otherwise there would be no earlier answer for the second
        // one to remove.
        QVERIFY(dialogs->seen.isEmpty());
        // The first run ended on a box or a button, so the focus goes back to the strip for the
        // second to count its Tabs right.
        form->tabStrip()->setFocus();
        Press(failing);
        // Exactly one message: the failure is reported, and not repeated for further boxes or
        // steps.
        QCOMPARE(dialogs->seen.size(), 1);
        QCOMPARE(dialogs->seen.front().text, message);
        QCOMPARE(Shown(*form, section, expected), expected);
        // The working says why.
        QVERIFY(!form->workingItem()->isEnabled() || !form->sectionPanel(section)->isHidden());
    }
};

QTEST_MAIN(KeysTest)
#include "tst_keys.moc"
