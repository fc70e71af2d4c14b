/*
 * Tests the Canvas widget through its public calls: creating typed items, restacking, tagging,
 * deleting, moving and scaling them, reading their boxes and hit-testing them, then rendering and
 * checking pixels. Most tests use the CanvasTest fixture's 400 by 300 white canvas and read pixels
 * back through render_to_image. Others build canvases of their own, so that one scene painted two
 * ways can be compared: drawn against pictured, repainted against painted fresh, or the window's
 * pixels against a full render. The repaint tests show the widget, install PaintSpy as an event
 * filter and run the Qt event loop, then check each region repainted against the pixels that
 * actually changed.
 */
#include "platform/canvas.h"

#include <cstdlib>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Sets only fill, outline and line width. An empty string asks for no colour at all, while
// std::nullopt keeps the item type's default, as the configure test shows.
ItemOptions with(std::optional<std::string> fill, std::optional<std::string> outline, double width = 1.0) {
    ItemOptions o;
    o.fill = std::move(fill);
    o.outline = std::move(outline);
    o.width = width;
    return o;
}

// Options that carry only a tag list, so tests can group items for tag targets without setting any
// colours.
ItemOptions tagged(std::vector<std::string> tags) {
    ItemOptions o;
    o.tags = std::move(tags);
    return o;
}

// Text options in one fixed font, so measurements made with text("").font match every label. A
// wrap of 0 breaks lines only at newlines, as the unwrapped wrap cases show.
ItemOptions text(std::string s, Anchor anchor = Anchor::NW, double wrap = 0) {
    ItemOptions o;
    o.text = std::move(s);
    o.font = Font{"DejaVu Sans", 10, false};
    o.anchor = anchor;
    o.wrap_width = wrap;
    return o;
}

// A solid pixmap of a known colour and size, for image items whose pixels and boxes are easy to
// predict.
QPixmap block(int w, int h, QColor colour) {
    QPixmap pixmap(w, h);
    pixmap.fill(colour);
    return pixmap;
}

// Fixture that gives each test a fresh parentless canvas, 400 by 300 units, on a white background.
class CanvasTest : public testing::Test {
protected:
    CanvasTest() { canvas.resize(400, 300); }

    // Renders the whole canvas anew on each call before reading one pixel, so every call sees the
    // items as they are at that moment. Several reads from one state therefore cost one render
    // each.
    QColor pixel(int x, int y) { return canvas.render_to_image().pixelColor(x, y); }

    // White background, so any pixel no item covers reads as Qt::white in the pixel checks.
    Canvas canvas{nullptr, "#ffffff"};
};

TEST_F(CanvasTest, TypesTakeTkDefaultColours) {
    const std::vector<double> two = {0, 0, 10, 10};
    // Each row pairs an item created in one of the ways the canvas offers with the fill and
    // outline it is expected to report, where an empty string means none.
    const struct {
        ItemId id;
        const char* fill;
        const char* outline;
    } cases[] = {
        {canvas.create_line(two), "black", ""},
        {canvas.create_rectangle(0, 0, 10, 10), "", "black"},
        {canvas.create_oval(0, 0, 10, 10), "", "black"},
        {canvas.create_arc(0, 0, 10, 10), "", "black"},
        {canvas.create_polygon({0, 0, 10, 0, 5, 5}), "black", ""},
        {canvas.create_text(5, 5, text("x")), "black", ""},
        {canvas.create_image(5, 5), "", ""},
        // what the caller gives is kept as written; an empty text is "none"
        {canvas.create_rectangle(0, 0, 10, 10, with("gold", "")), "gold", ""},
        {canvas.create_polygon({0, 0, 10, 0, 5, 5}, with("", "#123")), "", "#123"},
    };
    // Null means the id was never registered, so the test stops before reading colours through it.
    for (const auto& c : cases) {
        const CanvasItem* item = canvas.item(c.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->fill(), c.fill) << "item " << c.id;
        EXPECT_EQ(item->outline(), c.outline) << "item " << c.id;
    }
}

TEST_F(CanvasTest, ConfigureChangesOptionsAndRestoresDefaults) {
    const ItemId id = canvas.create_rectangle(0, 0, 10, 10, with("red", "blue"));
    // Resetting fill and outline to nullopt restores the rectangle's defaults, an empty fill and a
    // black outline, while the other option set in the same call takes effect as given.
    canvas.configure(id, [](ItemOptions& o) {
        o.fill = std::nullopt;
        o.outline = std::nullopt;
        o.hidden = true;
    });
    EXPECT_EQ(canvas.item(id)->fill(), "");
    EXPECT_EQ(canvas.item(id)->outline(), "black");
    EXPECT_TRUE(canvas.item(id)->options.hidden);
}

TEST_F(CanvasTest, MoveAndScaleChangeOnlyCoordinates) {
    ItemOptions o = with("red", "blue", 3);
    o.tags = {"card"};
    const ItemId rect = canvas.create_rectangle(10, 20, 30, 40, o);
    ItemOptions label = text("A");
    label.tags = {"card"};
    const ItemId t = canvas.create_text(15, 25, label);
    const ItemId other = canvas.create_line({0, 0, 5, 5});

    // Only items tagged card move: the rectangle goes from (10,20,30,40) to (15,10,35,30) and the
    // text from (15,25) to (20,15). The untagged line stays where it was.
    canvas.move("card", 5, -10);
    EXPECT_EQ(canvas.coords(rect), (std::vector<double>{15, 10, 35, 30}));
    EXPECT_EQ(canvas.coords(t), (std::vector<double>{20, 15}));
    EXPECT_EQ(canvas.coords(other), (std::vector<double>{0, 0, 5, 5}));

    // Scaling about (15,10) maps x to 15 + (x − 15)·2 and y to 10 + (y − 10)·0.5, so 35 becomes
    // 55, 30 becomes 20 and the text's (20,15) becomes (25,12.5). Line width and font size are
    // left unscaled.
    canvas.scale("card", 15, 10, 2, 0.5);
    EXPECT_EQ(canvas.coords(rect), (std::vector<double>{15, 10, 55, 20}));
    EXPECT_EQ(canvas.coords(t), (std::vector<double>{25, 12.5}));
    EXPECT_EQ(canvas.item(rect)->options.width, 3);
    EXPECT_EQ(canvas.item(t)->options.font.size, 10);
}

TEST_F(CanvasTest, CoordsReadAndReplaceTheFirstMatchInDisplayOrder) {
    const ItemId a = canvas.create_rectangle(0, 0, 1, 1, tagged({"t"}));
    const ItemId b = canvas.create_rectangle(5, 5, 6, 6, tagged({"t"}));
    // Both items carry t, and coords reads the one lowest in display order, here a. Once a is
    // raised, b comes first, and set_coords then writes only b.
    EXPECT_EQ(canvas.coords("t"), (std::vector<double>{0, 0, 1, 1}));
    canvas.raise(a);
    EXPECT_EQ(canvas.coords("t"), (std::vector<double>{5, 5, 6, 6}));
    canvas.set_coords("t", {7, 7, 9, 9});
    EXPECT_EQ(canvas.coords(b), (std::vector<double>{7, 7, 9, 9}));
    EXPECT_EQ(canvas.coords(a), (std::vector<double>{0, 0, 1, 1}));
    // A tag that matches nothing yields an empty coordinate list rather than failing.
    EXPECT_TRUE(canvas.coords("missing").empty());
}

TEST_F(CanvasTest, RaiseAndLowerRestackKeepingGroupOrder) {
    const ItemId a = canvas.create_rectangle(0, 0, 1, 1, tagged({"x"}));
    const ItemId b = canvas.create_rectangle(0, 0, 1, 1, tagged({"y"}));
    const ItemId c = canvas.create_rectangle(0, 0, 1, 1, tagged({"x"}));
    const ItemId d = canvas.create_rectangle(0, 0, 1, 1, tagged({"z"}));
    using Ids = std::vector<ItemId>;

    // find_withtag("all") lists items bottom to top. Raising x moves a and c above the rest while
    // keeping their order: a,b,c,d becomes b,d,a,c. Lowering x then gives a,c,b,d.
    canvas.raise("x");
    EXPECT_EQ(canvas.find_withtag("all"), (Ids{b, d, a, c}));
    canvas.lower("x");
    EXPECT_EQ(canvas.find_withtag("all"), (Ids{a, c, b, d}));
    // Raising x just above y (b) gives b,a,c,d. Lowering d just below the lowest x item (a) then
    // gives b,d,a,c.
    canvas.raise("x", Target("y"));
    EXPECT_EQ(canvas.find_withtag("all"), (Ids{b, a, c, d}));
    canvas.lower(d, Target("x"));
    EXPECT_EQ(canvas.find_withtag("all"), (Ids{b, d, a, c}));
    // Raising b above c puts b on top: d,a,c,b. The two calls that follow name an empty target, so
    // the order stays d,a,c,b.
    canvas.raise(b, Target(c));
    EXPECT_EQ(canvas.find_withtag("all"), (Ids{d, a, c, b}));
    // relative to nothing: Tk refuses, nothing moves
    canvas.raise(d, Target("nothing"));
    canvas.lower(b, Target("nothing"));
    EXPECT_EQ(canvas.find_withtag("all"), (Ids{d, a, c, b}));
}

TEST_F(CanvasTest, TagsAreAddedRemovedAndFound) {
    const ItemId a = canvas.create_oval(0, 0, 1, 1, tagged({"p"}));
    const ItemId b = canvas.create_oval(0, 0, 1, 1, tagged({"q"}));
    // A tag target adds the new tag to every item that matches it. Adding the same tag to b twice
    // leaves a single copy after b's own q.
    canvas.addtag("p", "both");
    canvas.addtag(b, "both");
    canvas.addtag(b, "both");
    EXPECT_EQ(canvas.item(b)->options.tags, (std::vector<std::string>{"q", "both"}));
    EXPECT_EQ(canvas.find_withtag("both"), (std::vector<ItemId>{a, b}));
    // Removing a tag from every item through "all" leaves nothing that find_withtag can match.
    canvas.dtag("all", "both");
    EXPECT_TRUE(canvas.find_withtag("both").empty());
    // Item lookup through a Target built from a tag finds only a, which is the one item tagged p.
    EXPECT_EQ(canvas.items(Target("p")).size(), 1u);
    EXPECT_EQ(canvas.type(a), ItemType::Oval);
}

TEST_F(CanvasTest, DeleteByIdTagOrAll) {
    const ItemId a = canvas.create_line({0, 0, 1, 1}, tagged({"k"}));
    const ItemId b = canvas.create_line({0, 0, 1, 1}, tagged({"k"}));
    const ItemId c = canvas.create_line({0, 0, 1, 1});
    // After deletion, both the item lookup and type report absence, as null and as nullopt.
    canvas.delete_items(a);
    EXPECT_EQ(canvas.item(a), nullptr);
    EXPECT_EQ(canvas.type(a), std::nullopt);
    canvas.delete_items("k");
    EXPECT_EQ(canvas.item(b), nullptr);
    EXPECT_NE(canvas.item(c), nullptr);
    // "all" deletes everything, including c, which was left untagged.
    canvas.delete_items("all");
    EXPECT_TRUE(canvas.items().empty());
    // ids are never reused
    EXPECT_GT(canvas.create_line({0, 0, 1, 1}), c);
}

TEST_F(CanvasTest, BboxUnitesVisibleItemsWithTheirOutlines) {
    canvas.create_rectangle(10, 10, 20, 20, tagged({"g"}));
    ItemOptions thick = with("red", "blue", 4);
    thick.tags = {"g"};
    canvas.create_oval(30, 5, 40, 15, thick);
    ItemOptions hidden = tagged({"g"});
    hidden.hidden = true;
    canvas.create_rectangle(0, 0, 200, 200, hidden);
    // The default one-unit outline widens the first rectangle by half a unit each side, to
    // 9.5..20.5. The oval's 4-wide outline widens it by 2, to 28..42 by 3..17. The union is
    // (9.5,3) to (42,20.5). The hidden 200-unit rectangle adds nothing to it.
    EXPECT_EQ(canvas.bbox("g"), QRectF(QPointF(9.5, 3), QPointF(42, 20.5)));
    EXPECT_EQ(canvas.bbox("none"), std::nullopt);
}

TEST_F(CanvasTest, TextBoxFollowsTheAnchor) {
    const Font font = text("").font;
    const double w = canvas.measure("Merhaba", font);
    const double h = canvas.line_spacing(font);
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    // Each anchor names the point of the text box that sits at (100,50). SE puts the bottom-right
    // corner there. Centred anchors subtract half the size rounded down, so a box 61 wide anchored
    // at N would start at 100 − 30 = 70.
    const struct {
        Anchor anchor;
        double left, top;
    } cases[] = {
        {Anchor::NW, 100, 50},
        {Anchor::SE, 100 - w, 50 - h},
        {Anchor::N, 100 - std::floor(w / 2), 50},
        {Anchor::W, 100, 50 - std::floor(h / 2)},
        {Anchor::Center, 100 - std::floor(w / 2), 50 - std::floor(h / 2)},
    };
    for (const auto& c : cases) {
        // Each case adds another item, and bbox(id) measures only that item, so items left from
        // earlier cases do not disturb the box.
        const ItemId id = canvas.create_text(100, 50, text("Merhaba", c.anchor));
        EXPECT_EQ(canvas.bbox(id), QRectF(c.left, c.top, w, h)) << int(c.anchor);
    }
}

TEST_F(CanvasTest, TextWrapsAtWordsAndBreaksLongWords) {
    const Font font = text("").font;
    auto width = [&](const char* s) { return canvas.measure(s, font); };
    // Cases in order: words fill a line up to the wrap width, and one unit less pushes each word
    // onto its own line. Spaces at a break are dropped. A word longer than the wrap is cut into
    // wrap-wide pieces, and a short word before it keeps its own line. Explicit newlines are kept,
    // including empty lines. A trailing newline ends in an empty last line.
    const struct {
        const char* text;
        double wrap;
        std::vector<std::string> lines;
    } cases[] = {
        {"aaa aaa aaa", width("aaa aaa"), {"aaa aaa", "aaa"}},
        {"aaa aaa aaa", width("aaa aaa") - 1, {"aaa", "aaa", "aaa"}},
        {"aaa     aaa", width("aaa"), {"aaa", "aaa"}},
        {"aaaaaaaaaa", width("aaaa"), {"aaaa", "aaaa", "aa"}},
        {"x aaaaaaaa", width("aaaa"), {"x", "aaaa", "aaaa"}},
        {"a\n\nb c", width("b"), {"a", "", "b", "c"}},
        {"tek satır, sınırsız", 0, {"tek satır, sınırsız"}},
        {"son\n", 0, {"son", ""}},
    };
    for (const auto& c : cases) {
        const ItemId id = canvas.create_text(0, 0, text(c.text, Anchor::NW, c.wrap));
        EXPECT_EQ(canvas.text_lines(id), c.lines) << c.text;
        double widest = 0;
        for (const auto& line : c.lines)
            widest = std::max(widest, width(line.c_str()));
        // The box is as wide as the widest line and as tall as the line spacing times the line
        // count, empty lines included. For "son\n" that is two spacings.
        EXPECT_EQ(canvas.bbox(id)->size(), QSizeF(widest, canvas.line_spacing(font) * double(c.lines.size())))
            << c.text;
    }
}

TEST_F(CanvasTest, ConfiguringTextLaysItOutAgain) {
    const ItemId id = canvas.create_text(0, 0, text("bir iki üç"));
    const double one_line = canvas.bbox(id)->height();
    // The lambda measures with the item's own font. Narrowing the wrap to one word's width splits
    // the single line into three, so the height must triple.
    canvas.configure(id, [&](ItemOptions& o) { o.wrap_width = canvas.measure("bir", o.font); });
    EXPECT_EQ(canvas.text_lines(id), (std::vector<std::string>{"bir", "iki", "üç"}));
    EXPECT_EQ(canvas.bbox(id)->height(), 3 * one_line);
}

// Layouts are kept per canvas across rebuilds of the scene; one text in two fonts is two layouts.
TEST_F(CanvasTest, OneTextInTwoFontsIsLaidOutInEach) {
    // The three items are created in the order small, large, small. If a layout were kept by text
    // alone, the third would take the large font's size, and its box would then differ from
    // measure and line_spacing for the small font.
    ItemOptions small = text("Kasa: 17");
    ItemOptions large = small;
    large.font = Font{"DejaVu Sans", 20, true};
    for (const ItemOptions& o : {small, large, small}) {
        const ItemId id = canvas.create_text(0, 0, o);
        EXPECT_EQ(canvas.bbox(id)->size(),
                  QSizeF(canvas.measure(o.text, o.font), canvas.line_spacing(o.font)));
    }
}

// Text is painted from glyphs shaped when it was laid out: the pixels must be Qt's own text
// drawing at each line's baseline, on light and on dark ground alike.
TEST(CanvasGlyphs, LooksAsQtDrawsIt) {
    // Light and dark grounds with different fonts. The second case is placed at half-unit
    // coordinates, so glyphs have to land off the pixel grid just as Qt would put them.
    const struct {
        const char* background;
        const char* ink;
        Font font;
        double x, y;
    } cases[] = {{"#ffffff", "#111111", {"Segoe UI", 12, true}, 20, 10},
                 {"#0a3d19", "gold", {"Georgia", 16, true}, 20.5, 10.5},
                 {"#101020", "#00ffff", {"Consolas", 12, true}, 33, 7}};
    for (const auto& c : cases) {
        Canvas canvas(nullptr, c.background);
        canvas.resize(300, 80);
        ItemOptions o = text("Çiğdem: ₺250 ♠\nKazandın!");
        o.fill = c.ink;
        o.font = c.font;
        const ItemId id = canvas.create_text(c.x, c.y, o);
        canvas.render_to_image();
        // The first render is discarded. Only the second is compared, so the repaint path is the
        // one tested.
        const QImage painted = canvas.render_to_image(); // a repaint too, as while cards fly

        // The expected image is built with plain QPainter calls: antialiasing on, the ink as pen
        // and the font converted by to_qfont, on the same background.
        QImage expected(300, 80, QImage::Format_ARGB32_Premultiplied);
        expected.fill(QColor(c.background));
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(QColor(c.ink));
        painter.setFont(to_qfont(o.font));
        const QPointF origin = canvas.bbox(id)->topLeft();
        const double ascent = QFontMetrics(to_qfont(o.font)).ascent();
        const std::vector<std::string> lines = canvas.text_lines(id);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Each line's baseline is the box top, plus i line spacings, plus the font's ascent.
            // The lines come from text_lines, so wrapping is not tested here.
            painter.drawText(origin + QPointF(0, canvas.line_spacing(o.font) * double(i) + ascent),
                             QString::fromStdString(lines[i]));
        }
        painter.end();
        // The match is exact, so any difference in glyph shaping or placement fails the case for
        // that font.
        EXPECT_TRUE(painted == expected) << c.font.family;
    }
}

// Letters as large as a logo's are outlines Qt fills anew at each paint; from the second paint
// on they come from a picture of them, which looks the same but for the rounding of edges.
TEST(CanvasGlyphs, OutlinedLettersLookTheSameFromTheirPicture) {
    // Two 86-point gold words on a dark ground, large enough to be filled as outlines, per the
    // comment above.
    Canvas canvas(nullptr, "#0a3d19");
    canvas.resize(700, 300);
    // Two words alike in all but their letters: each has a picture of its own.
    for (const auto& [word, y] : {std::pair{"BLACKJACK", 10.0}, std::pair{"KCAJKCALB", 150.0}}) {
        ItemOptions o = text(word);
        o.fill = "gold";
        o.font = {"Georgia", 86, true};
        canvas.create_text(20.5, y, o);
    }
    // The first paint fills the outlines. The comparison uses the third paint, which is taken from
    // the picture.
    const QImage drawn = canvas.render_to_image();
    canvas.render_to_image();
    const QImage pictured = canvas.render_to_image();
    int inked = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor a = drawn.pixelColor(x, y), b = pictured.pixelColor(x, y);
            // Per pixel, the red, green and blue differences may add up to 3 at most. This allows
            // for edge rounding while catching misplaced letters.
            ASSERT_LE(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                          std::abs(a.blue() - b.blue()),
                      3)
                << "at " << x << "," << y;
            inked += a != QColor("#0a3d19");
        }
    }
    // Counting pixels that differ from the ground keeps a blank render, which would pass the
    // comparison trivially, from passing the test.
    EXPECT_GT(inked, 10000);
}

// Finds the leftmost dark pixel in a band of rows.
int first_ink(const QImage& image, int top, int bottom) {
    // Scans columns left to right, checking rows [top, bottom) in each, so the first hit is the
    // smallest x holding a pixel with lightness below 128. It returns -1 if the band has no dark
    // pixel.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = top; y < bottom; ++y) {
            if (image.pixelColor(x, y).lightness() < 128)
                return x;
        }
    }
    return -1;
}

TEST_F(CanvasTest, JustifyAlignsShortLinesInsideTheBlock) {
    // The band of rows starting at y = 20 that is one line spacing tall contains only the first
    // line, "i".
    const int h = int(canvas.line_spacing(text("").font));
    ItemOptions o = text("i\nWWWWWWWW");
    // The lambda is called on the spot so that the left-justified item is created and rendered in
    // one expression. The item is deleted again right after.
    const int left = first_ink(
        [&] {
            canvas.create_text(20, 20, o);
            return canvas.render_to_image();
        }(),
        20, 20 + h);
    canvas.delete_items("all");
    o.justify = Justify::Right;
    canvas.create_text(20, 20, o);
    const int right = first_ink(canvas.render_to_image(), 20, 20 + h);
    ASSERT_GE(left, 20);
    // The block is as wide as "WWWWWWWW". Right justification pushes the short "i" line to the
    // block's right edge, so its first ink lands more than six W widths right of where left
    // justification put it.
    EXPECT_GT(right, left + canvas.measure("WWWWWW", o.font));
}

TEST_F(CanvasTest, StippleBecomesAlphaOfFilledShapesOnly) {
    const struct {
        Stipple stipple;
        double alpha;
    } cases[] = {{Stipple::None, 1.0},
                 {Stipple::Gray12, 0.125},
                 {Stipple::Gray25, 0.25},
                 {Stipple::Gray50, 0.5},
                 {Stipple::Gray75, 0.75}};
    for (const auto& c : cases) {
        canvas.delete_items("all");
        ItemOptions o = with("black", "black", 5);
        o.stipple = c.stipple;
        canvas.create_rectangle(10, 10, 60, 60, o);
        const QImage image = canvas.render_to_image();
        // Black at alpha a over white leaves red at 1 − a, for example 0.75 for Gray25. x = 8 lies
        // in the 5-wide outline, which spans 7.5 to 12.5 around the edge at 10. That shows the
        // outline of a filled shape takes the same alpha.
        EXPECT_NEAR(image.pixelColor(35, 35).redF(), 1 - c.alpha, 0.01) << "fill";
        EXPECT_NEAR(image.pixelColor(8, 35).redF(), 1 - c.alpha, 0.01) << "outline";
    }
    canvas.delete_items("all");
    // With no fill, the stipple does not reach the outline, which stays solid black.
    ItemOptions unfilled = with("", "black", 5);
    unfilled.stipple = Stipple::Gray50;
    canvas.create_rectangle(10, 10, 60, 60, unfilled);
    EXPECT_EQ(pixel(8, 35), QColor(Qt::black));
}

TEST_F(CanvasTest, PaintsItemsInOrderAndSkipsHiddenOnes) {
    canvas.create_rectangle(10, 10, 50, 50, with("red", ""));
    const ItemId top = canvas.create_rectangle(30, 30, 70, 70, with("blue", ""));
    // Where the two overlap, the rectangle created later is on top. Lowering it shows red there
    // instead.
    EXPECT_EQ(pixel(40, 40), QColor(Qt::blue));
    canvas.lower(top);
    EXPECT_EQ(pixel(40, 40), QColor(Qt::red));
    // (60,60) is covered only by the item now hidden, so the white background shows through.
    canvas.configure(top, [](ItemOptions& o) { o.hidden = true; });
    EXPECT_EQ(pixel(60, 60), QColor(Qt::white));
    // A full render has the widget's size of 400 by 300, whatever items lie there.
    EXPECT_EQ(canvas.render_to_image().size(), QSize(400, 300));
}

// A picture for a window scaled down has fewer pixels than units, and is painted whole.
TEST_F(CanvasTest, AreaRendersWholeAtAnyPixelRatio) {
    canvas.create_rectangle(0, 0, 200, 100, with("blue", ""));
    canvas.create_oval(150, 60, 200, 100, with("red", ""));
    for (const double ratio : {0.75, 1.0, 2.0}) {
        // The image holds 200·ratio by 100·ratio device pixels and is tagged with that ratio, so
        // pixel reads use scaled coordinates. At 0.75 the image is 150 by 75 and the red probe
        // reads (131,60).
        const QImage image = canvas.render_area(QRectF(0, 0, 200, 100), ratio, QColor(Qt::white));
        EXPECT_EQ(image.size(), QSize(200 * ratio, 100 * ratio)) << ratio;
        EXPECT_EQ(image.devicePixelRatio(), ratio);
        EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::blue)) << ratio;
        EXPECT_EQ(image.pixelColor(175 * ratio, 80 * ratio), QColor(Qt::red)) << ratio;
    }
}

TEST_F(CanvasTest, RepaintFollowsMovesAndRestyling) {
    const ItemId dot = canvas.create_oval(10, 10, 30, 30, with("red", ""));
    EXPECT_EQ(pixel(20, 20), QColor(Qt::red));
    // A whole-unit move shifts the oval from 10..30 to 110..130, so its old centre turns white.
    canvas.move(dot, 100, 0); // whole pixels
    EXPECT_EQ(pixel(20, 20), QColor(Qt::white));
    EXPECT_EQ(pixel(120, 20), QColor(Qt::red));
    // After this move the oval spans 160.5..180.5 across, centred at 170.5. The check shows a
    // fractional move still repaints the shape in its new place.
    canvas.move(dot, 50.5, 0.25); // a fraction of a pixel
    EXPECT_EQ(pixel(170, 20), QColor(Qt::red));
    canvas.configure(dot, [](ItemOptions& o) { o.fill = "green"; });
    // The colour named green is expected to come out as pure (0,255,0), not Qt::green's own value.
    EXPECT_EQ(pixel(170, 20), QColor(0, 255, 0));
    // set_coords replaces the whole box, which also moves the item, so the old spot must be
    // cleared.
    canvas.set_coords(dot, {200, 200, 240, 240});
    EXPECT_EQ(pixel(220, 220), QColor(0, 255, 0));
    EXPECT_EQ(pixel(170, 20), QColor(Qt::white));
}

// The largest difference in any colour channel over the area both images share, with alpha
// ignored. Images of different sizes start at 255, so a size mismatch always fails a bound of 1.
int largest_difference(const QImage& a, const QImage& b) {
    int largest = a.size() == b.size() ? 0 : 255;
    for (int y = 0; y < a.height() && y < b.height(); ++y) {
        for (int x = 0; x < a.width() && x < b.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// Repaints copy each item from an image made on its second paint: the pixels must stay (up to
// the rounding of blending twice).
TEST_F(CanvasTest, RepaintsAndWholePixelMovesKeepThePixels) {
    // Lays fractional, stippled, smoothed, negative-extent arc and text items, with every x
    // shifted by dx, so one scene can be built at two places.
    auto build = [](Canvas& c, double dx) {
        ItemOptions ring = with("gold", "#102030", 2.5);
        ring.stipple = Stipple::Gray50;
        c.create_oval(20.3 + dx, 20.7, 80.1 + dx, 60.2, ring);
        ItemOptions curve = with("#e8edf0", "", 3);
        curve.smooth = true;
        c.create_line({10 + dx, 100, 60.5 + dx, 140.25, 110 + dx, 95}, curve);
        ItemOptions arc = with("", "red", 2);
        arc.style = ArcStyle::Arc;
        arc.start = 145;
        arc.extent = -250;
        c.create_arc(130 + dx, 20, 190 + dx, 80, arc);
        ItemOptions label = text("Kazandın! ₺ ♠", Anchor::Center);
        label.fill = "#fff7df";
        c.create_text(120.5 + dx, 170.5, label);
    };
    build(canvas, 0);
    const QImage first = canvas.render_to_image();
    // The second and third renders must stay within one level per channel of the first, however
    // the canvas produces repaints.
    EXPECT_LE(largest_difference(canvas.render_to_image(), first), 1);
    EXPECT_LE(largest_difference(canvas.render_to_image(), first), 1);
    canvas.move("all", 150, 0);
    const QImage moved = canvas.render_to_image();
    Canvas fresh(nullptr, "#ffffff");
    fresh.resize(400, 300);
    build(fresh, 150);
    // A move of 150 whole units must look like the same scene built at x + 150 on a new canvas.
    // Differing from the first render by over 100 shows the move really changed the pixels.
    EXPECT_LE(largest_difference(moved, fresh.render_to_image()), 1);
    EXPECT_GT(largest_difference(moved, first), 100);
}

// Items that look alike share one sprite across rebuilds of the scene. A shape one property
// apart, at a whole-pixel distance from a shape whose sprite is made, must still be drawn as
// itself.
TEST(CanvasSprites, ASharedSpriteIsNeverReusedForADifferentLook) {
    using Draw = std::function<void(Canvas&, double dx)>;
    // Wraps an oval with fixed options and box into a Draw that shifts it right by dx, so both
    // looks in a case can be placed anywhere.
    const auto oval = [](ItemOptions o, double x1, double y1, double x2, double y2) -> Draw {
        return [=](Canvas& c, double dx) { c.create_oval(x1 + dx, y1, x2 + dx, y2, o); };
    };
    ItemOptions ring = with("gold", "#102030", 2);
    ItemOptions stippled = ring;
    stippled.stipple = Stipple::Gray50;
    // Digits share one width, so the two labels take boxes of one size.
    ItemOptions label = text("Bahis: $120");
    ItemOptions other_label = text("Bahis: $210");
    const auto write = [](ItemOptions o) -> Draw {
        return [=](Canvas& c, double dx) { c.create_text(30 + dx, 30, o); };
    };
    // Shifts only the even indices, which are the x coordinates, so the polyline moves
    // horizontally by dx.
    const auto stroke = [](std::vector<double> points) -> Draw {
        return [=](Canvas& c, double dx) {
            std::vector<double> moved = points;
            for (std::size_t i = 0; i < moved.size(); i += 2)
                moved[i] += dx;
            c.create_line(moved, with("#e8edf0", "", 3));
        };
    };
    // The reference look. Each case below changes one property of it, or changes its text or line
    // points.
    const Draw base = oval(ring, 20.25, 20.5, 60.25, 50.5);
    const struct {
        const char* change;
        Draw first;
        Draw second;
    } cases[] = {
        {"fill", base, oval(with("red", "#102030", 2), 20.25, 20.5, 60.25, 50.5)},
        {"no fill", base, oval(with("", "#102030", 2), 20.25, 20.5, 60.25, 50.5)},
        {"outline", base, oval(with("gold", "#a02030", 2), 20.25, 20.5, 60.25, 50.5)},
        {"width", base, oval(with("gold", "#102030", 3), 20.25, 20.5, 60.25, 50.5)},
        {"stipple", base, oval(stippled, 20.25, 20.5, 60.25, 50.5)},
        {"size", base, oval(ring, 20.25, 20.5, 62.25, 50.5)},
        {"sub-pixel offset", base, oval(ring, 20.75, 20.5, 60.75, 50.5)},
        {"text", write(label), write(other_label)},
        {"line", stroke({10, 100, 60.5, 140.25, 110, 95}), stroke({10, 100, 60.5, 130.25, 110, 95})},
    };
    // For each case the first look is painted twice and deleted. The second look is laid 200 units
    // right, painted twice, then compared with a new canvas holding only the second look.
    for (const auto& c : cases) {
        Canvas canvas(nullptr, "#ffffff");
        canvas.resize(400, 300);
        c.first(canvas, 0);
        canvas.render_to_image();
        canvas.render_to_image(); // the second paint of the look makes its sprite
        canvas.delete_items("all");
        c.second(canvas, 200);
        canvas.render_to_image();
        const QImage painted = canvas.render_to_image();
        Canvas fresh(nullptr, "#ffffff");
        fresh.resize(400, 300);
        c.second(fresh, 200);
        EXPECT_LE(largest_difference(painted, fresh.render_to_image()), 1) << c.change;
    }
}

TEST_F(CanvasTest, ImagesSitAtTheirAnchor) {
    ItemOptions o;
    o.image = block(20, 10, Qt::blue);
    o.anchor = Anchor::SE;
    const ItemId id = canvas.create_image(100, 100, o);
    // SE at (100,100) with a 20 by 10 pixmap gives the box (80,90,20,10). (101,95) lies just right
    // of it and so stays white.
    EXPECT_EQ(canvas.bbox(id), QRectF(80, 90, 20, 10));
    EXPECT_EQ(pixel(81, 91), QColor(Qt::blue));
    EXPECT_EQ(pixel(101, 95), QColor(Qt::white));
    // An image item created with no picture has no box.
    EXPECT_EQ(canvas.bbox(canvas.create_image(5, 5)), std::nullopt);
}

TEST_F(CanvasTest, HitTestingFollowsTk) {
    struct Probe {
        double x, y;
        std::optional<ItemId> expected;
    };
    std::vector<Probe> probes;
    auto item = [](ItemId id) { return std::optional<ItemId>(id); };
    const std::optional<ItemId> none;

    const ItemId filled = canvas.create_rectangle(10, 10, 50, 50, with("red", ""));
    // A filled rectangle still hits one unit outside its edge, at 51, but not three units out, at
    // 53.
    probes.insert(probes.end(), {{30, 30, item(filled)}, {51, 30, item(filled)}, {53, 30, none}});
    const ItemId frame = canvas.create_rectangle(60, 10, 100, 50);
    // With only the default outline, hits fall on the edge: the interior at 80 and a point four
    // units in at 64 both miss.
    probes.insert(probes.end(), {{80, 30, none}, {60, 30, item(frame)}, {64, 30, none}});
    const ItemId invisible = canvas.create_rectangle(110, 10, 150, 50, with("", ""));
    // A rectangle with neither fill nor outline is still hit inside, as these probes expect.
    probes.insert(probes.end(), {{130, 30, item(invisible)}});
    const ItemId disc = canvas.create_oval(160, 10, 200, 50, with("red", ""));
    // (162,12) is inside the oval's box but outside the ellipse.
    probes.insert(probes.end(), {{180, 30, item(disc)}, {162, 12, none}});
    const ItemId ring = canvas.create_oval(210, 10, 250, 50);
    // An unfilled ring misses at its centre and hits on its outline.
    probes.insert(probes.end(), {{230, 30, none}, {210, 30, item(ring)}});
    const ItemId line = canvas.create_line({10, 100, 100, 100}, with("black", "", 3));
    // A 3-wide line along y = 100 hits one unit off, at 101, but not four units off, at 104.
    probes.insert(probes.end(), {{50, 101, item(line)}, {50, 104, none}});
    ItemOptions hidden = with("red", "");
    hidden.hidden = true;
    canvas.create_rectangle(110, 80, 150, 120, hidden);
    probes.insert(probes.end(), {{130, 100, none}});
    const ItemId label = canvas.create_text(160, 80, text("Merhaba"));
    probes.insert(probes.end(), {{165, 85, item(label)}});
    ItemOptions picture;
    picture.image = block(20, 20, Qt::blue);
    picture.anchor = Anchor::NW;
    const ItemId image = canvas.create_image(260, 80, picture);
    probes.insert(probes.end(), {{270, 90, item(image)}, {285, 90, none}});
    // angles run counter-clockwise from 3 o'clock, with y pointing down
    ItemOptions quarter = with("red", "");
    const ItemId up = canvas.create_arc(10, 150, 90, 230, quarter);
    // The default arc in the box centred on (50,190) covers the upper-right quarter. Upper-left
    // and lower-right points miss.
    probes.insert(probes.end(), {{70, 170, item(up)}, {70, 210, none}, {30, 170, none}});
    quarter.extent = -90;
    const ItemId down = canvas.create_arc(110, 150, 190, 230, quarter);
    // A negative extent sweeps clockwise, so the lower-right quarter is hit and the upper-right is
    // not.
    probes.insert(probes.end(), {{170, 210, item(down)}, {170, 170, none}});
    ItemOptions open = with("red", "black");
    open.style = ArcStyle::Arc;
    open.extent = 180;
    const ItemId bow = canvas.create_arc(210, 150, 290, 230, open);
    // The outline-only half arc is hit on its top curve at (250,150). It misses inside, and on the
    // bottom edge, which has no stroke.
    probes.insert(probes.end(), {{250, 150, item(bow)}, {250, 170, none}, {250, 230, none}});
    ItemOptions chord = with("red", "");
    chord.style = ArcStyle::Chord;
    const ItemId segment = canvas.create_arc(10, 240, 90, 320, chord);
    // In the box centred on (50,280), the chord joins (90,280) to (50,240). (80,255) lies beyond
    // the chord and is hit. (55,275) sits inside the quarter circle but on the centre's side of
    // the chord, so it misses.
    probes.insert(probes.end(), {{80, 255, item(segment)}, {55, 275, none}});
    const ItemId ell = canvas.create_polygon({300, 10, 380, 10, 380, 30, 320, 30, 320, 80, 300, 80});
    // An L-shaped polygon: the vertical bar at (310,50) is hit and the notch at (350,50) is not.
    probes.insert(probes.end(), {{310, 50, item(ell)}, {350, 50, none}});
    const ItemId lower = canvas.create_rectangle(300, 150, 360, 210, with("red", ""));
    const ItemId upper = canvas.create_rectangle(330, 180, 390, 240, with("blue", ""));
    // In the overlap the topmost item wins. Raising lower makes it the answer for the same point.
    probes.insert(probes.end(), {{345, 195, item(upper)}, {310, 160, item(lower)}});

    for (const Probe& p : probes)
        EXPECT_EQ(canvas.item_at(p.x, p.y), p.expected) << "at " << p.x << "," << p.y;
    canvas.raise(lower);
    EXPECT_EQ(canvas.item_at(345, 195), lower);
}

TEST_F(CanvasTest, SmoothLinesBendThroughTheMidpoints) {
    ItemOptions o = with("black", "");
    const ItemId straight = canvas.create_line({0, 0, 100, 100, 200, 0}, o);
    // The straight polyline bends at (100,100), so (100,99) is within reach of the vertex and
    // (100,50) is empty space.
    EXPECT_EQ(canvas.item_at(100, 99), straight);
    EXPECT_EQ(canvas.item_at(100, 50), std::nullopt);
    canvas.delete_items("all");
    o.smooth = true;
    const ItemId curve = canvas.create_line({0, 0, 100, 100, 200, 0}, o);
    // the quadratic piece from (0,0) over (100,100) to (200,0) peaks at (100,50)
    EXPECT_EQ(canvas.item_at(100, 50), curve);
    EXPECT_EQ(canvas.item_at(100, 99), std::nullopt);
    EXPECT_EQ(canvas.item_at(0, 0), curve);
}

// Collects what a widget repaints.
class PaintSpy final : public QObject {
public:
    // Collects every paint region seen since the test last reset it.
    QRegion painted;

protected:
    // Returns false so the widget still receives and handles each paint event. The spy only
    // records the regions.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// Every pixel that differs between the two pictures was repainted, and none of `untouched`.
void expect_repainted_where_changed(const QImage& was, const QImage& now, const QRegion& painted,
                                    const std::vector<QPoint>& untouched, const char* what) {
    // Counts pixels that changed between the images but lie outside the repainted region. Any such
    // pixel means a change reached the image without a repaint.
    int missed = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            missed += now.pixel(x, y) != was.pixel(x, y) && !painted.contains(QPoint(x, y));
    EXPECT_EQ(missed, 0) << what << ": pixels that changed were not repainted";
    for (QPoint p : untouched)
        EXPECT_FALSE(painted.contains(p)) << what << ": " << p.x() << "," << p.y() << " repainted";
}

// A change repaints the pixels its items covered before and cover now, and nothing else.
TEST(CanvasRepaint, AChangeRepaintsOnlyWhatItTouched) {
    Canvas canvas(nullptr, "#000000");
    canvas.resize(400, 300);
    canvas.show();
    const ItemId card = canvas.create_rectangle(20, 20, 60, 80, with("#ffffff", "#000000"));
    const ItemId chip = canvas.create_oval(300, 200, 340, 240, with("#ff0000", ""));
    // Flushes the paints from showing the widget before the spy is installed, so only each step's
    // repaint is recorded.
    QApplication::processEvents();
    PaintSpy spy;
    canvas.installEventFilter(&spy);

    struct Step {
        const char* what;
        std::function<void()> change;
        QRect within;
    };
    // Each bound covers the old and new extent plus a margin. For example, the card moving from
    // 20..60 to 30..70 across needs x 20..70, within the allowed 10..80.
    const std::vector<Step> steps = {
        {"move", [&] { canvas.move(card, 10, 0); }, QRect(10, 10, 70, 80)},
        {"hide", [&] { canvas.configure(chip, [](ItemOptions& o) { o.hidden = true; }); },
         QRect(290, 190, 60, 60)},
        {"lower", [&] { canvas.lower(chip); }, QRect(290, 190, 60, 60)},
        {"delete", [&] { canvas.delete_items(card); }, QRect(20, 10, 60, 80)},
        {"create",
         [&] {
             canvas.create_line({100, 100, 150, 120}, with("#00ff00", std::nullopt, 3));
         },
         QRect(90, 90, 70, 40)},
    };
    for (const Step& step : steps) {
        // The region is cleared before each step so that every bound checks only that step's
        // repaint.
        spy.painted = QRegion();
        step.change();
        QApplication::processEvents();
        EXPECT_FALSE(spy.painted.isEmpty()) << step.what;
        EXPECT_TRUE(step.within.contains(spy.painted.boundingRect()))
            << step.what << ": " << spy.painted.boundingRect().x() << "," << spy.painted.boundingRect().y()
            << " " << spy.painted.boundingRect().width() << "x" << spy.painted.boundingRect().height();
    }
}

// Changes all over the canvas (cards falling over a menu) repaint each its own pixels, not the
// bounds of them all; a restacking that leaves the order as it was repaints nothing.
TEST(CanvasRepaint, ScatteredChangesRepaintTheirOwnPiecesAndAnIdleRestackNothing) {
    Canvas canvas(nullptr, "#000000");
    canvas.resize(400, 300);
    canvas.show();
    const ItemId backdrop = canvas.create_rectangle(0, 0, 400, 300, with("#204020", ""));
    const ItemId left = canvas.create_rectangle(10, 10, 50, 70, with("#ffffff", ""));
    const ItemId right = canvas.create_rectangle(340, 220, 380, 280, with("#ff0000", ""));
    QApplication::processEvents();
    PaintSpy spy;
    canvas.installEventFilter(&spy);

    // The backdrop is deleted and recreated, then lowered back below the cards. That repaints the
    // whole canvas, so the centre is covered this time.
    canvas.move(left, 0, 5);
    canvas.move(right, 0, 5);
    canvas.delete_items(backdrop);
    const ItemId new_backdrop = canvas.create_rectangle(0, 0, 400, 300, with("#204020", ""));
    canvas.lower(new_backdrop);
    QApplication::processEvents();
    // The backdrop was taken away and put back, so all of it is repainted: the moves alone are not.
    EXPECT_TRUE(spy.painted.contains(QPoint(200, 150)));

    // Moved one by one or together (an item gone meanwhile passed over), each keeps to its pixels.
    const std::vector<std::pair<std::string, std::function<void()>>> moves{
        {"one by one",
         [&] {
             canvas.move(left, 0, 5);
             canvas.move(right, 0, 5);
         }},
        {"together",
         [&] {
             // backdrop names the deleted item. move_each is expected to skip it and still move
             // left and right.
             canvas.move_each({{left, {0, 5}}, {backdrop, {0, 5}}, {right, {0, 5}}});
         }},
    };
    for (const auto& [what, move] : moves) {
        spy.painted = QRegion();
        move();
        QApplication::processEvents();
        EXPECT_TRUE(spy.painted.contains(QPoint(30, 50))) << what;
        EXPECT_TRUE(spy.painted.contains(QPoint(360, 260))) << what;
        EXPECT_FALSE(spy.painted.contains(QPoint(200, 150)))
            << what << ": the bounds of both moves were repainted";
    }
    // Three 5-unit moves shift left from y 10..70 to 25..85.
    EXPECT_EQ(canvas.coords(left), (std::vector<double>{10, 25, 50, 85}));

    spy.painted = QRegion();
    // The order is new_backdrop, left, right. right is already on top and the backdrop already at
    // the bottom, so neither call changes the stacking.
    canvas.raise(right);
    canvas.lower(new_backdrop);
    QApplication::processEvents();
    EXPECT_TRUE(spy.painted.isEmpty()) << "a restack that changed nothing repainted";

    spy.painted = QRegion();
    // Lowering right puts it under the full-size backdrop. Its pixels change, but the centre does
    // not.
    canvas.lower(right);
    QApplication::processEvents();
    EXPECT_TRUE(spy.painted.contains(QPoint(360, 260)));
    EXPECT_FALSE(spy.painted.contains(QPoint(200, 150)));
}

// A scene laid anew repaints every pixel that looks different and leaves alone the items laid
// just as before, whatever moved, changed, came, went or changed places in between.
TEST(CanvasRepaint, ARedrawRepaintsWhatDiffersAndKeepsWhatDoesNot) {
    struct Scene {
        double card_y; // the second card
        std::string total;
        bool chip;    // an extra item in the middle of the order
        bool swapped; // the two overlapping plates the other way round
    };
    const QPixmap face = block(40, 60, QColor("#eeeeee"));
    // Lays a full scene from a Scene value. Each field changes only its own item, so cases can
    // differ in exactly one respect.
    const auto lay = [&](Canvas& canvas, const Scene& scene) {
        canvas.create_rectangle(0, 0, 400, 300, with("#204020", ""));
        ItemOptions card;
        card.image = face;
        card.anchor = Anchor::NW;
        canvas.create_image(20, 20, card);
        canvas.create_image(300, scene.card_y, card);
        if (scene.chip)
            canvas.create_oval(150, 40, 190, 80, with("#ff0000", "#ffffff", 2));
        ItemOptions total = text(scene.total, Anchor::Center);
        total.fill = "#f1c40f";
        canvas.create_text(200, 150, total);
        const ItemOptions blue = with("#0000ff", "");
        const ItemOptions gold = with("#ffd700", "");
        // Swapped puts the gold plate first and on the blue plate's old spot. The overlap then
        // shows blue instead of gold.
        canvas.create_rectangle(scene.swapped ? 100 : 80, 220, scene.swapped ? 140 : 120, 260,
                                scene.swapped ? gold : blue);
        canvas.create_rectangle(scene.swapped ? 80 : 100, 220, scene.swapped ? 120 : 140, 260,
                                scene.swapped ? blue : gold);
    };
    struct Case {
        const char* what;
        Scene after;
        std::vector<QPoint> untouched; // lie only under items kept as they were
        bool nested = false;
    };
    const Scene before{200, "OYUNCU: 15", false, false};
    const Case cases[] = {
        {"nothing changed", before, {{40, 50}, {320, 230}, {200, 150}, {110, 240}, {10, 290}}},
        {"a card moved", {100, "OYUNCU: 15", false, false}, {{40, 50}, {200, 150}, {110, 240}}},
        {"the total changed", {200, "OYUNCU: 18", false, false}, {{40, 50}, {320, 230}, {110, 240}}},
        {"an item came in the middle", {200, "OYUNCU: 15", true, false}, {{40, 50}, {320, 230}, {110, 240}}},
        {"two plates changed places", {200, "OYUNCU: 15", false, true}, {{40, 50}, {320, 230}, {200, 150}}},
        {"laid again inside its own redraw", {100, "OYUNCU: 18", true, true}, {}, true},
    };
    for (const Case& c : cases) {
        Canvas canvas(nullptr, "#000000");
        canvas.resize(400, 300);
        canvas.show();
        // Old ids are read only after the first redraw, so the check further down covers the items
        // it laid.
        canvas.redraw([&] { lay(canvas, before); });
        const std::vector<ItemId> old_ids = canvas.find_withtag("all");
        QApplication::processEvents();
        const QImage was = canvas.render_to_image();
        PaintSpy spy;
        canvas.installEventFilter(&spy);

        // The second redraw lays the new scene. In the nested case it lays the scene again inside
        // its own callback.
        canvas.redraw([&] {
            lay(canvas, c.after);
            // A redraw inside a redraw starts its own scene afresh.
            if (c.nested)
                canvas.redraw([&] { lay(canvas, c.after); });
        });
        QApplication::processEvents();
        const QImage now = canvas.render_to_image();

        // The same scene laid on a canvas of its own, painted once as well (painting keeps shapes
        // as pictures, whose edges may round a shade differently).
        Canvas fresh(nullptr, "#000000");
        fresh.resize(400, 300);
        fresh.show();
        lay(fresh, c.after);
        QApplication::processEvents();
        // The redrawn canvas must equal a fresh canvas with only the new scene, pixel for pixel.
        EXPECT_EQ(now, fresh.render_to_image()) << c.what;
        // None of the old ids may survive, even for items laid exactly as before.
        for (ItemId id : old_ids)
            EXPECT_EQ(canvas.item(id), nullptr) << c.what;
        expect_repainted_where_changed(was, now, spy.painted, c.untouched, c.what);
    }
}

// Laying one tag anew (the cards, as a theme's light moves over them) keeps every other item
// and the cards' places among them, and repaints only the cards' pixels that changed; laid in
// a different number, nothing changes.
TEST(CanvasRepaint, ARedrawOfATagLaysItsItemsInTheirPlaces) {
    // The second card's picture in two lights, made once as the card pictures are.
    const QPixmap dim = block(40, 60, QColor("#b8860b"));
    // Each lay call below reads one of these pixmaps through Scene::light.
    const QPixmap bright = block(40, 60, QColor("#fff7b0"));
    struct Scene {
        double band_y; // a line drawn on the first card
        const QPixmap* light;
        bool third_card;
    };
    // Three items carry card: the rectangle, the band and the image. The backdrop, the total and
    // the stippled veil do not. third_card adds a fourth tagged item.
    const auto lay = [](Canvas& canvas, const Scene& scene) {
        ItemOptions card = with("#ffffff", "#000000");
        card.tags = {"card"};
        canvas.create_rectangle(0, 0, 400, 300, with("#204020", ""));
        canvas.create_rectangle(20, 20, 60, 80, card);
        ItemOptions band = with("#ff2dff", std::nullopt, 2);
        band.tags = {"card"};
        canvas.create_line({22, scene.band_y, 58, scene.band_y}, band);
        ItemOptions total = text("KASA: 15", Anchor::Center);
        total.fill = "#f1c40f";
        canvas.create_text(200, 150, total);
        ItemOptions back;
        back.image = *scene.light;
        back.anchor = Anchor::NW;
        back.tags = {"card"};
        canvas.create_image(300, 20, back);
        ItemOptions veil = with("#000000", "");
        veil.stipple = Stipple::Gray50;
        canvas.create_rectangle(280, 60, 380, 120, veil);
        if (scene.third_card)
            canvas.create_rectangle(100, 200, 140, 260, card);
    };
    struct Case {
        const char* what;
        Scene after;
        bool laid;
        std::vector<QPoint> untouched;
    };
    const Scene before{40, &dim, false};
    const Case cases[] = {
        {"the band moved", {60, &dim, false}, true, {{200, 150}, {320, 30}, {10, 290}}},
        {"the light changed", {40, &bright, false}, true, {{40, 70}, {200, 150}, {10, 290}}},
        {"a card came", {40, &dim, true}, false, {{40, 40}, {120, 230}, {320, 30}}},
    };
    for (const Case& c : cases) {
        Canvas canvas(nullptr, "#000000");
        canvas.resize(400, 300);
        canvas.show();
        lay(canvas, before);
        QApplication::processEvents();
        const QImage was = canvas.render_to_image();
        const std::vector<ItemId> others = canvas.find_withtag("all");
        PaintSpy spy;
        canvas.installEventFilter(&spy);

        // Laying card anew with as many tagged items as before replaces them in their places and
        // returns true. With the extra card the count differs, it returns false and the canvas
        // keeps the earlier scene.
        EXPECT_EQ(canvas.redraw("card", [&] { lay(canvas, c.after); }), c.laid) << c.what;
        QApplication::processEvents();
        const QImage now = canvas.render_to_image();

        Canvas fresh(nullptr, "#000000");
        fresh.resize(400, 300);
        fresh.show();
        // Where the tag redraw refused, the expected picture is the unchanged earlier scene.
        lay(fresh, c.laid ? c.after : before);
        QApplication::processEvents();
        EXPECT_EQ(now, fresh.render_to_image()) << c.what;
        std::vector<ItemId> kept;
        for (ItemId id : others)
            if (const CanvasItem* item = canvas.item(id); item && !item->has_tag("card"))
                kept.push_back(id);
        // The backdrop, total and veil must keep their ids through the tag redraw.
        EXPECT_EQ(kept.size(), 3u) << c.what << ": the items without the tag were not all kept";
        EXPECT_EQ(canvas.find_withtag("card").size(), 3u) << c.what;
        expect_repainted_where_changed(was, now, spy.painted, c.untouched, c.what);
    }
}

// A canvas painted from one picture of itself looks, over whatever lies beneath it, as one that
// draws its items, and shows its changes.
TEST(CanvasRepaint, APicturedCanvasLooksAsADrawnOne) {
    // A ground canvas holding a red oval, with a child button canvas on an empty background at
    // (20,20). In the pictured stand, paint_from_picture is called before any items are added.
    const auto stand = [](bool pictured) {
        auto ground = std::make_unique<Canvas>(nullptr, "#204020");
        ground->resize(200, 100);
        ground->create_oval(0, 0, 200, 100, with("#c0392b", ""));
        auto* button = new Canvas(ground.get(), "");
        button->setGeometry(20, 20, 150, 60);
        if (pictured)
            button->paint_from_picture();
        ItemOptions plate = with("#f1c40f", "#000000", 2);
        plate.tags = {"plate"};
        button->create_oval(2, 2, 148, 58, plate);
        ItemOptions label = text("OYNA", Anchor::Center);
        label.tags = {"label"};
        button->create_text(75, 30, label);
        ground->show();
        return std::pair{std::move(ground), button};
    };
    // Same size, and every pixel within 3 in summed channel difference.
    const auto close = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size())
            return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                        std::abs(p.blue() - q.blue()) >
                    3)
                    return false;
            }
        return true;
    };
    auto [drawn_ground, drawn] = stand(false);
    auto [pictured_ground, pictured] = stand(true);
    QApplication::processEvents();
    // The comparison is against the ground's whole grab, so the button is judged over what lies
    // beneath it.
    const QImage before = pictured_ground->grab().toImage();
    EXPECT_TRUE(close(before, drawn_ground->grab().toImage()));
    // Relabelling both buttons must change the pictured one's pixels and still match the drawn
    // one.
    for (Canvas* button : {drawn, pictured})
        button->configure("label", [](ItemOptions& o) { o.text = "ÇIKIŞ"; });
    QApplication::processEvents();
    const QImage after = pictured_ground->grab().toImage();
    EXPECT_NE(after, before);
    EXPECT_TRUE(close(after, drawn_ground->grab().toImage()));
    // Changing the background must also show up in the pictured button.
    for (Canvas* button : {drawn, pictured})
        button->set_background("#2980b9");
    QApplication::processEvents();
    EXPECT_NE(pictured_ground->grab().toImage(), after);
    EXPECT_TRUE(close(pictured_ground->grab().toImage(), drawn_ground->grab().toImage()));
}

// Changes that overlap, which Qt cuts into many bands, are painted as the canvas asked for them:
// what reaches the window is what a whole paint of the scene gives, see-through items included.
TEST(CanvasRepaint, OverlappingChangesReachTheWindowAsAWholePaint) {
    Canvas canvas(nullptr, "#204020");
    canvas.resize(300, 200);
    canvas.show();
    ItemOptions veil = with("#ffffff", "");
    veil.stipple = Stipple::Gray50;
    canvas.create_oval(20, 20, 280, 180, veil);
    std::vector<ItemId> cards;
    // Six cards, each 35 units right and 9 down from the one before, so their boxes overlap in a
    // staircase over the stippled veil.
    for (int i = 0; i < 6; ++i)
        cards.push_back(canvas.create_rectangle(30 + 35 * i, 30 + 9 * i, 70 + 35 * i, 90 + 9 * i,
                                                with(i % 2 ? "#e74c3c" : "#f1c40f", "#000000")));
    QApplication::processEvents();
    for (int frame = 0; frame < 4; ++frame) {
        // Every other frame moves them together.
        std::vector<std::pair<ItemId, QPointF>> moves;
        for (std::size_t i = 0; i < cards.size(); ++i)
            moves.emplace_back(cards[i], QPointF(0, 2.5 + static_cast<double>(i)));
        if (frame % 2)
            canvas.move_each(moves);
        else
            for (const auto& [card, by] : moves)
                canvas.move(card, by.x(), by.y());
        QApplication::processEvents();
        // Grabs what the window actually shows and converts both images to RGB32, so alpha and
        // format differences do not matter.
        const QImage shown =
            canvas.screen()->grabWindow(canvas.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, canvas.render_to_image().convertToFormat(QImage::Format_RGB32)) << "frame " << frame;
    }
}

// Painting starts at the topmost opaque picture that covers what is painted; a picture with
// transparent pixels, or one covering less, lets what lies under it show.
TEST(CanvasRepaint, OnlyAnOpaquePictureCoveringItAllHidesWhatLiesUnder) {
    // RGB32 gives an image with no alpha, which is opaque. ARGB32 premultiplied filled with
    // transparent gives every pixel zero alpha.
    const auto picture = [](QImage::Format format, QColor colour) {
        QImage image(100, 80, format);
        image.fill(colour);
        return QPixmap::fromImage(image);
    };
    struct Case {
        const char* what;
        QPixmap image;
        double x;
        QColor corner;     // at (2, 2)
        QColor other_side; // at (97, 77)
    };
    // The full opaque picture hides the blue rectangle. The transparent one shows it everywhere.
    // Placed at x = 50, the opaque picture covers only the right half, so (2,2) shows blue and
    // (97,77) green.
    const Case cases[] = {
        {"opaque, all", picture(QImage::Format_RGB32, Qt::green), 0, Qt::green, Qt::green},
        {"see-through", picture(QImage::Format_ARGB32_Premultiplied, Qt::transparent), 0, Qt::blue, Qt::blue},
        {"opaque, part", picture(QImage::Format_RGB32, Qt::green), 50, Qt::blue, Qt::green},
    };
    for (const Case& c : cases) {
        Canvas canvas(nullptr, "#ff0000");
        canvas.resize(100, 80);
        canvas.create_rectangle(0, 0, 100, 80, with("#0000ff", ""));
        ItemOptions o;
        o.image = c.image;
        o.anchor = Anchor::NW;
        canvas.create_image(c.x, 0, o);
        const QImage painted = canvas.render_to_image();
        EXPECT_EQ(painted.pixelColor(2, 2), c.corner) << c.what;
        EXPECT_EQ(painted.pixelColor(97, 77), c.other_side) << c.what;
    }
}

} // namespace
} // namespace orvik
