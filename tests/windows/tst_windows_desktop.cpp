// SPDX-License-Identifier: GPL-3.0-or-later
// The real MainWindow on the Windows desktop (under Wine on a private X
// display in the tests), through Qt's own Windows platform: it opens and takes
// the keyboard, a pupil's keys solve a quadratic, the answer is written with
// the decimal symbol of the user's regional settings, also after the user
// changes it while the window is open, and Qt's own texts are Ukrainian. It runs from the installed
// files, with only the DLLs and plugins shipped beside it. With CHYSLOVYR_WINDOWS_SHOT set to a
// file name, the solved window is saved there as a PNG (the README's docs/windows.png).

#include "gui_test.h"
#include "widgets/application.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QScopeGuard>

#ifdef Q_OS_WIN
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

// The decimal symbol as Windows' regional settings give it to any program.
QString RegionalDecimalSymbol() {
#ifdef Q_OS_WIN
    wchar_t symbol[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8) > 0) {
        return QString::fromWCharArray(symbol);
    }
#endif
    return {};
}

// Presses each key of `keys` on the widget that has the keyboard: "Tab",
// "Right" and "Enter" are keys, any other word is typed as text.
void PressOnDesktop(const QString& keys) {
    for (const QString& word : keys.split(u' ', Qt::SkipEmptyParts)) {
        if (word == "Tab") {
            QTest::keyClick(Focused(), Qt::Key_Tab);
        } else if (word == "Right") {
            QTest::keyClick(Focused(), Qt::Key_Right);
        } else if (word == "Enter") {
            QTest::keyClick(Focused(), Qt::Key_Return);
        } else {
            QTest::keyClicks(Focused(), word);
        }
    }
}

} // namespace

class WindowsDesktopTest : public WindowFixture {
    Q_OBJECT

  public:
    WindowsDesktopTest() : WindowFixture(-1, true) {}

  private slots:
    void opensOnTheDesktop() {
        QCOMPARE(QGuiApplication::platformName(), QString("windows"));
        QVERIFY(form->isActiveWindow());
        QCOMPARE(form->windowTitle(), QString("Числовир"));
        // The application's title comes from chyslovyr.exe as from chyslovyr.
        QCOMPARE(widgets::TitleFromExecutable("C:/Program Files/Числовир/chyslovyr.exe"),
                 QString("chyslovyr"));
        // Qt's Ukrainian translation lies where the installed program finds
        // it (the test runs from the installed files).
        QVERIFY(widgets::InstallQtTranslation());
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QString("&Копіювати"));
    }

    // From the tab strip: Right to "Квадратні рівняння", Tab past the form's
    // group into a, the three numbers with Tab between them, Enter.
    void quadraticTypedWithTheKeyboard() {
        const QString symbol = RegionalDecimalSymbol();
        QVERIFY(symbol == "." || symbol == ",");
        form->tabStrip()->setFocus();
        PressOnDesktop("Right Tab Tab 2 Tab -0" + symbol + "6 Tab -0" + symbol + "2 Enter");
        QVERIFY2(dialogs->seen.isEmpty(), qPrintable(dialogs->seen.value(0).text));
        QCOMPARE(VisibleSections(*form), QList<int>{MainWindow::kQuadratic});
        QCOMPARE(autoLabel("firstRootLine")->text(), "1 розвязок x1=-0" + symbol + "2");
        QCOMPARE(autoLabel("secondRootLine")->text(), "2 розвязок x2=0" + symbol + "5");

        const QString shot = qEnvironmentVariable("CHYSLOVYR_WINDOWS_SHOT");
        if (!shot.isEmpty()) {
            QVERIFY(form->grab().save(shot, "PNG"));
        }
    }

    // A number written with the other symbol is not a number here: the
    // error box says so in the program's words.
    void otherDecimalSymbolIsRefused() {
        const QString other = RegionalDecimalSymbol() == "." ? "," : ".";
        form->sectionItem(MainWindow::kLinear)->trigger();
        form->tabStrip()->setFocus();
        PressOnDesktop("Tab 2 Tab 1" + other + "5 Enter");
        QCOMPARE(dialogs->seen.size(), 1);
        QCOMPARE(dialogs->seen[0].text,
                 QString("'1%1' is not a valid floating point value.").arg(other + "5"));
    }

    // The user changes the decimal symbol in the regional settings while
    // the window is open: Windows tells every window, and the next answer
    // is written with the new symbol. The settings are set back after.
    void changedRegionalSettingsAreFollowed() {
#ifdef Q_OS_WIN
        const QString before = RegionalDecimalSymbol();
        const QString other = before == "." ? "," : ".";
        const auto announce = [] {
            SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                                reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG, 2000, nullptr);
        };
        const auto restore = qScopeGuard([&] {
            SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL,
                           reinterpret_cast<LPCWSTR>(before.utf16()));
            announce();
        });
        QVERIFY(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL,
                               reinterpret_cast<LPCWSTR>(other.utf16())));
        QCOMPARE(RegionalDecimalSymbol(), other);
        announce();
        form->sectionItem(MainWindow::kLinear)->trigger();
        form->tabStrip()->setFocus();
        PressOnDesktop("Tab 2 Tab 3 Enter");
        QVERIFY2(dialogs->seen.isEmpty(), qPrintable(dialogs->seen.value(0).text));
        QCOMPARE(Find<QLineEdit>(*form->sectionPanel(MainWindow::kLinear), "rootBox")->text(),
                 "1" + other + "5");
#endif
    }

  private:
    AutoLabel* autoLabel(const QString& path) const {
        return Find<AutoLabel>(*form->sectionPanel(MainWindow::kQuadratic), path);
    }
};

GUI_TEST_MAIN_AFTER(WindowsDesktopTest, nullptr)

#include "tst_windows_desktop.moc"
