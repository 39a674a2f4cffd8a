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
#include "widgets/edit.h"
#include "widgets/label.h"
#include "widgets/textwindow.h"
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

using widgets::TEdit;
using widgets::TLabel;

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
    QStringList news(const TForm1& form) const {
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
            const auto* label = qobject_cast<TLabel*>(widget);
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
        for (QWidget* panel : QList<QWidget*>{form->Panel1, form->Panel2, form->Panel3,
                                              form->Panel4, form->Panel6, form->Panel7}) {
            panel->show(); // the captions take their size
            for (auto* label : panel->findChildren<TLabel*>(Qt::FindDirectChildrenOnly)) {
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
                for (auto* other : panel->findChildren<TEdit*>(Qt::FindDirectChildrenOnly)) {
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
        QCOMPARE(Said(form->Edit1, QAccessible::Name), QString("Введіть \u0430"));
        QCOMPARE(Said(form->Edit29, QAccessible::Name), QString("Знаменник результату"));
        QCOMPARE(Said(form->Button5, QAccessible::Name), QString("Поділити"));
    }

    // After a computation a screen reader is told the section's new answer,
    // once, as the window shows it: each line of a result label, a result box
    // after its name. A clear button and a failed computation tell nothing
    // (the error box speaks for a failure). The result labels read as their
    // text and say what they hold.
    void answerIsToldOnceAfterAComputation_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("item"); // "RadioGroup1/1"; empty for none
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<int>("errors"); // error boxes shown
        using L = QStringList;
        QTest::newRow("quadratic, two lines in their order")
            << 1 << "" << L{"Edit4", "-1", "Edit5", "1", "Edit6", "2"} << "BitBtn4"
            << L{"1 розвязок x1=2, 2 розвязок x2=-1"} << 0;
        QTest::newRow("quadratic, one line")
            << 1 << "" << L{"Edit4", "1", "Edit5", "0", "Edit6", "1"} << "BitBtn4"
            << L{"розвязків немає"} << 0;
        QTest::newRow("incomplete quadratic")
            << 1 << "RadioGroup1/1" << L{"Edit7", "2", "Edit8", "-4"} << "BitBtn6"
            << L{"x1=0, x2=2"} << 0;
        QTest::newRow("calculator, a box after its name")
            << 0 << "" << L{"Edit15", "1.5", "Edit16", "2.25"} << "Button1" << L{"Результат: 3.75"}
            << 0;
        QTest::newRow("linear") << 2 << "" << L{"Edit1", "2", "Edit2", "6"} << "BitBtn2"
                                << L{"X= 3"} << 0;
        QTest::newRow("system, x and y")
            << 3 << "" << L{"Edit9",  "1", "Edit11", "1",  "Edit13", "3",
                            "Edit14", "1", "Edit10", "-1", "Edit12", "1"}
            << "BitBtn9" << L{"x = 2, y = 1"} << 0;
        QTest::newRow("GCD") << 4 << "" << L{"Edit18", "12", "Edit19", "18"} << "BitBtn10"
                             << L{"НСД=6"} << 0;
        QTest::newRow("reduction, two boxes") << 5 << "" << L{"Edit20", "6", "Edit21", "8"}
                                              << "Button7" << L{"Чисельник: 3, Знаменник: 4"} << 0;
        QTest::newRow("fraction addition")
            << 6 << "RadioGroup2/0" << L{"Edit24", "1", "Edit25", "2", "Edit26", "1", "Edit27", "3"}
            << "BitBtn12" << L{"Чисельник результату 5, Знаменник результату 6"} << 0;
        QTest::newRow("clear button")
            << 1 << "" << L{"Edit4", "-1", "Edit5", "1", "Edit6", "2"} << "BitBtn5" << L{} << 0;
        QTest::newRow("failed computation")
            << 1 << "" << L{"Edit4", "0", "Edit5", "1", "Edit6", "2"} << "BitBtn4" << L{} << 1;
    }
    void answerIsToldOnceAfterAComputation() {
        QFETCH(int, section);
        QFETCH(QString, item);
        QFETCH(QStringList, typed);
        QFETCH(QString, button);
        QFETCH(QStringList, told);
        QFETCH(int, errors);
        DialogCatcher dialogs;
        form->N2->actions()[section]->trigger();
        if (!item.isEmpty()) {
            const QStringList parts = item.split('/');
            auto* group = form->findChild<widgets::TRadioGroup*>(parts[0]);
            QTest::mouseClick(group->item(parts[1].toInt()), Qt::LeftButton);
        }
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2) {
            TypeInto(form->findChild<QWidget*>(typed[i]), typed[i + 1]);
        }
        // An answer to clear first, so that the clear button empties one.
        if (button == "BitBtn5") {
            QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
            QVERIFY(!form->Label19->text().isEmpty());
        }
        auto* pressed = form->findChild<QAbstractButton*>(button);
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
        form->N5->trigger();
        QCOMPARE(Said(form->Label19, QAccessible::Name), QString());
        QCOMPARE(Said(form->Label19, QAccessible::Description), QString("Перший рядок відповіді"));
        TypeInto(form->Edit4, "1");
        TypeInto(form->Edit5, "-3");
        TypeInto(form->Edit6, "2");
        QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
        QCOMPARE(Said(form->Label19, QAccessible::Name), QString("1 розвязок x1=1"));
        QCOMPARE(Said(form->Label13, QAccessible::Name), QString("2 розвязок x2=2"));
        QCOMPARE(Said(form->Label13, QAccessible::Description), QString("Другий рядок відповіді"));
        QCOMPARE(Spoken(form->Label19)->role(), QAccessible::StaticText);

        form->N8->trigger();
        TypeInto(form->Edit18, "12");
        TypeInto(form->Edit19, "18");
        QTest::mouseClick(form->BitBtn10, Qt::LeftButton);
        QCOMPARE(Said(form->Label47, QAccessible::Name), QString("НСД=6"));
        QCOMPARE(Said(form->Label47, QAccessible::Description), QString("Результат"));

        form->N4->trigger();
        TypeInto(form->Edit15, "1.5");
        TypeInto(form->Edit16, "2.25");
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(Said(form->Edit17, QAccessible::Name), QString("Результат:"));
        QCOMPARE(Said(form->Edit17, QAccessible::Value), QString("3.75"));

        // The strip is named and says the section chosen.
        QCOMPARE(Said(form->TabControl1, QAccessible::Name), QString("Розділи"));
        QCOMPARE(Said(form->TabControl1, QAccessible::Description), QString("Калькулятор"));
        form->N10->trigger();
        QCOMPARE(Said(form->TabControl1, QAccessible::Description), QString("Дії з дробами"));
    }

    // A section that asks for an equation of a form says so in its panel's
    // description, and its tab says it after its caption, so that a screen
    // reader speaks it as the section is chosen.
    void sectionsSayWhatToType_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("tab"); // -1: a panel inside a section
        QTest::addColumn<QString>("said");
        QTest::newRow("quadratic") << "Panel2" << 1 << "Введіть коефіцієнти за зразком: ax2+bx+c=0";
        QTest::newRow("incomplete quadratic")
            << "Panel5" << -1 << "Введіть коефіцієнти за зразком: ax2+bx=0";
        QTest::newRow("linear") << "Panel3" << 2 << "Введіть коефіцієнти за зразком: ax=c";
        QTest::newRow("system") << "Panel4" << 3
                                << "Системи лінійних рівнянь з двома змінними "
                                   "a1 x + b1 y = c1, a2 x + b2 y = c2";
        QTest::newRow("calculator: no form to type") << "Panel1" << 0 << "";
    }
    void sectionsSayWhatToType() {
        QFETCH(QString, panel);
        QFETCH(int, tab);
        QFETCH(QString, said);
        QCOMPARE(Said(form->findChild<QWidget*>(panel), QAccessible::Description), said);
        if (tab >= 0) {
            QAccessibleInterface* page = Spoken(form->TabControl1)->child(tab);
            QCOMPARE(page->text(QAccessible::Description), said);
            QCOMPARE(page->text(QAccessible::Name), form->TabControl1->tabs()[tab]);
        }
    }

    // Opened by Ctrl+H, the working window leaves the keyboard in the main
    // window and a screen reader is told its caption and first line, once;
    // brought forward by Ctrl+H again it takes the keyboard and tells
    // nothing more (a screen reader reads the window it enters). It is a
    // window, named by its caption.
    void workingWindowIsToldOfWhenItOpens() {
        form->N5->trigger();
        TypeInto(form->Edit4, "1");
        TypeInto(form->Edit5, "0");
        TypeInto(form->Edit6, "-4");
        QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
        form->Edit6->setFocus();
        Announcements heard;
        QTest::keyClick(form->Edit6, Qt::Key_H, Qt::ControlModifier);
        widgets::TextWindow* window = form->workingWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(heard.news(*form), QStringList{"Хід розв'язання. " + window->lines().first()});
        QVERIFY(window->lines().first().startsWith("D = "));
        QCOMPARE(Focused(), form->Edit6);
        QAccessibleInterface* spoken = Spoken(window);
        QCOMPARE(spoken->role(), QAccessible::Window);
        QCOMPARE(spoken->text(QAccessible::Name), QString("Хід розв'язання"));

        heard.told.clear();
        QTest::keyClick(form->Edit6, Qt::Key_H, Qt::ControlModifier);
        QTRY_COMPARE(Focused(), window->view());
        QCOMPARE(heard.news(*form), QStringList());

        // Closed and opened again with nothing computed in the section shown.
        QTest::keyClick(window->view(), Qt::Key_Escape);
        form->N4->trigger();
        heard.told.clear();
        form->N13->trigger();
        QCOMPARE(
            heard.news(*form),
            QStringList{"Хід розв'язання. Обчисліть відповідь, щоб побачити хід розв'язання."});
    }

    // A result label can be selected and copied with the mouse and the
    // keyboard; it takes the focus from a click, never from Tab.
    void resultLabelsCanBeCopied() {
        form->N5->trigger();
        TypeInto(form->Edit4, "1");
        TypeInto(form->Edit5, "-3");
        TypeInto(form->Edit6, "2");
        QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
        const QString answer = form->Label19->text();
        QVERIFY(answer.startsWith("1 розвязок"));

        for (TLabel* label : form->findChildren<TLabel*>()) {
            QCOMPARE(label->isResultDisplay(),
                     label->text().isEmpty() || label == form->Label19 || label == form->Label13);
            if (label->isResultDisplay()) {
                QCOMPARE(label->focusPolicy(), Qt::ClickFocus);
                QCOMPARE(label->textInteractionFlags(),
                         Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            }
        }
        QVERIFY(!form->tabStops().contains(form->Label19));

        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(form->Label19, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(QApplication::focusWidget(), form->Label19);
        QTest::keyClick(form->Label19, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form->Label19, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), answer);

        // From a focused result label Tab goes to a Tab stop, and Enter
        // still clicks the section's default button.
        QTest::keyClick(form->Label19, Qt::Key_Tab);
        QVERIFY(form->tabStops().contains(QApplication::focusWidget()));
        TypeInto(form->Edit5, "0");
        TypeInto(form->Edit6, "1");
        form->Label19->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(form->Label19, Qt::Key_Return);
        QCOMPARE(form->Label19->text(), QString("розвязків немає"));
    }

    // The strip is a page-tab list whose first seven children are its tabs,
    // in caption order whatever row each is drawn on, then the section
    // panels. Each tab has its caption as its name and the place where it is
    // drawn; the selected one is selected, and focused while the strip has
    // the focus.
    void tabStripIsAListOfPageTabs() {
        QAccessibleInterface* list = Spoken(form->TabControl1);
        QCOMPARE(list->role(), QAccessible::PageTabList);
        QCOMPARE(list->text(QAccessible::Name), QString("Розділи"));
        const QStringList captions = form->TabControl1->tabs();
        QCOMPARE(captions.size(), 7);
        QVERIFY(form->TabControl1->rowCount() > 1); // rows are turned on a selection
        QCOMPARE(list->childCount(), 7 + 7);

        // After start, then with a tab of another row selected, then with the
        // focus away from the strip.
        for (const int selected : {0, 6, 3, -3}) {
            const int index = std::abs(selected);
            if (selected > 0) {
                form->TabControl1->setTabIndex(index);
            }
            if (selected < 0) {
                form->BitBtn1->setFocus();
            }
            const bool focusOnStrip = selected >= 0;
            QCOMPARE(form->TabControl1->hasFocus(), focusOnStrip);
            for (int i = 0; i < captions.size(); ++i) {
                QAccessibleInterface* tab = list->child(i);
                QVERIFY(tab && tab->isValid());
                QCOMPARE(tab->role(), QAccessible::PageTab);
                QCOMPARE(tab->text(QAccessible::Name), captions[i]);
                QCOMPARE(tab->parent(), list);
                QCOMPARE(list->indexOfChild(tab), i);
                const QRect drawn = form->TabControl1->tabRect(i);
                QCOMPARE(tab->rect(),
                         QRect(form->TabControl1->mapToGlobal(drawn.topLeft()), drawn.size()));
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
    // the section shows; on the tab already selected it does nothing.
    void pressingATabSelectsItAsAClick_data() {
        QTest::addColumn<int>("chosen"); // chosen from the menu first; -1: none
        QTest::addColumn<int>("pressed");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("another tab") << -1 << 6 << QList<int>{6};
        QTest::newRow("the selected tab at start") << -1 << 0 << QList<int>();
        QTest::newRow("back to the first") << 3 << 0 << QList<int>{0};
        QTest::newRow("the tab of the section shown") << 3 << 3 << QList<int>{3};
    }
    void pressingATabSelectsItAsAClick() {
        QFETCH(int, chosen);
        QFETCH(int, pressed);
        QFETCH(QList<int>, shown);
        if (chosen >= 0) {
            form->N2->actions()[chosen]->trigger();
        }
        const int before = form->TabControl1->tabIndex();
        QAccessibleInterface* tab = Spoken(form->TabControl1)->child(pressed);
        QAccessibleActionInterface* actions = tab->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        QSignalSpy changes(form->TabControl1, &widgets::TTabControl::change);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(changes.count(), pressed == before ? 0 : 1);
        QCOMPARE(form->TabControl1->tabIndex(), pressed);
        QCOMPARE(VisibleSections(*form), shown);
        QVERIFY(tab->state().selected);
        // Another action name does nothing.
        Spoken(form->TabControl1)->child(1)->actionInterface()->doAction("Scroll");
        QCOMPARE(form->TabControl1->tabIndex(), pressed);
    }

    // A screen reader hears each change of the selected tab: the tab left and
    // the tab taken lose and gain "selected", and while the strip has the
    // focus the focus moves to the new tab. A tab already selected tells
    // nothing.
    void tabChangesAreAnnounced() {
        QObject* strip = form->TabControl1;
        form->TabControl1->setFocus();
        {
            Announcements heard;
            QTest::keyClick(form->TabControl1, Qt::Key_Right);
            QCOMPARE(heard.children(QAccessible::Selection, strip), QList<int>({0, 1}));
            QCOMPARE(heard.children(QAccessible::Focus, strip), QList<int>{1});
            heard.told.clear();
            QTest::keyClick(form->TabControl1, Qt::Key_Left);
            QTest::keyClick(form->TabControl1, Qt::Key_Left); // the first already
            QCOMPARE(heard.children(QAccessible::Selection, strip), QList<int>({1, 0}));
            QCOMPARE(heard.children(QAccessible::Focus, strip), QList<int>{0});
        }
        // Chosen from the menu with the focus elsewhere: only the selection.
        form->BitBtn1->setFocus();
        {
            Announcements heard;
            form->N10->trigger();
            QCOMPARE(heard.children(QAccessible::Selection, strip), QList<int>({0, 6}));
            QCOMPARE(heard.children(QAccessible::Focus, strip), QList<int>());
            heard.told.clear();
            form->N10->trigger();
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
        const QStringList sections = {"Panel1", "Panel2", "Panel3", "Panel4",
                                      "Panel6", "Panel7", "Panel8"};
        for (int i = 0; i < sections.size(); ++i) {
            QTest::newRow(qPrintable(sections[i])) << sections[i] << captions[i];
        }
        QTest::newRow("Panel5") << "Panel5"
                                << "Неповне квадратне рівняння";
        QTest::newRow("Panel9") << "Panel9"
                                << "Додавання дробів";
        QTest::newRow("Panel10") << "Panel10"
                                 << "Віднімання дробів";
        QTest::newRow("Panel11") << "Panel11"
                                 << "Множення дробів";
        QTest::newRow("Panel12") << "Panel12"
                                 << "Ділення дробів";
    }
    void panelsAreNamedPanels() {
        QFETCH(QString, panel);
        QFETCH(QString, name);
        auto* widget = form->findChild<QWidget*>(panel);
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
        QTest::newRow("error box") << "Button5" << int(QAccessible::AlertMessage)
                                   << "'' is not a valid floating point value."
                                   << "Помилка" << 1;
        QTest::newRow("about") << "N11" << int(QAccessible::Dialog) << "Числовир" << QString() << 0;
        QTest::newRow("author") << "N12" << int(QAccessible::Dialog)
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
        form->N4->trigger();
        if (auto* item = form->findChild<QAction*>(opened)) {
            item->trigger();
        } else {
            QTest::mouseClick(form->findChild<QAbstractButton*>(opened), Qt::LeftButton);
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
