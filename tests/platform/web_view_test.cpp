/*
 * Drives a real web view against small local servers and checks what a page may reach and what it
 * may tell the program. Addresses of intercepted schemes arrive as a signal, web addresses are
 * loaded, and others are refused, whether they come from the caller, a link, a script, a frame or
 * a redirect. Loading and scripts answer later through signals and callbacks, so the tests wait on
 * conditions with WaitFor. Two tests start this program again as a child process, since what they
 * check depends on its folder or its environment.
 */
#include "platform/files.h"
#include "platform/web_view.h"
#include "sandbox/web/web_server.h"
#include "tests/support/scripted_peer.h"
#include "tests/support/testing.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

TEST(WebView, PostsItsBytesRunsScriptsAndHandsOutInterceptedAddresses)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("a.html"), "<body bgcolor=red><input id=name value='仓库'>"));
    const WebServer server(folder.path());

    WebView view;
    view.InterceptSchemes({"DEPOT"});
    QString intercepted;
    QObject::connect(&view, &WebView::Intercepted, [&](const QString& address) { intercepted = address; });
    view.resize(200, 200);
    view.show();
    // The body must arrive byte for byte: %41 is not decoded to A, and B2 D6, a character in GBK
    // but not valid UTF-8, is not converted.
    ASSERT_TRUE(view.Post(server.Address("a.html"), "a=%41&b=\xB2\xD6"));
    ASSERT_TRUE(WaitFor([&] { return view.IsLoaded(); }));
    EXPECT_EQ(server.Requests().front().body, "a=%41&b=\xB2\xD6");

    QVariant value;
    // The result comes through the callback after this call has returned, so value stays invalid
    // until then. The wait below covers both this and the intercepted address.
    view.RunScript("document.getElementById('name').value", [&](const QVariant& result) { value = result; });
    view.RunScript("location.href = 'DEPOT://ID=1&NAME=a b'");
    ASSERT_TRUE(WaitFor([&] { return value.isValid() && !intercepted.isEmpty(); }));
    EXPECT_EQ(value.toString(), "仓库");
    // The blank in the address stays a blank and is not turned into %20.
    EXPECT_EQ(intercepted, "depot://ID=1&NAME=a b");
    // A loaded page need not be painted yet, so the picture is taken again until the background
    // shows. The point lies well away from the input field at the top.
    EXPECT_TRUE(WaitFor([&] { return view.grab().toImage().pixelColor(150, 150) == Qt::red; }));
}

TEST(WebView, OpensNothingButWebAddresses)
{
    WebView view;
    // These include a path without a scheme, a scheme in capitals and an empty address. Navigate
    // and Post are separate ways in, and both have to refuse.
    for (const char* address :
         {"file:///etc/passwd", "/etc/passwd", "FILE:/etc/passwd", "javascript:alert(1)", "data:text/html,<b>page</b>",
          "ftp://127.0.0.1/a.html", "qrc:/page.html", "depot://ID=1", "about:blank", ""}) {
        EXPECT_FALSE(view.Navigate(address)) << address;
        EXPECT_FALSE(view.Post(address, "a=1")) << address;
    }
    EXPECT_EQ(view.Address(), "");
    // The engine brings a child widget with it, so finding none shows that the refusal came before
    // it was started.
    EXPECT_FALSE(view.findChild<QWidget*>()) << "the engine was started";
}

TEST(WebView, WithoutItsModuleAPageSaysSoAndFailsToLoad)
{
    // The module is looked for beside the program, so the test runs again from a folder that lacks it.
    if (qEnvironmentVariableIsSet("WEB_VIEW_WITHOUT_MODULE")) {
        // This part runs in the child process, where the variable is set. It returns at its end,
        // or the child would go on to start a child of its own.
        WebView view;
        view.show();
        std::optional<bool> loaded;
        QObject::connect(&view, &WebView::LoadFinished, [&](bool ok) { loaded = ok; });
        // The address is a proper one, so the call itself succeeds. That the page cannot be shown
        // is told later, by LoadFinished with false.
        ASSERT_TRUE(view.Navigate("http://127.0.0.1:9/"));
        ASSERT_TRUE(WaitFor([&] { return loaded.has_value(); }));
        EXPECT_FALSE(*loaded);
        EXPECT_FALSE(view.IsLoaded());
        const auto* notice = view.findChild<QLabel*>();
        ASSERT_TRUE(notice);
        EXPECT_TRUE(notice->text().contains("Media.so")) << notice->text();
        view.resize(480, 160);
        SaveScreen(&view, "web_view_without_module");
        return;
    }
    const QTemporaryDir folder;
    const QString program = folder.filePath("test_platform");
    // The link is the only thing in its folder, so no module lies beside the name under which the
    // program is started.
    ASSERT_TRUE(QFile::link(QCoreApplication::applicationFilePath(), program));
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("WEB_VIEW_WITHOUT_MODULE", "1");
    run.setProcessEnvironment(environment);
    // The filter limits the child to this one test, and the variable leads it into the branch
    // above.
    run.start(program, {"--gtest_filter=WebView.WithoutItsModuleAPageSaysSoAndFailsToLoad"});
    ASSERT_TRUE(run.waitForFinished(60000));
    // A crash is told apart from a failed check, which ends the child normally but with a code
    // other than 0.
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << run.readAll().toStdString();
}

TEST(WebView, TheEngineIsNotStartedWhereItWouldEndTheProgram)
{
    // An empty name gives an environment without any variables, so the cases do not depend on the
    // one this program runs in.
    const auto environment = [](const QString& name, const QString& value) {
        QProcessEnvironment values;
        if (!name.isEmpty())
            values.insert(name, value);
        return values;
    };
    // One start of a program and whether the engine must be refused there. WebEngineRefusal
    // receives user, environment and arguments as values, so the cases for root can be checked by
    // any user.
    struct Case {
        bool asRoot;
        QProcessEnvironment environment;
        QStringList arguments;
        bool refused;
    };
    // Root is refused unless the sandbox is switched off in a place the engine reads. The switch
    // is found among other flags but has to match as a whole word, so --no-sandboxes does not
    // count.
    const Case cases[] = {
        {false, {}, {"host"}, false},
        {true, {}, {"host"}, true},
        {true, environment("QTWEBENGINE_DISABLE_SANDBOX", "1"), {"host"}, false},
        {true, environment("QTWEBENGINE_CHROMIUM_FLAGS", "--lang=zh --no-sandbox"), {"host"}, false},
        {true, environment("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandboxes"), {"host"}, true},
        {true, {}, {"host", "--webEngineArgs", "--no-sandbox"}, false},
        {true, {}, {"host", "--no-sandbox"}, true}, // The engine does not read it there.
    };
    for (const auto& [asRoot, values, arguments, refused] : cases) {
        const QString refusal = WebEngineRefusal(asRoot, values, arguments);
        // An empty text means that the engine may start. Otherwise the text is the reason, and it
        // has to name the variable that helps.
        EXPECT_EQ(!refusal.isEmpty(), refused) << arguments.join(' ').toStdString();
        if (refused)
            EXPECT_TRUE(refusal.contains("QTWEBENGINE_DISABLE_SANDBOX=1")) << refusal;
    }

    // As root and without the switch, the engine would end this program, so the page says why it shows nothing.
    if (qEnvironmentVariableIsSet("WEB_VIEW_AS_ROOT")) {
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX"); // Which the tests' own start sets for root.
        QStringList told;
        QTimer answer;
        // A modal box holds up the code that opened it until it is closed. The timer still fires
        // meanwhile, notes the text and closes the box, and without it the test would hang.
        QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told += box->text();
                SaveScreen(box, "web_view_as_root_box");
                box->done(0);
            }
        });
        answer.start(50);
        WebView view;
        view.show();
        std::optional<bool> loaded;
        QObject::connect(&view, &WebView::LoadFinished, [&](bool ok) { loaded = ok; });
        ASSERT_TRUE(view.Navigate("http://127.0.0.1:9/"));
        ASSERT_TRUE(WaitFor([&] { return loaded.has_value() && !told.isEmpty(); }));
        EXPECT_FALSE(*loaded);
        EXPECT_TRUE(told.value(0).contains("QTWEBENGINE_DISABLE_SANDBOX=1")) << told.value(0);
        const auto* notice = view.findChild<QLabel*>();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->text(), told.value(0));
        // A second attempt on the same page must fail without another box. The wait of 300 ms
        // gives the timer about six chances to find one.
        ASSERT_TRUE(view.Navigate("http://127.0.0.1:9/"));
        QTest::qWait(300);
        EXPECT_EQ(told.size(), 1) << "told once a page";
        return;
    }
    // The cases above have been checked for any user by now. The rest needs an engine that really
    // refuses to start, which takes root.
    if (geteuid() != 0)
        GTEST_SKIP() << "the engine starts for a user who is not root";
    QProcess run;
    QProcessEnvironment environmentOfRun = QProcessEnvironment::systemEnvironment();
    // A --no-sandbox in these flags would let the engine start after all. The other variable that
    // does so is removed by the child itself.
    environmentOfRun.remove("QTWEBENGINE_CHROMIUM_FLAGS");
    environmentOfRun.insert("WEB_VIEW_AS_ROOT", "1");
    run.setProcessEnvironment(environmentOfRun);
    run.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=WebView.TheEngineIsNotStartedWhereItWouldEndTheProgram"});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << run.readAll().toStdString();
}

TEST(WebView, AnOwnPageCannotReadAnotherLocalFile)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("secret.txt"), "secret"));
    // The request is synchronous, so the title is set before the script ends and thus before the
    // page has loaded. Success and refusal both set one, so a script that never ran would not pass
    // for a refusal.
    ASSERT_TRUE(WriteFile(folder.filePath("own.html"), R"(<script>
        const request = new XMLHttpRequest();
        try {
            request.open('GET', 'secret.txt', false);
            request.send();
            document.title = 'read ' + request.responseText;
        } catch (error) {
            document.title = 'refused';
        }
    </script>)"));

    WebView view;
    // A file of the program's own is shown through this method, since Navigate refuses file
    // addresses.
    view.ShowFile(folder.filePath("own.html"));
    ASSERT_TRUE(WaitFor([&] { return view.IsLoaded(); }));
    QVariant title;
    view.RunScript("document.title", [&](const QVariant& result) { title = result; });
    ASSERT_TRUE(WaitFor([&] { return title.isValid(); }));
    EXPECT_EQ(title.toString(), "refused");
}

namespace {

/// Stands in for the programs that the system would start for an address.
class AddressHandler : public QObject {
    Q_OBJECT

public:
    QStringList opened;

public slots:
    // Qt calls this by its name, given as the text "Open" when the handler is set, so it has to be
    // a slot and the class needs Q_OBJECT.
    void Open(const QUrl& url) { opened += url.toString(); }
};

// Turns the later answer of RunScript into a return value by waiting for it. A script that yields
// undefined leaves the value invalid, so the wait runs out and the result is empty. Callers wrap
// such expressions in String(...), which gives "undefined" as text at once.
QString Evaluate(WebView& view, const QString& script)
{
    QVariant value;
    view.RunScript(script, [&](const QVariant& result) { value = result; });
    return WaitFor([&] { return value.isValid(); }) ? value.toString() : QString();
}

} // namespace

TEST(WebView, APageHandsNoAddressToAnotherProgram)
{
    const QTemporaryDir folder;
    // Two links cover the left and right halves of a view 200 pixels wide, so fixed points hit
    // them. The first also notes its click in the page, which shows that the click arrived even
    // though nothing is opened.
    ASSERT_TRUE(WriteFile(folder.filePath("links.html"), R"(<body style='margin: 0'>
        <a href='xyzzy:run' onclick='window.clicked = true'
           style='position: absolute; left: 0; width: 100px; height: 100px'>other</a>
        <a href='next.html' style='position: absolute; left: 100px; width: 100px; height: 100px'>next</a>)"));
    ASSERT_TRUE(WriteFile(folder.filePath("next.html"), "<title>next</title>"));
    const WebServer server(folder.path());
    AddressHandler handler;
    // Qt passes addresses of this scheme to the handler instead of the system, so one that slips
    // through is recorded and starts no program.
    QDesktopServices::setUrlHandler("xyzzy", &handler, "Open");

    WebView view;
    view.resize(200, 100);
    view.show();
    ASSERT_TRUE(view.Navigate(server.Address("links.html")));
    ASSERT_TRUE(WaitFor([&] { return view.IsLoaded(); }));
    // Clicked by hand, since a page alone may not do it, on the engine's innermost widget, which takes the input. A
    // busy engine drops the clicks that come before its first frame, so each is given again until the page has seen
    // it. The next page comes after the other address would have gone.
    const auto clickUntil = [&](QPoint point, const std::function<bool()>& seen) {
        return WaitFor([&] {
            // Looked up again for each click, so that a widget which the engine has replaced in
            // the meantime is not used.
            QWidget* page = view.findChildren<QWidget*>().constLast();
            QTest::mouseMove(page, point);
            QTest::mouseClick(page, Qt::LeftButton, {}, point);
            QTest::qWait(50);
            return seen();
        });
    };
    EXPECT_TRUE(clickUntil({50, 50}, [&] { return Evaluate(view, "String(window.clicked === true)") == "true"; }));
    EXPECT_TRUE(clickUntil({150, 50}, [&] { return Evaluate(view, "document.title") == "next"; }));
    // The registration holds for the whole program, so it is taken back before the local handler
    // goes away.
    QDesktopServices::unsetUrlHandler("xyzzy");
    EXPECT_THAT(handler.opened, testing::IsEmpty());
}

TEST(WebView, APageReachesNothingButTheWebByRedirectScriptOrResource)
{
    // A picture that every program with widgets has among its built-in resources.
    const QString builtIn = "qrc:/qt-project.org/qmessagebox/images/qtlogo-64.png";
    // Without its first three characters the address is the ":/..." path under which QFile finds
    // the same resource. Were the picture not there, its refusal would prove nothing.
    ASSERT_TRUE(QFile::exists(builtIn.mid(3)));
    const QTemporaryDir folder;
    // A copy of a picture known to be good, so that a load error cannot be blamed on the contents
    // of the file.
    ASSERT_TRUE(WriteFile(folder.filePath("secret.png"), ReadFile(builtIn.mid(3)).value()));
    ASSERT_TRUE(WriteFile(folder.filePath("other.html"), "<title>other</title>"));
    // The page notes the outcome of each picture under its own name in window.seen. Both of Qt's
    // placeholders are filled at once, with the resource's address and that of the local file.
    const QString page =
        QString(R"html(<script>window.seen = {}; const see = (name, what) => seen[name] = what;</script>
        <img src="%1" onload="see('builtIn', 'loaded')" onerror="see('builtIn', 'refused')">
        <img src="%2" onload="see('file', 'loaded')" onerror="see('file', 'refused')">
        <img src="other.png" onerror="see('web', 'asked')">
        <iframe id="blank"></iframe><iframe id="inline" srcdoc="<b>inline</b>"></iframe>)html")
            .arg(builtIn, QUrl::fromLocalFile(folder.filePath("secret.png")).toString());
    ASSERT_TRUE(WriteFile(folder.filePath("images.html"), page.toUtf8()));
    const WebServer server(folder.path());

    WebView view;
    view.resize(200, 200);
    view.show();
    ASSERT_TRUE(view.Navigate(server.Address("images.html")));
    ASSERT_TRUE(WaitFor([&] { return view.IsLoaded(); }));
    // All three pictures have to answer before they are judged, as they finish in no fixed order.
    // The empty object stands in while the page has not made its own yet.
    ASSERT_TRUE(WaitFor([&] { return Evaluate(view, "String(Object.keys(window.seen || {}).length)") == "3"; }));
    EXPECT_EQ(Evaluate(view, "[seen.builtIn, seen.file, seen.web].join()"), "refused,refused,asked");
    // Frames that the page writes itself load nothing, and stay its own.
    EXPECT_EQ(Evaluate(view, "blank.contentDocument.body.innerHTML = 'written'; blank.contentDocument.body.innerText"),
              "written");
    EXPECT_TRUE(WaitFor([&] { return Evaluate(view, "String(inline.contentDocument.body.innerText)") == "inline"; }));

    // Nor do a frame, a script's own request or a new window, which leaves the page where it is.
    view.RunScript(QString("window.seen = {}; const frame = document.createElement('iframe');"
                           "frame.onload = () => seen.frame = 'loaded'; frame.src = '%1'; document.body.append(frame);"
                           "fetch('%1').then(() => seen.fetch = 'loaded', () => seen.fetch = 'refused');"
                           "window.open('%1')")
                       .arg(builtIn));
    // The refused request is the one step here that reports its failure, so it serves as the sign
    // that the script has run.
    ASSERT_TRUE(WaitFor([&] { return Evaluate(view, "String(seen.fetch)") == "refused"; }));
    EXPECT_EQ(Evaluate(view, "String(seen.frame)"), "undefined");
    // The new window must not open its address in this view instead, so the path has to be
    // unchanged.
    EXPECT_EQ(Evaluate(view, "location.pathname"), "/images.html");

    // Had the page gone to the picture, it would not be there to go on.
    view.RunScript(QString("location.href = '%1'; setTimeout(() => location.href = 'other.html', 300)").arg(builtIn));
    EXPECT_TRUE(WaitFor([&] { return Evaluate(view, "document.title") == "other"; }));

    // The first address is an ordinary web address and passes the check at the start. The answer
    // then sends the engine on to the built-in picture, so the target of a redirect has to be
    // checked as well.
    const ScriptedPeer redirecting([&](PeerConnection& client) {
        client.Write("HTTP/1.1 302 Found\r\nLocation: " + builtIn.toUtf8()
                     + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        client.Cut();
    });
    // Empty until the signal comes, which keeps "not finished yet" apart from "finished and
    // failed".
    std::optional<bool> finished;
    QObject::connect(&view, &WebView::LoadFinished, [&](bool ok) { finished = ok; });
    ASSERT_TRUE(view.Navigate(QString("http://127.0.0.1:%1/moved").arg(redirecting.Port())));
    ASSERT_TRUE(WaitFor([&] { return finished.has_value(); }));
    EXPECT_FALSE(*finished);
    EXPECT_FALSE(Evaluate(view, "location.href").startsWith("qrc:"));
}

// A frame of another site inside the page does not choose for the trader, whether it goes to the address itself or
// sends the page there, and nor does a frame of the page's own site: only the top frame answers.
TEST(WebView, OnlyTheTopFrameAnswersThroughAnInterceptedAddress)
{
    const QTemporaryDir folder;
    // This frame tries three ways: a new window, its own address and the address of the page
    // around it. Each uses a different ID, so one that got through could be told from the others.
    ASSERT_TRUE(WriteFile(folder.filePath("frame.html"),
                          "<script>window.open('depot://ID=window'); location.href = 'depot://ID=frame';"
                          "top.location.href = 'depot://ID=top-by-frame';</script>"));
    ASSERT_TRUE(WriteFile(folder.filePath("own_frame.html"), "<script>location.href = 'depot://ID=own';</script>"));
    // Started before the page is written, because its address goes into the page. Both servers
    // serve the same folder, and their different addresses are what makes them two sites.
    const WebServer otherSite(folder.path());
    ASSERT_TRUE(WriteFile(folder.filePath("map.html"), QString("<iframe src='%1'></iframe><iframe src='own_frame.html'>"
                                                               "</iframe>")
                                                           .arg(otherSite.Address("frame.html"))
                                                           .toUtf8()));
    const WebServer site(folder.path());

    WebView view;
    view.InterceptSchemes({"DEPOT"});
    QStringList intercepted;
    QObject::connect(&view, &WebView::Intercepted, [&](const QString& address) { intercepted += address; });
    view.resize(200, 200);
    view.show();
    ASSERT_TRUE(view.Navigate(site.Address("map.html")));
    ASSERT_TRUE(WaitFor([&] { return view.IsLoaded(); }));
    // Requests for both frames show that they were really fetched. Without this, silence could
    // merely mean that their scripts had not been loaded.
    ASSERT_TRUE(WaitFor([&] {
        return std::ranges::count(otherSite.Requests(), QByteArray("/frame.html"), &WebRequest::target) == 1
               && std::ranges::count(site.Requests(), QByteArray("/own_frame.html"), &WebRequest::target) == 1;
    }));
    QTest::qWait(300); // Time enough for an address from either frame to arrive, as the top frame's does below.

    EXPECT_EQ(Evaluate(view, "location.href"), site.Address("map.html")) << "the page stays";
    // The same kind of address from the top frame must arrive. This shows that interception was
    // working all along, and the list must hold this one address and none from the frames.
    view.RunScript("location.href = 'depot://ID=page'");
    ASSERT_TRUE(WaitFor([&] { return !intercepted.isEmpty(); }));
    EXPECT_EQ(intercepted, QStringList{"depot://ID=page"});
}

#include "web_view_test.moc"
