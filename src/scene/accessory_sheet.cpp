/*
 * Draws the accessory sheet: a dark background, a grid of accessory cells four across, a row of
 * shard box previews below the grid, then the drawn chest and missing-photo pictures at several
 * sizes. Every item carries SHEET_TAG. Each position is built from the constants below, so
 * changing a cell size or margin moves everything after it.
 */
#include "scene/accessory_sheet.h"

#include <string>

#include "data/game_data.h"
#include "data/shard_tables.h"
#include "images/accessory_photos.h"
#include "images/visual_manager.h"
#include "scene/table_accessories.h"

namespace orvik {

namespace {

constexpr std::string_view SHEET_TAG = "accessory_sheet";
constexpr double MARGIN = 20;
constexpr int COLUMNS = 4;
// Four columns of 340 after a 20 margin reach x = 1380, inside the 1400-wide sheet.
constexpr double CELL_W = 340;
constexpr double CELL_H = 196;
constexpr double FELT_W = 164;
constexpr double FELT_H = 176;
// The felt's slot centre sits where a table slot's would above the canvas's bottom edge.
constexpr double SLOT_FROM_FELT_BOTTOM = 84;
constexpr double PREVIEW_GAP = 8;
constexpr double BOX_STEP = 150;

void rectangle(Canvas& canvas, double x, double y, double w, double h, std::string_view fill,
               std::string_view outline) {
    canvas.create_rectangle(x, y, x + w, y + h, shape_options(fill, outline, 1, {std::string(SHEET_TAG)}));
}

void label(Canvas& canvas, double x, double y, const std::string& text, Anchor anchor = Anchor::NW) {
    ItemOptions o;
    o.text = text;
    o.fill = "#d8d0bb";
    o.font = {"Segoe UI", 9, true};
    o.anchor = anchor;
    o.tags = {std::string(SHEET_TAG)};
    canvas.create_text(x, y, o);
}

// `image` centred on a dark box of its own size, as the catalogue screens frame a preview.
void framed(Canvas& canvas, double x, double y, QSize size, const QPixmap& image) {
    rectangle(canvas, x, y, size.width(), size.height(), "#050505", "#3a3a3a");
    ItemOptions o;
    o.image = image;
    o.anchor = Anchor::NW;
    o.tags = {std::string(SHEET_TAG)};
    canvas.create_image(x, y, o);
}

void accessory_cell(Canvas& canvas, VisualManager& vm, std::string_view id, double x, double y) {
    rectangle(canvas, x, y, FELT_W, FELT_H, "#0b5d32", "#1d7a48");
    table_accessories::draw_slot_accessory(
        canvas, vm, id, QPointF(x + FELT_W / 2, y + FELT_H - SLOT_FROM_FELT_BOTTOM), std::string(SHEET_TAG));
    const double px = x + FELT_W + PREVIEW_GAP;
    framed(canvas, px, y, accessory_photos::DETAIL_PREVIEW,
           vm.create_accessory_preview(id, accessory_photos::DETAIL_PREVIEW));
    // The grid preview sits one gap below the detail preview, and the id label 4 pixels under the
    // grid preview.
    const double grid_y = y + accessory_photos::DETAIL_PREVIEW.height() + PREVIEW_GAP;
    framed(canvas, px, grid_y, accessory_photos::GRID_PREVIEW,
           vm.create_accessory_preview(id, accessory_photos::GRID_PREVIEW));
    label(canvas, px, grid_y + accessory_photos::GRID_PREVIEW.height() + 4, std::string(id));
}

} // namespace

void draw_accessory_sheet(Canvas& canvas, VisualManager& vm) {
    rectangle(canvas, 0, 0, ACCESSORY_SHEET_WIDTH, ACCESSORY_SHEET_HEIGHT, "#101010", "");
    const auto& accessories = game_data::ACCESSORIES;
    for (std::size_t i = 0; i < accessories.size(); ++i) {
        // Cells go row by row: accessory 5 lands in column 1 of row 1, at x = 20 + 340 = 360 and y
        // = 20 + 196 = 216.
        const double x = MARGIN + static_cast<double>(i % COLUMNS) * CELL_W;
        const double y = MARGIN + static_cast<double>(i / COLUMNS) * CELL_H;
        accessory_cell(canvas, vm, accessories[i].id, x, y);
    }

    // The row count rounds up, so a partly filled last row still pushes the boxes down; 9
    // accessories make 3 rows and boxes_y = 20 + 3 * 196 + 20 = 628.
    const double rows = static_cast<double>((accessories.size() + COLUMNS - 1) / COLUMNS);
    const double boxes_y = MARGIN + rows * CELL_H + MARGIN;
    const QSize shop = accessory_photos::SHOP_SHARD_BOX;
    for (std::size_t i = 0; i < shard_tables::ACCESSORY_SHARD_BOXES.size(); ++i) {
        const std::string_view id = shard_tables::ACCESSORY_SHARD_BOXES[i].id;
        const double x = MARGIN + static_cast<double>(i) * BOX_STEP;
        // A box with no preview gets no frame, but its id label is still drawn.
        if (const std::optional<QPixmap> box = vm.create_shard_box_preview(id, shop))
            framed(canvas, x, boxes_y, shop, *box);
        label(canvas, x, boxes_y + shop.height() + 4, std::string(id));
    }

    // The stand-ins, drawn though every file is there.
    const double stand_ins_y = boxes_y + shop.height() + 3 * MARGIN;
    // The heading sits 20 pixels above the row of pictures it names.
    label(canvas, MARGIN, stand_ins_y - 20, "YEDEKLER: çizilmiş sandık ve ERROR levhası");
    double x = MARGIN;
    // The chest is drawn by draw_shard_chest whatever files exist, at the shop size and the
    // default preview size. x carries on into the next loop, and each picture is followed by twice
    // the margin.
    for (const QSize size : {shop, accessory_photos::DEFAULT_SHARD_BOX_PREVIEW}) {
        framed(canvas, x, stand_ins_y, size,
               to_canvas_pixmap(accessory_photos::draw_shard_chest("ALTIN", size, vm.label_face())));
        x += size.width() + 2 * MARGIN;
    }
    for (const QSize size : {accessory_photos::EQUIPPED_ICON, accessory_photos::GRID_PREVIEW,
                             accessory_photos::DETAIL_PREVIEW}) {
        framed(canvas, x, stand_ins_y, size,
               vm.create_missing_accessory_photo("PLATIN_CASINO_ANAHTARI", size));
        x += size.width() + 2 * MARGIN;
    }
}

} // namespace orvik
