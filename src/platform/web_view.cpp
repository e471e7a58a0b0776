#include "platform/web_view.h"

#include "platform/files.h"
#include "platform/text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>
#include <QWebEngineHttpRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

namespace {

// Qt does not report a scripted navigation to an unknown scheme, so a script in a world of its own listens for it and
// writes the address to the console behind a mark that the page cannot know.
constexpr char INTERCEPTOR[] = R"(
navigation.addEventListener('navigate', event => {
    const address = event.destination.url;
    if (%1.some(scheme => address.toLowerCase().startsWith(scheme.toLowerCase() + ':'))) {
        event.preventDefault();
        console.log('%2' + address);
    }
});)";

class Page : public QWebEnginePage {
public:
    Page(WebView& owner, const QStringList& schemes, QObject* parent)
        : QWebEnginePage(parent)
        , owner_(owner)
    {
        if (schemes.isEmpty())
            return;
        QWebEngineScript script;
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::ApplicationWorld);
        script.setRunsOnSubFrames(true);
        const QString list = QJsonDocument(QJsonArray::fromStringList(schemes)).toJson(QJsonDocument::Compact);
        script.setSourceCode(QString(INTERCEPTOR).arg(list, mark_));
        scripts().insert(script);
    }

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int, const QString&) override
    {
        // The receiver may close the view or open a box, which the engine does not survive inside its own callback.
        if (message.startsWith(mark_)) {
            QTimer::singleShot(0, &owner_, [&owner = owner_, address = message.mid(mark_.size())] {
                emit owner.Intercepted(address);
            });
        }
    }

private:
    WebView& owner_;
    QString mark_ = QUuid::createUuid().toString(QUuid::Id128);
};

QUrl UrlOf(const QString& address)
{
    const QString text = Trim(address);
    return text.startsWith(u'/') ? QUrl::fromLocalFile(ResolvePath(text)) : QUrl::fromUserInput(text);
}

} // namespace

WebView::WebView(QWidget* parent)
    : QWidget(parent)
{
    (new QVBoxLayout(this))->setContentsMargins({});
}

WebView::~WebView()
{
    // The engine answers pending scripts and reports unfinished loads while it is being destroyed.
    if (view_)
        view_->disconnect(this);
    delete view_;
}

void WebView::Navigate(const QString& address)
{
    BeginLoading(address).load(UrlOf(address));
}

void WebView::Post(const QString& address, const QByteArray& body)
{
    QWebEngineHttpRequest request(UrlOf(address), QWebEngineHttpRequest::Post);
    request.setHeader("Content-Type", "application/x-www-form-urlencoded");
    request.setPostData(body);
    BeginLoading(address).load(request);
}

void WebView::RunScript(const QString& script, std::function<void(const QVariant&)> done)
{
    const auto answer = [self = QPointer(this), done = std::move(done)](const QVariant& result) {
        if (self && done)
            QTimer::singleShot(0, self, [done, result] { done(result); });
    };
    if (view_)
        view_->page()->runJavaScript(script, answer);
    else
        answer({});
}

QWebEngineView& WebView::BeginLoading(const QString& address)
{
    if (!view_)
        StartEngine();
    address_ = address;
    loaded_ = false;
    return *view_;
}

void WebView::StartEngine()
{
    view_ = new QWebEngineView(this);
    auto* page = new Page(*this, schemes_, view_);
    view_->setPage(page);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    layout()->addWidget(view_);
    setFocusProxy(view_);

    connect(page, &QWebEnginePage::newWindowRequested, page,
            [page](QWebEngineNewWindowRequest& request) { request.openIn(page); });
    connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
        loaded_ = loaded_ || ok;
        emit LoadFinished(ok);
    });
}
