// SPDX-License-Identifier: GPL-3.0-or-later
// What "Копіювати" (and Ctrl+C with nothing selected) puts on the clipboard
// for each kind of program that pastes: the working as UTF-8 text, as HTML
// whose text is the working's own text with the picture as a sharp image in
// it, and as one image. (tests/e2e/window_test.sh reads the X clipboard's
// targets of the real program.)

#include "gui_test.h"
#include "window/working_window.h"

#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocument>

class ClipboardTest : public WindowFixture {
    Q_OBJECT

  public:
    ClipboardTest() : WindowFixture(MainWindow::kQuadratic) {}

  private slots:
    void carriesTheWorkingAsTextWithThePictureAsAnImage_data() {
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("line"); // one line of the working, as it reads
        QTest::newRow("two roots") << "-3"
                                   << "2"
                                   << "x₁ = (−b − √D) : (2a) = (3 − 1) : (2·1) = 1";
        // "<" and ">" are text, not mark-up.
        QTest::newRow("no roots") << "2"
                                  << "5"
                                  << "D < 0: коренів немає";
    }
    void carriesTheWorkingAsTextWithThePictureAsAnImage() {
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, line);
        TypeInto(numberBox("aBox"), "1");
        TypeInto(numberBox("bBox"), b);
        TypeInto(numberBox("cBox"), c);
        QTest::mouseClick(glyphButton("solveButton"), Qt::LeftButton);
        QTest::keyClick(numberBox("cBox"), Qt::Key_F6);
        WorkingWindow* working = form->workingWindow();
        QVERIFY(working);
        QTRY_VERIFY(working->view()->hasFocus());
        QVERIFY(working->lines().contains(line));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(working->view(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        const QString text = working->lines().join('\n');

        // Plain text, in UTF-8 also where the target names its character set.
        QCOMPARE(data->text(), text);
        QCOMPARE(QString::fromUtf8(data->data("text/plain;charset=utf-8")), text);

        // HTML: the lines as paragraphs of text, read back as they are shown.
        const QString html = data->html();
        QVERIFY(html.contains("<meta charset=\"utf-8\">"));
        QTextDocument document;
        document.setHtml(html);
        // (The picture reads as one object character.)
        QCOMPARE(document.toPlainText().remove(QChar::ObjectReplacementCharacter).trimmed(), text);
        // The picture alone, at twice the size it is shown at, in the page.
        const QRegularExpression image(
            QStringLiteral("<img src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\" "
                           "width=\"(\\d+)\" height=\"(\\d+)\" alt=\"([^\"]*)\">"));
        const QRegularExpressionMatch found = image.match(html);
        QVERIFY(found.hasMatch());
        QCOMPARE(html.count("<img"), 1);
        const QImage picture =
            QImage::fromData(QByteArray::fromBase64(found.captured(1).toLatin1()), "PNG");
        const QSize shown(found.captured(2).toInt(), found.captured(3).toInt());
        QCOMPARE(shown, working->pictureSize());
        QCOMPARE(picture.size(), shown * 2);
        QVERIFY(!found.captured(4).isEmpty());

        // For programs that take only an image: the working with its picture.
        QVERIFY(data->hasImage());
        const QImage whole = qvariant_cast<QImage>(data->imageData());
        QVERIFY(whole.height() > picture.height());
    }
};

QTEST_MAIN(ClipboardTest)

#include "tst_clipboard.moc"
