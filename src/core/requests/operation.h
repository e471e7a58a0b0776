#pragma once

#include "core/dictionary/protocol_manager.h"
#include "core/requests/analyze_format_string.h"
#include "core/requests/data_base.h"

/// An operation on the trading server, such as an order, and its answer.
///
///     TOperationDataGeneral request;
///     if (const RequestResult result = request.Execute("PL_XJ_DownOrder", {{"WAREID", ware}, {"PRICE", price}});
///     !result)
///         return ShowError(result.Reason());
///     const QString serial = request.GetString("SERIALNO");
class TOperationDataGeneral : public TTradeDataBase {
public:
    /// Waits for the answer. A failure is shown as a notice and leaves no answer; an unknown protocol sends nothing.
    [[nodiscard]] RequestResult Execute(const QString& protocol, const FieldList& body = {});
    [[nodiscard]] RequestResult SendCommand(std::uint16_t command, const QString& text);

    // The answer's first row, trimmed. What is absent, or is no number, reads as empty or 0.
    QString GetString(const QString& name) const { return row_.Text(name); }
    int GetInt(const QString& name) const { return row_.Int(name); }
    double GetFloat(const QString& name) const { return row_.Float(name); }
    Currency GetCurr(const QString& name) const { return row_.Curr(name); }
    const FieldList& Row() const { return row_; }

    const TAnalyzeFormatString& Answer() const { return analyzer_; }

private:
    RequestResult Run(const std::function<Request()>& build);

    TAnalyzeFormatString analyzer_;
    FieldList row_;
};

enum class WareQueryKind { Spot, Financing };

/// Asks for a ware's prices and limits. After an answer the owner window gets `NOTIFY_WARE_INFO`.
class TQueryWareInfo : public TOperationDataGeneral {
public:
    RequestResult QueryWare(const QString& wareId, const QString& bsFlag, const QString& dbFlag,
                            WareQueryKind kind = WareQueryKind::Spot, const QString& flag = "C");
    RequestResult QueryZQWare(const QString& wareId);

    /// The ware last asked for.
    const QString& GetWareID() const { return wareId_; }

private:
    RequestResult Query(const QString& protocol, const FieldList& body);

    QString wareId_;
};
