#include "platform/stop_signals.h"

#include <csignal>
#include <cstdlib>
#include <thread>

#include <pthread.h>

#include "platform/diagnostics.h"
#include "platform/file_writer.h"

namespace orvik {

void handle_stop_signals(std::string line, std::chrono::milliseconds grace) {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    std::thread([stops, line = std::move(line), grace] {
        int signal = 0;
        while (sigwait(&stops, &signal) != 0) {
        }
        log_line(line);
        files::FileWriter::finish_all(std::chrono::steady_clock::now() + grace);
        std::_Exit(0);
    }).detach();
}

} // namespace orvik
