#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

namespace widgets {

// A window of read-only lines that accompanies an owner window, one line of
// text per line, for reading, selecting and copying:
//  - its caption is also the name screen readers give its one text view;
//  - showBeside() opens it beside the owner, to the owner's right when it
//    fits on the owner's screen, else to its left, else at the screen's right
//    edge; it opens without taking the keyboard from the owner. Asked again
//    while it is open, it comes to the front and takes the keyboard, so that
//    a keyboard user can reach the text;
//  - setLines() never moves the keyboard focus, and leaves the text (and
//    what is selected in it) alone when the lines are the same;
//  - enter() opens it if need be and gives it the keyboard; F6 in it gives
//    the keyboard back to the owner, where it was;
//  - Esc closes it alone; closing it gives the keyboard back to the owner,
//    and it closes when the owner closes;
//  - screen readers see a window named by its caption.
// Its text is drawn in the window's sans face at `pixels` device-independent
// pixels, so it scales with the screen as the owner's controls do.
class TextWindow : public QWidget {
    Q_OBJECT
  public:
    TextWindow(QWidget* owner, const QString& caption, int pixels);

    void setLines(const QStringList& lines);
    QStringList lines() const { return lines_; }

    // The text view, for tests and screen readers.
    QPlainTextEdit* view() const { return view_; }

    void showBeside();
    void enter();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void placeBesideOwner();

    QWidget* owner_;
    QPlainTextEdit* view_;
    QStringList lines_;
};

} // namespace widgets
