#pragma once

#include <string_view>

#include "scene/table_view.h"

namespace orvik {

// Keyboard play at the table: every key stands for a button and goes through the same action,
// so it meets the same phase rules and refusals.
namespace table_keys {

// The keys as the player is told them, a few to a line so that no line breaks inside a name.
inline constexpr std::string_view HELP_TEXT = "Boşluk / Enter: DAĞIT, YENİ EL\n"
                                              "H: KART ÇEK · S: KAL · D: DOUBLE\n"
                                              "P: SPLIT · R: PES ET · I / N: SİGORTA AL / ALMA\n"
                                              "T: İPUCU · J: EL DEFTERİ · Esc: MENÜ";

// Does what `key` (a Qt::Key) stands for on the table as the view shows it; false when the key
// means nothing here.
bool press(const TableView& view, int key);

// Listens to the keyboard for as long as the table canvas lives; a key typed into a text field
// is left to the field.
void bind(const TableView& view);

} // namespace table_keys
} // namespace orvik
