/*
 * Draws equipped accessories in four slots near the table's bottom edge and runs the smoke puff of
 * smokable ones. draw_table_accessories reads each slot, rebinds its click and hover handlers, and
 * places a cached still picture of the accessory and its shadows whose bounds slot_area gives.
 * animate_cigarette_puff draws one frame per call and schedules the next until PUFF_LAST_FRAME,
 * then schedules the clearing. The puff's state sits in view.effects.cigarette_puff. Its frame
 * lets redraw_cigarette_puff repaint the current frame after a table redraw, and its job lets
 * stop_cigarette_animation cancel the pending call.
 */
#include "scene/table_accessories.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "data/accessory_boxes.h"
#include "images/visual_manager.h"
#include "platform/text.h"
#include "scene/still_pictures.h"
#include "services/item_service.h"

namespace orvik::table_accessories {

namespace {

// Matched against the upper-cased id, so ids in any case match.
constexpr std::array<std::string_view, 4> SMOKABLE_ACCESSORIES{"MARLBORO_GOLD", "PARLIAMENT", "TEKEL_2000",
                                                               "WINSTON"};

// Slot centres from the canvas's centre line and bottom edge.
constexpr std::array<QPointF, ACCESSORY_SLOT_COUNT> SLOT_OFFSETS{
    {{-270, 70}, {-135, 66}, {135, 66}, {270, 70}}};
// A split hand's totals stand where the slots would: the slots make room on either side of them.
constexpr std::array<QPointF, ACCESSORY_SLOT_COUNT> SPLIT_SLOT_OFFSETS{
    {{-300, 70}, {-66, 66}, {66, 66}, {300, 70}}};

// The slot's own shadow, under the accessory's.
constexpr double SLOT_SHADOW_HALF_WIDTH = 54;
// The slot's shadow oval spans 18 to 36 below the slot centre.
constexpr double SLOT_SHADOW_TOP = 18;
constexpr double SLOT_SHADOW_BOTTOM = 36;
// The accessory's shadow: at least this half-width, else a share of its box; its top a share of
// the box's height below the centre; its height grows with the scale.
constexpr double SHADOW_MIN_HALF_WIDTH = 34;
// A box 100 wide gives a half-width of max(34, 42) = 42.
constexpr double SHADOW_WIDTH_SHARE = 0.42;
constexpr double SHADOW_TOP_SHARE = 0.26;
constexpr double SHADOW_HEIGHT = 16;
// The photo stands a little above its centre.
constexpr double PHOTO_LIFT = 2;

// The smoke rises from under the canvas's bottom edge at its centre, whichever pack was lit.
constexpr std::string_view SMOKE_COLOUR = "#e8edf0";
constexpr double SMOKE_BELOW_EDGE = 10;
constexpr double STEM_HEIGHT = 150;
constexpr int STRAND_STEPS = 22;
constexpr int STRAND_MIN_STEPS = 3;
// The strands reach their full height before the last frame.
constexpr double REACH_SPEED = 1.35;
// The smoke thins from this share of the puff on.
constexpr double THINNING_AT = 0.72;
// Curls appear only once reach passes 0.42, and open fully at reach 1.
constexpr double CURL_FROM = 0.42;
constexpr double HAZE_HALF_WIDTH = 72;

// offset is the strand's x from the centre, height scales STEM_HEIGHT, curls_right picks the
// curl's side, and phase shifts its sway.
struct Strand {
    double offset;
    double height;
    bool curls_right;
    double phase;
};
constexpr std::array<Strand, 4> STRANDS{{
    {-42, 0.88, false, 0.1},
    {-16, 1.05, true, 1.2},
    {18, 1.0, false, 2.0},
    {48, 0.78, true, 2.8},
}};

// The accessory in a slot, if it names one of the catalogue.
std::optional<std::string> slot_accessory(const TableView& view, int slot) {
    // slot must be within 0..ACCESSORY_SLOT_COUNT - 1. An id the catalogue does not know is
    // treated as an empty slot.
    const std::optional<std::string>& id = view.progress.accessory_slots[static_cast<std::size_t>(slot)];
    if (!id || !item_service::is_accessory_id(*id))
        return std::nullopt;
    return id;
}

// A smokable slot answers clicks with the puff and shows the hand; any other slot's earlier
// bindings go, as a tag's bindings outlive its items.
void bind_slot(const TableView& view, Canvas& canvas, int slot, bool smokable) {
    // Called for every slot on every draw, so a slot whose smokable pack was removed stops
    // answering.
    const std::string tag = slot_tag(slot);
    if (!smokable) {
        for (const CanvasEventType type :
             {CanvasEventType::LeftPress, CanvasEventType::Enter, CanvasEventType::Leave})
            canvas.unbind(tag, type);
        return;
    }
    // Captures the view by reference, so the view must outlive the binding. When the action is
    // unset, a click does nothing.
    canvas.bind(tag, CanvasEventType::LeftPress, [&view, slot](const CanvasEvent&) {
        if (const auto run = view.actions.trigger_cigarette_puff)
            run(slot);
    });
    canvas.bind(tag, CanvasEventType::Enter,
                [&canvas](const CanvasEvent&) { canvas.set_cursor(CursorShape::Hand); });
    canvas.bind(tag, CanvasEventType::Leave,
                [&canvas](const CanvasEvent&) { canvas.set_cursor(CursorShape::Default); });
}

ItemOptions shadow(const std::vector<std::string>& tags) {
    ItemOptions o = shape_options("black", "", 1, tags);
    o.stipple = Stipple::Gray50;
    return o;
}

// Every smoke item carries PUFF_TAG, which is how each new frame and the clearing remove the old
// ones. A fill also drops the outline.
ItemOptions smoke(Stipple stipple, std::optional<std::string> fill = std::nullopt) {
    ItemOptions o;
    o.tags = {std::string(PUFF_TAG), std::string(ACCESSORY_TAG)};
    o.stipple = stipple;
    o.width = 2;
    if (fill) {
        o.fill = std::move(fill);
        o.outline = "";
    }
    return o;
}

double sway(const Strand& strand, double t, int frame) {
    // The amplitude grows from 8 at the base to 26 at full height, and each frame shifts the phase
    // by 0.08 radians, so the strands drift.
    return std::sin(8 * t + strand.phase + 0.08 * frame) * (8 + 18 * t);
}

void draw_strand(Canvas& canvas, const Strand& strand, int frame, double reach, double centre_x,
                 double base_y, Stipple stipple) {
    std::vector<double> points;
    // t steps by 1/22 and stops past reach. At reach 0.5 that gives steps = 11 and twelve points
    // up to t = 0.5, with the x offset narrowing by up to 18% towards the top.
    const int steps = std::max(STRAND_MIN_STEPS, static_cast<int>(STRAND_STEPS * reach));
    for (int step = 0; step <= steps; ++step) {
        const double t = static_cast<double>(step) / STRAND_STEPS;
        if (t > reach)
            break;
        points.push_back(centre_x + strand.offset * (1 - 0.18 * t) + sway(strand, t, frame));
        points.push_back(base_y - t * STEM_HEIGHT * strand.height);
    }
    // A line needs two points. At frame 0, only t = 0 passes, so no line is drawn.
    if (points.size() >= 4) {
        ItemOptions line = smoke(stipple, std::string(SMOKE_COLOUR));
        line.smooth = true;
        canvas.create_line(std::move(points), line);
    }
    if (reach <= CURL_FROM)
        return;
    // At reach 0.71, curl = 0.29 / 0.58 = 0.5: the radius is 19.5 x height and the arc sweeps 125
    // degrees.
    const double curl = std::min(1.0, (reach - CURL_FROM) / (1 - CURL_FROM));
    // The curl sits at the stem's top, held to 0.86 of the strand's height.
    const double top_t = std::min(reach, 0.86 * strand.height);
    const double top_x = centre_x + 0.84 * strand.offset + sway(strand, top_t, frame);
    const double top_y = base_y - top_t * STEM_HEIGHT;
    const double radius = (13 + 13 * curl) * strand.height;
    ItemOptions arc = smoke(Stipple::None);
    arc.fill = "";
    arc.outline = std::string(SMOKE_COLOUR);
    arc.style = ArcStyle::Arc;
    arc.start = strand.curls_right ? 40 : 145;
    arc.extent = (strand.curls_right ? 250 : -250) * curl;
    canvas.create_arc(top_x - radius, top_y - radius, top_x + radius, top_y + radius, arc);
}

void draw_puff_frame(Canvas& canvas, int frame) {
    // The previous frame's smoke goes first, so only one frame shows at a time.
    canvas.delete_items(PUFF_TAG);
    const double w = canvas.width();
    const double h = canvas.height();
    const double progress = static_cast<double>(frame) / PUFF_LAST_FRAME;
    const double reach = std::min(1.0, REACH_SPEED * progress);
    const double centre_x = w / 2;
    // After 72% of the puff, the smoke switches to a lighter stipple.
    const Stipple stipple = progress < THINNING_AT ? Stipple::Gray50 : Stipple::Gray25;
    for (const Strand& strand : STRANDS)
        draw_strand(canvas, strand, frame, reach, centre_x, h + SMOKE_BELOW_EDGE, stipple);
    // A haze oval straddling the bottom edge, under the strands' roots.
    canvas.create_oval(centre_x - HAZE_HALF_WIDTH, h - 12, centre_x + HAZE_HALF_WIDTH, h + 14,
                       smoke(Stipple::Gray75, std::string(SMOKE_COLOUR)));
}

} // namespace

std::string slot_tag(int slot) {
    return "accessory_slot_" + std::to_string(slot);
}

QPointF slot_centre(int slot, double w, double h, bool split) {
    const QPointF offset = (split ? SPLIT_SLOT_OFFSETS : SLOT_OFFSETS)[static_cast<std::size_t>(slot)];
    // Slot 1 on a split hand at w = 1280, h = 720 centres at (574, 654) instead of (505, 654).
    return {w / 2 + offset.x(), h - offset.y()};
}

bool is_smokable_accessory(std::string_view accessory_id) {
    const std::string id = text::upper(accessory_id);
    return std::ranges::find(SMOKABLE_ACCESSORIES, id) != SMOKABLE_ACCESSORIES.end();
}

void draw_table_accessories(const TableView& view, double w, double h) {
    // With no canvas, nothing is drawn and no slot is rebound.
    if (!view.widgets.canvas)
        return;
    Canvas& canvas = *view.widgets.canvas;
    for (int slot = 0; slot < ACCESSORY_SLOT_COUNT; ++slot) {
        const std::optional<std::string> id = slot_accessory(view, slot);
        bind_slot(view, canvas, slot, id && is_smokable_accessory(*id));
        if (!id)
            continue;
        // An accessory stands still: it and its shadows are kept as one picture, which spares the
        // redraws of the moving card themes a look for its photo on disk.
        const QPointF centre = slot_centre(slot, w, h, view.round.is_split);
        const std::string tag = slot_tag(slot);
        // The key holds the upper-cased id and the centre, so a split hand's moved slots make
        // pictures of their own.
        const QString key = QStringLiteral("accessory|%1|%2,%3")
                                .arg(QString::fromStdString(text::upper(*id)))
                                .arg(centre.x())
                                .arg(centre.y());
        // The draw callback captures locals by reference, and picture() runs it within this call,
        // only when the key is not cached.
        still_pictures(view).place(
            canvas, key, slot_area(*id, centre), {std::string(ACCESSORY_TAG), tag},
            [&](Canvas& blank) { draw_slot_accessory(blank, *view.assets.vm, *id, centre, tag); });
    }
}

QRectF slot_area(std::string_view accessory_id, QPointF centre) {
    const accessory_boxes::BoxSize box = accessory_boxes::photo_box(text::upper(accessory_id), TABLE_SCALE);
    const double photo_y = centre.y() - PHOTO_LIFT * TABLE_SCALE;
    // The box must hold the slot shadow, the accessory's shadow and the photo: a photo 120 wide
    // gives max(54, 34, 50.4, 60) = 60.
    const double half_width = std::max(
        {SLOT_SHADOW_HALF_WIDTH, SHADOW_MIN_HALF_WIDTH, SHADOW_WIDTH_SHARE * box.width, box.width / 2.0});
    const double top = photo_y - box.height / 2.0;
    const double bottom = std::max({centre.y() + SLOT_SHADOW_BOTTOM,
                                    centre.y() + SHADOW_TOP_SHARE * box.height + SHADOW_HEIGHT * TABLE_SCALE,
                                    photo_y + box.height / 2.0});
    // A pixel of room all round for the shadows' antialiased edges.
    return QRectF(centre.x() - half_width - 1, top - 1, 2 * half_width + 2, bottom - top + 2);
}

void draw_slot_accessory(Canvas& canvas, VisualManager& vm, std::string_view accessory_id, QPointF centre,
                         const std::string& tag) {
    // The slot's shadow comes first, so the accessory's own shadow and photo lie over it.
    canvas.create_oval(centre.x() - SLOT_SHADOW_HALF_WIDTH, centre.y() + SLOT_SHADOW_TOP,
                       centre.x() + SLOT_SHADOW_HALF_WIDTH, centre.y() + SLOT_SHADOW_BOTTOM,
                       shadow({std::string(ACCESSORY_TAG), tag}));
    draw_canvas_accessory(canvas, vm, accessory_id, centre.x(), centre.y(), TABLE_SCALE, tag);
}

void draw_canvas_accessory(Canvas& canvas, VisualManager& vm, std::string_view accessory_id, double cx,
                           double cy, double scale, const std::optional<std::string>& extra_tag) {
    const std::string id = text::upper(accessory_id);
    std::vector<std::string> tags{std::string(ACCESSORY_TAG)};
    if (extra_tag)
        tags.push_back(*extra_tag);
    const accessory_boxes::BoxSize box = accessory_boxes::photo_box(id, scale);
    const QSize size(box.width, box.height);

    // The accessory's shadow starts 26% of the photo's height below the centre and is 16 x scale
    // tall.
    const double half_width = std::max(SHADOW_MIN_HALF_WIDTH, SHADOW_WIDTH_SHARE * box.width);
    const double top = cy + SHADOW_TOP_SHARE * box.height;
    canvas.create_oval(cx - half_width, top, cx + half_width, top + SHADOW_HEIGHT * scale, shadow(tags));

    ItemOptions photo;
    if (std::optional<QPixmap> found = vm.create_accessory_asset_photo(id, size))
        photo.image = *found;
    else
        photo.image = vm.create_missing_accessory_photo(id, size);
    photo.tags = std::move(tags);
    canvas.create_image(cx, cy - PHOTO_LIFT * scale, std::move(photo));
}

void animate_cigarette_puff(const TableView& view, int frame) {
    PuffEffect& puff = view.effects.cigarette_puff;
    // Drops the handle of the call that led here, since that call has now run.
    puff.job.reset();
    // In the menu or without a canvas, the frame is forgotten too, so no redraw repaints the
    // smoke.
    if (view.screen.in_menu || !view.widgets.canvas) {
        puff.frame.reset();
        return;
    }
    puff.frame = frame;
    draw_puff_frame(*view.widgets.canvas, frame);
    // Frames come PUFF_FRAME_MS apart. After the last frame, one more call PUFF_CLEAR_MS later
    // removes the smoke and the frame.
    puff.job =
        frame < PUFF_LAST_FRAME
            ? view.scheduler.after(PUFF_FRAME_MS, [&view, frame] { animate_cigarette_puff(view, frame + 1); })
            : view.scheduler.after(PUFF_CLEAR_MS, [&view] {
                  view.effects.cigarette_puff.job.reset();
                  clear_cigarette_dynamic(view);
              });
}

void redraw_cigarette_puff(const TableView& view) {
    // Repaints only while a puff is in progress, for example after the table was redrawn.
    if (view.effects.cigarette_puff.frame && view.widgets.canvas)
        draw_puff_frame(*view.widgets.canvas, *view.effects.cigarette_puff.frame);
}

void clear_cigarette_dynamic(const TableView& view) {
    // Forgetting the frame stops redraw_cigarette_puff from bringing the smoke back.
    view.effects.cigarette_puff.frame.reset();
    if (view.widgets.canvas)
        view.widgets.canvas->delete_items(PUFF_TAG);
}

void stop_cigarette_animation(const TableView& view) {
    PuffEffect& puff = view.effects.cigarette_puff;
    // Cancels the pending frame or clearing call before forgetting it, so no scheduled call draws
    // smoke after the stop.
    if (puff.job)
        view.scheduler.cancel(*puff.job);
    puff.job.reset();
    clear_cigarette_dynamic(view);
}

} // namespace orvik::table_accessories
