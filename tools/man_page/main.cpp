// Writes the manual page blackjack-orvik.6 from the program's options table, the one the
// program's --help is written from, so that the two cannot disagree. The build runs it:
//
//     build/orvik_man_page FILE
#include <cstdio>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

#include "app/options_table.h"
#include "data/version.h"

namespace {

namespace table = orvik::options_table;

// Text as roff shows it: backslashes and minus signs escaped, and a line that would start with
// a control character kept as text.
std::string roff(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (out.starts_with('.') || out.starts_with('\''))
        out.insert(0, "\\&");
    return out;
}

void entry(std::string& page, const std::string& head, std::string_view text) {
    page += ".TP\n" + head + "\n" + roff(text) + "\n";
}

void options(std::string& page) {
    page += ".SH SEÇENEKLER\n";
    for (const auto& [group, title] : table::GROUP_TITLES) {
        if (group != table::Group::game)
            page += ".SS " + roff(title) + "\n";
        for (const table::Option& option : table::OPTIONS) {
            if (option.group != group)
                continue;
            std::string head;
            if (!option.short_name.empty())
                head = "\\fB" + roff("-" + std::string(option.short_name)) + "\\fR, ";
            head += "\\fB" + roff("--" + std::string(option.name)) + "\\fR";
            if (!option.value.empty())
                head += " \\fI" + roff(option.value) + "\\fR";
            entry(page, head, table::text_with_values(option));
        }
    }
    page += ".PP\n" + roff(table::QT_OPTIONS_NOTE) + "\n";
}

void keys(std::string& page, std::string_view title, std::span<const table::Key> rows) {
    page += ".SS " + roff(title) + "\n";
    for (const auto& key : rows)
        entry(page, ".B " + roff(key.keys), key.text);
}

std::string manual_page() {
    const std::string version(orvik::version::game_version());
    std::string page =
        ".\\\" -*- coding: UTF-8 -*-\n"
        ".\\\" Written by tools/man_page from src/app/options_table.h: change the table, not this page.\n";
    page += ".TH BLACKJACK\\-ORVIK 6 \"\" \"" + roff(orvik::version::GAME_NAME) + " " + roff(version) +
            "\" \"Oyunlar\"\n";
    // Turkish words hyphenated by English rules break in the wrong places.
    page += ".nh\n";
    page += ".SH AD\nblackjack\\-orvik \\- " + roff(table::SUMMARY) + "\n";
    page += ".SH ÖZET\n.B blackjack\\-orvik\n.RI [ SEÇENEK ]...\n";
    page += ".SH AÇIKLAMA\n" + roff(table::DESCRIPTION) + "\n";
    options(page);
    page += ".SH TUŞLAR\n";
    keys(page, "Başlangıç ekranında", table::START_SCREEN_KEYS);
    keys(page, "Masada", table::TABLE_KEYS);
    page += ".SH DOSYALAR\n";
    for (const auto& file : table::FILES)
        entry(page, ".I " + roff(file.path), file.text);
    page += ".SH ORTAM\n";
    for (const auto& variable : table::ENVIRONMENT)
        entry(page, ".B " + roff(variable.name), variable.text);
    return page;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: orvik_man_page FILE\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << manual_page();
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
