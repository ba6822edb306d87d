#include "engine/core/Desktop.h"

#include "engine/qt/Convert.h"
#include "engine/qt/StageWindow.h"

#include <QBuffer>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QThread>
#include <QThreadPool>
#include <QUrl>
#include <fontconfig/fontconfig.h>

#include <clocale>
#include <thread>

namespace veruvu {

namespace {

class DesktopShell final : public Shell {
public:
    using Shell::Shell;

    std::string clipboardText() const override { return QGuiApplication::clipboard()->text().toStdString(); }

    bool setClipboardText(std::string_view text) override {
        QGuiApplication::clipboard()->setText(toQt(text));
        return true;
    }

    void quit(int exitCode) override {
        QTimer::singleShot(0, [exitCode] { QGuiApplication::exit(exitCode); });
    }

private:
    bool openInBrowser(std::string_view url) override { return QDesktopServices::openUrl(QUrl(toQt(url))); }
};

} // namespace

struct Desktop::Toolkit {
    explicit Toolkit(bool withDisplay) : count(withDisplay ? 1 : 3), application(count, arguments.data()) {}

    /// The font library reads its configuration and its caches of the system's fonts the first time that a
    /// text is laid out, which the first screen does; it does so on this thread while the toolkit starts. It
    /// is made to be used from any thread, and the toolkit finds the work done.
    std::jthread fonts{[] { FcInit(); }};
    std::array<std::string, 3> words{"veruvu", "-platform", "offscreen"};
    std::array<char*, 4> arguments{words[0].data(), words[1].data(), words[2].data(), nullptr};
    int count;
    QGuiApplication application;
};

Desktop::Desktop(bool withDisplay) {
    // Everything is painted in software, so looking for OpenGL would only cost time and memory.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    _toolkit = std::make_unique<Toolkit>(withDisplay);
    std::setlocale(LC_NUMERIC, "C");
}

Desktop::~Desktop() = default;

bool Desktop::hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void Desktop::claimThread() {
    QThread::currentThread();
    // Large pictures are converted on the toolkit's pool of threads; it belongs to the thread that makes it.
    QThreadPool::globalInstance();
    // A picture's reader lists the image plugins in the toolkit's library folders the first time that one is
    // read. The toolkit's start sets those folders up anew, and must not have a decoding thread read them
    // meanwhile: a reader that asks for PNG, as the pictures' decoding does, lists them here beforehand
    // (and loads none of them).
    QBuffer nothing;
    nothing.open(QIODevice::ReadOnly);
    QImageReader reader(&nothing, "png");
    reader.setAutoDetectImageFormat(false);
    reader.canRead();
}

std::unique_ptr<Shell> Desktop::makeShell(Platform platform) const {
    return std::make_unique<DesktopShell>(platform);
}

double Desktop::stageDensity() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? StageWindow::stageScale(screen->availableSize() * screen->devicePixelRatio()) : 1;
}

int Desktop::runWindow(std::string_view title, const WindowEvents& events) {
    StageWindow window(events);
    window.setTitle(toQt(title));
    window.show();
    return QGuiApplication::exec();
}

void Desktop::processEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Desktop::pumpUntil(const std::function<bool()>& done, double timeoutSeconds) {
    constexpr int kPollMilliseconds = 20;
    const QDeadlineTimer deadline(static_cast<qint64>(timeoutSeconds * 1000));
    QTimer poll;
    poll.start(kPollMilliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace veruvu
