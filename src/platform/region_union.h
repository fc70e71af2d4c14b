#pragma once

#include <span>

#include <QRect>
#include <QRegion>

namespace orvik {

// The union of many rectangles, joined in pairs and the pairs' unions in pairs: added one at a
// time, each would pass over everything gathered before it.
inline QRegion united(std::span<const QRect> pieces) {
    if (pieces.empty())
        return {};
    if (pieces.size() == 1)
        return QRegion(pieces.front());
    const std::size_t half = pieces.size() / 2;
    return united(pieces.first(half)) | united(pieces.subspan(half));
}

} // namespace orvik
