// The yardstick of the start time: the least a Qt program does to put one Chinese word in a window of the
// app's size. It says so on standard output once the word is on the screen, and quits.

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>

#include <cstdio>

namespace {

class WordWindow final : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(), size()), Qt::black);
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 48));
        painter.drawText(QRect(QPoint(), size()), Qt::AlignCenter, QStringLiteral("开始"));
        if (!_shown) {
            _shown = true;
            QTimer::singleShot(0, [] {
                std::puts("first frame shown");
                std::fflush(stdout);
                QGuiApplication::quit();
            });
        }
    }

private:
    bool _shown = false;
};

} // namespace

int main(int argc, char** argv) {
    // The same as the app: everything is painted in software.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QGuiApplication application(argc, argv);
    WordWindow window;
    window.resize(1364, 768);
    window.show();
    return QGuiApplication::exec();
}
