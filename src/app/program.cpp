#include "app/program.h"

#include <csignal>
#include <exception>
#include <string>
#include <string_view>

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "platform/diagnostics.h"

namespace orvik {

namespace {

constexpr std::string_view INTERRUPTED = "\n[INFO] Oyun kullanıcı tarafından durduruldu.\n";

// Only async-signal-safe calls here.
extern "C" void on_interrupt(int) {
    [[maybe_unused]] auto written = ::write(STDOUT_FILENO, INTERRUPTED.data(), INTERRUPTED.size());
    ::_exit(0);
}

class FirstFrameWatch final : public QObject {
public:
    FirstFrameWatch(QWidget& widget, std::function<bool()> drawn)
        : QObject(&widget), drawn_(std::move(drawn)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_ && drawn_()) {
            quitting_ = true;
            // Queued, so that it runs once this paint is done.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> drawn_;
    bool quitting_ = false;
};

void report_fatal(const std::string& what) {
    log_line("[KRİTİK HATA] Oyun başlatma hatası: " + what);
}

} // namespace

int run_guarded(const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& e) {
        report_fatal(e.what());
    } catch (...) {
        report_fatal("bilinmeyen hata");
    }
    return 1;
}

void quit_after_first_frame(QWidget& widget, std::function<bool()> drawn) {
    new FirstFrameWatch(widget, std::move(drawn));
}

void install_interrupt_handler() {
    std::signal(SIGINT, on_interrupt);
}

} // namespace orvik
