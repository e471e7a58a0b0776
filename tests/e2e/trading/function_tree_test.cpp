#include "tests/support/testing.h"

#include "tests/e2e/support/client_test.h"

using testing::IsEmpty;

using FunctionTree = ClientTest;

TEST_F(FunctionTree, EveryNodeOpensWithoutAFailureAndFitsTheWindow)
{
    Start();
    const QSize size = window->size();
    for (const int node : NodeIds()) {
        SCOPED_TRACE(node);
        QTimer dismiss;
        dismiss.callOnTimeout([] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        dismiss.start(10);
        const QWidget* screen = SelectNode(node);
        if (QWidget* quick = FindWindow("TfrmVQPopDownOrder"))
            quick->close();
        Settle();
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(window->size(), size);
        EXPECT_THAT(std::exchange(boxes, {}), IsEmpty());
        EXPECT_THAT(Failures(), IsEmpty());
        reports.clear();
        SaveScreen(Child(MainForm(), "pnlDownOrder"), QString("node_%1").arg(node));
    }
    SelectNode(1);
    SaveScreen(window.get(), "main_window_first");
}
