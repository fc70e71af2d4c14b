#pragma once

#include <vector>

#include "game/records.h"

namespace orvik {

// The settled hands the table's little book lists, newest last.
struct JournalState {
    std::vector<JournalEntry> entries;
};

} // namespace orvik
