/*
 * Tests for the hand journal: a closed book on the table's left edge showing the number of
 * entries, and an open overlay listing the newest entries in two page columns with any coach hints
 * beneath them. The JournalDrawing fixture installs its own canvas as the table canvas so the
 * drawing functions can be called directly. The last test builds the whole screen and opens and
 * closes the book through pointer events.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include <QApplication>

#include "app/test_game.h"
#include "scene/game_screen_ui.h"
#include "scene/journal_book.h"

namespace orvik {
namespace {

namespace jb = journal_book;

// Keeps only the text items of the tag, in stacking order.
std::vector<const CanvasItem*> texts(const Canvas& canvas, const char* tag) {
    std::vector<const CanvasItem*> found;
    for (const CanvasItem* item : canvas.items(Target(tag)))
        if (item->type == ItemType::Text)
            found.push_back(item);
    return found;
}

// Every entry stakes 100, wins +100 and shows player "21", dealer 20 and mode "Klasik". Only the
// number and the result vary.
JournalEntry entry(std::int64_t no, std::string result = "KAZANDI") {
    return {no, std::move(result), 100, "+100", "21", 20, "Klasik"};
}

// The journal drawn straight onto a canvas of its own.
class JournalDrawing : public ::testing::Test {
protected:
    // The pointer stays valid because canvas is a member that lives as long as the fixture.
    JournalDrawing() {
        canvas.resize(1400, 950);
        game.table_widgets.canvas = &canvas;
    }

    testing::TestGame t;
    BlackjackVelmoraMaster& game = *t.game;
    Canvas canvas;
};

TEST_F(JournalDrawing, BookSitsAtTheLeftEdgeFollowingTheHeightAndCountsTheEntries) {
    struct Case {
        double h;
        double y;
    };
    for (int n = 1; n <= 31; ++n)
        game.journal.entries.push_back(entry(n));
    game.journal.entries.erase(game.journal.entries.begin()); // the journal never holds more than 30
    // The book's y is h * 0.24 clamped to between 106 and h - 220. For h = 300 that is max(106,
    // min(80, 72)) = 106, while 700, 1000 and 2000 give 168, 240 and 480.
    for (const Case c : {Case{300, 106}, Case{700, 168}, Case{1000, 240}, Case{2000, 480}}) {
        SCOPED_TRACE(c.h);
        canvas.delete_items("all");
        jb::draw_hand_journal_book(game.table, 1400, c.h);
        jb::draw_hand_journal_book(game.table, 1400, c.h); // drawn again, it replaces itself

        // The cover is one picture; only the count is drawn anew.
        const auto items = canvas.items(Target("journal_book"));
        // Despite two draws only two items exist, so each draw removes what the previous one left.
        ASSERT_EQ(items.size(), 2u);
        ASSERT_EQ(canvas.items().size(), 2u);
        const double x = 42, y = c.y;
        const auto cover = canvas.bbox(items[0]->id);
        ASSERT_TRUE(cover);
        EXPECT_EQ(items[0]->type, ItemType::Image);
        EXPECT_NEAR(cover->left(), x - 9, 1);
        EXPECT_NEAR(cover->top(), y - 2, 1);
        EXPECT_GE(cover->bottom(), y + 114);
        const CanvasItem& count = *items[1];
        EXPECT_EQ(count.options.text, "30");
        EXPECT_EQ(count.coords, (std::vector<double>{x + 104, y + 14}));
        EXPECT_EQ(count.fill(), "#ffef9e");
    }
}

// The index checks assume this order: a shadow oval, six items for each rounded rectangle (the
// cover at 1 and the pages at 7), the spine at 13, ten ruled lines at 14 to 23, then the two title
// words.
TEST_F(JournalDrawing, BookCoverOfShadowPagesLinesAndTitle) {
    const double x = 42, y = 168;
    jb::draw_book_cover(canvas, x, y);
    const auto items = canvas.items(Target("journal_book"));
    ASSERT_EQ(items.size(), 26u);
    EXPECT_EQ(items[0]->type, ItemType::Oval);
    EXPECT_EQ(items[0]->coords, (std::vector<double>{x - 7, y + 88, x + 130, y + 114}));
    EXPECT_EQ(items[0]->options.stipple, Stipple::Gray50);
    EXPECT_EQ(items[0]->outline(), "");
    // Cover and pages: the first corner of each rounded rectangle.
    EXPECT_EQ(items[1]->coords, (std::vector<double>{x, y, x + 18, y + 18}));
    EXPECT_EQ(items[1]->fill(), "#3b2415");
    EXPECT_EQ(items[1]->outline(), "#d4af37");
    EXPECT_EQ(items[1]->options.width, 2);
    EXPECT_EQ(items[7]->coords, (std::vector<double>{x + 9, y + 9, x + 21, y + 21}));
    EXPECT_EQ(items[7]->fill(), "#ead7a4");
    EXPECT_EQ(items[13]->coords, (std::vector<double>{x + 58, y + 10, x + 58, y + 82}));
    EXPECT_EQ(items[13]->fill(), "#b88732");
    EXPECT_EQ(items[14]->coords, (std::vector<double>{x + 18, y + 24, x + 50, y + 22}));
    EXPECT_EQ(items[23]->coords, (std::vector<double>{x + 66, y + 70, x + 100, y + 72}));
    EXPECT_EQ(items[23]->options.stipple, Stipple::Gray50);

    const auto words = texts(canvas, "journal_book");
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0]->options.text, "EL");
    EXPECT_EQ(words[0]->coords, (std::vector<double>{x + 59, y + 38}));
    EXPECT_EQ(words[0]->options.font, (Font{"Georgia", 13, true}));
    EXPECT_EQ(words[1]->options.text, "DEFTERİ");
    EXPECT_EQ(words[1]->options.font, (Font{"Georgia", 10, true}));
}

TEST_F(JournalDrawing, OverlayListsTheTwelveNewestInTwoColumns) {
    for (int n = 1; n <= 13; ++n)
        game.journal.entries.push_back(entry(n));
    game.journal.entries[12] = {13, "PES", 40, "-20", "-", "-", "Run"};
    game.journal.entries[11] = {12, "KAYBETTİ", 100, "-100", "18", 20, "Yarış"};
    game.journal.entries[10] = {11, "BERABERE", 100, "+0", 19, 19, "Klasik"};
    game.journal.entries[9] = {10, "BUST", 100, "-100", "21/24", "-", "Klasik"};
    game.journal.entries[8] = {9, "BLACKJACK", 100, "+150", "21", 17, "Yarış"};

    jb::draw_hand_journal_overlay(game.table, 1400, 950);

    // The panel is floor(1400 × 0.44) = 616 wide and floor(950 × 0.58) = 551 high, centred at
    // (392, 199.5).
    const double pw = 616, ph = 551, px = 392, py = 199.5;
    const auto all = canvas.items(Target("journal_overlay"));
    // One scrim, three rounded rectangles of six items each (shadow, cover, pages), the centre
    // line, the title and close cross, and two lines for each of the twelve entries shown.
    ASSERT_EQ(all.size(), 1u + 18 + 1 + 2 + 24);
    EXPECT_EQ(all[0]->coords, (std::vector<double>{0, 0, 1400, 950}));
    EXPECT_EQ(all[0]->fill(), "black");
    EXPECT_EQ(all[0]->options.stipple, Stipple::Gray50);
    EXPECT_EQ(all[1]->coords, (std::vector<double>{px + 8, py + 8, px + 44, py + 44})); // shadow
    EXPECT_EQ(all[7]->outline(), "#d4af37");                                            // cover
    EXPECT_EQ(all[7]->options.width, 3);
    EXPECT_EQ(all[13]->coords, (std::vector<double>{px + 18, py + 18, px + 42, py + 42})); // pages
    EXPECT_EQ(all[19]->coords, (std::vector<double>{px + pw / 2, py + 28, px + pw / 2, py + ph - 28}));

    const auto words = texts(canvas, "journal_overlay");
    ASSERT_EQ(words.size(), 2u + 24);
    EXPECT_EQ(words[0]->options.text, "OYUNCUNUN EL DEFTERİ");
    EXPECT_EQ(words[0]->coords, (std::vector<double>{px + pw / 2, py + 42}));
    EXPECT_EQ(words[1]->options.text, "X");
    EXPECT_TRUE(words[1]->has_tag("journal_close"));
    EXPECT_EQ(words[1]->coords, (std::vector<double>{px + pw - 34, py + 34}));

    struct Line {
        std::size_t k;
        const char* head;
        const char* colour;
        const char* detail;
    };
    // Entries run newest first, so with thirteen entries #1 is left out. Each result has its own
    // head colour.
    const Line lines[] = {
        {0, "#13: PES  $40 -> -20", "#5c4c3d", "O:- / K:-  Run"},
        {1, "#12: KAYBETTİ  $100 -> -100", "#8b1e12", "O:18 / K:20  Yarış"},
        {2, "#11: BERABERE  $100 -> +0", "#1e5f8a", "O:19 / K:19  Klasik"},
        {3, "#10: BUST  $100 -> -100", "#8b1e12", "O:21/24 / K:-  Klasik"},
        {4, "#9: BLACKJACK  $100 -> +150", "#3b2415", "O:21 / K:17  Yarış"},
        {5, "#8: KAZANDI  $100 -> +100", "#0b7a3b", "O:21 / K:20  Klasik"},
        {6, "#7: KAZANDI  $100 -> +100", "#0b7a3b", "O:21 / K:20  Klasik"},
        {11, "#2: KAZANDI  $100 -> +100", "#0b7a3b", "O:21 / K:20  Klasik"},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.k);
        const CanvasItem& head = *words[2 + 2 * line.k];
        const CanvasItem& detail = *words[3 + 2 * line.k];
        // Rows 0 to 5 fill the left page and rows 6 to 11 the right one, shifted by pw/2 - 8. Rows
        // are 34 pixels apart, starting at py + 84.
        const double left = px + 36 + (line.k < 6 ? 0 : pw / 2 - 8);
        const double top = py + 84 + static_cast<double>(line.k % 6) * 34;
        EXPECT_EQ(head.options.text, line.head);
        EXPECT_EQ(head.fill(), line.colour);
        EXPECT_EQ(head.coords, (std::vector<double>{left, top}));
        EXPECT_EQ(head.options.anchor, Anchor::NW);
        EXPECT_EQ(head.options.font, (Font{"Segoe UI", 10, true}));
        EXPECT_EQ(detail.options.text, line.detail);
        EXPECT_EQ(detail.coords, (std::vector<double>{left + 4, top + 17}));
        EXPECT_EQ(detail.fill(), "#5b3718");
        EXPECT_EQ(detail.options.font, (Font{"Segoe UI", 8, false, true}));
    }
}

// The coach's lines show under their hand, wrapped within its page: the entries make room for
// them, the newest first, and none runs into another or off its page; what does not fit is left
// out.
TEST_F(JournalDrawing, OverlayShowsTheCoachsLinesWithinTheirPages) {
    const std::vector<std::vector<std::string>> hints{
        {"İpucu: PES ET daha iyiydi (-%50.0, KAL -%54.3)",
         "İpucu: KART ÇEK daha iyiydi (-%21.4, DOUBLE -%142.9)"},
        {"İpucu: PAS GEÇ daha iyiydi (%0.0, SİGORTA AL -%3.9)"},
        {},
    };
    for (int n = 1; n <= 12; ++n) {
        JournalEntry e = entry(n);
        // The hints cycle with n % 3: entries 1, 4, 7 and 10 get two lines, entries 2, 5, 8 and 11
        // one line, and the rest none.
        e.hints = hints[static_cast<std::size_t>(n) % hints.size()];
        game.journal.entries.push_back(e);
    }
    // A full window's canvas, and the table's, some 680 high.
    for (const QSizeF size : {QSizeF(1400, 950), QSizeF(1370, 680)}) {
        SCOPED_TRACE(size.height());
        canvas.delete_items("all");
        jb::draw_hand_journal_overlay(game.table, size.width(), size.height());
        const double pw = std::min(760.0, std::max(520.0, std::floor(size.width() * 0.44)));
        const double ph = std::min(560.0, std::max(360.0, std::floor(size.height() * 0.58)));
        const double px = (size.width() - pw) / 2, py = (size.height() - ph) / 2;
        // The two pages split the panel at pw/2, inside an 18-pixel margin.
        const QRectF pages[] = {QRectF(px + 18, py + 18, pw / 2 - 18, ph - 36),
                                QRectF(px + pw / 2, py + 18, pw / 2 - 18, ph - 36)};

        std::vector<QRectF> drawn;
        for (std::size_t k = 0; k < 12; ++k) {
            const std::string tag = "journal_overlay_entry_" + std::to_string(k);
            const std::optional<QRectF> box = canvas.bbox(tag);
            // Entry k, which shows entries[11 - k], is drawn under its own tag. The first missing
            // tag ends the list, because entries that do not fit are left out.
            if (!box)
                break;
            SCOPED_TRACE(k);
            EXPECT_TRUE(pages[0].contains(*box) || pages[1].contains(*box));
            for (const QRectF& other : drawn)
                EXPECT_FALSE(box->intersects(other));
            drawn.push_back(*box);
            std::vector<std::string> lines;
            for (const CanvasItem* item : texts(canvas, tag.c_str()))
                lines.push_back(item->options.text);
            const JournalEntry& shown = game.journal.entries[11 - k];
            ASSERT_EQ(lines.size(), 2 + shown.hints.size());
            EXPECT_TRUE(lines[0].starts_with("#" + std::to_string(shown.no) + ":"));
            EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), shown.hints);
        }
        // At 950 high all twelve entries fit. At 680 (ph = 394), at least six do.
        EXPECT_GE(drawn.size(), size.height() > 900 ? 12u : 6u);
        // Only the title, the cross and the lines of entries drawn in full may exist, so no entry
        // is drawn in part.
        EXPECT_EQ(
            texts(canvas, "journal_overlay").size(), 2 + 2 * drawn.size() + [&] {
                std::size_t count = 0;
                for (std::size_t k = 0; k < drawn.size(); ++k)
                    count += game.journal.entries[11 - k].hints.size();
                return count;
            }());
    }
}

TEST_F(JournalDrawing, OverlayPanelKeepsWithinItsBoundsAndSaysWhenTheJournalIsEmpty) {
    struct Case {
        double w, h, pw, ph;
    };
    // The panel is clamped to 520 to 760 wide and 360 to 560 high. 800 × 500 hits both minimums,
    // and 2000 × 1200 hits both maximums.
    for (const Case c : {Case{800, 500, 520, 360}, Case{1400, 950, 616, 551}, Case{2000, 1200, 760, 560}}) {
        SCOPED_TRACE(c.w);
        canvas.delete_items("all");
        jb::draw_hand_journal_overlay(game.table, c.w, c.h);

        const double px = (c.w - c.pw) / 2, py = (c.h - c.ph) / 2;
        // Item 7 is the first corner of the cover, which gives the panel's top-left corner.
        const auto cover = canvas.items(Target("journal_overlay"))[7];
        EXPECT_EQ(cover->coords, (std::vector<double>{px, py, px + 36, py + 36}));
        const auto words = texts(canvas, "journal_overlay");
        ASSERT_EQ(words.size(), 3u);
        EXPECT_EQ(words[2]->options.text, "Henüz not alınmış el yok.\nİlk eli bitirince buraya düşecek.");
        EXPECT_EQ(words[2]->coords, (std::vector<double>{px + c.pw / 2, py + c.ph / 2}));
        EXPECT_EQ(words[2]->options.justify, Justify::Center);
        EXPECT_EQ(words[2]->options.font, (Font{"Segoe UI", 13, false, true}));
    }
}

// On the table: the book opens the journal, the "X" closes it, the pointer is a hand only over
// the book, and the open book lies over everything else.
TEST(JournalOnTable, ClickingTheBookOpensTheJournalAndTheCrossClosesIt) {
    testing::TestGame t;
    auto& g = *t.game;
    g.screen.in_menu = false;
    g.journal.entries.push_back(entry(1));
    game_screen_ui::setup_game_ui(g.table);
    t.root.show();
    QApplication::processEvents();
    t.scheduler->advance(100);
    Canvas& table = *g.table_widgets.canvas;
    const double w = table.width(), h = table.height();
    // The same clamp that places the book in the drawing tests.
    const double book_y = std::max(106.0, std::min(h - 220, h * 0.24));

    // The book lies on the cloth, under the dealer's plaque.
    const auto order = table.items();
    const auto index_of = [&](const char* tag) {
        return std::find_if(order.begin(), order.end(),
                            [&](const CanvasItem* i) { return i->has_tag(tag); }) -
               order.begin();
    };
    // The book is drawn above the texture and below the dealer's comment.
    EXPECT_LT(index_of("table_texture"), index_of("journal_book"));
    EXPECT_LT(index_of("journal_book"), index_of("dealer_comment"));
    EXPECT_TRUE(table.items(Target("journal_overlay")).empty());

    // 46 below the book's top is over the book, and 40 above it is off it, where the cursor
    // returns to default.
    table.dispatch(CanvasEventType::Motion, 100, book_y + 46);
    EXPECT_EQ(table.cursor_shape(), CursorShape::Hand);
    table.dispatch(CanvasEventType::Motion, 300, book_y - 40);
    EXPECT_EQ(table.cursor_shape(), CursorShape::Default);

    table.dispatch(CanvasEventType::Motion, 100, book_y + 46);
    table.dispatch(CanvasEventType::LeftPress, 100, book_y + 46);
    table.dispatch(CanvasEventType::LeftRelease, 100, book_y + 46);
    QApplication::processEvents();
    EXPECT_TRUE(g.table_widgets.journal_open);
    EXPECT_TRUE(table.items().back()->has_tag("journal_overlay"));
    // Four texts: the title, the cross and the two lines of the one entry.
    EXPECT_EQ(texts(table, "journal_overlay").size(), 4u);
    // The open book covers the closed one: no hand cursor over it any more.
    EXPECT_EQ(table.cursor_shape(), CursorShape::Default);

    // A redraw keeps the journal open.
    game_screen_ui::render_scene(g.table);
    EXPECT_FALSE(table.items(Target("journal_overlay")).empty());

    // Truncating to int matches the floor used by the drawing for these positive sizes, so the
    // cross lands at its drawn place.
    const double pw = std::min(760, std::max(520, static_cast<int>(w * 0.44)));
    const double ph = std::min(560, std::max(360, static_cast<int>(h * 0.58)));
    const double close_x = (w - pw) / 2 + pw - 34, close_y = (h - ph) / 2 + 34;
    table.dispatch(CanvasEventType::Motion, close_x, close_y);
    table.dispatch(CanvasEventType::LeftPress, close_x, close_y);
    table.dispatch(CanvasEventType::LeftRelease, close_x, close_y);
    EXPECT_FALSE(g.table_widgets.journal_open);
    EXPECT_TRUE(table.items(Target("journal_overlay")).empty());
    // Closing removes only the overlay. The cover and its count remain.
    EXPECT_EQ(table.items(Target("journal_book")).size(), 2u); // the cover and its count
}

} // namespace
} // namespace orvik
