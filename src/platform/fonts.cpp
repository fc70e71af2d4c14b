/*
 * Installs Qt font substitutions from a table of the game's family names, and converts the game's
 * Font values into QFonts sized in pixels.
 */
#include "platform/fonts.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <QFontDatabase>
#include <QStringList>

#include "platform/diagnostics.h"

namespace orvik {

namespace {

QString to_qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void install_font_substitutions(std::span<const FontSubstitution> table) {
    const QStringList installed = QFontDatabase::families();
    std::set<std::string_view> reported;
    for (const auto& [family, face] : table) {
        // Each family tries its face first, then FALLBACK_FACE.
        QFont::insertSubstitutions(to_qstring(family), {to_qstring(face), to_qstring(FALLBACK_FACE)});
        for (const std::string_view needed : {face, FALLBACK_FACE}) {
            // reported makes each missing face warn only once across the whole table.
            if (!installed.contains(to_qstring(needed)) && reported.insert(needed).second)
                log_line("[UYARI] Yazı tipi bulunamadı: " + std::string(needed));
        }
    }
}

QFont to_qfont(const Font& font) {
    QFont result(to_qstring(font.family));
    // Example: 10 pt gives 13.33, rounded to 13 px; 0.5 pt gives 0.67, rounded to 1 px.
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 4.0 / 3.0))));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

} // namespace orvik
