#pragma once

#include "fundrail/link/bank_messages.h"

#include <QTextCharFormat>
#include <QWidget>

class QHBoxLayout;
class QTextEdit;
class QToolButton;

namespace fundrail {

/// "日志": the user's protocol log of today, to which the reports of the open window are added.
class LogPage : public QWidget {
public:
    explicit LogPage(const QString& user);

    /// Information is black and a warning red; an error keeps the colour of the block before it.
    void Append(const QString& block, ReportLevel level);

    /// As RTF when the name ends in ".rtf", else as plain text. Raises an `Error` when the file cannot be written.
    void SaveAs(const QString& path) const;

private:
    void BuildToolbar();
    QToolButton* AddTool(const QString& hint, const QIcon& icon, const std::function<void()>& onClick);
    void AddToggle(const QString& hint, const QIcon& icon, const std::function<void(bool down)>& onToggle);

    void Save();
    void SetBullets(bool on);
    void ChooseFont();
    void ChooseColor();

    /// To the selection; without one, to the whole log and to what will be added.
    void ApplyFormat(const std::function<void(QTextCharFormat&)>& change);

    QHBoxLayout* toolbar_;
    QTextEdit* richLogs_;
    QTextCharFormat format_;
};

} // namespace fundrail
