// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the window, read through QAccessible as one
// reads it, and what it is told: every control it can reach has a name and
// every result display says what it holds, captions name the box beside
// them, a computation's answer is told once, results read as their text and
// can be copied; the tab strip is a list of page tabs that can be selected
// and say what their section asks to type, the sections are named panels
// described by that, the error box is an alert that says its message once,
// the working window is a window told of when it opens.

#include "gui_test.h"
#include "widgets/accessible.h"
#include "widgets/announcer.h"
#include "widgets/auto_label.h"
#include "widgets/number_box.h"
#include "widgets/text_window.h"
#include "window/working_window.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <memory>

using widgets::AutoLabel;
using widgets::NumberBox;

namespace {

QString Said(QObject* object, QAccessible::Text what) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(object);
    return spoken ? spoken->text(what) : QStringLiteral("<no accessible interface>");
}

// A control as a failure message names it.
QString Describe(const QWidget* widget) {
    QString name = widget->objectName();
    if (name.isEmpty()) {
        const auto* radio = qobject_cast<const QRadioButton*>(widget);
        name = QStringLiteral("%1 '%2' in %3")
                   .arg(widget->metaObject()->className(), radio ? radio->text() : QString(),
                        widget->parentWidget() ? widget->parentWidget()->objectName() : QString());
    }
    return name;
}

QAccessibleInterface* Spoken(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// What a screen reader is told while alive: each event's type, object and
// child, and the object's name then, in order.
struct Told {
    QAccessible::Event type;
    QObject* object;
    int child;
    QString name;
};

class Announcements {
  public:
    Announcements() {
        widgets::SetAnnouncementObserver([this](const QAccessibleEvent& event) {
            told.append({event.type(), event.object(), event.child(),
                         event.object() ? Said(event.object(), QAccessible::Name) : QString()});
        });
    }
    ~Announcements() { widgets::SetAnnouncementObserver(nullptr); }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    // The children of `object` named in events of `type`, in order.
    QList<int> children(QAccessible::Event type, const QObject* object) const {
        QList<int> found;
        for (const Told& t : told) {
            if (t.type == type && t.object == object) {
                found.append(t.child);
            }
        }
        return found;
    }

    // What the window's announcer was told to say, in order: the name its
    // notification had as each showing was told.
    QStringList news(const MainWindow& form) const {
        QStringList said;
        for (const Told& t : told) {
            if (t.type == QAccessible::ObjectShow && t.object == form.announcer()->notice()) {
                said.append(t.name);
            }
        }
        return said;
    }

    QList<Told> told;
};

// What a screen reader is told of a message dialog or an error box.
struct SpokenDialog {
    QAccessible::Role role = QAccessible::NoRole;
    QString description;
    QString iconName; // empty: no icon
    int alerts = 0;   // alert events told while it showed
    // The message as shown: a paragraph named by it, no label of the box,
    // which a screen reader would speak a second time.
    QAccessible::Role messageRole = QAccessible::NoRole;
    QString messageName;
    int labels = 0;
};

} // namespace

class AccessibilityTest : public WindowFixture {
    Q_OBJECT

  private slots:
    // Every control that can take the focus has a name a screen reader can
    // speak, and every result label (each starts empty, no caption does) a
    // description of what it holds, in every section and sub-panel, shown or
    // not.
    void everyControlHasANameAndEveryResultADescription() {
        QStringList nameless;
        QStringList undescribed;
        int results = 0;
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<AutoLabel*>(widget);
            if (label && label->text().isEmpty()) {
                ++results;
                if (Said(widget, QAccessible::Description).trimmed().isEmpty()) {
                    undescribed.append(Describe(widget));
                }
                continue;
            }
            if (widget->focusPolicy() == Qt::NoFocus) {
                continue;
            }
            if (Said(widget, QAccessible::Name).trimmed().isEmpty()) {
                nameless.append(Describe(widget));
            }
        }
        QCOMPARE(nameless, QStringList());
        QCOMPARE(undescribed, QStringList());
        QCOMPARE(results, 8); // two lines of each quadratic form, three of the system, GCD
    }

    // A caption that names a box is its buddy, gives it its name and the
    // Label relation, and lies beside it: the nearest box to its right on
    // its line.
    void captionsNameTheBoxBesideThem() {
        int captions = 0;
        for (QWidget* panel : QList<QWidget*>{form->sectionPanel(MainWindow::kCalculator),
                                              form->sectionPanel(MainWindow::kQuadratic),
                                              form->sectionPanel(MainWindow::kLinear),
                                              form->sectionPanel(MainWindow::kSystem),
                                              form->sectionPanel(MainWindow::kGcd),
                                              form->sectionPanel(MainWindow::kReduction)}) {
            panel->show(); // the captions take their size
            for (auto* label : panel->findChildren<AutoLabel*>(Qt::FindDirectChildrenOnly)) {
                QWidget* box = label->buddy();
                if (!box) {
                    continue;
                }
                ++captions;
                QCOMPARE(Said(box, QAccessible::Name), label->text());
                QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(box);
                const auto relations = spoken->relations(QAccessible::Label);
                QVERIFY2(std::any_of(relations.begin(), relations.end(),
                                     [label](const auto& r) { return r.first->object() == label; }),
                         qPrintable(label->objectName()));

                QWidget* nearest = nullptr;
                const QRect line = label->geometry();
                for (auto* other : panel->findChildren<NumberBox*>(Qt::FindDirectChildrenOnly)) {
                    const QRect place = other->geometry();
                    const bool sameLine =
                        place.top() <= line.bottom() && line.top() <= place.bottom();
                    if (sameLine && place.left() > line.left() &&
                        (!nearest || place.left() < nearest->x())) {
                        nearest = other;
                    }
                }
                QCOMPARE(nearest ? nearest->objectName() : QString(), box->objectName());
            }
        }
        QCOMPARE(captions, 16);
        QCOMPARE(Said(Find<NumberBox>(*form, "linear/aBox"), QAccessible::Name),
                 QString("Введіть \u0430"));
        QCOMPARE(Said(Find<NumberBox>(*form, "fractions/addition/resultDenominatorBox"),
                      QAccessible::Name),
                 QString("Знаменник результату"));
        QCOMPARE(Said(Find<QPushButton>(*form, "calculator/divideButton"), QAccessible::Name),
                 QString("Поділити"));
    }

    // After a computation a screen reader is told the section's new answer,
    // once, as the window shows it: each line of a result label, a result box
    // after its name. A clear button and a failed computation tell nothing
    // (the error box speaks for a failure). The result labels read as their
    // text and say what they hold.
    void answerIsToldOnceAfterAComputation_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("item"); // "quadratic/formGroup/1"; empty for none
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<int>("errors"); // error boxes shown
        using L = QStringList;
        QTest::newRow("quadratic, two lines in their order")
            << 1 << "" << L{"quadratic/aBox", "-1", "quadratic/bBox", "1", "quadratic/cBox", "2"}
            << "quadratic/solveButton" << L{"1 розвязок x1=2, 2 розвязок x2=-1"} << 0;
        QTest::newRow("quadratic, one line")
            << 1 << "" << L{"quadratic/aBox", "1", "quadratic/bBox", "0", "quadratic/cBox", "1"}
            << "quadratic/solveButton" << L{"розвязків немає"} << 0;
        QTest::newRow("incomplete quadratic")
            << 1 << "quadratic/formGroup/1"
            << L{"quadratic/incompleteABox", "2", "quadratic/incompleteBBox", "-4"}
            << "quadratic/incompleteSolveButton" << L{"x1=0, x2=2"} << 0;
        QTest::newRow("calculator, a box after its name")
            << 0 << "" << L{"calculator/firstBox", "1.5", "calculator/secondBox", "2.25"}
            << "calculator/addButton" << L{"Результат: 3.75"} << 0;
        QTest::newRow("linear") << 2 << "" << L{"linear/aBox", "2", "linear/cBox", "6"}
                                << "linear/solveButton" << L{"X= 3"} << 0;
        QTest::newRow("system, x and y")
            << 3 << "" << L{"system/a1Box", "1", "system/b1Box", "1",  "system/c1Box", "3",
                            "system/a2Box", "1", "system/b2Box", "-1", "system/c2Box", "1"}
            << "system/solveButton" << L{"x = 2, y = 1"} << 0;
        QTest::newRow("GCD") << 4 << "" << L{"gcd/firstBox", "12", "gcd/secondBox", "18"}
                             << "gcd/gcdButton" << L{"НСД=6"} << 0;
        QTest::newRow("reduction, two boxes")
            << 5 << "" << L{"reduction/numeratorBox", "6", "reduction/denominatorBox", "8"}
            << "reduction/reduceButton" << L{"Чисельник: 3, Знаменник: 4"} << 0;
        QTest::newRow("fraction addition")
            << 6 << "fractions/operationGroup/0"
            << L{"fractions/addition/firstNumeratorBox",    "1",
                 "fractions/addition/firstDenominatorBox",  "2",
                 "fractions/addition/secondNumeratorBox",   "1",
                 "fractions/addition/secondDenominatorBox", "3"}
            << "fractions/addition/solveButton"
            << L{"Чисельник результату 5, Знаменник результату 6"} << 0;
        QTest::newRow("clear button")
            << 1 << "" << L{"quadratic/aBox", "-1", "quadratic/bBox", "1", "quadratic/cBox", "2"}
            << "quadratic/clearButton" << L{} << 0;
        QTest::newRow("failed computation")
            << 1 << "" << L{"quadratic/aBox", "0", "quadratic/bBox", "1", "quadratic/cBox", "2"}
            << "quadratic/solveButton" << L{} << 1;
    }
    void answerIsToldOnceAfterAComputation() {
        QFETCH(int, section);
        QFETCH(QString, item);
        QFETCH(QStringList, typed);
        QFETCH(QString, button);
        QFETCH(QStringList, told);
        QFETCH(int, errors);
        DialogCatcher dialogs;
        form->sectionMenu()->actions()[section]->trigger();
        if (!item.isEmpty()) {
            const qsizetype slash = item.lastIndexOf('/');
            auto* group = Find<widgets::RadioGroup>(*form, item.left(slash));
            QTest::mouseClick(group->item(item.mid(slash + 1).toInt()), Qt::LeftButton);
        }
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2) {
            TypeInto(Find<QWidget>(*form, typed[i]), typed[i + 1]);
        }
        // An answer to clear first, so that the clear button empties one.
        if (button == "quadratic/clearButton") {
            QTest::mouseClick(Find<GlyphButton>(*form, "quadratic/solveButton"), Qt::LeftButton);
            QVERIFY(!Find<AutoLabel>(*form, "quadratic/firstRootLine")->text().isEmpty());
        }
        auto* pressed = Find<QAbstractButton>(*form, button);
        QVERIFY(pressed);
        Announcements heard;
        pressed->setFocus();
        QTest::keyClick(pressed, Qt::Key_Space);
        QCOMPARE(heard.news(*form), told);
        QCOMPARE(dialogs.seen.size(), errors);

        // Pressed again, the same answer is told again, once.
        if (!told.isEmpty()) {
            heard.told.clear();
            QTest::keyClick(pressed, Qt::Key_Space);
            QCOMPARE(heard.news(*form), told);
        }
    }

    // A result label reads as its text, which a screen reader also finds
    // again later (by flat review or "where am I"), and says what it holds as
    // its description; empty, it says only that. Each change of its text is
    // told as a change of its name.
    void resultLabelsReadAsTheirText() {
        form->sectionItem(MainWindow::kQuadratic)->trigger();
        QCOMPARE(Said(Find<AutoLabel>(*form, "quadratic/firstRootLine"), QAccessible::Name),
                 QString());
        QCOMPARE(Said(Find<AutoLabel>(*form, "quadratic/firstRootLine"), QAccessible::Description),
                 QString("Перший рядок відповіді"));
        TypeInto(Find<NumberBox>(*form, "quadratic/aBox"), "1");
        TypeInto(Find<NumberBox>(*form, "quadratic/bBox"), "-3");
        TypeInto(Find<NumberBox>(*form, "quadratic/cBox"), "2");
        QTest::mouseClick(Find<GlyphButton>(*form, "quadratic/solveButton"), Qt::LeftButton);
        QCOMPARE(Said(Find<AutoLabel>(*form, "quadratic/firstRootLine"), QAccessible::Name),
                 QString("1 розвязок x1=1"));
        QCOMPARE(Said(Find<AutoLabel>(*form, "quadratic/secondRootLine"), QAccessible::Name),
                 QString("2 розвязок x2=2"));
        QCOMPARE(Said(Find<AutoLabel>(*form, "quadratic/secondRootLine"), QAccessible::Description),
                 QString("Другий рядок відповіді"));
        QCOMPARE(Spoken(Find<AutoLabel>(*form, "quadratic/firstRootLine"))->role(),
                 QAccessible::StaticText);

        form->sectionItem(MainWindow::kGcd)->trigger();
        TypeInto(Find<NumberBox>(*form, "gcd/firstBox"), "12");
        TypeInto(Find<NumberBox>(*form, "gcd/secondBox"), "18");
        QTest::mouseClick(Find<GlyphButton>(*form, "gcd/gcdButton"), Qt::LeftButton);
        QCOMPARE(Said(Find<AutoLabel>(*form, "gcd/resultLine"), QAccessible::Name),
                 QString("НСД=6"));
        QCOMPARE(Said(Find<AutoLabel>(*form, "gcd/resultLine"), QAccessible::Description),
                 QString("Результат"));

        form->sectionItem(MainWindow::kCalculator)->trigger();
        TypeInto(Find<NumberBox>(*form, "calculator/firstBox"), "1.5");
        TypeInto(Find<NumberBox>(*form, "calculator/secondBox"), "2.25");
        QTest::mouseClick(Find<QPushButton>(*form, "calculator/addButton"), Qt::LeftButton);
        QCOMPARE(Said(Find<NumberBox>(*form, "calculator/resultBox"), QAccessible::Name),
                 QString("Результат:"));
        QCOMPARE(Said(Find<NumberBox>(*form, "calculator/resultBox"), QAccessible::Value),
                 QString("3.75"));

        // The strip is named and says the section chosen.
        QCOMPARE(Said(form->tabStrip(), QAccessible::Name), QString("Розділи"));
        QCOMPARE(Said(form->tabStrip(), QAccessible::Description), QString("Калькулятор"));
        form->sectionItem(MainWindow::kFractions)->trigger();
        QCOMPARE(Said(form->tabStrip(), QAccessible::Description), QString("Дії з дробами"));
    }

    // A section that asks for an equation of a form says so in its panel's
    // description, and its tab says it after its caption, so that a screen
    // reader speaks it as the section is chosen.
    void sectionsSayWhatToType_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("tab"); // -1: a panel inside a section
        QTest::addColumn<QString>("said");
        QTest::newRow("quadratic")
            << "quadratic" << 1 << "Введіть коефіцієнти за зразком: ax2+bx+c=0";
        QTest::newRow("incomplete quadratic")
            << "quadratic/incompleteForm" << -1 << "Введіть коефіцієнти за зразком: ax2+bx=0";
        QTest::newRow("linear") << "linear" << 2 << "Введіть коефіцієнти за зразком: ax=c";
        QTest::newRow("system") << "system" << 3
                                << "Системи лінійних рівнянь з двома змінними "
                                   "a1 x + b1 y = c1, a2 x + b2 y = c2";
        QTest::newRow("calculator: no form to type") << "calculator" << 0 << "";
    }
    void sectionsSayWhatToType() {
        QFETCH(QString, panel);
        QFETCH(int, tab);
        QFETCH(QString, said);
        QCOMPARE(Said(Find<QWidget>(*form, panel), QAccessible::Description), said);
        if (tab >= 0) {
            QAccessibleInterface* page = Spoken(form->tabStrip())->child(tab);
            QCOMPARE(page->text(QAccessible::Description), said);
            QCOMPARE(page->text(QAccessible::Name), form->tabStrip()->tabs()[tab]);
        }
    }

    // Opened by Ctrl+H, the working window leaves the keyboard in the main
    // window and a screen reader is told its caption and first line, once;
    // brought forward by Ctrl+H again it takes the keyboard and tells
    // nothing more (a screen reader reads the window it enters). It is a
    // window, named by its caption.
    void workingWindowIsToldOfWhenItOpens() {
        form->sectionItem(MainWindow::kQuadratic)->trigger();
        TypeInto(Find<NumberBox>(*form, "quadratic/aBox"), "1");
        TypeInto(Find<NumberBox>(*form, "quadratic/bBox"), "0");
        TypeInto(Find<NumberBox>(*form, "quadratic/cBox"), "-4");
        QTest::mouseClick(Find<GlyphButton>(*form, "quadratic/solveButton"), Qt::LeftButton);
        Find<NumberBox>(*form, "quadratic/cBox")->setFocus();
        Announcements heard;
        QTest::keyClick(Find<NumberBox>(*form, "quadratic/cBox"), Qt::Key_H, Qt::ControlModifier);
        widgets::TextWindow* window = form->workingWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(heard.news(*form), QStringList{"Хід розв'язання. " + window->lines().first()});
        QCOMPARE(window->lines().first(), QString("x² − 4 = 0"));
        QCOMPARE(Focused(), Find<NumberBox>(*form, "quadratic/cBox"));
        QAccessibleInterface* spoken = Spoken(window);
        QCOMPARE(spoken->role(), QAccessible::Window);
        QCOMPARE(spoken->text(QAccessible::Name), QString("Хід розв'язання"));

        heard.told.clear();
        QTest::keyClick(Find<NumberBox>(*form, "quadratic/cBox"), Qt::Key_H, Qt::ControlModifier);
        QTRY_COMPARE(Focused(), window->view());
        QCOMPARE(heard.news(*form), QStringList());

        // Closed and opened again with nothing computed in the section shown.
        QTest::keyClick(window->view(), Qt::Key_Escape);
        form->sectionItem(MainWindow::kCalculator)->trigger();
        heard.told.clear();
        form->workingItem()->trigger();
        QCOMPARE(
            heard.news(*form),
            QStringList{"Хід розв'язання. Обчисліть відповідь, щоб побачити хід розв'язання."});
    }

    // A result label can be selected and copied with the mouse and the
    // keyboard; it takes the focus from a click, never from Tab.
    void resultLabelsCanBeCopied() {
        form->sectionItem(MainWindow::kQuadratic)->trigger();
        TypeInto(Find<NumberBox>(*form, "quadratic/aBox"), "1");
        TypeInto(Find<NumberBox>(*form, "quadratic/bBox"), "-3");
        TypeInto(Find<NumberBox>(*form, "quadratic/cBox"), "2");
        QTest::mouseClick(Find<GlyphButton>(*form, "quadratic/solveButton"), Qt::LeftButton);
        const QString answer = Find<AutoLabel>(*form, "quadratic/firstRootLine")->text();
        QVERIFY(answer.startsWith("1 розвязок"));

        for (AutoLabel* label : form->findChildren<AutoLabel*>()) {
            QCOMPARE(label->isResultDisplay(),
                     label->text().isEmpty() ||
                         label == Find<AutoLabel>(*form, "quadratic/firstRootLine") ||
                         label == Find<AutoLabel>(*form, "quadratic/secondRootLine"));
            if (label->isResultDisplay()) {
                QCOMPARE(label->focusPolicy(), Qt::ClickFocus);
                QCOMPARE(label->textInteractionFlags(),
                         Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            }
        }
        QVERIFY(!form->tabStops().contains(Find<AutoLabel>(*form, "quadratic/firstRootLine")));

        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(Find<AutoLabel>(*form, "quadratic/firstRootLine"), Qt::LeftButton, {},
                          QPoint(2, 2));
        QCOMPARE(QApplication::focusWidget(), Find<AutoLabel>(*form, "quadratic/firstRootLine"));
        QTest::keyClick(Find<AutoLabel>(*form, "quadratic/firstRootLine"), Qt::Key_A,
                        Qt::ControlModifier);
        QTest::keyClick(Find<AutoLabel>(*form, "quadratic/firstRootLine"), Qt::Key_C,
                        Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), answer);

        // From a focused result label Tab goes to a Tab stop, and Enter
        // still clicks the section's default button.
        QTest::keyClick(Find<AutoLabel>(*form, "quadratic/firstRootLine"), Qt::Key_Tab);
        QVERIFY(form->tabStops().contains(QApplication::focusWidget()));
        TypeInto(Find<NumberBox>(*form, "quadratic/bBox"), "0");
        TypeInto(Find<NumberBox>(*form, "quadratic/cBox"), "1");
        Find<AutoLabel>(*form, "quadratic/firstRootLine")->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(Find<AutoLabel>(*form, "quadratic/firstRootLine"), Qt::Key_Return);
        QCOMPARE(Find<AutoLabel>(*form, "quadratic/firstRootLine")->text(),
                 QString("розвязків немає"));
    }

    // The strip is a page-tab list whose first seven children are its tabs,
    // in caption order whatever row each is drawn on, then the section
    // panels. Each tab has its caption as its name and the place where it is
    // drawn; the selected one is selected, and focused while the strip has
    // the focus.
    void tabStripIsAListOfPageTabs() {
        QAccessibleInterface* list = Spoken(form->tabStrip());
        QCOMPARE(list->role(), QAccessible::PageTabList);
        QCOMPARE(list->text(QAccessible::Name), QString("Розділи"));
        const QStringList captions = form->tabStrip()->tabs();
        QCOMPARE(captions.size(), 7);
        QVERIFY(form->tabStrip()->rowCount() > 1); // rows are turned on a selection
        QCOMPARE(list->childCount(), 7 + 7);

        // After start, then with a tab of another row selected, then with the
        // focus away from the strip.
        for (const int selected : {0, 6, 3, -3}) {
            const int index = std::abs(selected);
            if (selected > 0) {
                form->tabStrip()->setTabIndex(index);
            }
            if (selected < 0) {
                form->exitButton()->setFocus();
            }
            const bool focusOnStrip = selected >= 0;
            QCOMPARE(form->tabStrip()->hasFocus(), focusOnStrip);
            for (int i = 0; i < captions.size(); ++i) {
                QAccessibleInterface* tab = list->child(i);
                QVERIFY(tab && tab->isValid());
                QCOMPARE(tab->role(), QAccessible::PageTab);
                QCOMPARE(tab->text(QAccessible::Name), captions[i]);
                QCOMPARE(tab->parent(), list);
                QCOMPARE(list->indexOfChild(tab), i);
                const QRect drawn = form->tabStrip()->tabRect(i);
                QCOMPARE(tab->rect(),
                         QRect(form->tabStrip()->mapToGlobal(drawn.topLeft()), drawn.size()));
                QCOMPARE(list->childAt(tab->rect().center().x(), tab->rect().center().y()), tab);
                const QAccessible::State state = tab->state();
                QVERIFY(state.selectable);
                QCOMPARE(bool(state.selected), i == index);
                QCOMPARE(bool(state.focused), i == index && focusOnStrip);
                QVERIFY(!state.invisible);
            }
            if (focusOnStrip) {
                QCOMPARE(list->focusChild(), list->child(index));
            }
        }
        // The section panels follow the tabs.
        const QList<QWidget*> panels = Panels(*form);
        for (QWidget* panel : panels) {
            const int at = list->indexOfChild(Spoken(panel));
            QVERIFY2(at >= 7, qPrintable(panel->objectName()));
            QCOMPARE(list->child(at)->object(), panel);
        }
    }

    // A tab's action selects it as a click does: the change event fires and
    // the section shows; on the tab already selected no change fires, and
    // its section shows if none is shown yet (at start).
    void pressingATabSelectsItAsAClick_data() {
        QTest::addColumn<int>("chosen"); // chosen from the menu first; -1: none
        QTest::addColumn<int>("pressed");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("another tab") << -1 << 6 << QList<int>{6};
        QTest::newRow("the selected tab at start") << -1 << 0 << QList<int>{0};
        QTest::newRow("back to the first") << 3 << 0 << QList<int>{0};
        QTest::newRow("the tab of the section shown") << 3 << 3 << QList<int>{3};
    }
    void pressingATabSelectsItAsAClick() {
        QFETCH(int, chosen);
        QFETCH(int, pressed);
        QFETCH(QList<int>, shown);
        if (chosen >= 0) {
            form->sectionMenu()->actions()[chosen]->trigger();
        }
        const int before = form->tabStrip()->tabIndex();
        QAccessibleInterface* tab = Spoken(form->tabStrip())->child(pressed);
        QAccessibleActionInterface* actions = tab->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        QSignalSpy changes(form->tabStrip(), &widgets::TabStrip::change);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(changes.count(), pressed == before ? 0 : 1);
        QCOMPARE(form->tabStrip()->tabIndex(), pressed);
        QCOMPARE(VisibleSections(*form), shown);
        QVERIFY(tab->state().selected);
        // Another action name does nothing.
        Spoken(form->tabStrip())->child(1)->actionInterface()->doAction("Scroll");
        QCOMPARE(form->tabStrip()->tabIndex(), pressed);
    }

    // A screen reader hears each change of the selected tab: the tab left and
    // the tab taken lose and gain "selected", and while the strip has the
    // focus the focus moves to the new tab. A tab already selected tells
    // nothing.
    void tabChangesAreAnnounced() {
        QObject* strip = form->tabStrip();
        form->tabStrip()->setFocus();
        {
            Announcements heard;
            QTest::keyClick(form->tabStrip(), Qt::Key_Right);
            QCOMPARE(heard.children(QAccessible::Selection, strip), QList<int>({0, 1}));
            QCOMPARE(heard.children(QAccessible::Focus, strip), QList<int>{1});
            heard.told.clear();
            QTest::keyClick(form->tabStrip(), Qt::Key_Left);
            QTest::keyClick(form->tabStrip(), Qt::Key_Left); // the first already
            QCOMPARE(heard.children(QAccessible::Selection, strip), QList<int>({1, 0}));
            QCOMPARE(heard.children(QAccessible::Focus, strip), QList<int>{0});
        }
        // Chosen from the menu with the focus elsewhere: only the selection.
        form->exitButton()->setFocus();
        {
            Announcements heard;
            form->sectionItem(MainWindow::kFractions)->trigger();
            QCOMPARE(heard.children(QAccessible::Selection, strip), QList<int>({0, 6}));
            QCOMPARE(heard.children(QAccessible::Focus, strip), QList<int>());
            heard.told.clear();
            form->sectionItem(MainWindow::kFractions)->trigger();
            QCOMPARE(heard.children(QAccessible::Selection, strip), QList<int>());
        }
    }

    // Section panels and the panels inside them are panels, named by what
    // they hold; a screen reader does not take them for windows.
    void panelsAreNamedPanels_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("name");
        const QStringList captions = {"Калькулятор",     "Квадратні рівняння", "Лінійні рівняння",
                                      "Системи рівнянь", "НСД і НСК чисел",    "Скорочення дробів",
                                      "Дії з дробами"};
        const QStringList sections = {"calculator", "quadratic", "linear",   "system",
                                      "gcd",        "reduction", "fractions"};
        for (int i = 0; i < sections.size(); ++i) {
            QTest::newRow(qPrintable(sections[i])) << sections[i] << captions[i];
        }
        QTest::newRow("quadratic/incompleteForm") << "quadratic/incompleteForm"
                                                  << "Неповне квадратне рівняння";
        QTest::newRow("fractions/addition") << "fractions/addition"
                                            << "Додавання дробів";
        QTest::newRow("fractions/subtraction") << "fractions/subtraction"
                                               << "Віднімання дробів";
        QTest::newRow("fractions/multiplication") << "fractions/multiplication"
                                                  << "Множення дробів";
        QTest::newRow("fractions/division") << "fractions/division"
                                            << "Ділення дробів";
    }
    void panelsAreNamedPanels() {
        QFETCH(QString, panel);
        QFETCH(QString, name);
        auto* widget = Find<QWidget>(*form, panel);
        QVERIFY(widget);
        QAccessibleInterface* spoken = Spoken(widget);
        QCOMPARE(spoken->role(), QAccessible::Pane);
        QCOMPARE(spoken->text(QAccessible::Name), name);
    }

    // Walking the whole tree a screen reader reads, the main window is the
    // only window in it.
    void onlyTheWindowIsAWindow() {
        QAccessibleInterface* root = Spoken(form.get());
        QCOMPARE(root->role(), QAccessible::Window);
        QStringList windows;
        int seen = 0;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                QVERIFY(child);
                ++seen;
                const QAccessible::Role role = child->role();
                if (role == QAccessible::Window || role == QAccessible::Border ||
                    role == QAccessible::Dialog) {
                    windows.append(child->object() ? child->object()->objectName()
                                                   : child->text(QAccessible::Name));
                }
                walk(child);
            }
        };
        walk(root);
        QCOMPARE(windows, QStringList());
        QVERIFY(seen > 200); // every section's controls were reached
    }

    // The error box is an alert that says its message once and is announced
    // as it shows; its icon is named as an error. The About and Author
    // messages are dialogs that say their message once.
    void dialogsSayTheirMessage_data() {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("alerts");
        QTest::newRow("error box") << "calculator/divideButton" << int(QAccessible::AlertMessage)
                                   << "'' is not a valid floating point value."
                                   << "Помилка" << 1;
        QTest::newRow("about") << "aboutItem" << int(QAccessible::Dialog) << "Числовир" << QString()
                               << 0;
        QTest::newRow("author") << "authorItem" << int(QAccessible::Dialog)
                                << "Програму створив колектив розробників Числовира" << QString()
                                << 0;
    }
    void dialogsSayTheirMessage() {
        QFETCH(QString, opened);
        QFETCH(int, role);
        QFETCH(QString, message);
        QFETCH(QString, icon);
        QFETCH(int, alerts);
        QList<SpokenDialog> seen;
        Announcements heard;
        widgets::SetDialogObserver([&seen, &heard](QDialog& dialog) {
            QAccessibleInterface* spoken = Spoken(&dialog);
            const auto* image = dialog.findChild<QLabel*>("icon");
            auto* text = dialog.findChild<QLabel*>("text");
            int labels = 0;
            for (QLabel* label : dialog.findChildren<QLabel*>()) {
                labels += Spoken(label)->role() == QAccessible::StaticText ? 1 : 0;
            }
            seen.append({spoken->role(), spoken->text(QAccessible::Description),
                         image ? Said(const_cast<QLabel*>(image), QAccessible::Name) : QString(),
                         int(heard.children(QAccessible::Alert, &dialog).size()),
                         Spoken(text)->role(), Said(text, QAccessible::Name), labels});
            dialog.done(QDialog::Accepted);
        });
        form->sectionItem(MainWindow::kCalculator)->trigger();
        if (auto* item = form->findChild<QAction*>(opened)) {
            item->trigger();
        } else {
            QTest::mouseClick(Find<QAbstractButton>(*form, opened), Qt::LeftButton);
        }
        widgets::SetDialogObserver(nullptr);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(int(seen[0].role), role);
        QCOMPARE(seen[0].description, message);
        QCOMPARE(seen[0].iconName, icon);
        QCOMPARE(seen[0].alerts, alerts);
        QCOMPARE(seen[0].messageRole, QAccessible::Paragraph);
        QCOMPARE(seen[0].messageName, message);
        QCOMPARE(seen[0].labels, 0);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
