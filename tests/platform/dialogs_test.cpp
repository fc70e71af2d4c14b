/*
 * These tests check QtDialogs against real modal Qt dialogs and ScriptedDialogs against queued
 * answers. ask_yes_no and ask_text block inside a modal loop. Each test therefore schedules its
 * response first with when_shown, whose timers fire inside that loop, then makes the blocking
 * call.
 */
#include "platform/dialogs.h"

#include <functional>

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Acts on the next modal dialog once it is up, as the player would.
template <class Dialog> void when_shown(std::function<void(Dialog&)> act, int attempts_left = 400) {
    // The timer polls every 5 ms, up to 400 times, for a visible active modal widget of the wanted
    // type. It reschedules itself with one fewer attempt until it finds one.
    QTimer::singleShot(5, [act = std::move(act), attempts_left] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible())
            act(*dialog);
        else if (attempts_left > 0)
            when_shown<Dialog>(act, attempts_left - 1);
    });
}

// Returns nullptr when no button carries the text, which is how the empty press below falls
// through to closing the box.
QPushButton* button_with_text(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons())
        if (button->text() == text)
            return qobject_cast<QPushButton*>(button);
    return nullptr;
}

TEST(QtDialogsTest, YesNoQuestionHasTurkishButtonsAndMapsThem) {
    QtDialogs dialogs;
    const struct {
        const char* press;
        bool answer;
    } cases[] = {{"Evet", true}, {"Hayır", false}, {"", false}}; // "": the window is closed
    for (const auto& c : cases) {
        QString seen_title;
        QString seen_text;
        when_shown<QMessageBox>([&](QMessageBox& box) {
            seen_title = box.windowTitle();
            seen_text = box.text();
            EXPECT_NE(button_with_text(box, "Evet"), nullptr);
            EXPECT_NE(button_with_text(box, "Hayır"), nullptr);
            // The default button is "Hayır", so pressing Enter answers no.
            EXPECT_EQ(box.defaultButton(), button_with_text(box, "Hayır"));
            // For the empty press no button matches, and reject stands in for closing the window,
            // which must map to false.
            if (QPushButton* button = button_with_text(box, c.press))
                button->click();
            else
                box.reject();
        });
        // The question and title arrive unchanged, including the UTF-8 letters and blank line.
        EXPECT_EQ(dialogs.ask_yes_no("Profil Sil", "SLOT 1 - Ayşe\n\nEmin misin?"), c.answer) << c.press;
        EXPECT_EQ(seen_title, "Profil Sil");
        EXPECT_EQ(seen_text, QString::fromUtf8("SLOT 1 - Ayşe\n\nEmin misin?"));
    }
}

TEST(QtDialogsTest, TextInputReturnsTheEntryOrNothingOnCancel) {
    QtDialogs dialogs;
    when_shown<QInputDialog>([](QInputDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Yeni Profil");
        EXPECT_EQ(dialog.labelText(), QString::fromUtf8("Profil adını gir:"));
        // The third argument pre-fills the entry.
        EXPECT_EQ(dialog.textValue(), "Oyuncu");
        dialog.setTextValue(QString::fromUtf8("Şule"));
        dialog.accept();
    });
    EXPECT_EQ(dialogs.ask_text("Yeni Profil", "Profil adını gir:", "Oyuncu"), "Şule");

    when_shown<QInputDialog>([](QInputDialog& dialog) {
        dialog.setTextValue("ignored");
        dialog.reject();
    });
    // Cancelling gives nullopt even though text was typed.
    EXPECT_EQ(dialogs.ask_text("Yeni Profil", "Profil adını gir:"), std::nullopt);
}

TEST(ScriptedDialogsTest, AnswersInOrderThenNoAndCancel) {
    ScriptedDialogs dialogs;
    dialogs.yes_no_answers = {true, false};
    dialogs.text_answers = {std::string("Ali"), std::nullopt};
    EXPECT_TRUE(dialogs.ask_yes_no("a", ""));
    EXPECT_EQ(dialogs.ask_text("b", ""), "Ali");
    EXPECT_FALSE(dialogs.ask_yes_no("c", ""));
    EXPECT_EQ(dialogs.ask_text("d", ""), std::nullopt);
    // Once a queue is empty, yes/no answers false and text answers nullopt. asked records every
    // title across both kinds in call order.
    EXPECT_FALSE(dialogs.ask_yes_no("e", "")); // queue empty
    EXPECT_EQ(dialogs.ask_text("f", ""), std::nullopt);
    EXPECT_EQ(dialogs.asked, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
}

} // namespace
} // namespace orvik
