#pragma once

#include "platform/ini_file.h"

/// Lets an operator reword the texts on screen: [WordList] replaces whole texts, [VagueList] pieces of them.
class TWordReplaceClass {
public:
    /// Appends the file's [WordList].
    void AddWholeWords(const QString& path);

    /// Appends both lists of "WordList.ini" in that folder. A missing file adds nothing.
    void AddFolder(const QString& folder);

    QString Replace(const QString& text) const;

    bool operator==(const TWordReplaceClass&) const = default;

private:
    QList<IniEntry> wholeWords_;
    QList<IniEntry> pieces_;
};
