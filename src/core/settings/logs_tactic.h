#pragma once

#include "core/settings/tactic_class.h"

#include <array>

/// A work log, and the switch of the same number.
enum class LogKind { Order, Cancel, Password, Market, Login, Report, Fundrail, AutoBack, Depot, JS, Module };

inline constexpr int LOG_KIND_COUNT = 11;

// Two switches mean something other than the log of their number.
inline constexpr LogKind CLEAR_LOG_FILE_FLAG = LogKind::Fundrail;
inline constexpr LogKind DISPLAY_LOGS_TACTIC = LogKind::Module;

/// [LogsTactic]: the work logs and their switches.
class TLogsTactic : public TTacticClass {
public:
    TLogsTactic(ConfigFiles& files, QString logFolder);

    bool GetFlag(LogKind kind) const;
    void SetFlag(LogKind kind, bool value);
    QString GetLogFileName(LogKind kind) const;

    // Whatever the switch says.
    void WriteInfo(const QString& text, LogKind kind) const;
    void WriteError(const QString& text, LogKind kind) const;

private:
    void ReadKeys() override;
    void WriteKeys() override;

    QString logFolder_;
    std::array<bool, LOG_KIND_COUNT> flags_{};
};
