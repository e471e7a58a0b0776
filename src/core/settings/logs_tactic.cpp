/*
 * Keeps a switch and a file name for each work log, both found by using the `LogKind` as an index
 * into one table. The write methods do not look at the switches; a caller such as `LogWorkInfo`
 * asks `GetFlag` first. The switches are all off until `ReadKeys` has run.
 */
#include "core/settings/logs_tactic.h"

#include "core/logs/sys_log_manager.h"
#include "core/settings/key_table.h"

namespace {

constexpr char SECTION[] = "LogsTactic";

struct Log {
    const char* file;
    FlagKey flag;
};

// The rows must stay in the order of `LogKind`: `LogKind::Password` is 2 and so finds
// "PassWordLog" with "ModiPassLogFlag".
constexpr Log LOGS[LOG_KIND_COUNT] = {
    {"OrderLog", {"OrderLogFlag", true}},         {"CancelLog", {"CancelLogFlag", true}},
    {"PassWordLog", {"ModiPassLogFlag", true}},   {"MarketLog", {"MarketLogFlag", false}},
    {"LoginLog", {"LoginLogFlag", true}},         {"ReportLog", {"ReportLogFlag", true}},
    {"FundrailLog", {"ClearLogFileFlag", false}}, {"AutoBackLog", {"AutoBackLogFlag", true}},
    {"DepotLog", {"DepotLogFlag", true}},         {"JSLog", {"JSLogFlag", true}},
    {"Quillon", {"DisplayLogsTactic", false}},
};

// The cast turns a negative number into a huge one, so a single comparison guards both ends of the
// arrays: 10 passes, 11 and -1 do not.
bool IsKnown(LogKind kind)
{
    return static_cast<unsigned>(kind) < LOG_KIND_COUNT;
}

} // namespace

TLogsTactic::TLogsTactic(ConfigFiles& files, QString logFolder)
    : TTacticClass(files)
    , logFolder_(std::move(logFolder))
{
}

bool TLogsTactic::GetFlag(LogKind kind) const
{
    return IsKnown(kind) && flags_[static_cast<int>(kind)];
}

void TLogsTactic::SetFlag(LogKind kind, bool value)
{
    if (IsKnown(kind))
        flags_[static_cast<int>(kind)] = value;
}

// Nothing is put between folder and name, so `logFolder_` has to end with a separator. An unknown
// kind gives an empty name.
QString TLogsTactic::GetLogFileName(LogKind kind) const
{
    return IsKnown(kind) ? logFolder_ + LOGS[static_cast<int>(kind)].file + ".Log" : QString();
}

void TLogsTactic::WriteInfo(const QString& text, LogKind kind) const
{
    WriteInfoLog(text, GetLogFileName(kind));
}

void TLogsTactic::WriteError(const QString& text, LogKind kind) const
{
    WriteErrorLog(text, GetLogFileName(kind));
}

void TLogsTactic::ReadKeys()
{
    for (int i = 0; i < LOG_KIND_COUNT; ++i)
        flags_[i] = ReadBool(SECTION, LOGS[i].flag.name, LOGS[i].flag.fallback);
}

void TLogsTactic::WriteKeys()
{
    for (int i = 0; i < LOG_KIND_COUNT; ++i) {
        // This switch is read from the file but not stored, so a `SetFlag` on it lasts only until
        // the next reading.
        if (LogKind(i) != DISPLAY_LOGS_TACTIC)
            WriteBool(SECTION, LOGS[i].flag.name, flags_[i]);
    }
}
