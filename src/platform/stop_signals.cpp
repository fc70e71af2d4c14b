#include "platform/stop_signals.h"

#include <csignal>
#include <cstdlib>
#include <thread>

#include <pthread.h>

#include "platform/diagnostics.h"
#include "platform/file_writer.h"
#include "platform/folder_lock.h"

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
        // A lock file goes only once the saves are on disk: the next game may start as soon as
        // it is gone.
        if (files::FileWriter::finish_all(std::chrono::steady_clock::now() + grace))
            files::FolderLock::remove_held_files();
        std::_Exit(0);
    }).detach();
}

} // namespace orvik
