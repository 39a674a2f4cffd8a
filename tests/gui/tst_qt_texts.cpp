// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the program speak Ukrainian, whatever the locale (the
// tests run under C.UTF-8): the boxes' right-click menu and the file dialog
// of "Зберегти…", with Qt's Ukrainian translation loaded as main() loads it.

#include "gui_test.h"
#include "widgets/application.h"
#include "window/working_window.h"

#include <QFileDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// The texts of the actions of a menu, separators left out.
QStringList ActionTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            texts.append(action->text().section(u'\t', 0, 0)); // without its shortcut
        }
    }
    return texts;
}

} // namespace

class QtTextsTest : public WindowFixture {
    Q_OBJECT

  public:
    QtTextsTest() : WindowFixture(MainWindow::kQuadratic) {}

  private slots:
    void initTestCase() { QVERIFY(widgets::InstallQtTranslation()); }

    // A right click in a box opens Qt's menu of a text box in Ukrainian.
    void boxMenuIsUkrainian() {
        NumberBox* box = numberBox("aBox");
        TypeInto(box, "2");
        const QPoint middle = box->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, middle, box->mapToGlobal(middle));
        QApplication::sendEvent(box, &click);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const QStringList seen = ActionTexts(*menu);
        menu->close();
        for (const char* text : {"&Повернути", "&Копіювати", "&Вставити", "Виділити все"}) {
            QVERIFY2(seen.contains(QString::fromUtf8(text)),
                     qPrintable(QString::fromUtf8(text) + " not in " + seen.join(", ")));
        }
    }

    // Ctrl+S in "Хід розв'язання" opens Qt's file dialog in Ukrainian.
    void saveDialogIsUkrainian() {
        TypeInto(numberBox("aBox"), "1");
        TypeInto(numberBox("bBox"), "-3");
        TypeInto(numberBox("cBox"), "2");
        QTest::mouseClick(glyphButton("solveButton"), Qt::LeftButton);
        QTest::keyClick(numberBox("aBox"), Qt::Key_F6);
        WorkingWindow* working = form->workingWindow();
        QVERIFY(working);
        QTRY_COMPARE(Focused(), static_cast<QWidget*>(working->view()));

        QString lookIn;
        QString fileName;
        QStringList buttons;
        bool opened = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                return;
            }
            opened = true;
            lookIn = dialog->findChild<QLabel*>("lookInLabel")->text();
            fileName = dialog->findChild<QLabel*>("fileNameLabel")->text();
            for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
                buttons.append(button->text());
            }
            dialog->reject();
        });
        QTest::keyClick(working->view(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(opened);
        QCOMPARE(lookIn, QString("Перегляд в:"));
        QCOMPARE(fileName, QString("&Ім'я файлу:"));
        QVERIFY2(buttons.contains("&Зберегти") && buttons.contains("Скасувати"),
                 qPrintable(buttons.join(", ")));
    }
};

QTEST_MAIN(QtTextsTest)

#include "tst_qt_texts.moc"
