#include "platform/text.h"

#include <QString>

namespace orvik::text {

namespace {

QString to_qstring(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Code points, so that a letter outside the Basic Multilingual Plane counts once.
std::u32string code_points(std::string_view s) {
    return to_qstring(s).toStdU32String();
}

} // namespace

// QString::toUpper applies the full Unicode mapping without a locale: "i" -> "I", "ß" -> "SS".
std::string upper(std::string_view s) {
    return to_qstring(s).toUpper().toStdString();
}

// QChar::isSpace is the Unicode white-space set (blanks, tabs, line breaks, NBSP, U+3000, ...).
std::string trim(std::string_view s) {
    return to_qstring(s).trimmed().toStdString();
}

std::string collapse_blanks(std::string_view s) {
    const QString in = to_qstring(s);
    QString out;
    out.reserve(in.size());
    bool in_blank_run = false;
    for (QChar c : in) {
        if (c.isSpace()) {
            if (!in_blank_run) {
                out.append(QLatin1Char(' '));
            }
            in_blank_run = true;
        } else {
            out.append(c);
            in_blank_run = false;
        }
    }
    return out.toStdString();
}

std::size_t length(std::string_view s) {
    return code_points(s).size();
}

std::string cut(std::string_view s, std::size_t n) {
    std::u32string points = code_points(s);
    if (n >= points.size()) {
        return std::string(s);
    }
    points.resize(n);
    return QString::fromStdU32String(points).toStdString();
}

} // namespace orvik::text
