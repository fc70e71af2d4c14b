/*
 * Checks the accessories drawn in the table's accessory slots and the cigarette puff a pack
 * starts, using the TableScreen fixture and the real table canvas. Each test fills
 * game.progress.accessory_slots and renders the scene, then reads canvas items by slot tag,
 * ACCESSORY_TAG or PUFF_TAG. Clicks go through the canvas's own event dispatch, so the cursor and
 * game_actions.trigger_cigarette_puff are reached as they are in play. The puff runs on the test
 * scheduler, which moves only when advance is called, so each frame and the clearing land at exact
 * millisecond counts.
 */
#include "scene/table_accessories.h"

#include <algorithm>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/accessory_flow.h"
#include "images/visual_manager.h"
#include "scene/table_screen.h"

namespace orvik {
namespace {

using namespace table_accessories;

class TableAccessories : public testing::TableScreen {
protected:
    // Replaces every slot at once and renders straight away. Unlike the fixture's redraw, it does
    // not settle, so only the canvas items from this render are read.
    void equip(std::array<std::optional<std::string>, ACCESSORY_SLOT_COUNT> equipped) {
        game.progress.accessory_slots = std::move(equipped);
        render();
    }
    // Renders without settling, so the items read next come from this single pass.
    void render() { game_screen_ui::render_scene(game.table); }
    // The scheduler only runs jobs that fall due within these ms, which lets a test stop one
    // millisecond short of a change.
    void advance(std::int64_t ms) { t.scheduler->advance(ms); }

    // Returns nullptr both when the slot has no image and when it has more than one, so a
    // duplicated picture fails the test too.
    const CanvasItem* image_of(int slot) {
        // Reads the slot by its tag, so the photo and both shadows come back together; only the
        // one image among them is kept.
        const auto images = items(slot_tag(slot), ItemType::Image);
        return images.size() == 1 ? images.front() : nullptr;
    }
    std::size_t puff_items(std::optional<ItemType> type = std::nullopt) {
        return items(std::string(PUFF_TAG), type).size();
    }
    // The pointer moves onto (x, y) and presses there.
    void click(QPointF at) {
        // The motion comes first so the canvas updates hover state and the cursor before the
        // press, just as a real pointer would.
        table().dispatch(CanvasEventType::Motion, at.x(), at.y());
        table().dispatch(CanvasEventType::LeftPress, at.x(), at.y());
        table().dispatch(CanvasEventType::LeftRelease, at.x(), at.y());
    }
};

// Slots 0 and 3 share the same box, 105 by 133, and sit mirrored at ±270 from the middle. Slot 2
// holds a smaller 62 by 92 item at 135 to the right and 66 up. Slot 1 stays empty so the end of
// the test can check that an unfilled slot draws nothing.
TEST_F(TableAccessories, EachStandsInItsSlotWithTwoShadowsAtItsSize) {
    struct Case {
        int slot;
        std::string id;
        QPointF centre; // from (w / 2, h)
        QSize box;
    };
    const Case cases[] = {
        {0, "MARLBORO_GOLD", {-270, -70}, {105, 133}},
        {2, "PLASTIK_CAKMAK", {135, -66}, {62, 92}},
        {3, "WINSTON", {270, -70}, {105, 133}},
    };
    equip({"MARLBORO_GOLD", std::nullopt, "PLASTIK_CAKMAK", "WINSTON"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The expected centre is measured from the middle of the bottom edge. For slot 0 in a 900
        // by 600 canvas it would be (450 − 270, 600 − 70) = (180, 530).
        const QPointF centre(w() / 2 + c.centre.x(), h() + c.centre.y());
        EXPECT_EQ(slot_centre(c.slot, w(), h()), centre);
        // On the table: one picture of the slot, under the cards and the rest of the table.
        const CanvasItem* picture = image_of(c.slot);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->has_tag(ACCESSORY_TAG));
        // The slot's whole tagged group must fill exactly the aligned rect of slot_area, so the
        // clickable extent follows the accessory's own size.
        EXPECT_EQ(table().bbox(Target(slot_tag(c.slot))), QRectF(slot_area(c.id, centre).toAlignedRect()));
        // Lower ids are drawn earlier and therefore lie underneath, so the photo must come before
        // the first card item.
        EXPECT_LT(picture->id, items("card").front()->id);

        // What the picture shows: the photo at its size over two shadows, all within the picture.
        Canvas blank;
        // Drawing onto a fresh canvas isolates this one slot's items, so the count of photos and
        // shadows cannot pick up anything else on the table.
        draw_slot_accessory(blank, *game.assets.vm, c.id, centre, slot_tag(c.slot));
        const auto drawn = [&](ItemType type) {
            std::vector<const CanvasItem*> found;
            for (const CanvasItem* item : blank.items(Target(slot_tag(c.slot))))
                if (item->type == type && item->has_tag(ACCESSORY_TAG))
                    found.push_back(item);
            return found;
        };
        const auto photos = drawn(ItemType::Image);
        ASSERT_EQ(photos.size(), 1u);
        // The photo stands 2 × TABLE_SCALE above the slot centre, so the shadows below it show.
        EXPECT_EQ(photos[0]->coords, (std::vector<double>{centre.x(), centre.y() - 2 * TABLE_SCALE}));
        EXPECT_EQ(photos[0]->options.image.deviceIndependentSize().toSize(), c.box);
        const auto shadows = drawn(ItemType::Oval);
        ASSERT_EQ(shadows.size(), 2u);
        // The first shadow keeps one size for every accessory: 108 wide, from 18 to 36 below the
        // centre.
        EXPECT_EQ(shadows[0]->coords,
                  (std::vector<double>{centre.x() - 54, centre.y() + 18, centre.x() + 54, centre.y() + 36}));
        // The second shadow scales with the box but never gets narrower than 34 each side. For a
        // width of 105 that gives 0.42 × 105 = 44.1; for a width of 62 it gives 26.04, so the
        // floor of 34 is used.
        const double half = std::max(34.0, 0.42 * c.box.width());
        // For a box 133 tall the top sits 0.26 × 133 = 34.58 below the centre.
        const double top = centre.y() + 0.26 * c.box.height();
        EXPECT_EQ(shadows[1]->coords,
                  (std::vector<double>{centre.x() - half, top, centre.x() + half, top + 16 * TABLE_SCALE}));
        for (const CanvasItem* shadow : shadows)
            EXPECT_EQ(shadow->options.stipple, Stipple::Gray50);
        const std::optional<QRectF> reach = blank.bbox(Target(slot_tag(c.slot)));
        ASSERT_TRUE(reach);
        // The items drawn for one accessory must never reach past the area the table reserves for
        // it.
        EXPECT_TRUE(slot_area(c.id, centre).contains(*reach));
    }
    // An empty slot, or one naming no accessory, draws nothing, not even a shadow.
    EXPECT_TRUE(items(slot_tag(1)).empty());
    // The unknown id is in slot 0 and every other slot is empty, so no item anywhere may carry
    // ACCESSORY_TAG.
    equip({"NO_SUCH_THING", std::nullopt, std::nullopt, std::nullopt});
    EXPECT_TRUE(items(std::string(ACCESSORY_TAG)).empty());
}

// The widest and the tallest photos stand clear of every hand's total, one hand or two.
TEST_F(TableAccessories, NoPhotoMeetsAHandsTotal) {
    using testing::card;
    struct Case {
        std::string name;
        std::vector<Hand> hands;
        std::string id;
    };
    // The two hands are fixed, so each total line has a known text width. A split needs two hands,
    // giving two total labels to keep clear.
    const Hand eight{card("8", "♦"), card("3", "♣"), card("10", "♥")};
    const Hand nine{card("8", "♠"), card("9", "♦"), card("7", "♣")};
    for (const Case& c :
         {Case{"one hand", {eight}, "DOLMA_KALEM"}, Case{"one hand", {eight}, "MARLBORO_GOLD"},
          Case{"split", {eight, nine}, "DOLMA_KALEM"}, Case{"split", {eight, nine}, "MARLBORO_GOLD"},
          Case{"split", {eight, nine}, "YUZ_DOLAR"}}) {
        game.round.player_hands = c.hands;
        game.round.is_split = c.hands.size() > 1;
        // The same accessory goes in every slot, so each slot is checked at that accessory's size.
        equip({c.id, c.id, c.id, c.id});
        std::vector<QRectF> totals;
        // A hand's total is found by its text prefix, "EL " or "OYUNCU: ", and its bounding box is
        // the area no photo may touch.
        for (const CanvasItem* item : table().items())
            if (item->type == ItemType::Text &&
                (item->options.text.starts_with("EL ") || item->options.text.starts_with("OYUNCU: ")))
                totals.push_back(*table().bbox(item->id));
        // One total per hand must be found; otherwise the intersection loop below would pass
        // without checking anything.
        ASSERT_EQ(totals.size(), c.hands.size()) << c.name;
        for (int slot = 0; slot < ACCESSORY_SLOT_COUNT; ++slot) {
            const QRectF photo = *table().bbox(Target(slot_tag(slot)));
            for (const QRectF& total : totals)
                EXPECT_FALSE(photo.intersects(total)) << c.name << ", " << c.id << " in slot " << slot;
        }
    }
}

// Only a cigarette pack answers the pointer, with the hand and a click; a slot that held a pack
// before a redraw keeps nothing of it.
TEST_F(TableAccessories, OnlyPacksAnswerTheirClicks) {
    std::vector<int> lit;
    // The puff action is replaced by a recorder, so only the slots that actually trigger a puff
    // get logged.
    game.game_actions.trigger_cigarette_puff = [&](int slot) { lit.push_back(slot); };
    equip({"PARLIAMENT", "GUMUS_ZIPPO", std::nullopt, "TEKEL_2000"});
    for (int slot : {0, 1, 3}) {
        click(slot_centre(slot, w(), h()));
        // Slot 1 holds GUMUS_ZIPPO, which is not a pack, so its cursor stays Default while the
        // packs in slots 0 and 3 show a hand.
        EXPECT_EQ(table().cursor_shape(), slot == 1 ? CursorShape::Default : CursorShape::Hand) << slot;
        // Moving to the window's middle leaves the slot, which must bring the default cursor back
        // before the next slot is tried.
        table().dispatch(CanvasEventType::Motion, w() / 2, h() / 2);
        EXPECT_EQ(table().cursor_shape(), CursorShape::Default);
    }
    EXPECT_EQ(lit, (std::vector<int>{0, 3}));

    // Slot 0 now holds DOLMA_KALEM instead of a pack. The click must neither show the hand nor add
    // to lit, which proves no click handler is left from the earlier pack.
    equip({"DOLMA_KALEM", "GUMUS_ZIPPO", std::nullopt, std::nullopt});
    click(slot_centre(0, w(), h()));
    EXPECT_EQ(table().cursor_shape(), CursorShape::Default);
    EXPECT_EQ(lit.size(), 2u);
}

TEST_F(TableAccessories, WithoutAPhotoThePlacardStandsInAndTheSlotStillWorks) {
    QTemporaryDir empty;
    // A VisualManager over an empty temporary directory has no photo files, so every accessory
    // must fall back to a placard.
    game.assets.vm = std::make_unique<VisualManager>(empty.path().toStdString(), 1.0);
    std::vector<int> lit;
    game.game_actions.trigger_cigarette_puff = [&](int slot) { lit.push_back(slot); };
    equip({std::nullopt, std::nullopt, std::nullopt, "WINSTON"});
    ASSERT_NE(image_of(3), nullptr);
    Canvas blank;
    draw_slot_accessory(blank, *game.assets.vm, "WINSTON", slot_centre(3, w(), h()), slot_tag(3));
    const auto photos = blank.items(Target(slot_tag(3)));
    const auto photo =
        std::ranges::find_if(photos, [](const CanvasItem* item) { return item->type == ItemType::Image; });
    ASSERT_NE(photo, photos.end());
    // The matching cacheKey shows the slot uses the very pixmap create_missing_accessory_photo
    // gives for WINSTON at its 105 by 133 box, not a copy drawn again.
    EXPECT_EQ((*photo)->options.image.cacheKey(),
              game.assets.vm->create_missing_accessory_photo("WINSTON", {105, 133}).cacheKey());
    click(slot_centre(3, w(), h()));
    EXPECT_EQ(lit, std::vector<int>{3});
}

// A slot's picture is made once and then copied at every redraw; at every window size the slot
// stands at its place.
TEST_F(TableAccessories, RedrawsKeepTheSlotsPicture) {
    equip({"CASIO_SAAT", std::nullopt, std::nullopt, "YUZ_DOLAR"});
    // The key of slot 0's pixmap is kept so later renders can prove they reuse the picture instead
    // of building a new one.
    const qint64 watch = image_of(0)->options.image.cacheKey();
    render();
    EXPECT_EQ(image_of(0)->options.image.cacheKey(), watch);
    for (int grow = 1; grow <= 3; ++grow) {
        // Three larger sizes follow: 940×620, 980×640 and 1020×660. At each one the slot's box
        // must follow slot_centre for the new width and height.
        table().setFixedSize(900 + 40 * grow, 600 + 20 * grow);
        render();
        EXPECT_EQ(table().bbox(Target(slot_tag(0))),
                  QRectF(slot_area("CASIO_SAAT", slot_centre(0, w(), h())).toAlignedRect()));
    }
}

TEST_F(TableAccessories, APuffRisesForNineteenFramesAndClearsWithTheDealersRemark) {
    equip({"MARLBORO_GOLD", std::nullopt, std::nullopt, std::nullopt});
    // Earlier tones are cleared, so exactly the click's one tone is left to compare.
    t.beeper->tones.clear();
    click(slot_centre(0, w(), h()));
    EXPECT_EQ(game.dealer.message, accessory_flow::PUFF_REMARK);
    EXPECT_EQ(game.dealer.message_kind, "accessory");
    // A single tone, recorded as the pair {600, 50}.
    EXPECT_EQ(t.beeper->tones, (std::vector<RecordingBeeper::Tone>{{600, 50}}));
    // On the plaque at once, not only at the next change of the table.
    const auto plaque = items("dealer_comment", ItemType::Text);
    EXPECT_TRUE(std::ranges::any_of(plaque, [](const CanvasItem* line) {
        return line->options.text.ends_with(accessory_flow::PUFF_REMARK);
    }));
    // Frame 0: the haze alone, every strand a single point.
    EXPECT_EQ(puff_items(), 1u);
    EXPECT_EQ(puff_items(ItemType::Oval), 1u);
    // The haze is an oval 144 wide, centred on the middle of the bottom edge, running from 12
    // above it to 14 below.
    EXPECT_EQ(items(std::string(PUFF_TAG)).front()->coords,
              (std::vector<double>{w() / 2 - 72, h() - 12, w() / 2 + 72, h() + 14}));

    // Moving PUFF_LAST_FRAME frame lengths ahead reaches the last frame. Frames 0 to 18 make the
    // nineteen frames in the test's name.
    advance(PUFF_LAST_FRAME * PUFF_FRAME_MS);
    // Frame 18: four thinned strands, their curls fully open.
    ASSERT_EQ(puff_items(ItemType::Line), 4u);
    for (const CanvasItem* strand : items(std::string(PUFF_TAG), ItemType::Line))
        EXPECT_EQ(strand->options.stipple, Stipple::Gray25);
    const auto curls = items(std::string(PUFF_TAG), ItemType::Arc);
    ASSERT_EQ(curls.size(), 4u);
    const double heights[] = {0.88, 1.05, 1.0, 0.78};
    for (std::size_t i = 0; i < curls.size(); ++i) {
        // Each curl is twice 26 wide, scaled by its own height factor. The first one is 2 × 26 ×
        // 0.88 = 45.76.
        EXPECT_NEAR(curls[i]->coords[2] - curls[i]->coords[0], 2 * 26 * heights[i], 1e-9);
        // The curls alternate direction, -250 on even indices and 250 on odd ones.
        EXPECT_EQ(curls[i]->options.extent, i % 2 ? 250 : -250);
        EXPECT_EQ(curls[i]->options.stipple, Stipple::None);
    }
    // A render meanwhile draws the smoke again at once.
    render();
    // Nine items are the haze, four strands and four curls, drawn again by the render without
    // waiting for the scheduler.
    EXPECT_EQ(puff_items(), 9u);
    // The smoke stays through PUFF_CLEAR_MS − 1 more milliseconds and goes on the next one, so the
    // boundary is exact.
    advance(PUFF_CLEAR_MS - 1);
    EXPECT_EQ(puff_items(), 9u);
    advance(1);
    EXPECT_EQ(puff_items(), 0u);
    // Once the smoke has cleared, the puff job is released as well, so a later render has nothing
    // left to draw.
    EXPECT_FALSE(game.effects.cigarette_puff.job);
    render();
    EXPECT_EQ(puff_items(), 0u);
}

TEST_F(TableAccessories, ASecondClickStartsThePuffAfresh) {
    equip({std::nullopt, "WINSTON", std::nullopt, std::nullopt});
    t.beeper->tones.clear();
    click(slot_centre(1, w(), h()));
    // Ten frame lengths take the running puff to frame 10, so a restart to 0 can be seen.
    advance(10 * PUFF_FRAME_MS);
    EXPECT_EQ(game.effects.cigarette_puff.frame, 10);
    click(slot_centre(1, w(), h()));
    // The second click resets the frame instead of starting a second puff, and it beeps again.
    EXPECT_EQ(game.effects.cigarette_puff.frame, 0);
    EXPECT_EQ(t.beeper->tones.size(), 2u);
    // Only the haze of frame 0 is left, so the smoke from frame 10 was cleared.
    EXPECT_EQ(puff_items(), 1u);
}

TEST_F(TableAccessories, APuffClickOnAnythingButAPackDoesNothing) {
    equip({"WINSTON", "VISKI", std::nullopt, std::nullopt});
    const std::string before = game.dealer.message;
    // -1 and 4 are outside the slots used here, slot 1 holds a non-pack and slot 2 is empty. None
    // of them may speak or start a job.
    for (int slot : {-1, 1, 2, 4}) {
        // The action is called directly, skipping the click, so the check on the slot itself is
        // what gets tested.
        game.game_actions.trigger_cigarette_puff(slot);
        EXPECT_EQ(game.dealer.message, before) << slot;
        EXPECT_FALSE(game.effects.cigarette_puff.job) << slot;
    }
}

TEST_F(TableAccessories, APuffEndsSilentlyOffTheTable) {
    equip({"WINSTON", std::nullopt, std::nullopt, std::nullopt});
    game.game_actions.trigger_cigarette_puff(0);
    // Going to the menu while the puff runs must stop it on the next frame tick.
    game.screen.in_menu = true;
    advance(PUFF_FRAME_MS);
    EXPECT_FALSE(game.effects.cigarette_puff.job);
    // The frame goes back to 0 along with the job, so the next puff starts from the beginning.
    EXPECT_FALSE(game.effects.cigarette_puff.frame);
}

} // namespace
} // namespace orvik
