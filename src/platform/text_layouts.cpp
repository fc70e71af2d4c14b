/*
 * Lays out text for the canvas. wrap_text breaks each newline-separated paragraph into lines that
 * fit the wrap width. TextLayouts::layout measures each line, shapes it once with QTextLayout and
 * caches the result under its text, font and wrap width. The cache is emptied all at once when
 * full, and callers still holding a shared_ptr keep their layout.
 */
#include "platform/text_layouts.h"

#include <algorithm>
#include <functional>

#include <QFontMetrics>
#include <QTextLayout>

namespace orvik {

namespace {

std::vector<QString> wrap_text(const QString& text, double wrap, const QFontMetrics& metrics) {
    std::vector<QString> lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        const qsizetype n = paragraph.size();
        // A wrap of zero or less turns wrapping off, and an empty paragraph still yields one empty
        // line.
        if (wrap <= 0 || n == 0) {
            lines.push_back(paragraph);
            continue;
        }
        auto fits = [&](qsizetype from, qsizetype to) {
            return metrics.horizontalAdvance(paragraph.mid(from, to - from)) <= wrap;
        };
        qsizetype start = 0;
        while (start < n) {
            qsizetype end = -1;
            // Each step takes the blanks before the next word plus the word itself, and goes on
            // while start..word_end still fits. end ends up at the last word boundary that fits,
            // or stays -1 if even the first word does not.
            for (qsizetype pos = start; pos < n;) {
                qsizetype word_end = pos;
                while (word_end < n && paragraph[word_end] == QLatin1Char(' '))
                    ++word_end;
                while (word_end < n && paragraph[word_end] != QLatin1Char(' '))
                    ++word_end;
                if (!fits(start, word_end))
                    break;
                end = pos = word_end;
            }
            if (end < 0) {
                // A surrogate pair counts as one step, so a cut never splits a character outside
                // the BMP.
                auto next = [&](qsizetype i) {
                    return i + (paragraph[i].isHighSurrogate() && i + 1 < n ? 2 : 1);
                };
                // One character is taken even if it does not fit, so start always moves forward
                // and the loop ends.
                end = next(start);
                while (end < n && paragraph[end] != QLatin1Char(' ') && fits(start, next(end)))
                    end = next(end);
            }
            QString line = paragraph.mid(start, end - start);
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            lines.push_back(line);
            start = end;
            while (start < n && paragraph[start] == QLatin1Char(' '))
                ++start;
        }
    }
    return lines;
}

} // namespace

std::size_t TextLayouts::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::string>()(key.text);
    for (const std::size_t part :
         {std::hash<std::string>()(key.font.family), std::hash<double>()(key.font.size),
          std::size_t(key.font.bold) << 1 | std::size_t(key.font.italic), std::hash<double>()(key.wrap)})
        hash = hash * 1099511628211u ^ part;
    return hash;
}

std::shared_ptr<const TextLayout> TextLayouts::layout(const std::string& text, const Font& font,
                                                      const QFont& qfont, double wrap) {
    Key key{text, font, wrap};
    if (const auto it = layouts_.find(key); it != layouts_.end())
        return it->second;
    const QFontMetrics metrics(qfont);
    auto laid = std::make_shared<TextLayout>();
    for (QString& line : wrap_text(QString::fromStdString(text), wrap, metrics)) {
        LaidLine& out = laid->lines.emplace_back();
        out.width = metrics.horizontalAdvance(line);
        laid->width = std::max(laid->width, out.width);
        // Shaped as QPainter::drawText shapes a line, so the glyphs land on the same pixels.
        QTextLayout shaper(line, qfont);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        shaper.setTextOption(option);
        shaper.beginLayout();
        const QTextLine shaped = shaper.createLine();
        shaper.endLayout();
        out.glyph_ascent = shaped.isValid() ? shaped.ascent() : 0;
        const QList<QGlyphRun> runs = shaper.glyphRuns();
        out.glyphs.assign(runs.begin(), runs.end());
        out.text = std::move(line);
    }
    // Clearing before the insert keeps the map at or under max_layouts_ entries; layouts already
    // handed out live on through their shared_ptr.
    if (layouts_.size() >= max_layouts_)
        layouts_.clear();
    return layouts_.emplace(std::move(key), std::move(laid)).first->second;
}

} // namespace orvik
