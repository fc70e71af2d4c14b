/*
 * Sends each diagnostic line to standard output or into the innermost live DiagnosticCapture.
 * Captures form a stack through previous_, guarded by one mutex shared with log_line. Each
 * destructor restores its predecessor, so captures must end in the reverse order of their
 * creation.
 */
#include "platform/diagnostics.h"

#include <algorithm>
#include <iostream>
#include <mutex>

namespace orvik {

namespace {

std::mutex diagnostics_mutex;
DiagnosticCapture* active_capture = nullptr;

} // namespace

void log_line(std::string_view line) {
    std::lock_guard lock(diagnostics_mutex);
    if (active_capture) {
        active_capture->lines_.emplace_back(line);
        return;
    }
    std::cout << line << '\n' << std::flush;
}

DiagnosticCapture::DiagnosticCapture() {
    std::lock_guard lock(diagnostics_mutex);
    previous_ = active_capture;
    active_capture = this;
}

DiagnosticCapture::~DiagnosticCapture() {
    std::lock_guard lock(diagnostics_mutex);
    active_capture = previous_;
}

bool DiagnosticCapture::contains(std::string_view fragment) const {
    return std::ranges::any_of(
        lines_, [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

} // namespace orvik
