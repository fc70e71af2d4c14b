#include "app/program.h"

#include <csignal>
#include <exception>
#include <string>
#include <string_view>

#include <unistd.h>

#include "platform/diagnostics.h"

namespace orvik {

namespace {

constexpr std::string_view INTERRUPTED = "\n[INFO] Oyun kullanıcı tarafından durduruldu.\n";

// Only async-signal-safe calls here.
extern "C" void on_interrupt(int) {
    [[maybe_unused]] auto written = ::write(STDOUT_FILENO, INTERRUPTED.data(), INTERRUPTED.size());
    ::_exit(0);
}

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

void install_interrupt_handler() {
    std::signal(SIGINT, on_interrupt);
}

} // namespace orvik
