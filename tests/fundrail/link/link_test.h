#pragma once

#include "tests/fundrail/support/bank_test.h"

#include "fundrail/link/requests.h"

/// Keeps the messages that it gets.
class MessageRecorder : public QObject {
public:
    QList<WindowMessage> Numbered(std::uint32_t number) const
    {
        QList<WindowMessage> found = messages;
        found.removeIf([number](const WindowMessage& message) { return message.number != number; });
        return found;
    }

    QList<WindowMessage> messages;

protected:
    void customEvent(QEvent* event) override { messages += *MessageEvent::From(event); }
};

/// Requests of trader 300001, who has one account and 50,000 in a market account that the bank keeps.
class LinkTest : public BankTest {
public:
    static constexpr char TRADER[] = "300001";
    static constexpr char ACCOUNT[] = "6200001000300001";

    LinkTest()
    {
        ActAsLibrary("Fundrail");
        fundrail::SocksSettings() = {};
    }

    ~LinkTest() override { fundrail::BankLink::Instance().Disconnect(); }

    void Prepare(fundrail::TBankTransfer& request)
    {
        request.ownerWindow = &owner;
        request.bankId = "001";
        request.paras.user = TRADER;
        request.paras.password = FUNDS_PASSWORD;
    }

    /// Forgets the login's reports when it succeeds.
    bool LogInToBank(const fundrail::Endpoint& server = {})
    {
        fundrail::TBankLogin login;
        Prepare(login);
        if (server.port != 0)
            std::tie(login.paras.host, login.paras.port) = std::tie(server.host, server.port);
        const bool accepted = login.Execute().IsAccepted();
        if (accepted)
            owner.messages.clear();
        return accepted;
    }

    static fundrail::FieldValues Order(const QString& hundredths)
    {
        return {{"CustBankAcctNo", ACCOUNT},
                {"CustTradeID", TRADER},
                {"CustMoneyPwd", FUNDS_PASSWORD},
                {"ChangeMoney", hundredths}};
    }

    /// The reports since the last call, each as "level text".
    QStringList TakeNotices()
    {
        QStringList notices;
        for (const WindowMessage& message : owner.Numbered(fundrail::WM_BANK_NOTICE))
            notices += QString::number(message.p2) + u' ' + message.text;
        owner.messages.clear();
        return notices;
    }

    MessageRecorder owner;
};

MATCHER_P(Begins, start, "")
{
    return arg.startsWith(start);
}

MATCHER_P(Mentions, part, "")
{
    return arg.contains(part);
}
