/*
 * Lays text out on a canvas by measuring it with the canvas's own font metrics. wrap_canvas_text
 * splits the text at newlines and hands each paragraph to wrap_paragraph, which fills lines word
 * by word and sends any word too wide on its own to break_wide_word. fit_canvas_text runs that
 * wrap at falling font sizes until the result fits the box. line_below places a second line under
 * a first using their painted ink extents.
 */
#include "ui/canvas_text.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/text.h"

namespace orvik::canvas_text {

namespace {

// Room between wrapped lines beyond the font's own spacing.
constexpr double LINE_GAP = 3;

// Emits the longest heads of `line` that fit, keeping at least one character per head, until
// the rest fits or is a single character; returns that rest.
std::string break_wide_word(const Canvas& canvas, std::string line, const Font& font, double max_width,
                            std::vector<std::string>& lines) {
    while (canvas.measure(line, font) > max_width) {
        const std::size_t chars = text::length(line);
        if (chars <= 1)
            break;
        // The search for a head runs down from one character short of the whole. It stops at 1
        // even if one character is still too wide, so every pass removes at least one character.
        // For example, with 5 characters of which 3 fit, head 4 fails, head 3 is emitted, and the
        // remaining 2 are measured again.
        std::size_t head = chars - 1;
        while (head > 1 && canvas.measure(text::cut(line, head), font) > max_width)
            --head;
        std::string first = text::cut(line, head);
        // cut counts characters but erase counts bytes, so the head's own byte size is what gets
        // removed.
        line.erase(0, first.size());
        lines.push_back(std::move(first));
    }
    return line;
}

void wrap_paragraph(const Canvas& canvas, std::string_view paragraph, const Font& font, double max_width,
                    std::vector<std::string>& lines) {
    std::string line;
    for (const std::string& word : text::split_words(paragraph)) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (canvas.measure(longer, font) <= max_width) {
            line = longer;
            continue;
        }
        // The current line is closed, and the word starts the next line. A word that fits alone
        // comes back from break_wide_word unchanged.
        if (!line.empty())
            lines.push_back(line);
        line = break_wide_word(canvas, word, font, max_width, lines);
    }
    // An empty paragraph still pushes an empty line, so blank lines in the text are kept.
    lines.push_back(line);
}

} // namespace

std::vector<std::string> wrap_canvas_text(const Canvas& canvas, std::string_view text, const Font& font,
                                          double max_width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // When no newline remains, end is npos and the substring runs to the end. A trailing
        // newline therefore adds one empty last line.
        wrap_paragraph(canvas, text.substr(start, end - start), font, max_width, lines);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

FittedText fit_canvas_text(const Canvas& canvas, std::string_view text, std::string_view family, int max_size,
                           int min_size, double max_width, double max_height, bool bold) {
    const std::string trimmed = text::trim(text);
    if (trimmed.empty())
        return {Font{.family = std::string(family), .size = static_cast<double>(min_size), .bold = bold}, "",
                0};

    FittedText fitted;
    // The smallest size is always tried, even when the sizes are given the wrong way round.
    for (int size = std::max(max_size, min_size); size >= min_size; --size) {
        const Font font{.family = std::string(family), .size = static_cast<double>(size), .bold = bold};
        const std::vector<std::string> lines = wrap_canvas_text(canvas, trimmed, font, max_width);
        const double line_height = canvas.line_spacing(font) + LINE_GAP;
        double widest = 0;
        std::string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            widest = std::max(widest, canvas.measure(lines[i], font));
            joined += (i > 0 ? "\n" : "") + lines[i];
        }
        fitted = {font, std::move(joined), static_cast<double>(lines.size()) * line_height};
        // Width is checked as well as height, because a single character that is too wide on its
        // own can still leave a line wider than max_width.
        if (widest <= max_width && fitted.height <= max_height)
            break;
    }
    return fitted;
}

double line_below(const Canvas& canvas, double upper_y, const std::string& upper, const Font& upper_font,
                  const std::string& lower, const Font& lower_font, double wanted, double gap) {
    const double upper_ink_bottom = upper_y + canvas.ink_extent(upper, upper_font).bottom();
    // Adds the lower text's ink top relative to its anchor, so fonts with different ascents still
    // keep exactly `gap` between the painted glyphs.
    return std::max(wanted, upper_ink_bottom + gap + canvas.ink_extent(lower, lower_font).top());
}

} // namespace orvik::canvas_text
