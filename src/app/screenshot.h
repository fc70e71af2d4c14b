#pragma once

#include <string>

#include <QWidget>

namespace orvik {

class BlackjackVelmoraMaster;

// Pictures of named screens for looking at the game without playing to them.
namespace screenshot {

// Renders `screen` into the PNG file `file`: "table" is a classic hand in play with the
// dealer's hole card down, "table_split" a split hand at the dealer's turn, "dressed" a hand of
// sparkling ELMAS cards among four accessories with smoke rising, "cards" the sheet of every
// card theme, "accessories" the sheet of every accessory and shard box picture; "result_win", "level_reward"
// and "result_bulunmaz" a won hand's result panel (plain, with a level reward, with the top-rarity dressing),
// "insurance" the insurance offer, "bankrupt" the bankrupt panel, and the menu screens of menu_screenshots.h.
// Returns the exit status: 0 when the file was written.
int save(BlackjackVelmoraMaster& game, QWidget& root, const std::string& screen, const std::string& file);

} // namespace screenshot
} // namespace orvik
