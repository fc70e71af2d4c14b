#include "platform/fonts.h"

#include <algorithm>
#include <cmath>

namespace orvik {

QFont to_qfont(const Font& font) {
    QFont qfont(QString::fromStdString(font.family));
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 4 / 3))));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    return qfont;
}

} // namespace orvik
