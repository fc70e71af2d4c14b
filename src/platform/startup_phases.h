#pragma once

#include <string>
#include <string_view>

// Where the start-up's time goes: each phase is marked as it ends, and the whole start-up can be
// told in one line (--exit-after-first-frame does). Times count from the program's static
// start-up, so the dynamic loader's time before it is not among them.
namespace orvik::startup_phases {

// The phase `name` ends now. Called from the main thread only.
void mark(std::string_view name);

// "[INFO] Açılış (ms): Qt 35.2, yazı tipleri 12.0, ..., toplam 110.4": each phase's own time in
// the order marked, and the time to the last mark.
std::string summary();

} // namespace orvik::startup_phases
