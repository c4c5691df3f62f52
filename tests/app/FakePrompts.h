#pragma once

#include "app/Prompts.h"

#include <QStringList>

#include <deque>

namespace astrolathe::test {

// Answers the file dialog from a queue (nothing queued: cancel) and records
// what the dialog was asked and every error shown.
class FakePrompts : public Prompts {
public:
    std::optional<QString> openFileName(const QString& filter, const QString& folder) override
    {
        dialogs.append(filter + QStringLiteral(" in ") + folder);
        if (answers.empty())
            return std::nullopt;
        const QString answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void showError(const QString& text, const QString& details) override
    {
        errors.append(text);
        errorDetails.append(details);
    }

    // Answers from a queue; nothing queued: replace, as the window did before asking.
    ReplaceAnswer askReplaceDescription(const QString& path) override
    {
        questions.append(path);
        if (replaceAnswers.empty())
            return ReplaceAnswer::Replace;
        const ReplaceAnswer answer = replaceAnswers.front();
        replaceAnswers.pop_front();
        return answer;
    }

    // Records the question; answers `reloadAnswer`.
    bool askReloadDescription(const QString& path) override
    {
        reloadQuestions.append(path);
        return reloadAnswer;
    }

    void showFolder(const QString& path) override { foldersShown.append(path); }

    // The first item, or nothing when `cancelPick` is set.
    std::optional<std::size_t> pickItem(const QString& question, const QStringList& items) override
    {
        picks.append(question + QStringLiteral(": ") + items.join(u", "));
        return cancelPick ? std::nullopt : std::optional<std::size_t>(0);
    }

    void showReport(const QString& title, const QString& text, const QStringList& lines) override
    {
        reports.append(title + u'\n' + text + u'\n' + lines.join(u'\n'));
    }

    std::deque<QString> answers;
    bool cancelPick = false;
    QStringList picks;
    QStringList reports;
    std::deque<ReplaceAnswer> replaceAnswers;
    QStringList questions;
    bool reloadAnswer = true;
    QStringList reloadQuestions;
    QStringList foldersShown;
    QStringList dialogs;
    QStringList errors;
    QStringList errorDetails;
};

class FakeAboutWindow : public AboutWindowControl {
public:
    bool isAboutShown() const override { return shown; }
    void setAboutShown(bool value) override { shown = value; }

    bool shown = false;
};

} // namespace astrolathe::test
