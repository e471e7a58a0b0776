#pragma once

// One class for each function of the server. A field that `Execute` is not given has its default, or is empty.

#include "fundrail/link/request_kinds.h"

namespace fundrail {

template <const RequestKind& Kind>
class Request : public TBankTransfer {
public:
    Request()
        : TBankTransfer(Kind)
    {
    }

    RequestResult Execute(const FieldValues& values) { return Send(Kind, values); }
};

/// A request that is one of two functions, as a `Choice` of 0 or 1 says.
template <typename Choice, const RequestKind& First, const RequestKind& Second>
class TwoWayRequest : public TBankTransfer {
public:
    TwoWayRequest()
        : TBankTransfer(First)
    {
    }

    RequestResult Execute(Choice choice, const FieldValues& values)
    {
        return Send(int(choice) == 0 ? First : Second, values);
    }
};

/// A request that moves money or signs a trader up. `ask` is asked before it goes out again while what became of the
/// same request is unknown; there is no result when the trader says No, since nothing was sent.
template <const RequestKind& Kind>
class OnceRequest : public TBankTransfer {
public:
    OnceRequest()
        : TBankTransfer(Kind)
    {
    }

    std::optional<RequestResult> Execute(const FieldValues& values, const Asker& ask)
    {
        return SendOnce(Kind, values, ask);
    }
};

/// The same, for one of two functions.
template <typename Choice, const RequestKind& First, const RequestKind& Second>
class TwoWayOnceRequest : public TBankTransfer {
public:
    TwoWayOnceRequest()
        : TBankTransfer(First)
    {
    }

    std::optional<RequestResult> Execute(Choice choice, const FieldValues& values, const Asker& ask)
    {
        return SendOnce(int(choice) == 0 ? First : Second, values, ask);
    }
};

/// Numbered as the server's TradeType.
enum class Direction { Out, In };
enum class ExchangeKind { Buy, Settle };

using TQueryTransferMore = Request<kinds::TRANSFER_HISTORY>;
using TModifyMoneyPassWord = Request<kinds::CHANGE_PASSWORD>;
using TFundrail = TwoWayOnceRequest<Direction, kinds::FUNDS_OUT, kinds::FUNDS_IN>;
using TQueryBankMoney = Request<kinds::SUPERVISED_BALANCE>;
using TQueryCardMoeny = Request<kinds::CARD_BALANCE>;
using TBuyBalanceRate = TwoWayOnceRequest<ExchangeKind, kinds::BUY_CURRENCY, kinds::SETTLE_CURRENCY>;
using TQueryRateMore = Request<kinds::EXCHANGE_HISTORY>;
using TQueryMarketMoney = Request<kinds::MARKET_FUNDS>;
using TQueryWebUrl = Request<kinds::WEB_ADDRESS>;
using TInMoneyApply = OnceRequest<kinds::APPLY_FUNDS_IN>;
using TInMoneyApplyQuery = Request<kinds::APPLICATIONS>;
using TQueryFundrailState = Request<kinds::TRANSFER_STATE>;
using TQueryUnLoginPrint = Request<kinds::PRINT_RECORDS>;
using TTd70005 = Request<kinds::SIGNING_TABLES>;
using TTraderSign = OnceRequest<kinds::TRADER_SIGN>;

/// Logs in with the user and password of `paras`, on a new connection to its server.
class TBankLogin : public TBankTransfer {
public:
    TBankLogin();

    RequestResult Execute();
};

/// Asks for the fee on the amount in Memo.
class TQueryIOCommValue : public TwoWayRequest<Direction, kinds::FEE_OUT, kinds::FEE_IN> {
public:
    /// With two decimals, or "0" when the reply has none.
    QString GetFee() const;
};

/// Has the server run the query text in SqlStr.
class TGetSqlDataSet : public Request<kinds::SERVER_QUERY> {
public:
    /// The data packet; empty after a failure.
    const QByteArray& Result() const { return RawReply(); }
};

} // namespace fundrail
