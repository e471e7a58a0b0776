#pragma once

#include "hostapi/host_application.h"
#include "sandbox/host/file_skin.h"
#include "sandbox/host/installation.h"
#include "sandbox/host/message_bus.h"
#include "sandbox/host/tcp_service.h"

#include <QTimer>

#include <map>

enum class BoxKind { Information, Warning, Error, Question };

/// The answer that Enter gives in a box; Escape and the close box answer No to a question whatever it is.
enum class DefaultAnswer { Yes, No };

/// What a module tells the user without waiting for an answer.
enum class ReportKind { Notice, Failure, Tip, Progress, ProgressClosed, RowProgress, GridError, Command, Announcement };

/// The loopback ports of the servers; 0 is none.
struct ServerPorts {
    quint16 trade = 0;
    quint16 market = 0;
    quint16 bank = 0;
};

/// What the exchange says of a trader who logs in.
struct TraderLogin {
    QString traderId;
    QString password;
    QString firmId;
    QString firmName;
    QString ipAddress;
    QString rights;
    QString marketState;
};

/// The host as the modules see it. It has no window of its own: `HostWindow`, or a test, follows its signals.
class HostApplication : public QObject, public IHostApplication {
    Q_OBJECT

public:
    /// Shows a modal box; true is "yes".
    using BoxHandler = std::function<bool(BoxKind kind, const QString& text, DefaultAnswer answer)>;
    using Service = std::function<bool(const QString& text, TDataInfo& info)>;

    static constexpr std::uint16_t LOGIN_COMMAND = 0x0001;

    explicit HostApplication(const Installation& installation);

    const Installation& Files() const { return installation_; }
    TcpService& Trade() { return trade_; }
    TcpService& Market() { return market_; }
    HostState& State() { return state_; }
    ServerPorts& Ports() { return ports_; }

    ITradeModule* Module() const { return module_; }
    FormClass MessageFormClass() const { return messageFormClass_; }

    /// Drops what points into the module's library, which is about to be unloaded.
    void ForgetModule();

    void SetBoxHandler(BoxHandler handler) { boxHandler_ = std::move(handler); }
    void RegisterService(const QString& name, Service service);
    void RegisterHostObject(const QString& name, std::unique_ptr<IHostObject> object);

    /// Connects "Market", tells the modules, and connects it again whenever it is lost.
    bool ConnectMarket();

    /// Connects "Trade" and has the exchange check the trader. On false, `error` is the reason.
    bool Login(const QString& traderId, const QString& password, QString* error = nullptr);

    /// The second half of `Login`: sets the host's values and tells the modules.
    void AcceptLogin(const TraderLogin& login);

    void RegisterModule(ITradeModule* module) override { module_ = module; }
    void RegisterMessageForm(const QString&, FormClass formClass) override { messageFormClass_ = formClass; }
    ITCPService* GetTCPService(const QString& name) override;
    IHostObject* GetHostObject(const QString& name) override;
    bool CallService(const QString& name, const QString& text, TDataInfo& info) override;
    void GetHostData(const QString& name, TDataInfo& info) override;
    QString GetHostValue(const QString& name) const override;
    void SetHostValue(const QString& name, const QString& value) override;
    void ShowInfo(const QString& text) override { ShowBox(BoxKind::Information, text); }
    void ShowWarning(const QString& text) override { ShowBox(BoxKind::Warning, text); }
    void ShowError(const QString& text) override { ShowBox(BoxKind::Error, text); }
    int Ask(const QString& text, int flags = 0) override;
    void Notify(const QString& text, NoticeKind kind) override;
    void ShowProgress(const QString& text, int = -1) override { Report(ReportKind::Progress, text); }
    void CloseProgress(int = 1) override { Report(ReportKind::ProgressClosed, {}); }
    void ShowTip(const QString& text) override { Report(ReportKind::Tip, text); }
    void PassGridValue(const QString& text) override { Report(ReportKind::GridError, text); }
    void ReportProgress(int rowTotal, int position) override;
    QString GetAppPath() const override { return installation_.ProgramFolder(); }
    QString GetCommonFolder() const override { return installation_.CommonFolder(); }
    QString GetUserFolder() const override { return installation_.UserFolder(); }
    QString GetResourceFolder() const override { return installation_.ResourceFolder(); }
    bool IsLoggedOff() const override { return loginRecord_.isEmpty(); }
    IHostSkin* GetSkin() override { return &skin_; }
    IHostMessageBus* GetMessageBus() override { return &bus_; }
    void StartLogin() override { emit LoginRequested(); }
    QDateTime GetServerTime() const override;
    QString GetCountDate() const override;
    HostState GetState() const override { return state_; }
    void RunCommand(const QString& text) override { Report(ReportKind::Command, text); }
    void EnterFullScreen() override { emit FullScreenRequested(true); }
    void LeaveFullScreen() override { emit FullScreenRequested(false); }

signals:
    void Reported(ReportKind kind, const QString& text);
    void LoginRequested();
    void LoggedIn();
    void LoggedOut();
    void FullScreenRequested(bool fullScreen);

private:
    bool ShowBox(BoxKind kind, const QString& text, DefaultAnswer answer = DefaultAnswer::Yes);
    void Report(ReportKind kind, const QString& text);

    Installation installation_;
    FileSkin skin_;
    MessageBus bus_;
    TcpService trade_;
    TcpService market_;
    QTimer reconnectTimer_;
    ServerPorts ports_;
    HostState state_;
    BoxHandler boxHandler_;

    ITradeModule* module_ = nullptr;
    FormClass messageFormClass_ = nullptr;

    // By their names in capitals.
    std::map<QString, QString> values_;
    std::map<QString, Service> services_;
    std::map<QString, std::unique_ptr<IHostObject>> objects_;
    QByteArray loginRecord_;
};
