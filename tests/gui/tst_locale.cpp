// The calculator under a locale whose decimal symbol is a comma: the symbol
// is taken from the locale for reading and for showing numbers.

#include "gui_test.h"

#include <memory>

class LocaleTest : public WindowFixture {
    Q_OBJECT

  public:
    LocaleTest() : WindowFixture(&TForm1::N4) {}

  private slots:
    void commaIsTheDecimalSymbol_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("shown"); // in Edit17, or the error box
        QTest::newRow("read and shown") << "2,5"
                                        << "1,25"
                                        << "3,75";
        QTest::newRow("small result") << "0,00001"
                                      << "0"
                                      << "1E-5";
        QTest::newRow("full stop is invalid") << "2.5"
                                              << "1"
                                              << "'2.5' is not a valid floating point value.";
    }
    void commaIsTheDecimalSymbol() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, shown);
        QCOMPARE(uint(form->decimalSymbol()), uint(','));
        TypeInto(form->Edit15, first);
        TypeInto(form->Edit16, second);
        DialogCatcher dialogs;
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        const QString result =
            dialogs.seen.isEmpty() ? form->Edit17->text() : dialogs.seen.front().text;
        QCOMPARE(result, shown);
    }

    // The keypad's decimal key types the comma, and what it typed is read;
    // the main keyboard's full stop still types a full stop.
    void keypadDecimalKeyTypesTheComma() {
        for (const Qt::Key key : {Qt::Key_Period, Qt::Key_Comma}) {
            TypeInto(form->Edit15, "2");
            QTest::keyClick(form->Edit15, key, Qt::KeypadModifier);
            QTest::keyClick(form->Edit15, Qt::Key_5, Qt::KeypadModifier);
            QCOMPARE(form->Edit15->text(), QString("2,5"));
        }
        TypeInto(form->Edit16, "1");
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->Edit17->text(), QString("3,5"));
        TypeInto(form->Edit16, "");
        QTest::keyClick(form->Edit16, Qt::Key_Period);
        QCOMPARE(form->Edit16->text(), QString("."));
    }
};

int main(int argc, char** argv) {
    // Ukrainian numbers: the decimal symbol is a comma.
    qputenv("LC_ALL", "uk_UA.UTF-8");
    QApplication application(argc, argv);
    LocaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_locale.moc"
