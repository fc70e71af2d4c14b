/*
 * Declares the Dialogs interface for the game's yes-or-no and text questions. QtDialogs asks the
 * player in modal Qt boxes, and ScriptedDialogs answers from queues a test fills. Code that asks
 * takes a Dialogs, so tests can swap in the scripted one.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace orvik {

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual bool ask_yes_no(const std::string& title, const std::string& message) = 0;
    // Absent when the player cancels.
    virtual std::optional<std::string> ask_text(const std::string& title, const std::string& prompt,
                                                const std::string& initial = "") = 0;
};

class QtDialogs final : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void set_parent(QWidget* parent) { parent_ = parent; }
    bool ask_yes_no(const std::string& title, const std::string& message) override;
    std::optional<std::string> ask_text(const std::string& title, const std::string& prompt,
                                        const std::string& initial = "") override;

  private:
    // May be null; set_parent replaces it for later questions.
    QWidget* parent_;
};

// Answers from queues a test fills in advance; an empty queue answers "no" and "cancel".
class ScriptedDialogs final : public Dialogs {
  public:
    bool ask_yes_no(const std::string& title, const std::string& message) override;
    std::optional<std::string> ask_text(const std::string& title, const std::string& prompt,
                                        const std::string& initial = "") override;

    // Consumed front first, one entry per call.
    std::deque<bool> yes_no_answers;
    // An entry of nullopt scripts a cancel.
    std::deque<std::optional<std::string>> text_answers;
    std::vector<std::string> asked; // the titles, in order
};

} // namespace orvik
