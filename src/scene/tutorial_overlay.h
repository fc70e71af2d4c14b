#pragma once

#include "scene/table_view.h"

// The tutorial's panels over the table: the welcome, the lesson's goal and next step, and a
// lesson's result.
namespace orvik::tutorial_overlay {

// Draws the one panel the lesson needs now; a lesson panel also keeps the glow going.
void draw_tutorial_overlay(const TableView& view, double w, double h);

} // namespace orvik::tutorial_overlay
