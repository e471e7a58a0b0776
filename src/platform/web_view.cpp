#include "platform/web_view.h"

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/media.h"
#include "platform/text.h"

#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>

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

} // namespace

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
    MediaModule* media = Media();
    if (!media) {
        // Said in the view, and reported as a failed load, so that whoever waits for the page goes on.
        if (!findChild<QLabel*>()) {
            auto* notice = new QLabel(QString("无法显示网页:缺少组件%1").arg(MEDIA_MODULE_FILE), this);
            notice->setAlignment(Qt::AlignCenter);
            layout()->addWidget(notice);
        }
        QTimer::singleShot(0, this, [this] { emit LoadFinished(false); });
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
