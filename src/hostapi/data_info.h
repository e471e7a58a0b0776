#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <cstdint>

/// The rows that a host's service answers with, as texts. Each row has a text for each field, in the fields' order;
/// field names are matched without regard to case.
struct HostTable {
    QStringList fields;
    QList<QStringList> rows;
};

/// What goes into and comes out of the host's `GetHostData` and `CallService`.
struct TDataInfo {
    /// Says which of the members are meant.
    enum Kind : std::uint8_t { TEXT = 2, DATA_SET = 8, OBJECT = 16 };

    std::uint8_t kind = 0;
    QString text;             ///< A value, or the reason why a service failed.
    QByteArray data;          ///< Empty when the host has none.
    HostTable dataSet;        ///< `DATA_SET`, coming back.
    QStringList list;         ///< `OBJECT`, going in: NAME=value lines.
    QPointer<QWidget> window; ///< `OBJECT`, coming back: the caller owns it.
};

// Member by member, since a host's compiler may warn of the members that an initializer leaves out.
inline void InitStringDataInfo(TDataInfo& info, const QString& text)
{
    info = {};
    info.kind = TDataInfo::TEXT;
    info.text = text;
}

inline void InitListDataInfo(TDataInfo& info, const QStringList& list)
{
    info = {};
    info.kind = TDataInfo::OBJECT;
    info.list = list;
}

/// Where a text lies in the record "Trade.LoginRet": in code page 936, filled up with blanks or zeros.
struct LoginField {
    int offset;
    int length;
};

inline constexpr LoginField LOGIN_FIRM_ID{48, 16};
inline constexpr LoginField LOGIN_FIRM_NAME{114, 30};
inline constexpr LoginField LOGIN_IP_ADDRESS{233, 30};
inline constexpr int LOGIN_RECORD_LENGTH = 263;
