#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <QFont>
#include <QGlyphRun>
#include <QString>

#include "platform/fonts.h"

namespace orvik {

// One line of a laid-out text, shaped once so that painting only places glyphs.
struct LaidLine {
    QString text;
    int width = 0;                 // advance in whole pixels
    std::vector<QGlyphRun> glyphs; // positioned for a line whose top is at y = 0
    double glyph_ascent = 0;       // the baseline's height in those positions
};

// A text broken into lines as Tk wraps it: as many whole words as fit within the wrap width,
// the blanks at a break swallowed; a word that fits on no line alone is cut after its last
// character that fits (at least one).
struct TextLayout {
    std::vector<LaidLine> lines;
    int width = 0; // of the widest line
};

// The layouts of the texts a canvas shows. A scene rebuilt from scratch after every change would
// otherwise measure every label again each time (a third of making a full table's items) and
// shape it again on every paint. Bounded: past `max_layouts` they are all forgotten at once.
class TextLayouts {
public:
    explicit TextLayouts(std::size_t max_layouts) : max_layouts_(max_layouts) {}

    // `qfont` is `font` resolved to the face that draws it.
    std::shared_ptr<const TextLayout> layout(const std::string& text, const Font& font, const QFont& qfont,
                                             double wrap);

private:
    struct Key {
        std::string text;
        Font font;
        double wrap = 0;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    std::size_t max_layouts_;
    std::unordered_map<Key, std::shared_ptr<const TextLayout>, KeyHash> layouts_;
};

} // namespace orvik
