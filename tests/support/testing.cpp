/*
 * Gives tests readable failure output, a currency literal, waiting, screenshots and paths into the
 * source tree.
 */
#include "tests/support/testing.h"

#include <QDeadlineTimer>
#include <QDir>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

// Bytes outside the listed punctuation and the unreserved characters appear as a backslash and two
// hex digits: a line feed prints as \0A.
void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toPercentEncoding(" =,:;|/", {}, '\\').constData() << '"';
}

void PrintTo(const Currency& value, std::ostream* out)
{
    *out << value.ToString();
}

std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

Currency operator""_c(const char* text, std::size_t length)
{
    return Currency::Parse(QString::fromLatin1(text, static_cast<qsizetype>(length))).value();
}

// The condition is tested before the deadline, so it is checked at least once, then about every 2
// ms for up to 30 seconds.
bool WaitFor(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(2);
    }
    return true;
}

void SaveScreen(QWidget* widget, const QString& name)
{
    const QString folder = SourceFile("build/screens/");
    QDir().mkpath(folder);
    // Applies pending layout changes first, so that the picture shows the widgets in their final
    // places.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_TRUE(widget->grab().save(folder + name + ".png")) << name;
}

QString SourceFile(const QString& path)
{
    return SOURCE_FOLDER "/" + path;
}
