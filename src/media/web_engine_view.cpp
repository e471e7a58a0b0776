#include "media/web_engine_view.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QUuid>
#include <QWebEngineHttpRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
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
    Page(const QStringList& schemes, std::function<void(const QString&)> intercepted, QObject* parent)
        : QWebEnginePage(parent)
        , intercepted_(std::move(intercepted))
    {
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
        script.setRunsOnSubFrames(true);
        const QString list = QJsonDocument(QJsonArray::fromStringList(schemes)).toJson(QJsonDocument::Compact);
        script.setSourceCode(QString(INTERCEPTOR).arg(list, mark_));
        scripts().insert(script);
    }

protected:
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
    QString mark_ = QUuid::createUuid().toString(QUuid::Id128);
};

class EngineView : public WebEngineView {
public:
    EngineView(QWidget& parent, const QStringList& schemes, WebEngineEvents events)
        : view_(new QWebEngineView(&parent))
    {
        auto* page = new Page(schemes, std::move(events.intercepted), view_);
        view_->setPage(page);
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        QObject::connect(page, &QWebEnginePage::newWindowRequested, page,
                         [page](QWebEngineNewWindowRequest& request) { request.openIn(page); });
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

    void Load(const QUrl& url) override { view_->load(url); }

    void Post(const QUrl& url, const QByteArray& body) override
    {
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
};

} // namespace

std::unique_ptr<WebEngineView> MakeWebEngineView(QWidget& parent, const QStringList& interceptedSchemes,
                                                 WebEngineEvents events)
{
    return std::make_unique<EngineView>(parent, interceptedSchemes, std::move(events));
}
