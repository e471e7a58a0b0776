#pragma once

// Filters are written "description|patterns|description|patterns", with ";" between patterns.

#include <QString>

#include <optional>

class QWidget;

struct ChosenFile {
    QString path;
    int filterIndex = 0; ///< From 0.
};

/// Whether choosing a file that exists asks to replace it.
enum class ExistingFile { Ask, DoNotAsk };

/// None when the dialog is cancelled. A name without an extension gets that of the chosen filter.
std::optional<ChosenFile> AskSaveFile(QWidget* parent, const QString& filter,
                                      ExistingFile existing = ExistingFile::Ask);

/// The dialog opens at `start`, a file or a folder.
std::optional<QString> AskOpenFile(QWidget* parent, const QString& filter, const QString& start = {});
