#pragma once

#include "tests/fundrail/support/bank_test.h"

#include "fundrail/link/requests.h"

/// Sends any request; one that moves money goes also when it would first ask whether to go again.
template <typename Request, typename... Arguments>
RequestResult SendAnyway(Request& request, const Arguments&... arguments)
{
    if constexpr (requires { request.Execute(arguments..., fundrail::Asker()); })
        return *request.Execute(arguments..., [](const QString&) { return true; });
    else
        return request.Execute(arguments...);
}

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
        fundrail::UnknownRequests::Instance().Clear();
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

    /// The reports since the last call, each as "level text". Of a notice that an outcome is unknown, the first line.
    QStringList TakeNotices()
    {
        QStringList notices;
        for (const WindowMessage& message : Take(fundrail::WM_BANK_NOTICE)) {
            const bool unknown = message.p1 == fundrail::OUTCOME_UNKNOWN;
            notices +=
                QString::number(message.p2) + u' ' + (unknown ? message.text.section("\r\n", 0, 0) : message.text);
        }
        return notices;
    }

    /// What the reports since the last call have logged, each as "level content".
    QStringList TakeLogged()
    {
        QStringList contents;
        for (const WindowMessage& message : Take(fundrail::WM_BANK_LOG))
            contents +=
                QString::number(message.p2) + u' ' + message.text.trimmed().section("\r\n", -1).section(u'：', 1);
        return contents;
    }

    QList<WindowMessage> Take(std::uint32_t number)
    {
        QList<WindowMessage> taken = owner.Numbered(number);
        owner.messages.removeIf([number](const WindowMessage& message) { return message.number == number; });
        return taken;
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
