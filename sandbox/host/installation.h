#pragma once

#include <QString>

/// A working copy of the staged data and the two libraries, each with the media module beside it, laid out as a
/// trader's machine would have them.
/// Every folder ends in a separator.
class Installation {
public:
    /// Files that the folder already has are kept unless the build has newer ones. Raises an `Error` on failure.
    explicit Installation(const QString& folder);

    QString ProgramFolder() const { return folder_; }
    QString CommonFolder() const { return folder_ + "Common/"; }
    QString UserFolder() const { return folder_ + "User/"; }
    QString ResourceFolder() const { return folder_ + "Resource/"; }
    QString WebFolder() const { return folder_ + "Web/"; }

    /// For "Quillon" or "Fundrail".
    QString LibraryFolder(const QString& name) const { return folder_ + "Modules/" + name + u'/'; }
    QString LibraryFile(const QString& name) const { return LibraryFolder(name) + name + ".so"; }

    QString ConfigFile() const { return folder_ + "Config.ini"; }

private:
    void CopyStagedFiles() const;
    void LinkLibrary(const QString& name) const;

    QString folder_;
};
