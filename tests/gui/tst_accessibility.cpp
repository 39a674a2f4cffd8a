// What a screen reader finds in the window, read through QAccessible as one
// reads it: every control it can reach and every result display has a name,
// captions name the box beside them, results are announced with their text
// and can be copied.

#include "gui_test.h"
#include "widgets/edit.h"
#include "widgets/label.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>
#include <algorithm>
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

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        form = std::make_unique<TForm1>();
        QVERIFY(ShowActive(*form));
    }
    void cleanup() { form.reset(); }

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

  private:
    std::unique_ptr<TForm1> form;
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
