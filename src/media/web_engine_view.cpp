#include "media/web_engine_view.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QUuid>
#include <QWebEngineHttpRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <algorithm>

namespace {

// Qt does not report a scripted navigation to an unknown scheme, so a script in a world of its own listens for it and
// writes the address to the console behind a mark that the page cannot know. It runs in the top frame alone: a frame
// inside the page may come from anywhere, and its choice is not the page's.
constexpr char INTERCEPTOR[] = R"(
navigation.addEventListener('navigate', event => {
    const address = event.destination.url;
    if (%1.some(scheme => address.toLowerCase().startsWith(scheme.toLowerCase() + ':'))) {
        event.preventDefault();
        console.log('%2' + address);
    }
});)";

/// Holds every request of a page, whether the page asked for it or the server sent it on, to what the page may reach.
class RequestGuard : public QWebEngineUrlRequestInterceptor {
public:
    explicit RequestGuard(std::function<bool(const QUrl&)> mayLoad, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent)
        , mayLoad_(std::move(mayLoad))
    {
    }

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (!mayLoad_(info.requestUrl()))
            info.block(true);
    }

private:
    std::function<bool(const QUrl&)> mayLoad_;
};

class Page : public QWebEnginePage {
public:
    Page(const QStringList& schemes, std::function<void(const QString&)> intercepted, QObject* parent)
        : QWebEnginePage(parent)
        , intercepted_(std::move(intercepted))
        , schemes_(schemes)
    {
        setUrlRequestInterceptor(new RequestGuard([this](const QUrl& url) { return MayLoad(url); }, this));
        // Our own pages are local files, and no page may reach the others.
        settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        // Or a click on a page would start whatever program the system has for an address such as "smb:".
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        if (schemes.isEmpty())
            return;
        QWebEngineScript script;
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::ApplicationWorld);
        script.setRunsOnSubFrames(false);
        const QString list = QJsonDocument(QJsonArray::fromStringList(schemes)).toJson(QJsonDocument::Compact);
        script.setSourceCode(QString(INTERCEPTOR).arg(list, mark_));
        scripts().insert(script);
    }

    /// The local file that the view shows, which the page may load again; none for a page from the web.
    void SetOwnFile(const QUrl& file) { ownFile_ = file.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment); }

    /// The one rule for every navigation, redirect and resource of the page: the web, the page's own file, and the
    /// schemes that the view hears of in place of the top frame. Anything else, such as "qrc:" with the resources built
    /// into the program, another "file:" or "about:", is refused. A picture that the page carries in itself ("data:")
    /// is no request and reaches nothing.
    bool MayLoad(const QUrl& url) const
    {
        const QString scheme = url.scheme().toLower();
        if (scheme == "http" || scheme == "https")
            return true;
        if (url.isLocalFile())
            return !ownFile_.isEmpty() && url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment) == ownFile_;
        return IsIntercepted(url);
    }

    bool IsIntercepted(const QUrl& url) const
    {
        const QString scheme = url.scheme().toLower();
        return std::any_of(schemes_.begin(), schemes_.end(),
                           [&](const QString& intercepted) { return intercepted.toLower() == scheme; });
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        return MayLoad(url) && (isMainFrame || !IsIntercepted(url));
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int, const QString&) override
    {
        // The receiver may close the view or open a box, which the engine does not survive inside its own callback.
        if (message.startsWith(mark_) && intercepted_) {
            QTimer::singleShot(
                0, this, [intercepted = intercepted_, address = message.mid(mark_.size())] { intercepted(address); });
        }
    }

private:
    std::function<void(const QString&)> intercepted_;
    QStringList schemes_;
    QUrl ownFile_;
    QString mark_ = QUuid::createUuid().toString(QUuid::Id128);
};

class EngineView : public WebEngineView {
public:
    EngineView(QWidget& parent, const QStringList& schemes, WebEngineEvents events)
        : view_(new QWebEngineView(&parent))
    {
        page_ = new Page(schemes, std::move(events.intercepted), view_);
        Page* page = page_;
        view_->setPage(page);
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        // A new window opens in place of the page, and one that the rule refuses would leave an empty view. So would an
        // intercepted address, which answers for the trader only from the top frame's own navigation.
        QObject::connect(page, &QWebEnginePage::newWindowRequested, page, [page](QWebEngineNewWindowRequest& request) {
            if (page->MayLoad(request.requestedUrl()) && !page->IsIntercepted(request.requestedUrl()))
                request.openIn(page);
        });
        if (events.loadFinished)
            QObject::connect(view_, &QWebEngineView::loadFinished, view_, std::move(events.loadFinished));
    }

    ~EngineView() override
    {
        // The engine answers pending scripts and reports unfinished loads while it is being destroyed.
        view_->disconnect();
        view_->page()->disconnect();
        delete view_;
    }

    Q_DISABLE_COPY_MOVE(EngineView)

    QWidget* Widget() override { return view_; }

    void Load(const QUrl& url) override
    {
        page_->SetOwnFile(url.isLocalFile() ? url : QUrl());
        view_->load(url);
    }

    void Post(const QUrl& url, const QByteArray& body) override
    {
        page_->SetOwnFile({});
        QWebEngineHttpRequest request(url, QWebEngineHttpRequest::Post);
        request.setHeader("Content-Type", "application/x-www-form-urlencoded");
        request.setPostData(body);
        view_->load(request);
    }

    void RunScript(const QString& script, std::function<void(const QVariant&)> done) override
    {
        view_->page()->runJavaScript(script, done);
    }

private:
    QWebEngineView* view_;
    Page* page_;
};

} // namespace

std::unique_ptr<WebEngineView> MakeWebEngineView(QWidget& parent, const QStringList& interceptedSchemes,
                                                 WebEngineEvents events)
{
    return std::make_unique<EngineView>(parent, interceptedSchemes, std::move(events));
}
