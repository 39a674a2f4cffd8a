// The fraction arithmetic section on the real TForm1: the radio group "Дія"
// and its four sub-panels, each operation's buttons, Enter, and the error box
// for each failure.

#include "gui_test.h"

#include <QRadioButton>
#include <array>
#include <memory>

namespace {

// One operation's sub-panel as the user sees it.
struct SubPanel {
    TForm1::TPanel* panel;
    // First numerator, first denominator, second numerator, second
    // denominator, result numerator, result denominator.
    std::array<QLineEdit*, 6> boxes;
    std::array<TForm1::TLabel*, 3> bars; // first, second, result
    TForm1::TLabel* sign;
    std::array<TForm1::TLabel*, 3> captions;
    widgets::TBitBtn* compute;
    widgets::TBitBtn* clear;
};

// By item of RadioGroup2: addition, subtraction, multiplication, division.
std::array<SubPanel, 4> SubPanels(const TForm1& f) {
    return {{
        {f.Panel9,
         {f.Edit24, f.Edit25, f.Edit26, f.Edit27, f.Edit28, f.Edit29},
         {f.Label56, f.Label58, f.Label60},
         f.Label57,
         {f.Label61, f.Label62, f.Label63},
         f.BitBtn12,
         f.BitBtn13},
        {f.Panel10,
         {f.Edit30, f.Edit31, f.Edit32, f.Edit33, f.Edit34, f.Edit35},
         {f.Label64, f.Label66, f.Label68},
         f.Label65,
         {f.Label69, f.Label70, f.Label71},
         f.BitBtn14,
         f.BitBtn15},
        {f.Panel11,
         {f.Edit36, f.Edit37, f.Edit38, f.Edit39, f.Edit40, f.Edit41},
         {f.Label72, f.Label74, f.Label76},
         f.Label73,
         {f.Label77, f.Label78, f.Label79},
         f.BitBtn16,
         f.BitBtn17},
        {f.Panel12,
         {f.Edit42, f.Edit43, f.Edit44, f.Edit45, f.Edit46, f.Edit47},
         {f.Label80, f.Label82, f.Label84},
         f.Label81,
         {f.Label85, f.Label86, f.Label87},
         f.BitBtn18,
         f.BitBtn19},
    }};
}

// Indices of the sub-panels now visible.
QList<int> VisibleSubPanels(const TForm1& form) {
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

class FractionsTest : public WindowFixture {
    Q_OBJECT

  public:
    FractionsTest() : WindowFixture(&TForm1::N10, true) {}

  private slots:
    void startsWithOnlyTheRadioGroup() {
        QCOMPARE(form->RadioGroup2->title(), QString("Дія"));
        QCOMPARE(form->RadioGroup2->items(),
                 QStringList({"Додавання", "Віднімання", "Множення", "Ділення"}));
        QCOMPARE(form->RadioGroup2->itemIndex(), -1);
        QVERIFY(form->RadioGroup2->isVisible());
        QCOMPARE(VisibleSubPanels(*form), QList<int>());
        // Tab passes from the strip to the group's first item and on to the
        // exit button; Enter runs nothing.
        const QList<QWidget*> order = {form->TabControl1, form->RadioGroup2->item(0),
                                       form->BitBtn1};
        QCOMPARE(TabRound(order), order);
        QTest::keyClick(form->RadioGroup2->item(0), Qt::Key_Return);
        QCOMPARE(VisibleSubPanels(*form), QList<int>());
        QVERIFY(dialogs->seen.isEmpty());
    }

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
        choose(operation);
        const SubPanel sub = SubPanels(*form)[operation];
        QCOMPARE(sub.panel->geometry(), QRect(160, 0, 473, 297));
        QCOMPARE(sub.sign->text(), sign);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(sub.captions[i]->text(), captions[i]);
            // Each bar lies beneath its two boxes and shows in the gap
            // between them.
            TForm1::TLabel* bar = sub.bars[i];
            QLineEdit* numerator = sub.boxes[2 * i];
            QLineEdit* denominator = sub.boxes[2 * i + 1];
            QCOMPARE(bar->text(), QString("______"));
            QVERIFY(Beneath(bar, numerator));
            QVERIFY(Beneath(bar, denominator));
            const int gapTop = numerator->geometry().bottom() + 1;
            QVERIFY(bar->geometry().intersects(
                QRect(numerator->x(), gapTop, numerator->width(), denominator->y() - gapTop)));
            // The captions above the boxes stand clear of one another.
            if (i > 0) {
                QVERIFY(sub.captions[i - 1]->geometry().right() < sub.captions[i]->x());
            }
        }
        // The sign stands between the first two fractions.
        QVERIFY(sub.boxes[0]->geometry().right() < sub.sign->x());
        QVERIFY(sub.sign->geometry().right() < sub.boxes[2]->x());
        QCOMPARE(sub.compute->text(), QString("Обчислити"));
        QCOMPARE(sub.compute->kind(), widgets::bkAll);
        QCOMPARE(sub.clear->text(), QString("Очистити"));
        QCOMPARE(sub.clear->kind(), widgets::bkRetry);
        // Tab: the strip, the marked item, the six boxes, "Обчислити",
        // "Очистити", the exit button.
        QList<QWidget*> order = {form->TabControl1, form->RadioGroup2->item(operation)};
        for (QLineEdit* box : sub.boxes) {
            order.append(box);
        }
        order << sub.compute << sub.clear << form->BitBtn1;
        QCOMPARE(TabRound(order), order);
    }

    void choosingShowsOnlyItsSubPanel() {
        for (const int operation : {2, 0, 3, 1, 2}) {
            choose(operation);
            QCOMPARE(form->RadioGroup2->itemIndex(), operation);
            QCOMPARE(VisibleSubPanels(*form), QList<int>{operation});
        }
    }

    void textsStayWithTheirOperation() {
        const std::array<SubPanel, 4> subs = SubPanels(*form);
        choose(2);
        TypeInto(subs[2].boxes[0], "2");
        TypeInto(subs[2].boxes[1], "3");
        choose(0);
        QCOMPARE(VisibleSubPanels(*form), QList<int>{0});
        QCOMPARE(subs[0].boxes[0]->text(), QString());
        TypeInto(subs[0].boxes[0], "7");
        choose(2);
        QCOMPARE(subs[2].boxes[0]->text(), QString("2"));
        QCOMPARE(subs[2].boxes[1]->text(), QString("3"));
        QCOMPARE(subs[0].boxes[0]->text(), QString("7"));
    }

    void choiceSurvivesSectionSwitches() {
        // Before a choice a switch away and back still shows no sub-panel.
        form->N4->trigger();
        form->N10->trigger();
        QCOMPARE(VisibleSubPanels(*form), QList<int>());
        choose(3);
        TypeInto(form->Edit42, "5");
        form->N8->trigger();
        QVERIFY(!form->Panel8->isVisible());
        form->N10->trigger();
        QCOMPARE(form->RadioGroup2->itemIndex(), 3);
        QCOMPARE(VisibleSubPanels(*form), QList<int>{3});
        QCOMPARE(form->Edit42->text(), QString("5"));
    }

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
        enum { add, subtract, multiply, divide };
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
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(sub.boxes[i]->text(), operands[i]);
        }
    }

    void failuresShowTheErrorBoxAndKeepTheResult_data() {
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
            const QString message =
                c.quoted ? QString("'%1' is not a valid integer value.").arg(c.quoted)
                         : QString("Division by zero.");
            QTest::newRow(c.name) << c.operation << operands << message;
        }
    }
    void failuresShowTheErrorBoxAndKeepTheResult() {
        QFETCH(int, operation);
        QFETCH(QStringList, operands);
        QFETCH(QString, message);
        const SubPanel sub = SubPanels(*form)[operation];
        choose(operation);
        sub.boxes[4]->setText("previous");
        sub.boxes[5]->setText("result");
        for (int i = 0; i < 4; ++i) {
            TypeInto(sub.boxes[i], operands[i]);
        }
        QTest::mouseClick(sub.compute, Qt::LeftButton);
        QCOMPARE(dialogs->seen.size(), 1);
        QVERIFY(!dialogs->stuck);
        QCOMPARE(dialogs->seen.front().text, message);
        QCOMPARE(sub.boxes[4]->text(), QString("previous"));
        QCOMPARE(sub.boxes[5]->text(), QString("result"));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(sub.boxes[i]->text(), operands[i]);
        }
        // The window goes on.
        for (int i = 0; i < 4; ++i) {
            TypeInto(sub.boxes[i], "1");
        }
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
            for (QLineEdit* box : sub.boxes) {
                QTest::keyClick(box, Qt::Key_Return);
                QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
            }
            QCOMPARE(sub.boxes[4]->text(), QString());
            QCOMPARE(sub.boxes[5]->text(), QString());
            // Enter on the focused compute button clicks it.
            sub.compute->setFocus();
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
                box->setText(box->objectName());
            }
        }
        choose(operation);
        QTest::mouseClick(subs[operation].clear, Qt::LeftButton);
        for (int other = 0; other < 4; ++other) {
            for (QLineEdit* box : subs[other].boxes) {
                QCOMPARE(box->text(), other == operation ? QString() : box->objectName());
            }
        }
        QVERIFY(dialogs->seen.isEmpty());
    }

  private:
    // Marks an item of "Дія" with the mouse, as the user does.
    void choose(int operation) {
        QRadioButton* item = form->RadioGroup2->item(operation);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    }
};

QTEST_MAIN(FractionsTest)
#include "tst_fractions.moc"
