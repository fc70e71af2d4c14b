/*
 * Keeps one styled label over the window's root widget and shows in it every text in
 * GameWindow::notices, one per line. create_notice_label must run first: until notice_label is
 * set, refresh returns at once, though show_notice still records and later removes texts.
 * show_notice appends a text, refreshes, and schedules that text's removal after NOTICE_MS; each
 * removal refreshes again, which hides the label once the list is empty.
 */
#include "ui/notices.h"

#include <algorithm>
#include <utility>

#include <QEvent>

#include "platform/fonts.h"

namespace orvik::notices {

namespace {

constexpr int MAX_WIDTH = 760;
constexpr int MARGIN = 16;
constexpr const char* STYLE = "QLabel { background: #1b1410; color: #f3e6c4; border: 2px solid #c9a227;"
                              " border-radius: 8px; padding: 10px 16px; }";

// Keeps itself centred at the top of its window when the window changes size, and above every
// other child of the window, those made later included.
class NoticeLabel final : public QLabel {
public:
    // Filtering the window's events lets the label follow the window's resizes and new children
    // without the window's own code.
    explicit NoticeLabel(QWidget& window) : QLabel(&window) { window.installEventFilter(this); }

    void place() {
        // Capped at MAX_WIDTH and at the window less both margins, never negative: a 500-wide
        // window gives 468 and an 1100-wide one gives 760. The height then comes from word wrap at
        // that width.
        const int width = std::min(MAX_WIDTH, std::max(0, parentWidget()->width() - 2 * MARGIN));
        setFixedWidth(width);
        setFixedHeight(heightForWidth(width));
        move((parentWidget()->width() - width) / 2, MARGIN);
        raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only a shown label is re-placed on resize; refresh places it again whenever it is shown.
        if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
            place();
        if (watched == parentWidget() && event->type() == QEvent::ChildAdded)
            raise();
        return QLabel::eventFilter(watched, event);
    }
};

void refresh(GameWindow& window) {
    // The static cast relies on notice_label only ever being set by create_notice_label.
    auto* label = static_cast<NoticeLabel*>(window.notice_label.data());
    if (!label)
        return;
    if (window.notices.empty()) {
        label->hide();
        return;
    }
    std::string joined;
    for (const std::string& notice : window.notices)
        joined += (joined.empty() ? "" : "\n") + notice;
    label->setText(QString::fromStdString(joined));
    label->show();
    label->place();
}

} // namespace

void create_notice_label(GameWindow& window) {
    auto* label = new NoticeLabel(window.root);
    label->setStyleSheet(STYLE);
    label->setFont(to_qfont(Font{"Segoe UI", 11, true}));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // Clicks pass through to the screen beneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    window.notice_label = label;
}

void show_notice(GameWindow& window, Scheduler& scheduler, std::string text) {
    window.notices.push_back(text);
    refresh(window);
    // The timer removes the first entry equal to text, not one particular entry; with two equal
    // notices each timer removes one. window is captured by reference and must outlive the timer.
    scheduler.after(NOTICE_MS, [&window, text = std::move(text)] {
        const auto shown = std::ranges::find(window.notices, text);
        if (shown != window.notices.end())
            window.notices.erase(shown);
        refresh(window);
    });
}

} // namespace orvik::notices
