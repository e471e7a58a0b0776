#include "sandbox/host/host_application.h"

#include "hostapi/host_codes.h"
#include "platform/code_page.h"
#include "platform/environment.h"
#include "platform/format.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>

namespace {

constexpr std::chrono::seconds RECONNECT_INTERVAL(2);
constexpr int ANSWER_NO = 2;

/// Qt's own dialogs and menus speak Chinese, like the screens, for as long as `owner` lives.
void TranslateQt(QObject* owner)
{
    auto* translator = new QTranslator(owner);
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        qWarning("Qt's Chinese translation is not installed, so its own dialogs are in English");
}

QString PlainText(const QString& text)
{
    return ReplaceText(text, "<BR>", "\n");
}

QByteArray LoginRecord(const TraderLogin& login)
{
    QByteArray record(LOGIN_RECORD_LENGTH, '\0');
    const auto put = [&record](LoginField field, const QString& text) {
        const QByteArray bytes = ToCodePage(LeftBytes(text, field.length));
        record.replace(field.offset, bytes.size(), bytes);
    };
    put(LOGIN_FIRM_ID, login.firmId);
    put(LOGIN_FIRM_NAME, login.firmName);
    put(LOGIN_IP_ADDRESS, login.ipAddress);
    return record;
}

/// The answer is a record of column names and one row.
TraderLogin ReadLoginAnswer(const TSocketPacket& answer, const QString& traderId, const QString& password)
{
    const QStringList records = FromCodePage(answer.GetBodyText()).split(u'\x06');
    const QStringList names = records.value(0).split(u'\x01');
    const QStringList values = records.value(1).split(u'\x01');
    const auto field = [&](const char* name) { return values.value(names.indexOf(name)); };
    return {traderId, password, field("FIRMID"), field("FIRMNAME"), field("IP"), field("FIRMCTL"), field("MARKETST")};
}

} // namespace

HostApplication::HostApplication(const Installation& installation)
    : installation_(installation)
    , skin_(installation.ProgramFolder() + "Skin.ini")
    , bus_([this](const WindowMessage& message) {
        Report(ReportKind::Announcement, Format("$%.4x %d", message.number, message.p1));
    })
{
    TranslateQt(this);

    const IniFile config(installation.ConfigFile());
    state_.layout = static_cast<HostLayout>(std::clamp(config.ReadInteger("Host", "Layout"), 0, 2));
    if (const int timeout = config.ReadInteger("Host", "AnswerTimeout"); timeout > 0) {
        trade_.SetAnswerTimeout(std::chrono::milliseconds(timeout));
        market_.SetAnswerTimeout(std::chrono::milliseconds(timeout));
    }

    reconnectTimer_.setSingleShot(true);
    reconnectTimer_.setInterval(RECONNECT_INTERVAL);
    connect(&reconnectTimer_, &QTimer::timeout, this, &HostApplication::ConnectMarket);
    connect(&market_, &TcpService::ConnectionLost, &reconnectTimer_, qOverload<>(&QTimer::start));
}

void HostApplication::ForgetModule()
{
    module_ = nullptr;
    messageFormClass_ = nullptr;
}

void HostApplication::RegisterService(const QString& name, Service service)
{
    services_[UpperCase(name)] = std::move(service);
}

void HostApplication::RegisterHostObject(const QString& name, std::unique_ptr<IHostObject> object)
{
    objects_[UpperCase(name)] = std::move(object);
}

bool HostApplication::ConnectMarket()
{
    if (!market_.Connect(ports_.market)) {
        reconnectTimer_.start();
        return false;
    }
    reconnectTimer_.stop();
    bus_.Publish({HOST_MARKET_CONNECTED});
    return true;
}

bool HostApplication::Login(const QString& traderId, const QString& password, QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = IsBlank(reason) ? "登录失败" : reason;
        return false;
    };
    if (std::ranges::any_of(traderId + password, [](QChar c) { return c < u' '; }))
        return fail("交易员或密码含有非法字符");

    TSocketPacket request(0, LOGIN_COMMAND);
    request.SetBodyText(ToCodePage(Format("TRADERID=%s\x01TRADPWD=%s\x01", traderId, password)));
    TSocketPacket answer;
    if (!trade_.Connect(ports_.trade) || !trade_.SendAndWait(request, answer)) {
        trade_.Close();
        return fail(trade_.GetLastError());
    }
    AcceptLogin(ReadLoginAnswer(answer, traderId, password));
    return true;
}

void HostApplication::AcceptLogin(const TraderLogin& login)
{
    SetHostValue("Trade.TraderID", login.traderId);
    SetHostValue("Trade.Password", login.password);
    SetHostValue("Trade.FirmCtl", login.rights);
    SetHostValue("Market.Sta", Format("MID=VQ\x01ST=%s\x01\x06", login.marketState));
    loginRecord_ = LoginRecord(login);

    bus_.Publish({HOST_LOGGED_IN});
    emit LoggedIn();
    bus_.Publish({HOST_IDLE, 0, 1});
}

ITCPService* HostApplication::GetTCPService(const QString& name)
{
    return SameText(name, "Trade") ? &trade_ : SameText(name, "Market") ? &market_ : nullptr;
}

IHostObject* HostApplication::GetHostObject(const QString& name)
{
    const auto found = objects_.find(UpperCase(name));
    return found != objects_.end() ? found->second.get() : nullptr;
}

bool HostApplication::CallService(const QString& name, const QString& text, TDataInfo& info)
{
    if (const auto found = services_.find(UpperCase(name)); found != services_.end())
        return found->second(text, info);
    InitStringDataInfo(info, Format("服务[%s]不存在", name));
    return false;
}

void HostApplication::GetHostData(const QString& name, TDataInfo& info)
{
    info.data = SameText(name, "Trade.LoginRet") ? loginRecord_ : QByteArray();
}

QString HostApplication::GetHostValue(const QString& name) const
{
    const auto found = values_.find(UpperCase(name));
    return found != values_.end() ? found->second : QString();
}

void HostApplication::SetHostValue(const QString& name, const QString& value)
{
    values_[UpperCase(name)] = value;

    // A module announces a logout in no other way.
    if (SameText(name, "Trade.TraderID") && value.isEmpty() && !IsLoggedOff()) {
        SetHostValue("Trade.Password", {});
        SetHostValue("Trade.FirmCtl", {});
        loginRecord_.clear();
        emit LoggedOut();
    }
}

int HostApplication::Ask(const QString& text, int flags)
{
    const DefaultAnswer answer = (flags & ASK_DEFAULT_NO) != 0 ? DefaultAnswer::No : DefaultAnswer::Yes;
    return ShowBox(BoxKind::Question, text, answer) ? ANSWER_YES : ANSWER_NO;
}

void HostApplication::Notify(const QString& text, NoticeKind kind)
{
    Report(kind == NoticeKind::RequestFailed ? ReportKind::Failure : ReportKind::Notice, text);
}

void HostApplication::ReportProgress(int rowTotal, int position)
{
    Report(ReportKind::RowProgress, Format("%d/%d", position, rowTotal));
}

QDateTime HostApplication::GetServerTime() const
{
    return Now();
}

QString HostApplication::GetCountDate() const
{
    return Today().toString("yyyyMMdd");
}

bool HostApplication::ShowBox(BoxKind kind, const QString& text, DefaultAnswer answer)
{
    return boxHandler_ && boxHandler_(kind, PlainText(text), answer);
}

void HostApplication::Report(ReportKind kind, const QString& text)
{
    emit Reported(kind, PlainText(text));
}
