#include "platform/web_view.h"

#include "platform/box_placement.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/media.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>

#include <unistd.h>

namespace {

/// A text that names no scheme is taken for http, as a browser takes it. "localhost:8080" names a port.
std::optional<QUrl> WebUrl(const QString& address)
{
    static const QRegularExpression schemePrefix("^[a-z][a-z0-9+.-]*:(?!\\d)",
                                                 QRegularExpression::CaseInsensitiveOption);
    const QString text = Trim(address);
    const QString url = schemePrefix.match(text).hasMatch() ? text : "http://" + text;
    return IsWebAddress(url) ? std::optional(QUrl(url)) : std::nullopt;
}

constexpr char NO_SANDBOX_SWITCH[] = "--no-sandbox";
constexpr char DISABLE_SANDBOX_VARIABLE[] = "QTWEBENGINE_DISABLE_SANDBOX";

/// Says in the view why it shows no page, once.
void ShowNotice(QWidget& view, const QString& text)
{
    if (view.findChild<QLabel*>())
        return;
    auto* notice = new QLabel(text, &view);
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    view.layout()->addWidget(notice);
}

} // namespace

QString WebEngineRefusal(bool asRoot, const QProcessEnvironment& environment, const QStringList& arguments)
{
    if (!asRoot || environment.contains(DISABLE_SANDBOX_VARIABLE))
        return {};
    const QStringList engineFlags = environment.value("QTWEBENGINE_CHROMIUM_FLAGS").split(u' ', Qt::SkipEmptyParts);
    // The engine takes from the program's own arguments only those after this one.
    const qsizetype engineArguments = arguments.indexOf("--webEngineArgs");
    if (engineFlags.contains(NO_SANDBOX_SWITCH)
        || (engineArguments >= 0 && arguments.indexOf(NO_SANDBOX_SWITCH, engineArguments) >= 0))
        return {};
    return QString("无法显示网页:程序以root用户运行,网页组件不能在这样的进程里启动它的沙箱。"
                   "请以普通用户运行程序,或者设置环境变量%1=1后重新启动。")
        .arg(DISABLE_SANDBOX_VARIABLE);
}

WebView::WebView(QWidget* parent)
    : QWidget(parent)
{
    (new QVBoxLayout(this))->setContentsMargins({});
}

WebView::~WebView() = default;

bool WebView::Navigate(const QString& address)
{
    const std::optional<QUrl> url = WebUrl(address);
    if (!url)
        return false;
    if (WebEngineView* engine = BeginLoading(address))
        engine->Load(*url);
    return true;
}

bool WebView::Post(const QString& address, const QByteArray& body)
{
    const std::optional<QUrl> url = WebUrl(address);
    if (!url)
        return false;
    if (WebEngineView* engine = BeginLoading(address))
        engine->Post(*url, body);
    return true;
}

void WebView::ShowFile(const QString& path)
{
    if (WebEngineView* engine = BeginLoading(path))
        engine->Load(QUrl::fromLocalFile(ResolvePath(path)));
}

void WebView::RunScript(const QString& script, std::function<void(const QVariant&)> done)
{
    const auto answer = [self = QPointer(this), done = std::move(done)](const QVariant& result) {
        if (self && done)
            QTimer::singleShot(0, self, [done, result] { done(result); });
    };
    if (engine_)
        engine_->RunScript(script, answer);
    else
        answer({});
}

WebEngineView* WebView::BeginLoading(const QString& address)
{
    address_ = address;
    loaded_ = false;
    if (engine_)
        return engine_.get();
    // A page that cannot be shown is said in the view, and reported as a failed load, so that whoever waits for the
    // page goes on.
    const auto refuse = [this](const QString& reason) {
        ShowNotice(*this, reason);
        QTimer::singleShot(0, this, [this] { emit LoadFinished(false); });
    };
    // The engine would end the whole program there, so it is not started, and the trader is told what to set.
    if (const QString refusal =
            WebEngineRefusal(geteuid() == 0, QProcessEnvironment::systemEnvironment(), QCoreApplication::arguments());
        !refusal.isEmpty()) {
        refuse(refusal);
        // Told once the caller's work is done, since the host may close every window while the box is open.
        if (!refusalShown_) {
            refusalShown_ = true;
            QTimer::singleShot(0, this, [this, refusal] {
                // Over the page's own window where that has opened, which would otherwise stand above the box. On the
                // heap, because that window may be deleted while the box is open.
                const QPointer<QMessageBox> box = new OwnedMessageBox(
                    QMessageBox::Warning, "系统提示", refusal, BoxOwner(window()->isVisible() ? window() : nullptr));
                box->addButton(QMessageBox::Ok);
                box->exec();
                delete box;
            });
        }
        return nullptr;
    }
    MediaModule* media = Media();
    if (!media) {
        refuse(QString("无法显示网页:缺少组件%1").arg(MEDIA_MODULE_FILE));
        return nullptr;
    }

    WebEngineEvents events;
    events.loadFinished = [this](bool ok) {
        loaded_ = loaded_ || ok;
        emit LoadFinished(ok);
    };
    events.intercepted = [this](const QString& intercepted) { emit Intercepted(intercepted); };
    engine_ = media->CreateWebView(*this, schemes_, std::move(events));
    layout()->addWidget(engine_->Widget());
    setFocusProxy(engine_->Widget());
    return engine_.get();
}
