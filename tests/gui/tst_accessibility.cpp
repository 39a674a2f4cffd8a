// What a screen reader finds in the window, read through QAccessible as one
// reads it: every control it can reach and every result display has a name,
// captions name the box beside them, results are announced with their text
// and can be copied; the tab strip is a list of page tabs that can be
// selected, the sections are named panels, the error box is an alert.

#include "gui_test.h"
#include "widgets/accessible.h"
#include "widgets/edit.h"
#include "widgets/label.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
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
// child, in order.
struct Told {
    QAccessible::Event type;
    QObject* object;
    int child;
};

class Announcements {
  public:
    Announcements() {
        widgets::SetAnnouncementObserver([this](const QAccessibleEvent& event) {
            told.append({event.type(), event.object(), event.child()});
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

    QList<Told> told;
};

// What a screen reader is told of a message dialog or an error box.
struct SpokenDialog {
    QAccessible::Role role = QAccessible::NoRole;
    QString description;
    QString iconName;     // empty: no icon
    bool alerted = false; // an alert event came while it showed
};

} // namespace

class AccessibilityTest : public WindowFixture {
    Q_OBJECT

  private slots:
    // Every control that can take the focus, and every result label (each
    // starts empty, no caption does), has a name a screen reader can speak,
    // in every section and sub-panel, shown or not.
    void everyControlAndResultHasAName() {
        QStringList nameless;
        int results = 0;
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<TLabel*>(widget);
            const bool result = label && label->text().isEmpty();
            results += result ? 1 : 0;
            if (widget->focusPolicy() == Qt::NoFocus && !result) {
                continue;
            }
            if (Said(widget, QAccessible::Name).trimmed().isEmpty()) {
                nameless.append(Describe(widget));
            }
        }
        QCOMPARE(nameless, QStringList());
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

    // A result label is announced with its text: its description follows the
    // text (QWidget tells a listening screen reader of each change). A result
    // box says its text as its value.
    void resultsAreAnnouncedWithTheirText() {
        form->N8->trigger();
        TypeInto(form->Edit18, "12");
        TypeInto(form->Edit19, "18");
        QTest::mouseClick(form->BitBtn10, Qt::LeftButton);
        QCOMPARE(form->Label47->text(), QString("НСД=6"));
        QCOMPARE(Said(form->Label47, QAccessible::Name), QString("Результат"));
        QCOMPARE(Said(form->Label47, QAccessible::Description), QString("НСД=6"));
        QTest::mouseClick(form->BitBtn11, Qt::LeftButton);
        QCOMPARE(Said(form->Label47, QAccessible::Description), QString("НСК=36"));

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

    // The error box is an alert that says its message and is announced as it
    // shows; its icon is named as an error. The About and Author messages
    // are dialogs that say their message.
    void dialogsSayTheirMessage_data() {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("alerted");
        QTest::newRow("error box") << "Button5" << int(QAccessible::AlertMessage)
                                   << "'' is not a valid floating point value."
                                   << "Помилка" << true;
        QTest::newRow("about") << "N11" << int(QAccessible::Dialog) << "Числовир" << QString()
                               << false;
        QTest::newRow("author") << "N12" << int(QAccessible::Dialog)
                                << "Програму створив колектив розробників Числовира" << QString()
                                << false;
    }
    void dialogsSayTheirMessage() {
        QFETCH(QString, opened);
        QFETCH(int, role);
        QFETCH(QString, message);
        QFETCH(QString, icon);
        QFETCH(bool, alerted);
        QList<SpokenDialog> seen;
        Announcements heard;
        widgets::SetDialogObserver([&seen, &heard](QDialog& dialog) {
            QAccessibleInterface* spoken = Spoken(&dialog);
            const auto* image = dialog.findChild<QLabel*>("icon");
            const bool alert = !heard.children(QAccessible::Alert, &dialog).isEmpty();
            seen.append({spoken->role(), spoken->text(QAccessible::Description),
                         image ? Said(const_cast<QLabel*>(image), QAccessible::Name) : QString(),
                         alert});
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
        QCOMPARE(seen[0].alerted, alerted);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
