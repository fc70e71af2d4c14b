/*
 * Wraps the program body so that an escaping exception logs a fatal line, waits up to SAVE_GRACE
 * for queued file writes, and returns 1. It can end the event loop after the first paint for which
 * drawn() holds, logging the start-up phase summary. It also installs stop-signal handling with
 * the same grace period.
 */
#include "app/program.h"

#include <chrono>
#include <exception>
#include <string>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "platform/diagnostics.h"
#include "platform/file_writer.h"
#include "platform/startup_phases.h"
#include "platform/stop_signals.h"

namespace orvik {

namespace {

// How long a game that must end now waits for the save it has queued.
constexpr std::chrono::milliseconds SAVE_GRACE{2000};

// Parented to the watched widget, so it is deleted with the widget; the new in
// quit_after_first_frame needs no owner of its own.
class FirstFrameWatch final : public QObject {
public:
    FirstFrameWatch(QWidget& widget, std::function<bool()> drawn)
        : QObject(&widget), drawn_(std::move(drawn)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // quitting_ latches, so only the first paint with drawn() true queues the quit.
        if (event->type() == QEvent::Paint && !quitting_ && drawn_()) {
            quitting_ = true;
            // Queued, so that it runs once this paint is done.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    startup_phases::mark("ilk kare");
                    log_line(startup_phases::summary());
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        // The event always continues to the widget; the watch never consumes it.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> drawn_;
    bool quitting_ = false;
};

void report_fatal(const std::string& what) {
    log_line("[KRİTİK HATA] Oyun başlatma hatası: " + what);
    // Queued file writes get until now plus SAVE_GRACE to finish before the failure status is
    // returned.
    files::FileWriter::finish_all(std::chrono::steady_clock::now() + SAVE_GRACE);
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
    // Reached only after one of the catches.
    return 1;
}

void quit_after_first_frame(QWidget& widget, std::function<bool()> drawn) {
    new FirstFrameWatch(widget, std::move(drawn));
}

void install_stop_handling() {
    handle_stop_signals("\n[INFO] Oyun kullanıcı tarafından durduruldu.", SAVE_GRACE);
}

} // namespace orvik
