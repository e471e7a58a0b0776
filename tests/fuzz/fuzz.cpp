/*
 * Replays the saved cases of a name through a reader and then, where HAS_FUZZER is defined, hands
 * the same reader to libFuzzer. Otherwise the second step is empty and a test ends with its saved
 * cases.
 */
#include "tests/fuzz/fuzz.h"

#include "platform/files.h"

#include <QDir>

namespace {

using Reader = std::function<void(const QByteArray&)>;

#ifdef HAS_FUZZER
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*callback)(const std::uint8_t*, std::size_t));

/// Ends the process when its time is up.
void Explore(const QString& name, const QDir& cases, const Reader& read)
{
    // The callback is a plain function pointer and cannot capture, so it reaches the reader
    // through a static. Only the first call sets it.
    static const Reader* reader = &read;
    const QString corpus = SourceFile("build/fuzz/corpus/" + name);
    EnsureFolder(corpus);

    QByteArrayList arguments = qgetenv("FUZZ_OPTIONS").simplified().split(' ');
    arguments.prepend("fuzz");
    // The corpus precedes the cases because libFuzzer writes new inputs to the first directory it
    // is given and only reads the others.
    arguments << "-artifact_prefix=" + QFile::encodeName(corpus) + '-' << QFile::encodeName(corpus)
              << QFile::encodeName(cases.path());
    std::vector<char*> pointers;
    for (QByteArray& argument : arguments)
        pointers.push_back(argument.data());
    int argc = static_cast<int>(pointers.size());
    char** argv = pointers.data();
    LLVMFuzzerRunDriver(&argc, &argv, [](const std::uint8_t* data, std::size_t size) {
        (*reader)(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        return 0;
    });
}
#else
void Explore(const QString&, const QDir&, const Reader&) {}
#endif

} // namespace

void Fuzz(const QString& name, const Reader& read)
{
    const QDir cases(SourceFile("tests/fuzz/cases/" + name));
    const QStringList files = cases.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << "No cases in " << cases.path();
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        read(ReadFile(cases.filePath(file)).value());
    }
    Explore(name, cases, read);
}
