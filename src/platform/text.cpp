/*
 * Each helper turns the UTF-8 input into a QString, applies Qt's Unicode-aware operation and
 * converts back to UTF-8. length and cut count UTF-32 code points. split_words builds on
 * collapse_blanks and trim.
 */
#include "platform/text.h"
#include <algorithm>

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

std::string lower(std::string_view s) {
    return to_qstring(s).toLower().toStdString();
}

// QChar::isSpace is the Unicode white-space set (blanks, tabs, line breaks, NBSP, U+3000, ...).
std::string trim(std::string_view s) {
    return to_qstring(s).trimmed().toStdString();
}

std::string collapse_blanks(std::string_view s) {
    const QString in = to_qstring(s);
    QString out;
    out.reserve(in.size());
    // Only the first white-space character of a run emits a blank: "a \t\n b" becomes "a b", and
    // leading or trailing runs each become one blank.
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
        // When nothing is cut, the input's bytes come back as they were, with no round trip
        // through QString.
        return std::string(s);
    }
    points.resize(n);
    return QString::fromStdU32String(points).toStdString();
}

std::vector<std::string> split_words(std::string_view s) {
    std::vector<std::string> words;
    const std::string collapsed = trim(collapse_blanks(s));
    std::size_t start = 0;
    while (start < collapsed.size()) {
        // For the last word find returns npos, and min turns it into the string's end; in "ab cd"
        // the words are [0,2) and [3,5), after which start = 6 ends the loop.
        const std::size_t end = std::min(collapsed.find(' ', start), collapsed.size());
        words.push_back(collapsed.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::string join_words(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i)
        out += (i > from ? " " : "") + words[i];
    return out;
}

std::string dollars(std::int64_t amount) {
    return "$" + std::to_string(amount);
}

} // namespace orvik::text
