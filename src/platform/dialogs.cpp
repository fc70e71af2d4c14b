/*
 * Implements the two Dialogs. QtDialogs shows modal Qt boxes with Turkish button labels over
 * parent_. ScriptedDialogs replays answers a test queued and records each title it is asked.
 */
#include "platform/dialogs.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace orvik {

bool QtDialogs::ask_yes_no(const std::string& title, const std::string& message) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(message),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.button(QMessageBox::Yes)->setText("Evet");
    box.button(QMessageBox::No)->setText("Hayır");
    // The questions guard irreversible steps, so Return alone must not confirm them.
    box.setDefaultButton(QMessageBox::No);
    // Escape presses No, and anything but a click on Yes returns false.
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

std::optional<std::string> QtDialogs::ask_text(const std::string& title, const std::string& prompt,
                                               const std::string& initial) {
    QInputDialog dialog(parent_);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString::fromStdString(initial));
    dialog.setOkButtonText("Tamam");
    dialog.setCancelButtonText("İptal");
    // Cancel, Escape or closing the dialog leaves it not accepted and gives no text; an accepted
    // empty field gives an empty string.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue().toStdString();
}

// The title is recorded even when the queue is empty, so a test can see questions it did not
// script.
bool ScriptedDialogs::ask_yes_no(const std::string& title, const std::string&) {
    asked.push_back(title);
    if (yes_no_answers.empty())
        return false;
    const bool answer = yes_no_answers.front();
    yes_no_answers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedDialogs::ask_text(const std::string& title, const std::string&,
                                                     const std::string&) {
    asked.push_back(title);
    // A queued answer may itself be nullopt, which scripts a cancel between accepted texts.
    if (text_answers.empty())
        return std::nullopt;
    auto answer = std::move(text_answers.front());
    text_answers.pop_front();
    return answer;
}

} // namespace orvik
