#pragma once

// The host's way to the exchange's business server.

#include "hostapi/outcome.h"

#include <QByteArray>
#include <QStringList>
#include <QVariant>

/// Fields as NAME=value.
using TStringArray = QStringList;

/// Every call blocks until the server has answered. On false, `message` is the reason.
class IDataService {
public:
    virtual bool QueryData(const QString& functionCode, const TStringArray& params, QByteArray& stream,
                           QString& message) = 0;
    virtual bool GetSingleValue(const QString& functionCode, const TStringArray& params, QVariant& value,
                                QString& message) = 0;
    virtual bool BusinessExecute(const QString& functionCode, const TStringArray& params, const TStringArray* list,
                                 QString& message) = 0;
    virtual bool ClientLog(const QString& state, QString& message) = 0;

protected:
    virtual ~IDataService() = default;
};

/// Offered by the host object "Common.Orvane".
class IOrvanePluginService {
public:
    virtual IDataService* GetDataService() = 0;

protected:
    virtual ~IOrvanePluginService() = default;
};

/// Offered beside `IDataService` by a service written to this contract, which a library finds with `dynamic_cast`.
class IDataServiceOutcome {
public:
    /// As `BusinessExecute`, answering how it ended; `message` is the reason when it was not done.
    virtual HostOutcome BusinessOutcome(const QString& functionCode, const TStringArray& params,
                                        const TStringArray* list, QString& message) = 0;

protected:
    virtual ~IDataServiceOutcome() = default;
};
