#include "engine/core/Desktop.h"

#include "engine/qt/Convert.h"
#include "engine/qt/StageWindow.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include <clocale>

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
