// Input made to cost far more than its size: an answer that never ends, a bank reply of empty rows, a quote layout
// nested deep below its columns and a guide that includes one file again and again. Each is refused, or read within
// its bound, in a process of its own, so that its peak memory is its own.

#include "bench/support/figure.h"
#include "bench/support/reading.h"
#include "fundrail/link/bank_link.h"
#include "fundrail/link/requests.h"
#include "fundrail/link/unknown_requests.h"
#include "hostapi/socket_packet.h"
#include "platform/code_page.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/library.h"
#include "sandbox/bank/wire.h"
#include "sandbox/host/tcp_service.h"
#include "screens/framework/market/market_layout.h"
#include "screens/framework/navigation/guide_tree.h"
#include "tests/support/scripted_peer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>
#include <limits>
#include <map>
#include <optional>

namespace {

// Each case pairs a prepare step, which makes the input and starts any peer, with a read step,
// which is timed. A figure calls Measured, which starts this program again with the case's name in
// RUN_ONE and a figure's title as argument. The child comes to Measured by the same road, sees its
// name and goes into RunHere, which prints seconds, megabytes and outcome and exits. The parent
// keeps the least of three runs. NAMES gives the titles and Cases the code, joined by name.
constexpr char RUN_ONE[] = "HOSTILE_INPUT_BENCH_RUN";

/// A reader's input, made before the clock starts, and the reading itself, which answers what became of it.
struct Case {
    // Has to run before read. The state that the two work on is held by their lambdas, so the Case
    // must live until read returns.
    std::function<void()> prepare;
    std::function<QString()> read;
};

// An answer whose packets all say that more follows: 2 GiB of them offered.
Case EndlessAnswer()
{
    constexpr int QUERY = 0x1001;
    // The cast comes before the shift, as 2 << 30 is 2,147,483,648, one more than a 32-bit int can
    // hold.
    constexpr qsizetype OFFERED = qsizetype(2) << 30;
    struct Listener : ITCPListener {
        void DataArrived(const TSocketPacket&) override {}
    };
    // An optional, so that the peer is made in prepare and not when the case is.
    auto peer = std::make_shared<std::optional<ScriptedPeer>>();
    auto service = std::make_shared<TcpService>();
    auto listener = std::make_shared<Listener>();
    return {[=] {
                peer->emplace([](PeerConnection& client) {
                    client.ReadPacket();
                    const QByteArray body(TSocketPacket::MAX_BODY_LENGTH, 'x');
                    // Once the connection has ended, each of the rest fails at once.
                    for (qsizetype sent = 0; sent < OFFERED; sent += body.size())
                        client.WritePacket(QUERY, body, false);
                });
                // Well above the figure's bound of one second, yet below the two minutes that
                // Measured gives a child, so a wait that runs out can still be printed as an
                // outcome.
                service->SetAnswerTimeout(std::chrono::minutes(1));
                service->RegisterCommand(listener.get(), QUERY);
                service->Apply(listener.get());
                if (!service->Connect((*peer)->Port()))
                    throw Error("cannot connect");
            },
            [=] {
                TSocketPacket request(0, QUERY);
                request.SetBodyText("?");
                TSocketPacket answer;
                return service->SendAndWait(request, answer) ? QString("%1 bytes joined").arg(answer.GetBodySize())
                                                             : service->GetLastError();
            }};
}

// A reply to a transfer of 16 MiB in frames of empty rows, or of as many rows or values as are read.
Case BankReply(int columns, qsizetype rowsInAll)
{
    // Has to equal the DefaultKey written to Bank.ini below, since the frames are scrambled with
    // it.
    constexpr char KEY[] = "Demo-Key";
    constexpr qsizetype MOST_FRAME_ROWS_BYTES = 9'000;
    constexpr int LAST_FRAME_AT = 46;
    auto folder = std::make_shared<QTemporaryDir>();
    auto reply = std::make_shared<QByteArrayList>();
    auto peer = std::make_shared<std::optional<ScriptedPeer>>();
    return {[=] {
                if (!WriteFile(folder->filePath("Bank.ini"), "[system]\nDefaultKey=Demo-Key\n"))
                    throw Error("cannot write the settings");
                SetLibraryFile(folder->filePath("Fundrail"));
                // An empty value is one byte here, so a frame carries up to 9,000 of them: 9,000
                // rows of one column or 36 of 250. More than 9,000 columns would give 0 rows and a
                // loop without end.
                const qsizetype frameRows = MOST_FRAME_ROWS_BYTES / columns;
                for (qsizetype rows = 0; rows < rowsInAll; rows += frameRows) {
                    // Starts from the payload of a reply without rows; the rows are then appended
                    // as one 0x08 byte for each empty value.
                    QByteArray payload = bank::Payloads("90004", {QStringList(columns, "A"), {}}).constFirst();
                    // Marks whether more frames follow. 98,000 rows of one column take 11 frames:
                    // ten with Y and a last one, from row 90,000, with N and the 8,000 rows left.
                    payload[LAST_FRAME_AT] = rows + frameRows >= rowsInAll ? 'N' : 'Y';
                    payload += QByteArray(std::min(frameRows, rowsInAll - rows) * columns, '\x08');
                    *reply += bank::Frame(bank::FrameType::Scrambled, payload, KEY);
                }
                peer->emplace([=](PeerConnection& client) {
                    // Takes in the whole request before replying: the first four bytes of the
                    // prefix are a length in decimal digits, so "0120" means 120 bytes more.
                    client.Read(client.Read(fundrail::PREFIX_LENGTH).left(4).trimmed().toInt());
                    // A frame at a time, so that what the peer holds is not counted as the reader's.
                    for (const QByteArray& frame : *reply)
                        client.Write(frame);
                });
                fundrail::BankLink::Instance().Connect({{"127.0.0.1", (*peer)->Port()}, "A1", 60'000});
            },
            [] {
                fundrail::TFundrail transfer;
                transfer.reportOn = false;
                const RequestResult result =
                    *transfer.Execute(fundrail::Direction::In, {}, [](const QString&) { return true; });
                if (result.IsAccepted())
                    return QString("%1 rows read").arg(transfer.Rows().RowCount());
                return result.IsUnknown() ? QString("the outcome unknown") : "not unknown: " + transfer.Message();
            }};
}

// A Market.xml nested `levels` deep below its first column.
Case NestedLayout(int levels)
{
    auto folder = std::make_shared<QTemporaryDir>();
    const QString file = folder->filePath("Market.xml");
    return {[=] {
                // 10,000 levels take 70,000 bytes, 3 for each opening tag and 4 for each closing
                // one, so the file is small and only its depth is great.
                const QByteArray nested = R"(<?xml version="1.0" encoding="GBK"?><Market><col ID="WareID">)"
                                          + QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels)
                                          + "</col></Market>";
                if (!WriteFile(file, nested))
                    throw Error("cannot write the layout");
            },
            [=] {
                QString outcome = "read";
                // A refusal comes as an error, whose reason becomes the outcome; without one it
                // stays "read".
                Guarded([&] { ReadMarketLayout(file); }, [&](const QString& reason) { outcome = reason; });
                return outcome;
            }};
}

// A guide whose lines include a file of 3,000 lines 3,000 times, read and built into a tree.
Case RepeatedIncludes()
{
    // 3,000 includes of 3,000 lines ask for 9,000,000 items, from two files that are small.
    constexpr int LINES = 3'000;
    auto folder = std::make_shared<QTemporaryDir>();
    auto environment = std::make_shared<std::optional<EnvironmentOverrides>>();
    return {[=] {
                environment->emplace();
                (*environment)->programFolder = folder->path() + u'/';
                QString many;
                for (int line = 0; line < LINES; ++line)
                    many += QString("  项%1,0,%2,0,1,1,1,0,,\r\n").arg(line).arg(100 + line);
                if (!WriteFile(folder->filePath("Many.txt"), ToCodePage(many))
                    || !WriteFile(
                        folder->filePath("Guide.Dat"),
                        ToCodePage(QString("根,0,1,0,0,0,1,0,,\r\n") + QString("EXP Many.txt\r\n").repeated(LINES))))
                    throw Error("cannot write the guide");
            },
            [=] {
                TInitTreeView& loader = GetGuideLoader();
                loader.LoadGuide(folder->filePath("Guide.Dat"));
                GuideTree tree;
                return loader.BuildTree(&tree, "VQ") ? QString("%1 nodes").arg(tree.topLevelItem(0)->childCount())
                                                     : QString("no tree");
            }};
}

const std::map<QString, std::function<Case()>>& Cases()
{
    // Holds functions that make a case, not cases, so a child builds just the one it was started
    // for. A key has to match a name in NAMES, as RunHere looks it up with at().
    static const std::map<QString, std::function<Case()>> cases{
        {"endless answer", EndlessAnswer},
        {"empty rows", [] { return BankReply(1, 16 << 20); }},
        {"rows read", [] { return BankReply(1, 98'000); }},
        {"values read", [] { return BankReply(250, 3'600); }},
        {"nested 10,000", [] { return NestedLayout(10'000); }},
        {"nested 30,000", [] { return NestedLayout(30'000); }},
        {"includes", RepeatedIncludes},
    };
    return cases;
}

// The name is the key in Cases and the value of RUN_ONE; the title of the seconds is also the
// argument that picks the figure a child runs.
struct Named {
    const char* name;
    const char* seconds;
    const char* megabytes;
};

const Named NAMES[] = {
    {"endless answer", "host: an answer of packets that all say more follows, 2 GiB offered, stopped (s)",
     "host: an answer of packets that all say more follows, 2 GiB offered, stopped (MB at the peak)"},
    {"empty rows", "bank: a reply of 16 MiB of empty rows, refused (s)",
     "bank: a reply of 16 MiB of empty rows, refused (MB at the peak)"},
    {"rows read", "bank: a reply of 98,000 empty rows, read (s)",
     "bank: a reply of 98,000 empty rows, read (MB at the peak)"},
    {"values read", "bank: a reply of 900,000 empty values in 250 columns, read (s)",
     "bank: a reply of 900,000 empty values in 250 columns, read (MB at the peak)"},
    {"nested 10,000", "layout: a Market.xml nested 10,000 levels below a column, refused (s)",
     "layout: a Market.xml nested 10,000 levels below a column, refused (MB at the peak)"},
    {"nested 30,000", "layout: a Market.xml nested 30,000 levels below a column, refused (s)",
     "layout: a Market.xml nested 30,000 levels below a column, refused (MB at the peak)"},
    {"includes", "guide: a 3,000-line file included 3,000 times, read and built (s)",
     "guide: a 3,000-line file included 3,000 times, read and built (MB at the peak)"},
};

/// Runs the case once in this process, which was started for it alone, says how it went and ends.
[[noreturn]] void RunHere(const QString& name)
{
    const Case test = Cases().at(name)();
    // Done before the baseline and the clock, so that neither the time spent on the input nor the
    // memory it still holds counts as the reader's.
    test.prepare();
    const double before = KilobytesOf("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    const QString outcome = test.read();
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double megabytes = (KilobytesOf("VmHWM:") - before) / 1024;
    // Three fields split by tabs, as Measured expects, so an outcome may hold no tab. _Exit need
    // not write out buffered output, so the flush comes first.
    std::printf("%f\t%f\t%s", seconds, megabytes, qUtf8Printable(outcome));
    std::fflush(stdout);
    std::_Exit(0);
}

/// The best of three runs, each in a process of its own, which measures this figure alone.
Reading Measured(const Named& named)
{
    // True in the child, where RunHere ends the process; without this the child would start
    // children of its own, and they theirs.
    if (qEnvironmentVariable(RUN_ONE) == named.name)
        RunHere(named.name);
    Reading best{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), {}};
    for (int run = 0; run < 3; ++run) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(RUN_ONE, named.name);
        child.setProcessEnvironment(environment);
        // The title of the seconds figure serves for the megabytes too, as each run prints both.
        child.start(QCoreApplication::applicationFilePath(), {named.seconds});
        if (!child.waitForFinished(120'000) || child.exitCode() != 0)
            throw Error("the reading process failed: " + QString::fromUtf8(child.readAllStandardError()));
        const QStringList fields = QString::fromUtf8(child.readAllStandardOutput()).split(u'\t');
        if (fields.size() != 3)
            throw Error("the reading process said nothing");
        // Least time and least peak are kept apart and may come from different runs; the outcome
        // is the last run's.
        best = {std::min(best.seconds, fields[0].toDouble()), std::min(best.megabytes, fields[1].toDouble()),
                fields[2]};
    }
    std::fprintf(stderr, "%s: %s\n", named.name, qUtf8Printable(best.outcome));
    return best;
}

std::vector<Figure> MakeFigures()
{
    constexpr double MOST_SECONDS = 1;
    constexpr double MOST_MEGABYTES = 200;
    std::vector<Figure> figures;
    figures.reserve(2 * std::size(NAMES));
    for (const Named& named : NAMES) {
        // The reference stays good after this function, since NAMES lasts as long as the program.
        // Nothing is measured until the figure runs.
        figures.emplace_back(named.seconds, MOST_SECONDS, "s", [&named] { return Measured(named).seconds; });
        figures.emplace_back(named.megabytes, MOST_MEGABYTES, "MB", [&named] { return Measured(named).megabytes; });
    }
    return figures;
}

} // namespace

const std::vector<Figure> HOSTILE_INPUT_FIGURES = MakeFigures();
