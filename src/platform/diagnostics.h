#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// Writes one diagnostic line to standard output and flushes it. Safe from any thread.
void log_line(std::string_view line);

// Collects the lines written while it lives, instead of printing them (for tests). Captures
// nest: the innermost one collects, and the one before it collects again once it is gone.
class DiagnosticCapture {
  public:
    DiagnosticCapture();
    ~DiagnosticCapture();
    DiagnosticCapture(const DiagnosticCapture&) = delete;
    DiagnosticCapture& operator=(const DiagnosticCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;

  private:
    friend void log_line(std::string_view line);
    std::vector<std::string> lines_;
    DiagnosticCapture* previous_;
};

} // namespace orvik
