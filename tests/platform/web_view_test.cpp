#include "platform/files.h"
#include "platform/web_view.h"
#include "sandbox/web/web_server.h"
#include "tests/support/testing.h"

#include <QTemporaryDir>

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
    ASSERT_TRUE(view.Post(server.Address("a.html"), "a=%41&b=\xB2\xD6"));
    ASSERT_TRUE(WaitFor([&] { return view.IsLoaded(); }));
    EXPECT_EQ(server.Requests().front().body, "a=%41&b=\xB2\xD6");

    QVariant value;
    view.RunScript("document.getElementById('name').value", [&](const QVariant& result) { value = result; });
    view.RunScript("location.href = 'DEPOT://ID=1&NAME=a b'");
    ASSERT_TRUE(WaitFor([&] { return value.isValid() && !intercepted.isEmpty(); }));
    EXPECT_EQ(value.toString(), "仓库");
    EXPECT_EQ(intercepted, "depot://ID=1&NAME=a b");
    EXPECT_TRUE(WaitFor([&] { return view.grab().toImage().pixelColor(150, 150) == Qt::red; }));
}

TEST(WebView, OpensNothingButWebAddresses)
{
    WebView view;
    for (const char* address :
         {"file:///etc/passwd", "/etc/passwd", "FILE:/etc/passwd", "javascript:alert(1)", "data:text/html,<b>page</b>",
          "ftp://127.0.0.1/a.html", "qrc:/page.html", "depot://ID=1", "about:blank", ""}) {
        EXPECT_FALSE(view.Navigate(address)) << address;
        EXPECT_FALSE(view.Post(address, "a=1")) << address;
    }
    EXPECT_EQ(view.Address(), "");
    EXPECT_FALSE(view.findChild<QWidget*>()) << "the engine was started";
}

TEST(WebView, AnOwnPageCannotReadAnotherLocalFile)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("secret.txt"), "secret"));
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
    view.ShowFile(folder.filePath("own.html"));
    ASSERT_TRUE(WaitFor([&] { return view.IsLoaded(); }));
    QVariant title;
    view.RunScript("document.title", [&](const QVariant& result) { title = result; });
    ASSERT_TRUE(WaitFor([&] { return title.isValid(); }));
    EXPECT_EQ(title.toString(), "refused");
}
