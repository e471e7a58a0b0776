#pragma once

#include "platform/xml.h"

#include <QString>

#include <memory>
#include <thread>

/// One open XML file. Read and change it through `Root` and the routines of platform/xml.h.
class TXMLBase {
public:
    /// For a file that the module cannot run without: raises an `Error` when it is missing, and tells the user and
    /// ends the process when it is damaged, unless a `TQuietFileFaults` lives on this thread: then it raises an `Error`
    /// for that too. A blank name means "DictData.dat" beside the library.
    explicit TXMLBase(const QString& fileName);
    virtual ~TXMLBase() = default;
    Q_DISABLE_COPY_MOVE(TXMLBase)

    /// For any other file: none when it is missing or damaged. `error` receives the reason.
    static std::unique_ptr<TXMLBase> TryOpen(const QString& fileName, QString* error = nullptr);

    const QString& FileName() const { return fileName_; }
    pugi::xml_node Root() const { return document_->document_element(); }

    // Both raise an `Error` when the file cannot be written.
    void Save() const;
    void SaveAs(const QString& fileName) const; ///< A blank name means the file's own.

private:
    TXMLBase() = default;

    QString fileName_;
    /// Shared with the others that were opened on this thread from the same bytes: the dictionary's parts all read one
    /// file, and each works in sections of its own.
    std::shared_ptr<pugi::xml_document> document_;
};

/// While one lives, a damaged file that a `TXMLBase` opens on this thread is only an `Error`: for a thread other than
/// the interface's, which may neither tell the user nor end the process. One thread at a time may have one.
class TQuietFileFaults {
public:
    TQuietFileFaults();
    ~TQuietFileFaults();
    Q_DISABLE_COPY_MOVE(TQuietFileFaults)

private:
    std::thread::id outer_;
};
