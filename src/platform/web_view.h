#pragma once

#include <QVariant>
#include <QWidget>

#include <functional>

class QWebEngineView;

/// A web page. The engine is heavy, so it is started by the first page loaded.
class WebView : public QWidget {
    Q_OBJECT

public:
    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    /// An http, https or file address, or a local file's path.
    void Navigate(const QString& address);

    /// Sends `body` byte for byte, as a form.
    void Post(const QString& address, const QByteArray& body);

    /// The address last given to `Navigate` or `Post`.
    QString Address() const { return address_; }

    /// True once that page has arrived.
    bool IsLoaded() const { return loaded_; }

    /// Runs a script in the page. `done` is called later, with an invalid value when there is no page, and not at all
    /// when this view has gone.
    void RunScript(const QString& script, std::function<void(const QVariant& result)> done = {});

    /// The page's navigations to these schemes (such as "depot") raise `Intercepted` and go no further. Call it before
    /// the first page is loaded.
    void InterceptSchemes(const QStringList& schemes) { schemes_ = schemes; }

signals:
    void LoadFinished(bool ok);

    /// The address as the page gave it, which need not be a valid URL. Its scheme is in small letters, and other than
    /// ASCII characters are percent-encoded.
    void Intercepted(const QString& address);

private:
    QWebEngineView& BeginLoading(const QString& address);
    void StartEngine();

    QWebEngineView* view_ = nullptr;
    QStringList schemes_;
    QString address_;
    bool loaded_ = false;
};
