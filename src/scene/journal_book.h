#pragma once

#include "scene/table_view.h"

namespace orvik {

// The hand journal on the table: a little book at the left edge, and the open book over the
// whole table with the newest hands.
namespace journal_book {

// The closed book with the number of entries, tagged "journal_book"; a click on it opens the
// journal and the pointer turns into a hand over it.
void draw_hand_journal_book(const TableView& view, double w, double h);
// The closed book without its count, its cover's corner at (x, y), on `canvas`. The table keeps
// it as a picture.
void draw_book_cover(Canvas& canvas, double x, double y);

// The open book with the last 12 entries, newest first, tagged "journal_overlay"; its "X"
// (also tagged "journal_close") closes it.
void draw_hand_journal_overlay(const TableView& view, double w, double h);

// Opens or closes the journal and redraws the table, the dealer's hand in full once it is over.
void toggle_hand_journal(const TableView& view);

} // namespace journal_book
} // namespace orvik
