#pragma once

#include <string>

namespace orvik {

// The named dealer and the line on the comment plaque.
struct DealerState {
    std::string name;
    std::string message;
    // The purpose of the line, which picks the plaque's accent colour.
    std::string message_kind = "welcome";
};

} // namespace orvik
