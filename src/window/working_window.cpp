// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/working_window.h"

#include "widgets/announcer.h"
#include "widgets/dialogs.h"
#include "widgets/utf8.h"
#include "window/solution_picture.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

namespace window {

namespace {

// Around the text and the picture in a saved or copied image.
constexpr int kMargin = 16;
// The width of the text in a saved or copied image when the picture is
// narrower or missing.
constexpr int kTextWidth = 480;

// Dark ink on white: how saved and copied pictures look, whatever the
// window's theme.
QPalette Paper() {
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    return palette;
}

// The height `lines` take at `width`, wrapped as the window wraps them.
qreal TextHeight(const QFont& font, const QStringList& lines, qreal width) {
    const QFontMetricsF metrics(font);
    qreal height = 0;
    for (const QString& line : lines) {
        height += metrics.boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap, line).height();
    }
    return height;
}

// Draws the lines from `top` down; returns where they end.
qreal PaintLines(QPainter& painter, const QFont& font, const QStringList& lines, qreal left,
                 qreal top, qreal width) {
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font);
    for (const QString& line : lines) {
        const QRectF box = metrics.boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap, line);
        painter.drawText(QRectF(left, top, width, box.height()), Qt::TextWordWrap | Qt::AlignLeft,
                         line);
        top += box.height();
    }
    return top;
}

} // namespace

WorkingWindow::WorkingWindow(QWidget* owner, const QString& caption, int pixels)
    : widgets::TextWindow(owner, caption, pixels),
      methodCaption_(new QLabel(QStringLiteral("&Спосіб:"), this)), methodBox_(new QComboBox(this)),
      announcer_(new widgets::Announcer(this)), picture_(new SolutionPicture(this)),
      save_(new QPushButton(QStringLiteral("Зберегти…"), this)),
      copy_(new QPushButton(QStringLiteral("Копіювати"), this)) {
    auto* column = qobject_cast<QVBoxLayout*>(layout());
    QFont small = view()->font();
    small.setPixelSize(std::max(12, pixels * 3 / 4));
    // The choice of method, read before the working.
    methodCaption_->setObjectName("methodCaption");
    methodBox_->setObjectName("methodBox");
    methodCaption_->setFont(small);
    methodBox_->setFont(small);
    methodCaption_->setBuddy(methodBox_);
    // Screen readers name it by the caption that labels it. Orca finds no
    // value in Qt's combo box: its description, the method shown, is read
    // as the keyboard comes to it, and a method chosen is told at once.
    methodBox_->setToolTip(QStringLiteral("Спосіб розв'язання (Alt+С)"));
    // As wide as its longest method where there is room, down to twelve
    // characters where the window is narrow.
    methodBox_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    methodBox_->setMinimumContentsLength(12);
    methodBox_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setTabOrder(methodBox_, view());
    methodCaption_->hide();
    methodBox_->hide();
    connect(methodBox_, &QComboBox::currentIndexChanged, this, [this] {
        methodBox_->setAccessibleDescription(methodBox_->currentText());
        announcer_->say(methodBox_->currentText());
        emit methodChosen();
    });
    picture_->setFont(small);
    column->addWidget(picture_, 3);
    column->setStretch(0, 2);
    save_->setObjectName("save");
    copy_->setObjectName("copy");
    save_->setToolTip(QStringLiteral("Зберегти хід розв'язання і малюнок у PDF або PNG (Ctrl+S)"));
    copy_->setToolTip(QStringLiteral("Копіювати хід розв'язання і малюнок (Ctrl+C)"));
    auto* buttons = new QHBoxLayout;
    // The choice of method in the row of buttons, where it takes none of
    // the working's height; the keyboard reaches it before the working.
    buttons->addWidget(methodCaption_);
    buttons->addWidget(methodBox_, 0);
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addWidget(copy_);
    column->addLayout(buttons);
    connect(save_, &QPushButton::clicked, this, &WorkingWindow::saveWithDialog);
    connect(copy_, &QPushButton::clicked, this, &WorkingWindow::copyAll);
    auto* saveKey = new QShortcut(QKeySequence::Save, this);
    connect(saveKey, &QShortcut::activated, this, &WorkingWindow::saveWithDialog);
    // Ctrl+C copies what is selected, as in any text; with nothing selected,
    // everything.
    view()->installEventFilter(this);
}

void WorkingWindow::setWorking(const QStringList& lines, core::Picture picture) {
    setLines(lines);
    picture_->setPicture(std::move(picture));
}

void WorkingWindow::setMethods(std::span<const core::Method> methods) {
    if (std::ranges::equal(methods, methods_)) {
        return;
    }
    methods_.assign(methods.begin(), methods.end());
    {
        // Filling the choice is no choice of the user's.
        const QSignalBlocker quiet(methodBox_);
        methodBox_->clear();
        for (const core::Method method : methods_) {
            const std::string_view caption = core::NamesOf(method).caption;
            methodBox_->addItem(widgets::Utf8(caption));
        }
        methodBox_->setCurrentIndex(methods_.empty() ? -1 : 0);
        methodBox_->setAccessibleDescription(methodBox_->currentText());
    }
    const bool choice = methods_.size() > 1;
    methodCaption_->setVisible(choice);
    methodBox_->setVisible(choice);
}

core::Method WorkingWindow::method() const {
    const int index = methodBox_->currentIndex();
    return index >= 0 && static_cast<std::size_t>(index) < methods_.size()
               ? methods_[static_cast<std::size_t>(index)]
               : core::Method::Default;
}

QString WorkingWindow::suggestedName() const {
    QString name = QString::fromStdString(picture_->picture().name);
    if (name.isEmpty()) {
        name = windowTitle();
    }
    // Characters a file name cannot hold on some desktop.
    for (QChar& c : name) {
        if (QStringLiteral("/\\:*?\"<>|").contains(c)) {
            c = QLatin1Char('-');
        }
    }
    return name;
}

QSize WorkingWindow::pictureSize() const {
    if (picture_->picture().kind == core::Picture::Kind::None) {
        return {};
    }
    return picture_->isVisible() ? picture_->size() : picture_->sizeHint();
}

QImage WorkingWindow::image(qreal scale) const {
    const QSize picture = pictureSize();
    const int width = std::max(picture.width(), kTextWidth);
    const qreal text = TextHeight(view()->font(), lines(), width);
    const QSize size(width + 2 * kMargin,
                     static_cast<int>(std::ceil(text)) + picture.height() + 3 * kMargin);
    QImage result(size * scale, QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(scale);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal bottom = PaintLines(painter, view()->font(), lines(), kMargin, kMargin, width);
    if (!picture.isEmpty()) {
        SolutionPicture::Paint(painter, QRectF(QPointF(kMargin, bottom + kMargin), QSizeF(picture)),
                               picture_->picture(), Paper(), picture_->font());
    }
    return result;
}

bool WorkingWindow::saveTo(const QString& path) const {
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        return image(devicePixelRatioF()).save(path, "PNG");
    }
    QPdfWriter pdf(path);
    pdf.setTitle(windowTitle());
    pdf.setCreator(QStringLiteral("Числовир"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // Device-independent pixels, as the window draws, so the picture keeps
    // its proportions and the fonts their sizes.
    pdf.setResolution(96);
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    const qreal width = pdf.width();
    const qreal bottom = PaintLines(painter, view()->font(), lines(), 0, 0, width);
    QSize picture = pictureSize();
    if (!picture.isEmpty()) {
        // As wide as the page, in the proportions shown.
        const qreal scale = width / picture.width();
        QRectF area(0, bottom + kMargin, picture.width() * scale, picture.height() * scale);
        if (area.bottom() > pdf.height()) {
            pdf.newPage();
            area.moveTop(0);
        }
        SolutionPicture::Paint(painter, area, picture_->picture(), Paper(), picture_->font());
    }
    return painter.end();
}

QString WorkingWindow::html() const {
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>") +
                   windowTitle().toHtmlEscaped() + QStringLiteral("</title></head><body>\n");
    // One paragraph a line, as the window shows them; the signs and indices
    // are the working's own characters (−, ·, ², x₁).
    for (const QString& line : lines()) {
        html += QStringLiteral("<p style=\"margin:0\">") + line.toHtmlEscaped() +
                QStringLiteral("</p>\n");
    }
    const QSize size = pictureSize();
    if (!size.isEmpty()) {
        // The picture alone, drawn at twice its size so that it stays sharp
        // when printed or zoomed, shown at its size.
        constexpr qreal kScale = 2;
        QImage picture(size * kScale, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(kScale);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        SolutionPicture::Paint(painter, QRectF(QPointF(), QSizeF(size)), picture_->picture(),
                               Paper(), picture_->font());
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        html += QStringLiteral("<p><img src=\"data:image/png;base64,%1\" width=\"%2\" "
                               "height=\"%3\" alt=\"%4\"></p>\n")
                    .arg(QString::fromLatin1(png.toBase64()))
                    .arg(size.width())
                    .arg(size.height())
                    .arg(QString::fromStdString(picture_->picture().description).toHtmlEscaped());
    }
    return html + QStringLiteral("</body></html>\n");
}

void WorkingWindow::copyAll() const {
    auto* data = new QMimeData;
    const QString text = lines().join(QLatin1Char('\n'));
    // text/plain and the X clipboard's UTF8_STRING carry UTF-8; so does the
    // target that names its character set, which some programs ask first.
    // (The X clipboard's STRING and TEXT targets are Latin-1 by the X
    // standard: Qt gives them a "?" for every other character.)
    data->setText(text);
    data->setData(QStringLiteral("text/plain;charset=utf-8"), text.toUtf8());
    data->setHtml(html());
    if (picture_->picture().kind != core::Picture::Kind::None) {
        // For programs that take an image only: the working and the picture.
        data->setImageData(image(std::max<qreal>(2, devicePixelRatioF())));
    }
    QApplication::clipboard()->setMimeData(data);
}

void WorkingWindow::saveWithDialog() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString pdf = QStringLiteral("PDF (*.pdf)");
    const QString png = QStringLiteral("PNG (*.png)");
    QString filter = pdf;
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Зберегти хід розв'язання"),
        QDir(folder).filePath(suggestedName() + QStringLiteral(".pdf")),
        pdf + QStringLiteral(";;") + png, &filter);
    if (path.isEmpty()) {
        return;
    }
    const QString suffix = filter == png ? QStringLiteral(".png") : QStringLiteral(".pdf");
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        path += suffix;
    }
    if (!saveTo(path)) {
        widgets::ShowWriteFailed(this, path);
    }
}

void WorkingWindow::closeEvent(QCloseEvent* event) {
    // Opened again, the window begins with the task's default method.
    setMethods({});
    widgets::TextWindow::closeEvent(event);
}

bool WorkingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) && !view()->textCursor().hasSelection()) {
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                copyAll();
            }
            return true;
        }
    }
    return widgets::TextWindow::eventFilter(watched, event);
}

} // namespace window
