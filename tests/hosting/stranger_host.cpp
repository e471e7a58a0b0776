// A host written from the hosting guide and the headers of hostapi alone, as another vendor would write one. It knows
// Qt, the contract and the command that starts the simulators, and nothing else of this project. quillon-dev installs
// it, with the CMakeLists.txt that builds it against the installed package, in /usr/share/doc/quillon-dev/examples.
//
// usage: stranger_host SANDBOX_PROGRAM INSTALLED_LIBRARIES INSTALLED_COMMON WORK_FOLDER PICTURE
//
// It starts the simulators, gives the installed libraries a working copy, logs trader 100001 in, shows Quillon's main
// window and saves its picture, buys at the price offered, moves 100.00 into the market account with Fundrail, logs in
// to the bank again through the servers of its "Bank.ini", logs out and unloads both. It fails with a message at the
// first step that does not hold.

#include "hostapi/entry_points.h"
#include "hostapi/host_application.h"
#include "hostapi/host_codes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QLibrary>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <deque>
#include <map>
#include <set>

namespace {

constexpr char TRADER[] = "100001";
constexpr char PASSWORD[] = "123456";
constexpr char FUNDS_PASSWORD[] = "888888";
/// The simulated exchange's own login: TRADERID and TRADPWD in, a record of the firm out.
constexpr std::uint16_t LOGIN_COMMAND = 0x0001;
constexpr std::uint16_t QUERY_MONEY = 0x1220;
constexpr std::uint16_t ORDER_REPORT = 0x1255;
constexpr std::uint16_t LIMIT_ORDER = 0x1210;
constexpr int STEP_MS = 30000;

/// The simulators, which must not outlive a failure.
QPointer<QProcess> runningServers;

[[noreturn]] void Fail(const QString& step)
{
    qCritical("FAILED: %s", qUtf8Printable(step));
    if (runningServers)
        runningServers->kill();
    std::exit(EXIT_FAILURE);
}

void Check(bool holds, const QString& step)
{
    if (!holds)
        Fail(step);
    qInfo("ok: %s", qUtf8Printable(step));
}

void Await(const std::function<bool()>& condition, const QString& step)
{
    Check(QTest::qWaitFor(condition, STEP_MS), step);
}

QByteArray ToCodePage(const QString& text)
{
    return QStringEncoder("GBK").encode(text);
}

QString FromCodePage(const QByteArray& bytes)
{
    return QStringDecoder("GBK").decode(bytes);
}

/// `text` in code page 936, cut within `length` bytes at a whole character, as a field of the login record takes it.
QByteArray FieldBytes(const QString& text, int length)
{
    QByteArray bytes;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype size = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QByteArray character = ToCodePage(text.mid(at, size));
        if (bytes.size() + character.size() > length)
            break;
        bytes += character;
        at += size;
    }
    return bytes;
}

/// Name=value items, each ended by 0x01.
QByteArray Fields(const std::map<QString, QString>& fields)
{
    QString text;
    for (const auto& [name, value] : fields)
        text += name + u'=' + value + u'\x01';
    return ToCodePage(text);
}

/// The first row of an answer: records end in 0x06, fields in 0x01, and the first record names the columns.
std::map<QString, QString> FirstRow(const TSocketPacket& answer)
{
    const QStringList records = FromCodePage(answer.GetBodyText()).split(u'\x06');
    const QStringList names = records.value(0).split(u'\x01');
    const QStringList values = records.value(1).split(u'\x01');
    std::map<QString, QString> row;
    for (qsizetype field = 0; field < names.size(); ++field)
        row[names[field]] = values.value(field);
    return row;
}

/// "1234.5" as 123450 hundredths, "-0.05" as -5.
qint64 Hundredths(const QString& amount)
{
    const bool negative = amount.startsWith(u'-');
    const QStringList parts = amount.mid(negative ? 1 : 0).split(u'.');
    const qint64 value = parts[0].toLongLong() * 100 + parts.value(1).leftJustified(2, u'0').left(2).toLongLong();
    return negative ? -value : value;
}

/// A connection to one server, as the guide describes a service.
class TcpService : public ITCPService, public ITCPServiceOutcome {
public:
    TcpService()
    {
        QObject::connect(&socket_, &QTcpSocket::readyRead, &socket_, [this] { ReadPackets(); });
        partTimer_.setSingleShot(true);
        QObject::connect(&partTimer_, &QTimer::timeout, &socket_, [this] { Lose("服务器应答不完整,连接断开"); });
    }

    bool Connect(quint16 port)
    {
        Close();
        socket_.connectToHost(QHostAddress::LocalHost, port);
        return socket_.waitForConnected(STEP_MS);
    }

    int Delivered(std::uint16_t code) const { return delivered_.count(code) ? delivered_.at(code) : 0; }
    bool DeliveredAny() const { return !delivered_.empty(); }

    void RegisterPushCodes(ITCPListener* listener, const std::vector<int>& codes) override
    {
        registrations_[listener].requested.pushes.insert(codes.begin(), codes.end());
    }
    void RegisterCommand(ITCPListener* listener, int code) override
    {
        registrations_[listener].requested.command = code;
    }
    void Apply(ITCPListener* listener) override
    {
        Registration& registration = registrations_[listener];
        registration.applied = registration.requested;
    }
    void Unregister(ITCPListener* listener) override { registrations_[listener] = {}; }
    void Release(ITCPListener* listener) override { registrations_.erase(listener); }
    bool IsConnected() const override { return socket_.state() == QAbstractSocket::ConnectedState; }

    void Close() override
    {
        socket_.abort();
        input_.clear();
        partTimer_.stop();
        pushes_.clear();
        owed_.clear();
        posted_.clear();
    }

    bool SendAndWait(const TSocketPacket& request, TSocketPacket& answer) override
    {
        if (IsConnected())
            socket_.waitForReadyRead(0); // What has come before the request is not its answer.
        outcome_ = HostOutcome::Unsent;
        if (!Write(request))
            return false;
        outcome_ = HostOutcome::Refused;
        ForgetLateAnswers();
        const bool behind = IsOwed(request.GetCode());
        if (loseAnswerOf == request.GetCode()) { // As if the answer had not come in time.
            loseAnswerOf = 0;
            Owe(request.GetCode());
            outcome_ = HostOutcome::Unknown;
            lastError_ = "应答丢失";
            return false;
        }
        wait_ = {TSocketPacket(0, request.GetCode())};
        joined_ = 0;
        waiting_ = true;
        const QDeadlineTimer deadline(STEP_MS);
        while (waiting_ && IsConnected() && !deadline.hasExpired())
            socket_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        if (std::exchange(waiting_, false)) {
            // A stream that stopped inside the answer cannot be followed, and with an answer of the code owed already
            // the next one would be taken for that one.
            if (wait_.size() > 1 || !input_.isEmpty() || behind)
                Lose("服务器应答超时,连接断开");
            else
                Owe(request.GetCode()); // Its answer, when it comes, is nobody's.
            // Said as a value; the reason need not say it too.
            outcome_ = HostOutcome::Unknown;
            lastError_ = IsConnected() ? "等待应答超时" : "服务器连接断开";
            return false;
        }
        if (!wait_.back().IsStatusOK()) {
            lastError_ = FromCodePage(wait_.back().GetBodyText());
            // Packets of a success, and then a refusal: an answer that says both cannot be read as a refusal.
            if (wait_.size() > 2) {
                outcome_ = HostOutcome::Unknown;
                lastError_ = "应答自相矛盾";
            }
            return false;
        }
        QByteArray body;
        for (const TSocketPacket& packet : wait_)
            body += packet.GetBodyText();
        answer = wait_.back();
        answer.SetBodyText(body);
        outcome_ = HostOutcome::Done;
        return true;
    }

    bool Send(const TSocketPacket& packet) override
    {
        outcome_ = HostOutcome::Unsent;
        if (!Write(packet))
            return false;
        posted_.insert(packet.GetCode()); // Its answers may come at any time.
        outcome_ = HostOutcome::Done;
        return true;
    }

    QString GetLastError() const override { return lastError_; }
    HostOutcome GetLastOutcome() const override { return outcome_; }
    bool IsQuiet() const override { return false; }

private:
    struct Codes {
        std::set<int> pushes;
        int command = -1;
    };
    struct Registration {
        Codes requested;
        Codes applied;
    };

    /// A header is all that says where the next packet begins, so each is checked as it comes, and a packet is taken
    /// only once what follows it has been seen: the next header, the end of the connection, or a stream at rest, which
    /// is one more look at the socket finding nothing (a peer writes a packet and what follows it together).
    void ReadPackets()
    {
        for (;;) {
            input_ += socket_.readAll();
            if (!TakePackets(false))
                return;
            if (!socket_.waitForReadyRead(0))
                return static_cast<void>(TakePackets(true));
        }
    }

    /// True when a whole packet ends what has come, and waits for the stream to rest.
    bool TakePackets(bool atRest)
    {
        constexpr qsizetype HEADER_LENGTH = TSocketPacket::HEADER_LENGTH;
        qsizetype taken = 0;
        bool awaitingRest = false;
        while (taken < input_.size()) {
            const QByteArrayView rest = QByteArrayView(input_).sliced(taken);
            if (!TSocketPacket::IsPlausibleHeader(rest))
                return Lose("服务器应答数据有误,连接断开");
            if (rest.size() < HEADER_LENGTH)
                break;
            TSocketPacket packet;
            std::copy_n(rest.data(), HEADER_LENGTH, packet.GetHeader().data());
            const qsizetype end = HEADER_LENGTH + packet.GetDeclaredBodySize();
            if (rest.size() < end)
                break;
            const QByteArrayView next = rest.sliced(end);
            if (!TSocketPacket::IsPlausibleHeader(next))
                return Lose("服务器应答数据有误,连接断开");
            if (next.isEmpty() ? !atRest && IsConnected() : next.size() < HEADER_LENGTH) {
                awaitingRest = next.isEmpty();
                break;
            }
            packet.SetBodyText(rest.sliced(HEADER_LENGTH, end - HEADER_LENGTH).toByteArray());
            taken += end;
            Route(packet);
        }
        input_.remove(0, taken);
        // A packet that has begun must end in time.
        if (input_.isEmpty() || awaitingRest)
            partTimer_.stop();
        else if (taken > 0 || !partTimer_.isActive())
            partTimer_.start(STEP_MS);
        return awaitingRest;
    }

    /// The stream cannot be followed any further.
    bool Lose(const QString& reason)
    {
        Close();
        lastError_ = reason;
        return false;
    }

    bool Write(const TSocketPacket& packet)
    {
        lastError_.clear();
        if (packet.GetBodySize() > TSocketPacket::MAX_BODY_LENGTH) {
            lastError_ = "指令过长,未发送";
            return false;
        }
        if (!IsConnected() || socket_.write(packet.ToBytes()) != packet.GetTotalSize()) {
            lastError_ = "服务器连接断开";
            return false;
        }
        ++sent[packet.GetCode()];
        return true;
    }

    /// After four time-outs, or behind eight others, an answer that came too late is taken for lost.
    void Owe(std::uint16_t code)
    {
        if (owed_.size() == MOST_OWED)
            owed_.pop_front();
        owed_.push_back({code, QDeadlineTimer(qint64{4} * STEP_MS)});
    }

    void ForgetLateAnswers()
    {
        std::erase_if(owed_, [](const Owed& owed) { return owed.forgotten.hasExpired(); });
    }

    auto FindOwed(std::uint16_t code)
    {
        return std::find_if(owed_.begin(), owed_.end(), [code](const Owed& owed) { return owed.code == code; });
    }

    bool IsOwed(std::uint16_t code) { return FindOwed(code) != owed_.end(); }

    /// Whether a packet of this code may come while an answer is due: the answers of what was sent, and pushes.
    bool IsExpected(std::uint16_t code)
    {
        return posted_.count(code) || IsOwed(code)
               || std::any_of(registrations_.begin(), registrations_.end(),
                              [code](const auto& entry) { return entry.second.applied.pushes.count(code) > 0; });
    }

    void Route(const TSocketPacket& packet)
    {
        ForgetLateAnswers();
        if (const auto owed = FindOwed(packet.GetCode()); owed != owed_.end()) {
            if (packet.IsLast())
                owed_.erase(owed);
        } else if (waiting_ && packet.GetCode() == wait_.front().GetCode()) {
            // A server that never says that its answer is complete is stopped at the bound.
            joined_ += packet.GetBodySize();
            if (joined_ > TSocketPacket::MAX_ANSWER_LENGTH)
                return static_cast<void>(Lose("服务器应答过长,连接断开"));
            wait_.push_back(packet);
            waiting_ = !packet.IsLast() && packet.IsStatusOK();
            if (!waiting_ && !packet.IsLast())
                Owe(packet.GetCode()); // The rest of a refused answer.
        } else if ((waiting_ || !owed_.empty()) && !IsExpected(packet.GetCode())) {
            // Its header holds: a keep-alive, a broadcast, or an answer under a damaged code, which must not reach the
            // request object that registered the code. Nobody's.
        } else {
            pushes_.push_back(packet);
            QTimer::singleShot(0, &socket_, [this] { DeliverPush(); });
        }
    }

    void DeliverPush()
    {
        if (pushes_.empty())
            return;
        const TSocketPacket packet = pushes_.front();
        pushes_.pop_front();
        if (!packet.IsStatusOK())
            lastError_ = FromCodePage(packet.GetBodyText());
        std::vector<ITCPListener*> listeners;
        listeners.reserve(registrations_.size());
        for (const auto& [listener, registration] : registrations_)
            listeners.push_back(listener);
        for (ITCPListener* listener : listeners) {
            const auto found = registrations_.find(listener);
            if (found == registrations_.end())
                continue;
            const Codes& codes = found->second.applied;
            if (codes.command == packet.GetCode() || codes.pushes.count(packet.GetCode())) {
                ++delivered_[packet.GetCode()];
                listener->DataArrived(packet);
            }
        }
    }

    QTcpSocket socket_;
    QByteArray input_; ///< What has come and is not yet taken.
    QTimer partTimer_;
    std::map<ITCPListener*, Registration> registrations_;
    std::vector<TSocketPacket> wait_{TSocketPacket()};
    qsizetype joined_ = 0; ///< The length of the bodies in `wait_`.
    bool waiting_ = false;
    struct Owed {
        std::uint16_t code;
        QDeadlineTimer forgotten;
    };
    static constexpr std::size_t MOST_OWED = 8;
    std::deque<Owed> owed_;
    std::set<std::uint16_t> posted_; ///< Codes sent without waiting.
    std::deque<TSocketPacket> pushes_;
    std::map<std::uint16_t, int> delivered_;
    QString lastError_;
    HostOutcome outcome_ = HostOutcome::Done;

public:
    std::uint16_t loseAnswerOf = 0; ///< The next request of this code goes out, and its answer is taken for lost.
    std::map<std::uint16_t, int> sent;
};

/// Codes to the windows that subscribed to them, at once.
class MessageBus : public IHostMessageBus {
public:
    void Subscribe(const WindowHandle& window, const std::vector<std::uint32_t>& codes) override
    {
        for (const std::uint32_t code : codes)
            subscriptions_.push_back({window, code});
    }
    void Publish(const WindowMessage& message) override
    {
        for (const auto& [window, code] : std::vector(subscriptions_)) {
            if (code == message.number)
                SendWindowMessage(window, message);
        }
    }
    void Announce(const WindowMessage& message) override { qInfo("announced $%X", message.number); }

private:
    std::vector<std::pair<WindowHandle, std::uint32_t>> subscriptions_;
};

/// Every colour and value as the libraries have it built in.
class PlainSkin : public IHostSkin {
public:
    void RegisterControl(QWidget*, int) override {}
    HostColor GetColor(const QString&, HostColor fallback) const override { return fallback; }
    int GetInteger(const QString&, int fallback) const override { return fallback; }
    QString GetString(const QString&, const QString& fallback) const override { return fallback; }
};

struct Folders {
    QString common, user, resources, libraries;
};

/// No business server, no history service and no forms of its own: it declines those as the guide says.
class Host : public IHostApplication {
public:
    explicit Host(Folders folders)
        : folders_(std::move(folders))
    {
    }

    TcpService trade;
    TcpService market;
    MessageBus bus;
    ITradeModule* module = nullptr;
    QStringList boxes;

    /// Checks the trader at the exchange and tells the module.
    void LogIn(quint16 tradePort)
    {
        Check(trade.Connect(tradePort), "the exchange's trade port answers");
        TSocketPacket request(0, LOGIN_COMMAND);
        request.SetBodyText(Fields({{"TRADERID", TRADER}, {"TRADPWD", PASSWORD}}));
        TSocketPacket answer;
        Check(trade.SendAndWait(request, answer), "the exchange accepts the login: " + trade.GetLastError());
        std::map<QString, QString> firm = FirstRow(answer);

        record_ = QByteArray(LOGIN_RECORD_LENGTH, '\0');
        for (const auto& [field, name] :
             {std::pair{LOGIN_FIRM_ID, "FIRMID"}, {LOGIN_FIRM_NAME, "FIRMNAME"}, {LOGIN_IP_ADDRESS, "IP"}}) {
            const QByteArray text = FieldBytes(firm[name], field.length);
            record_.replace(field.offset, text.size(), text);
        }
        values_["Trade.TraderID"] = TRADER;
        values_["Trade.Password"] = PASSWORD;
        values_["Trade.FirmCtl"] = firm["FIRMCTL"];
        values_["Market.Sta"] = "MID=VQ\x01ST=" + firm["MARKETST"] + "\x01\x06";
        bus.Publish({HOST_LOGGED_IN}); // For a main window that exists already.
    }

    /// ENDMONEY of the trader's funds, in hundredths.
    qint64 MarketBalance()
    {
        TSocketPacket request(0, QUERY_MONEY);
        request.SetBodyText(Fields({{"TRADERID", TRADER}, {"TRADPWD", PASSWORD}}));
        TSocketPacket answer;
        Check(trade.SendAndWait(request, answer), "the exchange answers a funds query: " + trade.GetLastError());
        return Hundredths(FirstRow(answer)["ENDMONEY"]);
    }

    void RegisterModule(ITradeModule* registered) override { module = registered; }
    void RegisterMessageForm(const QString&, FormClass) override {}
    ITCPService* GetTCPService(const QString& name) override
    {
        return name == "Trade" ? &trade : name == "Market" ? &market : nullptr;
    }
    IHostObject* GetHostObject(const QString&) override { return nullptr; }
    bool CallService(const QString& name, const QString&, TDataInfo& info) override
    {
        info = {.kind = TDataInfo::TEXT, .text = "本客户端不提供服务" + name};
        return false;
    }
    void GetHostData(const QString& name, TDataInfo& info) override
    {
        info.data = name == "Trade.LoginRet" ? record_ : QByteArray();
    }
    QString GetHostValue(const QString& name) const override
    {
        const auto found = values_.find(name);
        return found != values_.end() ? found->second : QString();
    }
    void SetHostValue(const QString& name, const QString& value) override
    {
        values_[name] = value;
        if (name == "Trade.TraderID" && value.isEmpty())
            record_.clear(); // The module has logged out.
    }
    void ShowInfo(const QString& text) override { boxes += text; }
    void ShowWarning(const QString& text) override { boxes += text; }
    void ShowError(const QString& text) override { boxes += text; }
    int Ask(const QString& text, int flags) override
    {
        boxes += text;
        // Nobody is at the keyboard: each question takes the answer that Enter would give. The question before a
        // request goes out a second time makes that No.
        return (flags & ASK_DEFAULT_NO) != 0 ? 0 : ANSWER_YES;
    }
    void Notify(const QString& text, NoticeKind) override { qInfo("notice: %s", qUtf8Printable(text)); }
    void ShowProgress(const QString&, int) override {}
    void CloseProgress(int) override {}
    void ShowTip(const QString&) override {}
    void PassGridValue(const QString&) override {}
    void ReportProgress(int, int) override {}
    QString GetAppPath() const override { return QCoreApplication::applicationDirPath() + u'/'; }
    QString GetCommonFolder() const override { return folders_.common; }
    QString GetUserFolder() const override { return folders_.user; }
    QString GetResourceFolder() const override { return folders_.resources; }
    bool IsLoggedOff() const override { return record_.isEmpty(); }
    IHostSkin* GetSkin() override { return &skin_; }
    IHostMessageBus* GetMessageBus() override { return &bus; }
    void StartLogin() override {}
    QDateTime GetServerTime() const override { return QDateTime::currentDateTime(); }
    QString GetCountDate() const override { return QDate::currentDate().toString("yyyyMMdd"); }
    HostState GetState() const override { return {.activeCaption = module ? module->GetModuleCaption() : QString()}; }
    void RunCommand(const QString&) override {}
    void EnterFullScreen() override {}
    void LeaveFullScreen() override {}

private:
    Folders folders_;
    PlainSkin skin_;
    std::map<QString, QString> values_;
    QByteArray record_;
};

/// The servers' "name value" lines.
std::map<QString, QString> StartServers(QProcess& servers, const QString& program, const QString& folder)
{
    runningServers = &servers;
    servers.start(program, {"--servers", "--folder", folder});
    std::map<QString, QString> lines;
    while (!lines.count("resources")) {
        Check(servers.waitForReadyRead(STEP_MS) || servers.canReadLine(), "the simulators print where they are");
        while (servers.canReadLine()) {
            const QStringList line = QString::fromUtf8(servers.readLine()).trimmed().split(u' ');
            lines[line.value(0)] = line.value(1);
        }
    }
    return lines;
}

/// Copies the installed folder, but links the library, which takes the folder of the name it was loaded by for its
/// own: the libraries write beside themselves, and the installed files are read-only.
void CopyInstalled(const QString& from, const QString& to, const QString& library = {})
{
    const QDir installed(QFileInfo(from).absoluteFilePath());
    for (QDirIterator files(installed.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString source = files.next();
        const QString target = to + installed.relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).path());
        const bool copied =
            QFileInfo(source).fileName() == library + ".so" ? QFile::link(source, target) : QFile::copy(source, target);
        if (!copied)
            Fail("the working copy gets " + target);
    }
}

QWidget* Find(QWidget* parent, const QString& name)
{
    for (QWidget* child : parent->findChildren<QWidget*>(name)) {
        if (child->isVisible())
            return child;
    }
    return nullptr;
}

QWidget* Visible(QWidget* parent, const QString& name)
{
    QWidget* child = Find(parent, name);
    Check(child, name + " is shown");
    return child;
}

void Type(QWidget* parent, const QString& name, const QString& text)
{
    QWidget* control = Visible(parent, name);
    auto* edit =
        qobject_cast<QLineEdit*>(control) ? qobject_cast<QLineEdit*>(control) : control->findChild<QLineEdit*>();
    Check(edit, name + " takes text");
    control->setFocus();
    edit->selectAll();
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key(character.toUpper().unicode()), character, Qt::NoModifier);
}

void Click(QWidget* parent, const QString& name)
{
    auto* button = qobject_cast<QAbstractButton*>(Visible(parent, name));
    Check(button && button->isEnabled(), name + " can be clicked");
    button->click();
}

QWidget* ShownWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

/// Approves every funds movement that Fundrail asks about, and counts the questions.
class Approver : public QObject {
public:
    int asked = 0;

protected:
    void customEvent(QEvent* event) override
    {
        WindowMessage* message = MessageEvent::From(event);
        if (message && message->number == WM_COPYDATA && message->p2 == FUNDRAIL_VERIFY) {
            ++asked;
            message->result = 0;
        }
    }
};

template <typename Function>
Function* EntryPoint(QLibrary& library, const char* name)
{
    auto* function = reinterpret_cast<Function*>(library.resolve(name));
    Check(function, QString(name) + " is exported by " + library.fileName());
    return function;
}

/// Loads Quillon, and the Qt libraries that it brings, and has it register its module object with `host`.
void LoadQuillon(QLibrary& quillon, Host& host)
{
    // Qt's libraries keep types and hooks registered for good, so those that the libraries bring stay loaded.
    for (const char* name : {"Qt6PrintSupport", "Qt6Multimedia", "Qt6WebEngineCore", "Qt6WebEngineWidgets"}) {
        QLibrary qt(name, 6);
        qt.setLoadHints(QLibrary::PreventUnloadHint);
        Check(qt.load(), QString(name) + " stays loaded");
    }

    Check(quillon.load(), "Quillon loads: " + quillon.errorString());
    QString version;
    EntryPoint<decltype(InterfaceVersion)>(quillon, "InterfaceVersion")(&version);
    Check(version == INTERFACE_VERSION, "Quillon speaks this contract, not " + version);
    EntryPoint<decltype(InitModule)>(quillon, "InitModule")(&host, 0);
    Check(host.module && host.module->GetModuleCode() == "VQ", "Quillon registers its module object");
}

/// Shows Quillon's main window, as a child of `frame`, as a host would.
QPointer<QWidget> ShowMainForm(Host& host, QMainWindow& frame)
{
    frame.resize(1366, 768);
    frame.setCentralWidget(new QWidget);
    auto* layout = new QVBoxLayout(frame.centralWidget());
    layout->setContentsMargins({});
    QPointer<QWidget> mainForm = host.module->GetMainFormClass()(frame.centralWidget());
    Check(mainForm, "Quillon makes its main window");
    mainForm->setWindowFlags(Qt::Widget);
    layout->addWidget(mainForm);
    frame.show();
    Check(QTest::qWaitForWindowExposed(&frame), "the main window is shown");
    return mainForm;
}

/// Runs `open`, which shows Fundrail's login window modally: logs in with the funds password, hands the funds window to
/// `work` and closes it, and answers each box. Returns the boxes' texts once `open` has returned; fails when no funds
/// window was shown.
QStringList DriveFundrail(const std::function<void()>& open, const std::function<void(QWidget*)>& work)
{
    QStringList bankBoxes;
    bool loggedIn = false;
    bool worked = false;
    QDeadlineTimer givenUp; // A login window still shown by then has been refused, and is closed.
    // A timer does not fire while its own handler runs, so what opens a modal window is left to another one, which
    // does nothing once the window it works on is gone.
    const auto later = [](QObject* window, std::function<void()> action) {
        QTimer::singleShot(0, window, std::move(action));
    };
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, &driver, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            bankBoxes += box->text();
            return later(
                box, [box] { (box->defaultButton() ? box->defaultButton() : box->buttons().constFirst())->click(); });
        }
        QWidget* login = ShownWindow("frmLoginMoney");
        QWidget* funds = ShownWindow("frmFundrail");
        if (funds && !worked) {
            worked = true;
            later(funds, [funds, &work] {
                work(funds);
                funds->close();
            });
        } else if (login && !loggedIn) {
            loggedIn = true;
            givenUp.setRemainingTime(STEP_MS);
            Type(login, "txtPass", FUNDS_PASSWORD);
            later(login, [login] { Click(login, "btnOk"); });
        } else if (login && !funds && (worked || givenUp.hasExpired())) {
            login->close();
        }
    });
    driver.start(20);
    open();
    driver.stop();
    Check(worked, "Fundrail logs in and shows the funds window: " + bankBoxes.join('|'));
    return bankBoxes;
}

/// Opens Fundrail's funds window, logs in to the bank and moves 100.00 to the market account.
void TransferThroughFundrail(QLibrary& fundrail, Host& host, QMainWindow& frame, int bankPort, const Approver& approver)
{
    const qint64 before = host.MarketBalance();
    const QStringList bankBoxes = DriveFundrail(
        [&] {
            EntryPoint<decltype(OpenFundrail)>(fundrail, "OpenFundrail")(&frame, "127.0.0.1", bankPort,
                                                                         ToCodePage(TRADER));
        },
        [](QWidget* funds) {
            qobject_cast<QComboBox*>(Visible(funds, "txtIO1"))->setCurrentIndex(1);
            Type(funds, "txtMoneyPass1", FUNDS_PASSWORD);
            Type(funds, "txtMoney1", "100");
            Click(funds, "btnOk1");
        });
    Check(bankBoxes.contains("入金成功!"), "Fundrail reports the transfer: " + bankBoxes.join('|'));
    Check(approver.asked == 1, "Fundrail asks the host before it moves funds");
    Check(host.MarketBalance() - before == 10000, "the market account has 100.00 more");
}

/// Points the working copy's "Bank.ini" at the simulated bank, as the guide says for OpenFundrailEx: the two servers of
/// its list, the one that it falls back to, and the pages of the banks' contracts. The file is in code page 936; its
/// sections, keys and these values are ASCII.
void PointBankIniAtServers(const QString& bankIni, const std::map<QString, QString>& lines)
{
    const auto line = [&](const QString& name) {
        Check(lines.count(name) && !lines.at(name).isEmpty(), "the simulators print " + name);
        return lines.at(name).toLatin1();
    };
    const std::map<std::pair<QByteArray, QByteArray>, QByteArray> values = {
        {{"system", "Port"}, line("bank")},
        {{"MoneyServer1", "Port"}, line("bank")},
        {{"MoneyServer2", "Port"}, line("bank2")},
        {{"OwnSign", "protocolurl"}, line("web").chopped(1)},
    };
    QFile file(bankIni);
    Check(file.open(QIODevice::ReadOnly), "Bank.ini is read");
    QByteArrayList text = file.readAll().split('\n');
    file.close();
    QByteArray section;
    int written = 0;
    for (QByteArray& row : text) {
        const QByteArray trimmed = row.trimmed();
        const qsizetype equals = trimmed.indexOf('=');
        if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
            section = trimmed.mid(1, trimmed.size() - 2);
        } else if (const auto value = values.find({section, trimmed.left(std::max<qsizetype>(equals, 0))});
                   equals > 0 && value != values.end()) {
            row = value->first.second + '=' + value->second + (row.endsWith('\r') ? "\r" : "");
            ++written;
        }
    }
    Check(written == std::ssize(values) && file.open(QIODevice::WriteOnly | QIODevice::Truncate)
              && file.write(text.join('\n')) > 0,
          "Bank.ini names the simulated bank");
}

/// An order that the exchange accepts, then the same order whose answer is lost.
void PlaceOrders(QWidget* mainForm, Host& host)
{
    Type(mainForm, "cmbWareID", "TEA01");
    Type(mainForm, "edtPrice", "102.02");
    Type(mainForm, "edtNum", "100");
    Click(mainForm, "btnCommit");
    Await([&] { return host.boxes.filter("委托成功").size() == 1; }, "the order is accepted: " + host.boxes.join('|'));
    Await([&] { return host.trade.Delivered(ORDER_REPORT) > 0; }, "the exchange reports the order to the module");

    // An answer that this host says, as a value and in no words, is lost: the trader is told, and the same order does
    // not go out again without a question.
    host.trade.loseAnswerOf = LIMIT_ORDER;
    QTest::qWait(600); // Past the guard against a double click.
    Type(mainForm, "cmbWareID", "TEA01");
    Type(mainForm, "edtPrice", "102.02");
    Type(mainForm, "edtNum", "100");
    Click(mainForm, "btnCommit");
    Await([&] { return host.boxes.filter("委托结果未知:应答丢失").size() == 1; },
          "the lost answer is told as unknown: " + host.boxes.join('|'));
    QTest::qWait(600);
    Click(mainForm, "btnCommit");
    Await([&] { return host.boxes.filter("确定要再次发送吗").size() == 1; },
          "the same order asks before it goes out again: " + host.boxes.join('|'));
    Check(host.trade.sent[LIMIT_ORDER] == 2, "the order has gone out once more, not twice");
}

void Run(const QStringList& arguments)
{
    const QString work = QDir(arguments[4]).absolutePath() + u'/';
    QDir(work).removeRecursively();
    QProcess servers;
    servers.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    std::map<QString, QString> ports = StartServers(servers, arguments[1], work + "Servers");

    CopyInstalled(arguments[2] + "/Quillon/", work + "Modules/Quillon/", "Quillon");
    CopyInstalled(arguments[2] + "/Fundrail/", work + "Modules/Fundrail/", "Fundrail");
    CopyInstalled(arguments[3] + u'/', work + "Common/");
    Check(QDir().mkpath(work + "User"), "the user's folder is made");
    Host host({work + "Common/", work + "User/", ports["resources"], work + "Modules/"});

    QLibrary quillon(work + "Modules/Quillon/Quillon.so");
    LoadQuillon(quillon, host);

    Check(host.market.Connect(ports["market"].toUShort()), "the exchange's market port answers");
    host.bus.Publish({HOST_MARKET_CONNECTED});
    host.LogIn(ports["trade"].toUShort());

    QMainWindow frame;
    QPointer<QWidget> mainForm = ShowMainForm(host, frame);
    host.bus.Publish({HOST_IDLE, 0, 1}); // The idle lock is the order pane's, which exists from now.
    Await([&] { return Find(mainForm, "cmbWareID") && host.market.DeliveredAny(); },
          "the order pane is shown and the first quotes have arrived");
    QTest::qWait(500); // For them to be painted.
    Check(QDir().mkpath(QFileInfo(arguments[5]).path()) && frame.grab().save(arguments[5]),
          "the picture is saved in " + arguments[5]);

    PlaceOrders(mainForm, host);

    QLibrary fundrail(work + "Modules/Fundrail/Fundrail.so");
    Check(fundrail.load(), "Fundrail loads: " + fundrail.errorString());
    Approver approver;
    EntryPoint<decltype(SetFundrailVerify)>(fundrail, "SetFundrailVerify")(&approver, ToCodePage("未获批准"));
    TransferThroughFundrail(fundrail, host, frame, ports["bank"].toInt(), approver);
    PointBankIniAtServers(work + "Modules/Fundrail/Bank.ini", ports);
    DriveFundrail([&] { EntryPoint<decltype(OpenFundrailEx)>(fundrail, "OpenFundrailEx")(&frame, ToCodePage(TRADER)); },
                  [](QWidget*) {});
    Check(QFileInfo::exists(work + "Modules/Fundrail/logs"),
          "Fundrail writes its logs beside the name it was loaded by");

    Click(mainForm, "btnExit");
    Check(host.IsLoggedOff() && !host.trade.IsConnected(), "Quillon logs out by closing Trade and the trader's id");
    EntryPoint<decltype(CloseAllForm)>(fundrail, "CloseAllForm")();
    Check(fundrail.unload(), "Fundrail unloads");

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete mainForm;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    host.module = nullptr;
    Check(quillon.unload(), "Quillon unloads");
    host.market.Close();
    servers.kill();
    servers.waitForFinished();
}

} // namespace

int main(int argc, char** argv)
{
    // Quillon and Fundrail open web pages, whose engine needs this before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt reaches code page 936 through ICU.
    Check(QStringEncoder("GBK").isValid() && QStringDecoder("GBK").isValid(), "this Qt converts code page 936");
    if (QApplication::arguments().size() != 6)
        Fail("usage: stranger_host SANDBOX_PROGRAM INSTALLED_LIBRARIES INSTALLED_COMMON WORK_FOLDER PICTURE");
    Run(QApplication::arguments());
    qInfo("The host logged in, ordered, transferred, logged out and unloaded both libraries.");
    return EXIT_SUCCESS;
}
