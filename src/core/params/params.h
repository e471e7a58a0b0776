#pragma once

#include "core/params/system_info.h"
#include "hostapi/business_service.h"

#include <QDateTime>
#include <QString>

#include <optional>

/// The trader who is logged in.
struct TUserClass {
    /// Asked of the host each time; the module keeps no copy.
    static QString GetPassword();
    static QString GetSubNo() { return "00000"; }

    QString TraderID;
    QString FirmID;
    QString FirmName;
    QString IP;
    /// The exchange has said so since this login.
    bool FinancingOpened = false;
};

/// The host's modal boxes, for a finished text.
struct TMessBoxClass {
    static void ShowError(const QString& text);
    static void ShowInfo(const QString& text);
    static void ShowWarning(const QString& text);
    static int Ask(const QString& text, int flags = 0); ///< `IHostApplication::ANSWER_YES` for yes.
};

struct TLogsClass {
    static void WriteError(const QString& text, const QString& file);
    static void WriteInfo(const QString& text, const QString& file);
    static void WriteDailyError(const QString& text);
};

/// The parameter hub: the trader, the machine and the host's values.
class TParams {
public:
    explicit TParams(TUserClass& user);
    Q_DISABLE_COPY_MOVE(TParams)

    static bool IsLoggedIn();
    static QString GetAppPath();
    static QString GetCountDate();
    static QDateTime GetServerTime();
    static QString GetSysDate();     ///< The server's date as yyyymmdd.
    static QString GetHostVersion(); ///< As a.b.c.d.
    static std::int64_t GetParentHandle();

    const TSystemInfo& GetSystemInfo();

    /// Kept once the host has offered it; none until then.
    IOrvanePluginService* GetOrvaneService();

    TUserClass& User; ///< The hub and the settings root share one.
    TMessBoxClass MessBox;
    TLogsClass Logs;

private:
    std::optional<TSystemInfo> systemInfo_;
    IOrvanePluginService* orvaneService_ = nullptr;
};

/// Created on first use and freed by `FreeModuleData`.
TParams& GetParams();
void FreeParams();
