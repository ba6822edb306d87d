/*
 * Shows a message with one button in a window of its own and waits until the player closes it. The
 * constructor makes the window high enough for the wrapped text, and painting lays the text and
 * button out from the window's current size. A click on the button or a key closes the window,
 * which ends the event loop that the caller waits in.
 */
#include "engine/core/Desktop.h"
#include "engine/qt/Convert.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRasterWindow>

#include <limits>

namespace veruvu {

namespace {

constexpr QSize kNoticeSize{480, 180};
constexpr int kMargin = 24;
constexpr int kTextPixels = 17;
/// A long path breaks where it must; the sentences around it break between words.
constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWrapAnywhere;
constexpr QSize kButtonSize{96, 36};
const QColor kBackground{0x2b, 0x1d, 0x14};
const QColor kFrame{0xd9, 0xa4, 0x41};
const QColor kText{0xf6, 0xe7, 0xc8};
const QColor kButton{0xc2, 0x46, 0x2b};

/// A small window of a sentence and one button, for what the player must know before any screen can show.
class NoticeWindow final : public QRasterWindow {
public:
    NoticeWindow(QString text, QString button) : _text(std::move(text)), _button(std::move(button)) {
        // As high as the text needs.
        const QRect needed = QFontMetrics(font()).boundingRect(
            0, 0, kNoticeSize.width() - 2 * kMargin, std::numeric_limits<int>::max() / 2, kTextFlags, _text);
        // The three margins lie above the text, between text and button, and below the button.
        // Text 100 high needs 100 + 72 + 36 = 208; up to 72 the usual 180 is enough.
        const QSize size(kNoticeSize.width(), std::max(kNoticeSize.height(),
                                                       needed.height() + 3 * kMargin + kButtonSize.height()));
        // A narrower window would wrap the text into more lines than were measured.
        setMinimumSize(size);
        resize(size);
    }

private:
    // Measuring and painting both take their font here; with different fonts the measured height
    // would not fit the painted text.
    static QFont font() {
        QFont font;
        font.setPixelSize(kTextPixels);
        return font;
    }

    QRect buttonBox() const {
        return {(width() - kButtonSize.width()) / 2, height() - kMargin - kButtonSize.height(),
                kButtonSize.width(), kButtonSize.height()};
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect whole(QPoint(), size());
        painter.fillRect(whole, kBackground);
        painter.setPen(QPen(kFrame, 2));
        // Moved inwards so that the stroke, 2 wide, is not cut off at the window's edge.
        painter.drawRoundedRect(QRectF(whole).adjusted(3, 3, -3, -3), 10, 10);
        painter.setFont(font());
        painter.setPen(kText);
        // Undoes the constructor's sum: at a height of 208 the button's top is at 148, which
        // leaves 148 - 48 = 100 for the text.
        const QRect textBox(kMargin, kMargin, width() - 2 * kMargin, buttonBox().top() - 2 * kMargin);
        painter.drawText(textBox, kTextFlags, _text);
        painter.setBrush(kButton);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(buttonBox(), 8, 8);
        painter.setPen(kText);
        painter.drawText(buttonBox(), Qt::AlignCenter, _button);
    }

    // Only the place of the release counts, not where the press began.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (buttonBox().contains(event->position().toPoint()))
            close();
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
            close();
    }

    QString _text;
    QString _button;
};

} // namespace

void Desktop::showNotice(std::string_view title, std::string_view text, std::string_view button) {
    NoticeWindow window(toQt(text), toQt(button));
    window.setTitle(toQt(title));
    window.show();
    // Closing the last window ends the loop.
    QGuiApplication::exec();
}

} // namespace veruvu
