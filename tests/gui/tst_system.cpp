// SPDX-License-Identifier: GPL-3.0-or-later
// The systems section on the real MainWindow: its layout and picture, the tab
// order of its boxes, Enter, the answers and the error box.

#include "gui_test.h"
#include "overlaps.h"

#include <QImage>
#include <memory>

namespace {

// Solves systems of two linear equations through the window and reads the outcome from three
// labels: a verdict, or a line each for x and y. Coefficients travel as a list of six texts
// ordered by equation, a1, b1, c1, a2, b2, c2; the helpers at the end type such a list, read it
// back and press the solve button. Failures are checked by the text of the error box, which also
// tells which coefficient was read first. Answers are compared character by character, so the
// doubled and trailing spaces in the verdicts matter.
const QString kInfinitelyMany = "Система має  безліч   розв'язків  ";
const QString kNoSolution = "Система розв'язків не має  ";

} // namespace

class SystemTest : public WindowFixture {
    Q_OBJECT

  public:
    // Tests that watch for error boxes create a DialogCatcher of their own, at the point from
    // which boxes are to be counted.
    SystemTest() : WindowFixture(MainWindow::kSystem) {}

  private slots:
    void layout() {
        QCOMPARE(autoLabel("titleLabel")->text(),
                 QString("Системи лінійних  рівнянь   з  двома  змінними "));
        QVERIFY(autoLabel("titleLabel")->font().bold());
        QVERIFY(autoLabel("titleLabel")->font().italic());
        QCOMPARE(autoLabel("titleLabel")->font().pixelSize(), 21);
        // Paired with the labels below by index, so an entry added or moved in one list must be
        // added or moved in the other.
        const QStringList captions = {"a1=", "a2=", "b2=", "c2=", "c1=", "b1="};
        const QList<QLabel*> labels = {autoLabel("a1Caption"), autoLabel("a2Caption"),
                                       autoLabel("b2Caption"), autoLabel("c2Caption"),
                                       autoLabel("c1Caption"), autoLabel("b1Caption")};
        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(labels[i]->text(), captions[i]);
        }
        QCOMPARE(glyphButton("clearButton")->kind(), widgets::ButtonKind::Retry);
        QCOMPARE(glyphButton("solveButton")->kind(), widgets::ButtonKind::Default);

        // Every control stands clear of the others, with the longest answer
        // of each kind (the verdict and the solution lines share the place).
        QCOMPARE(Overlaps(form->sectionPanel(MainWindow::kSystem)), QStringList());
        autoLabel("verdictLine")->setText(kInfinitelyMany);
        QCOMPARE(Overlaps(form->sectionPanel(MainWindow::kSystem)), QStringList());
        // The verdict has to go before the solution lines are filled, because both kinds of answer
        // use the same place and would overlap.
        autoLabel("verdictLine")->setText({});
        autoLabel("xLine")->setText("x = -0.333333333333333");
        autoLabel("yLine")->setText("y = -0.666666666666667");
        QCOMPARE(Overlaps(form->sectionPanel(MainWindow::kSystem)), QStringList());
    }

    // The picture: white, 212 × 71, drawn from the control's top-left corner
    // and cut to the 209 × 65 control; black type and brace on it.
    void picture() {
        // picture() gives the whole drawing, while grab() further down gives what the smaller
        // control shows of it.
        const QImage picture = control<PictureView>("picture")->picture().toImage();
        QCOMPARE(picture.size(), QSize(212, 71));
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(picture.pixelColor(211, 70), QColor(Qt::white));
        int black = 0;
        int blackInBraceColumns = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Counts only nearly black pixels, so the grey ones that smoothing leaves along
                // the strokes are ignored, also by the check on the cut-off edges.
                if (qGray(picture.pixel(x, y)) < 64) {
                    ++black;
                    // Columns 0 to 17 are where the brace is expected.
                    blackInBraceColumns += x < 18 ? 1 : 0;
                    // Nothing that matters falls in the cut-off edges.
                    QVERIFY2(x < 209 && y < 65, qPrintable(QString("%1,%2").arg(x).arg(y)));
                }
            }
        }
        // Both counts are lower bounds that catch missing type or a missing brace without tying
        // the test to the exact shapes a font gives.
        QVERIFY(black > 500);
        QVERIFY(blackInBraceColumns > 40);
        // On screen it shows unscaled from the top-left corner.
        const QImage shown = control<PictureView>("picture")->grab().toImage();
        // A grab is measured in device pixels, so this size holds only at a device pixel ratio of
        // 1.
        QCOMPARE(shown.size(), QSize(209, 65));
        QCOMPARE(shown.pixelColor(100, 20), picture.pixelColor(100, 20));
        // Comparing every third column and row, 70 by 22 points, at the same coordinates in both
        // images is enough to notice a shifted or scaled picture.
        for (int y = 0; y < shown.height(); y += 3) {
            for (int x = 0; x < shown.width(); x += 3) {
                QCOMPARE(shown.pixel(x, y), picture.pixel(x, y));
            }
        }
    }

    void tabOrder() {
        // Tab follows the equations, then Обчислити and Очистити.
        const QList<QWidget*> order = {form->tabStrip(),           numberBox("a1Box"),
                                       numberBox("b1Box"),         numberBox("c1Box"),
                                       numberBox("a2Box"),         numberBox("b2Box"),
                                       numberBox("c2Box"),         glyphButton("solveButton"),
                                       glyphButton("clearButton"), form->exitButton()};
        QCOMPARE(TabRound(order), order);
        // The backward walk is compared with the same forward list, so TabRound hands its stops
        // back in forward order in both directions.
        QCOMPARE(TabRound(order, true), order); // and back
    }

    // These names go to Find on the whole window, so boxes carry their section in front while the
    // tab strip, which belongs to no section, does not.
    void enterComputes_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("in a1") << "system/a1Box";
        QTest::newRow("in a2") << "system/a2Box";
        QTest::newRow("on the tab strip") << "tabStrip";
    }
    void enterComputes() {
        QFETCH(QString, from);
        // Only types the numbers and does not press the button, so the answer can come from Enter
        // alone. Adding x + y = 3 and x - y = 1 gives 2x = 4, hence x = 2 and y = 1.
        Type({"1", "1", "3", "1", "-1", "1"});
        QWidget* target = Find<QWidget>(*form, from);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(autoLabel("xLine")->text(), QString("x = 2"));
        QCOMPARE(autoLabel("yLine")->text(), QString("y = 1"));
    }

    // Each answer follows one of the other kind, which it replaces: a verdict
    // empties the solution lines, a solution empties the verdict.
    void answers_data() {
        QTest::addColumn<QStringList>("coefficients"); // a1, b1, c1, a2, b2, c2
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        struct Case {
            const char* name;
            QStringList coefficients;
            QString verdict;
            const char* x;
            const char* y;
        };
        // By Cramer's rule the minus zero row has the determinant 1 * -1 - 1 * 1 = -2, and 0 / -2
        // is a negative zero in floating point, which must still show as 0. In the decimal rows
        // the second equation is 3 times the first, and -5 times the first except that 47.5 * -5
        // is -237.5, not -255.4. Numbers such as 1.1 have no exact double, so products of rounded
        // values could miss that the determinant is zero.
        const Case cases[] = {
            {"one solution", {"1", "1", "3", "1", "-1", "1"}, "", "x = 2", "y = 1"},
            {"another solution", {"2", "3", "8", "1", "-1", "-1"}, "", "x = 1", "y = 2"},
            {"fractions",
             {"3", "0", "1", "0", "3", "2"},
             "",
             "x = 0.333333333333333",
             "y = 0.666666666666667"},
            {"minus zero shows 0", {"1", "1", "0", "1", "-1", "0"}, "", "x = 0", "y = 0"},
            {"infinitely many", {"1", "2", "3", "2", "4", "6"}, kInfinitelyMany, "", ""},
            {"all zero", {"0", "0", "0", "0", "0", "0"}, kInfinitelyMany, "", ""},
            {"same line twice, no y", {"2", "0", "4", "1", "0", "2"}, kInfinitelyMany, "", ""},
            {"parallel lines", {"1", "2", "3", "2", "4", "7"}, kNoSolution, "", ""},
            {"x = 1 and x = 2", {"1", "0", "1", "1", "0", "2"}, kNoSolution, "", ""},
            {"0 = 5 and x + y = 2", {"0", "0", "5", "1", "1", "2"}, kNoSolution, "", ""},
            {"proportional decimal rows",
             {"1.1", "2.2", "3.3", "3.3", "6.6", "9.9"},
             kInfinitelyMany,
             "",
             ""},
            {"parallel decimal rows",
             {"-16.4", "34", "47.5", "82", "-170", "-255.4"},
             kNoSolution,
             "",
             ""},
            // The determinant 1e-400 lies below the double range but is no zero.
            {"determinant below doubles",
             {"1e-200", "0", "1", "0", "1e-200", "1"},
             "",
             "x = 1E200",
             "y = 1E200"},
            {"determinant below doubles, zero numerators",
             {"1e-200", "0", "0", "0", "1e-200", "0"},
             "",
             "x = 0",
             "y = 0"},
        };
        for (const Case& c : cases) {
            QTest::newRow(c.name) << c.coefficients << c.verdict << QString(c.x) << QString(c.y);
        }
    }
    // Solves a system of the opposite kind first, then the one under test, so that a label left
    // over from the earlier answer is noticed.
    void answers() {
        QFETCH(QStringList, coefficients);
        QFETCH(QString, verdict);
        QFETCH(QString, x);
        QFETCH(QString, y);
        DialogCatcher dialogs;
        // An empty verdict means that a solution is expected, so the verdict label is filled
        // beforehand by two parallel lines; otherwise the solution lines are.
        if (verdict.isEmpty()) {
            Solve({"1", "2", "3", "2", "4", "7"});
            QCOMPARE(autoLabel("verdictLine")->text(), kNoSolution);
        } else {
            Solve({"1", "1", "3", "1", "-1", "1"});
            QCOMPARE(autoLabel("xLine")->text(), QString("x = 2"));
        }
        Solve(coefficients);
        QVERIFY(dialogs.seen.isEmpty());
        QCOMPARE(autoLabel("verdictLine")->text(), verdict);
        QCOMPARE(autoLabel("xLine")->text(), x);
        QCOMPARE(autoLabel("yLine")->text(), y);
        // Solving leaves the typed texts as they were, so 1e-200 is not rewritten.
        QCOMPARE(Boxes(), coefficients);
    }

    // The boxes are read a1, b1, c1, a2, b2, c2, not in the tab order, and
    // the first bad one is reported; nothing is written.
    void failures_data() {
        QTest::addColumn<QStringList>("coefficients"); // a1, b1, c1, a2, b2, c2
        QTest::addColumn<QString>("message");
        // arg returns a new string and leaves the template as it is, so each row can fill it
        // again.
        const QString invalid = "'%1' is not a valid floating point value.";
        const QString overflow = "Floating point overflow.";
        QTest::newRow("empty a1") << QStringList{"", "1", "1", "1", "1", "1"} << invalid.arg("");
        QTest::newRow("empty c2") << QStringList{"1", "1", "1", "1", "1", ""} << invalid.arg("");
        // The bad texts are named after their boxes, so the message itself tells which box was
        // reported: b1 here, although b2 is bad too.
        QTest::newRow("b1 before b2")
            << QStringList{"1", "b1", "1", "1", "b2", "1"} << invalid.arg("b1");
        QTest::newRow("c1 before c2")
            << QStringList{"1", "1", "c1", "1", "1", "c2"} << invalid.arg("c1");
        QTest::newRow("a2 before b2")
            << QStringList{"1", "1", "1", "a2", "b2", "1"} << invalid.arg("a2");
        // 1e400 is a well-formed number but beyond the double range, which ends near 1.8e308. The
        // overflow is reported because c1 is read before the x in a2.
        QTest::newRow("c1 beyond doubles, then a bad a2")
            << QStringList{"1", "1", "1e400", "x", "1", "1"} << overflow;
        // Each coefficient fits a double here, but the determinant 1e200 * 1e200 = 1e400 does not.
        QTest::newRow("determinant beyond doubles")
            << QStringList{"1e200", "0", "1", "0", "1e200", "1"} << overflow;
    }
    void failures() {
        QFETCH(QStringList, coefficients);
        QFETCH(QString, message);
        // All three labels hold a text, each emptied by the failure.
        Solve({"1", "1", "3", "1", "-1", "1"});
        // Set by hand because a solved system leaves the verdict empty.
        autoLabel("verdictLine")->setText("earlier");
        // Created after the first solve, so the single box counted below belongs to the failing
        // one.
        DialogCatcher dialogs;
        Solve(coefficients);
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(dialogs.seen.front().text, message);
        QCOMPARE(autoLabel("verdictLine")->text(), QString());
        QCOMPARE(autoLabel("xLine")->text(), QString());
        QCOMPARE(autoLabel("yLine")->text(), QString());
        QCOMPARE(Boxes(), coefficients);
    }

    void clearEmptiesBoxesAndAnswers() {
        Solve({"1", "1", "3", "1", "-1", "1"});
        // Also set by hand: no single answer fills all three labels, and clearing has to empty
        // each of them.
        autoLabel("verdictLine")->setText(kNoSolution);
        QTest::mouseClick(glyphButton("clearButton"), Qt::LeftButton);
        QCOMPARE(Boxes(), QStringList({"", "", "", "", "", ""}));
        QCOMPARE(autoLabel("verdictLine")->text(), QString());
        QCOMPARE(autoLabel("xLine")->text(), QString());
        QCOMPARE(autoLabel("yLine")->text(), QString());
    }

  private:
    // The boxes in the order of the equations: a1, b1, c1, a2, b2, c2.
    QList<QLineEdit*> Grid() const {
        return {numberBox("a1Box"), numberBox("b1Box"), numberBox("c1Box"),
                numberBox("a2Box"), numberBox("b2Box"), numberBox("c2Box")};
    }
    // Reads the texts in the order Type takes them, so a typed list can be compared directly with
    // what the boxes hold.
    QStringList Boxes() const {
        QStringList texts;
        for (const QLineEdit* box : Grid()) {
            texts.append(box->text());
        }
        return texts;
    }
    // Walks the six boxes, not the list, so the list must have at least six entries or the index
    // runs past its end.
    void Type(const QStringList& coefficients) {
        const QList<QLineEdit*> grid = Grid();
        for (int i = 0; i < grid.size(); ++i) {
            TypeInto(grid[i], coefficients[i]);
        }
    }
    // Replaces what the boxes held, then clicks the button; the callers read the labels right
    // afterwards.
    void Solve(const QStringList& coefficients) {
        Type(coefficients);
        QTest::mouseClick(glyphButton("solveButton"), Qt::LeftButton);
    }
};

QTEST_MAIN(SystemTest)
#include "tst_system.moc"
