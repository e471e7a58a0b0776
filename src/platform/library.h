#pragma once

#include <QString>

/// The file of the library that holds this code (not of the host program, unless that is the one asking).
QString LibraryFile();

/// The folder of `LibraryFile`, with a final separator.
QString LibraryFolder();

/// The folder of the file that really holds this code, whatever `SetLibraryFile` says, with a final separator.
QString LoadedFolder();

/// For a program that links a library's layers into itself: where that library would lie. Empty undoes it.
void SetLibraryFile(const QString& path);

/// The function `name` of the system library `file` (as "libzip.so.4"), which is loaded on the first call and kept to
/// the end of the process; none when either is missing. For code that most sessions never reach, so that a library's
/// start does not pay for loading what it needs.
void* FindSystemFunction(const char* file, const char* name);

template <typename Function>
Function* FindSystemFunction(const char* file, const char* name)
{
    return reinterpret_cast<Function*>(FindSystemFunction(file, name));
}

/// A library loaded by file name, and unloaded with this object.
class SharedLibrary {
public:
    /// Raises an `Error` with the system's reason.
    explicit SharedLibrary(const QString& path);
    ~SharedLibrary();
    Q_DISABLE_COPY_MOVE(SharedLibrary)

    /// The exported function of that name, or none.
    template <typename Function>
    Function* Find(const char* name) const
    {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

private:
    void* FindSymbol(const char* name) const;

    void* handle_;
};
