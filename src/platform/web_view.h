#pragma once

#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class QProcessEnvironment;
class WebEngineView;

/// Why the web engine cannot start in a process with these settings, or nothing. Run as root, it will not start its own
/// sandbox and ends the whole process instead, unless its sandbox has been switched off.
QString WebEngineRefusal(bool asRoot, const QProcessEnvironment& environment, const QStringList& arguments);

/// A web page. The engine is heavy, so it is loaded and started by the first page shown.
class WebView : public QWidget {
    Q_OBJECT

public:
    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    // An address from outside opens only with http or https: a local page could read the user's files. Each answers
    // false, and shows nothing new, for any other address.
    [[nodiscard]] bool Navigate(const QString& address);
    /// Sends `body` byte for byte, as a form.
    [[nodiscard]] bool Post(const QString& address, const QByteArray& body);

    /// A page of our own, from a local file. Like every page, it can read no other local file.
    void ShowFile(const QString& path);

    /// The address last given to `Navigate`, `Post` or `ShowFile`.
    QString Address() const { return address_; }

    /// True once that page has arrived.
    bool IsLoaded() const { return loaded_; }

    /// Runs a script in the page. `done` is called later, with an invalid value when there is no page, and not at all
    /// when this view has gone.
    void RunScript(const QString& script, std::function<void(const QVariant& result)> done = {});

    /// The page's navigations to these schemes (such as "depot") raise `Intercepted` and go no further: those of its
    /// top frame alone, since a frame inside it may come from another site. Call it before the first page is shown.
    void InterceptSchemes(const QStringList& schemes) { schemes_ = schemes; }

signals:
    void LoadFinished(bool ok);

    /// The address as the page gave it, which need not be a valid URL. Its scheme is in small letters, and other than
    /// ASCII characters are percent-encoded.
    void Intercepted(const QString& address);

private:
    /// None when the engine cannot be loaded.
    WebEngineView* BeginLoading(const QString& address);

    std::unique_ptr<WebEngineView> engine_;
    QStringList schemes_;
    QString address_;
    bool loaded_ = false;
    bool refusalShown_ = false;
};
