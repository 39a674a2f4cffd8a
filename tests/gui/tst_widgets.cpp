// SPDX-License-Identifier: GPL-3.0-or-later
// Our layer over Qt where it decides something: which button Enter and Esc
// click, the Tab order, when the tab strip and the radio group report a
// change, the error text, the application title, the decimal symbol.

#include "gui_test.h"
#include "widgets/application.h"
#include "widgets/layout.h"

#include <QGuiApplication>
#include <QImage>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>

using namespace widgets;

namespace {

// A small window: a hidden panel with a default button, then a panel whose
// inner panel holds a default button created before its sibling's, whose tab
// order puts it later.
class Fixture : public PixelWindow {
  public:
    // Builds the window from a table: each row gives the member to fill, the object's name, its
    // parent's name, the place and size, the text, the tab number within the parent and, for some
    // buttons, the kind. Rows are created from top to bottom, so a parent stands above its
    // children.
    Fixture() {
        // The rows below name Fixture as a parent, so the window carries that name before they are
        // built.
        setObjectName("Fixture");
        Build(*this,
              {
                  {&box, "box", "Fixture", 0, 0, 80, 24, "", {}, 0},
                  {&hidden, "hidden", "Fixture", 0, 30, 100, 100, "", {}, 1},
                  {&hiddenYes, "hiddenYes", "hidden", 0, 0, 80, 30, "", {}, 0, ButtonKind::Default},
                  {&outer, "outer", "Fixture", 110, 30, 300, 100, "", {}, 2},
                  {&inner, "inner", "outer", 0, 0, 100, 100, "", {}, 1},
                  {&innerYes, "innerYes", "inner", 0, 0, 80, 30, "", {}, 0, ButtonKind::Default},
                  {&caption, "caption", "outer", 110, 0, 0, 0, "Caption"},
                  {&laterYes, "laterYes", "outer", 110, 40, 80, 30, "", {}, 0, ButtonKind::Default},
                  {&plain, "plain", "Fixture", 0, 140, 80, 30, "", {}, 3},
                  {&cancel, "cancel", "Fixture", 100, 140, 80, 30, "", {}, 4, ButtonKind::Cancel},
              });
        // Hides the whole panel, leaving its default button enabled but not visible, a case the
        // Enter and Tab tests rely on.
        hidden->hide();
        fitClientToContent();
    }

    // These pointers are null until Build stores the created widgets in them.
    NumberBox* box = nullptr;
    Panel* hidden = nullptr;
    GlyphButton* hiddenYes = nullptr;
    Panel* outer = nullptr;
    Panel* inner = nullptr;
    GlyphButton* innerYes = nullptr;
    AutoLabel* caption = nullptr;
    GlyphButton* laterYes = nullptr;
    QPushButton* plain = nullptr;
    GlyphButton* cancel = nullptr;
};

// Key presses and focus need an active window. The result is false if the window does not become
// active in time, so callers verify it before they send any key.
bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

// Tests the widget layer without the main window: each case makes its own small window or a single
// widget on the stack, so no state passes from one case to the next. Signals are counted with
// QSignalSpy, where a count that stays the same matters as much as one that grows.
class WidgetsTest : public QObject {
    Q_OBJECT

  private slots:
    // Presses Enter in the number box while buttons are disabled and hidden one after another, and
    // watches which default button receives the click.
    void enterClicksTheFirstDefaultButtonInCreationOrder() {
        Fixture form;
        QVERIFY(ShowActive(form));
        // The spies resemble members of the form in name: inner counts clicks on innerYes, whereas
        // form.inner is the panel around it.
        QSignalSpy inner(form.innerYes, &QPushButton::clicked);
        QSignalSpy later(form.laterYes, &QPushButton::clicked);
        QSignalSpy hidden(form.hiddenYes, &QPushButton::clicked);

        QTest::keyClick(form.box, Qt::Key_Return);
        QCOMPARE(inner.count(), 1); // not the hidden one, not the first in tab order
        // A disabled default button is passed over, so the next one created, laterYes, gets the
        // click.
        form.innerYes->setEnabled(false);
        QTest::keyClick(form.box, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(later.count(), 1);
        form.innerYes->setEnabled(true);
        // The button is enabled again but its panel is hidden, so it is passed over for not being
        // visible.
        form.inner->hide();
        QTest::keyClick(form.box, Qt::Key_Return);
        QCOMPARE(later.count(), 2);
        // Enter with Ctrl held clicks no default button, so the count stays at 2.
        QTest::keyClick(form.box, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(later.count(), 2);
        QCOMPARE(hidden.count(), 0);
        QCOMPARE(inner.count(), 1);

        // A focused push button takes Enter itself.
        QSignalSpy plain(form.plain, &QPushButton::clicked);
        form.plain->setFocus();
        QTest::keyClick(form.plain, Qt::Key_Return);
        QCOMPARE(plain.count(), 1);
        QCOMPARE(later.count(), 2);

        // This hides innerYes and laterYes together, and hiddenYes was never shown, so no default
        // button is left to find.
        form.outer->hide();
        QCOMPARE(form.defaultButton(), nullptr);
    }

    void escapeAloneClicksTheCancelButton() {
        Fixture form;
        QVERIFY(ShowActive(form));
        QSignalSpy cancel(form.cancel, &QPushButton::clicked);
        for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
            QTest::keyClick(form.box, Qt::Key_Escape, modifier);
        }
        QCOMPARE(cancel.count(), 0);
        // Sent to a button deep inside the panels, to show that Esc reaches the cancel button from
        // there too.
        QTest::keyClick(form.innerYes, Qt::Key_Escape);
        QCOMPARE(cancel.count(), 1);
    }

    void tabFollowsTabOrderAndSkipsHiddenPanels() {
        Fixture form;
        QVERIFY(ShowActive(form));
        // Tab numbers count within each parent. The window gives box 0, hidden 1, outer 2, plain 3
        // and cancel 4; inside outer, laterYes has 0 and the inner panel 1, so laterYes comes
        // before innerYes although it was created after it.
        const QList<QWidget*> order = {form.box, form.laterYes, form.innerYes, form.plain,
                                       form.cancel};
        QCOMPARE(form.tabStops(), order);
        form.box->setFocus();
        // Runs one step past the last stop: at i = 5 the index 5 % 5 is 0, so Tab must wrap round
        // to the box. Focus is then on the first stop, and the backward step below has to wrap to
        // the last.
        for (int i = 1; i <= order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i % order.size()]);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form.cancel);
        form.hidden->show();
        form.outer->hide();
        // hiddenYes takes the place of its panel, number 1 in the window, right after the box.
        QCOMPARE(form.tabStops(),
                 QList<QWidget*>({form.box, form.hiddenYes, form.plain, form.cancel}));
    }

    // Alternates changes made in code with clicks and keys, checking both the index and the number
    // of signals.
    void tabStripReportsOnlyUserChanges() {
        TabStrip strip;
        strip.setFont(MakeFont(Bold(16)));
        strip.setTabs({"Калькулятор", "Квадратні рівняння", "Лінійні рівняння", "Системи рівнянь",
                       "НСД і НСК чисел", "Скорочення дробів", "Дії з дробами"});
        strip.resize(633, 353);
        QVERIFY(ShowActive(strip));
        QSignalSpy changes(&strip, &TabStrip::change);

        // Setting the index in code moves the selection without a signal, and the click on the
        // same tab that follows changes nothing, so it is not reported either.
        strip.setTabIndex(4);
        QCOMPARE(strip.tabIndex(), 4);
        QCOMPARE(changes.count(), 0);
        QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.tabRect(4).center());
        QCOMPARE(changes.count(), 0);
        QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.tabRect(1).center());
        QCOMPARE(strip.tabIndex(), 1);
        QCOMPARE(changes.count(), 1);
        strip.setFocus();
        QTest::keyClick(&strip, Qt::Key_Right);
        QCOMPARE(strip.tabIndex(), 2);
        QCOMPARE(changes.count(), 2);
        strip.setTabIndex(0);
        // At the first tab the Left key does not wrap round to the last one; Right at tab 6, the
        // last of seven, likewise stays put.
        QTest::keyClick(&strip, Qt::Key_Left);
        QCOMPARE(changes.count(), 2);
        strip.setTabIndex(6);
        QTest::keyClick(&strip, Qt::Key_Right);
        QCOMPARE(strip.tabIndex(), 6);
        QCOMPARE(changes.count(), 2);
    }

    void tabStripWrapsWithTheSelectedRowNextToTheBody() {
        TabStrip strip;
        strip.setFont(MakeFont(Bold(16)));
        strip.setTabs({"Калькулятор", "Квадратні рівняння", "Лінійні рівняння", "Системи рівнянь",
                       "НСД і НСК чисел", "Скорочення дробів", "Дії з дробами"});
        strip.resize(633, 353);
        QVERIFY(strip.rowCount() >= 2);
        QVERIFY(strip.tabsHeight() <= 56); // the section panels start there
        // Takes the first and the last tab in turn, so the rows have to change places if the two
        // lie in different ones.
        for (const int selected : {0, 6}) {
            strip.setTabIndex(selected);
            int lowest = 0;
            for (int i = 0; i < strip.count(); ++i) {
                const QRect tab = strip.tabRect(i);
                QVERIFY(strip.rect().contains(tab));
                // Tops grow downwards, so the largest one is that of the row nearest the body,
                // where the selected tab must be.
                lowest = std::max(lowest, tab.top());
                // Comparing each tab only with those before it covers every pair once.
                for (int j = 0; j < i; ++j) {
                    QVERIFY(!tab.intersects(strip.tabRect(j)));
                }
            }
            QCOMPARE(strip.tabRect(selected).top(), lowest);
        }
        // With enough width the wrapping goes away, so the number of rows follows the size and not
        // just the captions.
        strip.resize(2000, 353);
        QCOMPARE(strip.rowCount(), 1);
    }

    void radioGroupReportsOnlyChanges() {
        RadioGroup group;
        group.setTitle("Дія");
        group.setItems({"Додавання", "Віднімання", "Множення", "Ділення"});
        group.resize(137, 129);
        QVERIFY(ShowActive(group));
        QSignalSpy clicks(&group, &RadioGroup::click);
        // -1 means that no item is chosen, which is how a new group starts.
        QCOMPARE(group.itemIndex(), -1);

        QTest::mouseClick(group.item(2), Qt::LeftButton);
        QCOMPARE(group.itemIndex(), 2);
        QCOMPARE(clicks.count(), 1);
        QTest::mouseClick(group.item(2), Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        // A change made in code is silent, and the click on item 0 below is silent too, because
        // the item is already chosen.
        group.setItemIndex(0);
        QCOMPARE(group.itemIndex(), 0);
        QCOMPARE(clicks.count(), 1);
        QTest::mouseClick(group.item(0), Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        QTest::mouseClick(group.item(3), Qt::LeftButton);
        QCOMPARE(clicks.count(), 2);
        // Clearing the choice in code must work as well, although a click cannot uncheck a radio
        // button in an exclusive group.
        group.setItemIndex(-1);
        QCOMPARE(group.itemIndex(), -1);
        QCOMPARE(clicks.count(), 2);
        // The items stay inside the group, one under another.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(group.rect().contains(group.item(i)->geometry()));
            if (i > 0) {
                QVERIFY(group.item(i)->y() >= group.item(i - 1)->geometry().bottom());
            }
        }
    }

    void errorTextGetsAFullStopAfterALetter_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Division by zero"
                                << "Division by zero.";
        QTest::newRow("apostrophe") << "'x'"
                                    << "'x'";
        QTest::newRow("blank") << "a "
                               << "a ";
        QTest::newRow("comma") << "a,"
                               << "a,";
        QTest::newRow("full stop") << "a."
                                   << "a.";
        // The full stop is U+002E. The apostrophe (U+0027), the blank (U+0020) and the comma
        // (U+002C) lie below it and get nothing added; the slash, U+002F, is the first character
        // above it and does get one.
        QTest::newRow("slash, just above") << "a/"
                                           << "a/.";
        QTest::newRow("Cyrillic") << "ділення"
                                  << "ділення.";
        QTest::newRow("empty") << ""
                               << "";
    }
    void errorTextGetsAFullStopAfterALetter() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorText(message), shown);
    }

    // The title is the file name up to its first full stop, with the first character kept and the
    // rest in lower case: /opt/bin/MyTOOL gives Mytool, while chyslovyr keeps its small first
    // letter.
    void applicationTitleFromTheExecutable_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("program") << "/usr/local/bin/chyslovyr"
                                 << "chyslovyr";
        QTest::newRow("first character kept") << "/opt/bin/MyTOOL"
                                              << "Mytool";
        QTest::newRow("upper case") << "C:/APPS/MYTOOL.EXE"
                                    << "Mytool";
        QTest::newRow("first full stop") << "My.Tool.exe"
                                         << "My";
        // The folder has to be removed before the cut at the full stop, or this path would end
        // inside a.b.
        QTest::newRow("folder with a full stop") << "/opt/a.b/Tool"
                                                 << "Tool";
        QTest::newRow("Cyrillic") << "/x/ЧИСЛА"
                                  << "Числа";
    }
    void applicationTitleFromTheExecutable() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(TitleFromExecutable(path), title);
    }

    void decimalSymbolIsOneCharacter_data() {
        QTest::addColumn<QString>("decimalPoint");
        QTest::addColumn<uint>("symbol");
        QTest::newRow("full stop") << "." << uint('.');
        QTest::newRow("comma") << "," << uint(',');
        QTest::newRow("Arabic") << "\u066B" << 0x066Bu;
        // This digit takes two UTF-16 units in a QString, as many as the two characters in the
        // last row, so counting units cannot tell one character from two.
        QTest::newRow("outside the basic plane") << QString::fromUcs4(U"\U0001D7D8") << 0x1D7D8u;
        QTest::newRow("empty") << "" << uint('.');
        QTest::newRow("two characters") << ".," << uint('.');
    }
    void decimalSymbolIsOneCharacter() {
        QFETCH(QString, decimalPoint);
        QFETCH(uint, symbol);
        QCOMPARE(uint(DecimalSymbolOf(decimalPoint)), symbol);
    }

    void messageWrapsAtHalfTheScreen() {
        QWidget owner;
        QVERIFY(ShowActive(owner));
        // 200 words of six characters with the blank, 1200 in all, are meant to be far wider than
        // half a screen.
        const QString longText = QString("слово ").repeated(200);
        int width = 0;
        int lines = 0;
        // The observer measures the dialog while it is open and then accepts it, so that
        // ShowMessage can return. It captures local variables by reference, which is why it is
        // removed again before they go out of scope.
        SetDialogObserver([&](QDialog& dialog) {
            const auto* label = dialog.findChild<QLabel*>("text");
            width = label->width();
            // Whole lines only: the label's height divided by the height of one line.
            lines = label->height() / label->fontMetrics().height();
            dialog.accept();
        });
        ShowMessage(&owner, longText);
        SetDialogObserver(nullptr);
        const int half = owner.screen()->availableGeometry().width() / 2;
        // The width starts at 0, so this also fails if the observer never ran.
        QVERIFY(width > 0 && width <= half);
        QVERIFY(lines > 1);
    }

    void glyphsOfEachKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("colour"); // the colour most drawn
        QTest::newRow("yes") << int(ButtonKind::Default) << QSize(18, 18) << "green";
        QTest::newRow("cancel") << int(ButtonKind::Cancel) << QSize(18, 18) << "red";
        QTest::newRow("retry") << int(ButtonKind::Retry) << QSize(18, 18) << "green";
        QTest::newRow("ignore") << int(ButtonKind::Ignore) << QSize(18, 18) << "green";
        QTest::newRow("all") << int(ButtonKind::All) << QSize(18, 19) << "green";
    }
    void glyphsOfEachKind() {
        QFETCH(int, kind);
        QFETCH(QSize, size);
        QFETCH(QString, colour);
        GlyphButton button;
        button.setKind(static_cast<ButtonKind>(kind));
        QCOMPARE(button.iconSize(), size);
        // At a ratio of 1.0 the pixmap has as many pixels as the size says, which the loops below
        // rely on.
        const QImage glyph = button.icon().pixmap(size, 1.0).toImage();
        QCOMPARE(glyph.size(), size);
        int drawn = 0;
        int red = 0;
        int green = 0;
        for (int y = 0; y < glyph.height(); ++y) {
            for (int x = 0; x < glyph.width(); ++x) {
                const QColor pixel = glyph.pixelColor(x, y);
                // Leaves out transparent pixels and the fainter half of the smoothed edges.
                if (pixel.alpha() > 128) {
                    ++drawn;
                    // A pixel with equal red and green, such as a grey one, counts as drawn but
                    // for neither colour.
                    red += pixel.red() > pixel.green() ? 1 : 0;
                    green += pixel.green() > pixel.red() ? 1 : 0;
                }
            }
        }
        QVERIFY(drawn > 20);
        // A tie would read as red, so a glyph expected to be green needs strictly more green
        // pixels.
        QCOMPARE(green > red ? QString("green") : QString("red"), colour);
    }

    void labelSizesItselfToItsCaption() {
        QWidget parent;
        AutoLabel label(&parent);
        label.move(10, 20);
        label.setFont(MakeFont(Bold(32)));
        label.setText("Результат:");
        QVERIFY(ShowActive(parent)); // a hidden label takes its size when shown
        const QFontMetrics metrics = label.fontMetrics();
        // The width is the advance of the text plus one pixel, and the height is that of one line
        // of the font.
        QCOMPARE(label.size(),
                 QSize(metrics.horizontalAdvance("Результат:") + 1, metrics.height()));
        // The label also shrinks with a shorter text, and after the font change below its height
        // follows the new font, while its top-left corner stays at 10, 20.
        label.setText("X");
        QCOMPARE(label.width(), metrics.horizontalAdvance("X") + 1);
        label.setFont(MakeFont(Bold(16)));
        QCOMPARE(label.height(), QFontMetrics(MakeFont(Bold(16))).height());
        QCOMPARE(label.pos(), QPoint(10, 20));
    }
};

QTEST_MAIN(WidgetsTest)
#include "tst_widgets.moc"
