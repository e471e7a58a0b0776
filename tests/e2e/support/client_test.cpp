/*
 * Drives the client's main window by the names of its controls: starts it for a trader, chooses
 * screens in the function tree and finds what is shown. Configure belongs before Start, and the
 * methods that go through MainForm belong after it, since Start is what makes sure that the main
 * window exists. SelectNode and PressKey finish with Settle, so the caller meets the window after
 * its pending work is done.
 */
#include "tests/support/testing.h"

#include "tests/e2e/support/client_test.h"

#include "platform/application.h"
#include "platform/ini_file.h"
#include "screens/framework/navigation/guide_tree.h"

#include <QDir>

namespace {

QTreeWidget* FunctionTree(const QWidget* mainForm)
{
    return Child<QTreeWidget>(Child(mainForm, "FrameOrderTree"), "TreeView");
}

int IdOf(const QTreeWidgetItem* item)
{
    // No item gives 0, which is what CurrentNode reports when nothing in the tree is selected.
    return item ? item->data(0, GuideTree::NODE_ID_ROLE).toInt() : 0;
}

} // namespace

void ClientTest::Configure(const QString& section, const QString& key, const QString& value)
{
    const QString folder = Files().UserFolder() + "Quillon/";
    QDir().mkpath(folder);
    IniFile file(folder + "Config.ini");
    file.WriteString(section, key, value);
    QString error;
    ASSERT_TRUE(file.Save(&error)) << error;
}

void ClientTest::Start(std::size_t trader)
{
    OpenWindow();
    LogIn(trader);
    Settle();
    // An exception ends the test at once, where a failed ASSERT would only leave this method and
    // let the caller go on with a null main window. The boxes' texts tell why the login failed.
    if (!MainForm())
        throw std::runtime_error("No main window was opened: " + BoxTexts().join("; ").toStdString());
}

QWidget* ClientTest::SelectNode(int nodeId)
{
    QTreeWidget* tree = FunctionTree(MainForm());
    for (QTreeWidgetItemIterator item(tree); *item; ++item) {
        if (IdOf(*item) != nodeId)
            continue;
        // `visualItemRect` is relative to the viewport, so the item must be scrolled into view
        // before its centre can be clicked. Scrolling also expands collapsed parents.
        tree->scrollToItem(*item);
        tree->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*item).center());
        Settle();
        return Screen();
    }
    throw std::runtime_error("The function tree has no node " + std::to_string(nodeId));
}

QList<int> ClientTest::NodeIds() const
{
    QList<int> ids;
    for (QTreeWidgetItemIterator item(FunctionTree(MainForm())); *item; ++item)
        ids << IdOf(*item);
    return ids;
}

int ClientTest::CurrentNode() const
{
    return IdOf(FunctionTree(MainForm())->currentItem());
}

QWidget* ClientTest::Screen() const
{
    const QWidget* work = Child(Child(MainForm(), "pnlDownOrder"), "pnlWork");
    for (QWidget* screen : work->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // `isHidden` tells whether the screen itself was hidden, regardless of whether its parents
        // are visible.
        if (!screen->isHidden())
            return screen;
    }
    throw std::runtime_error("The order pane shows no screen");
}

bool ClientTest::Shows(const QString& name) const
{
    const QWidgetList controls = MainForm()->findChildren<QWidget*>(name);
    // Several screens may have a control of the same name, so one visible match is enough.
    return std::any_of(controls.begin(), controls.end(), std::mem_fn(&QWidget::isVisible));
}

QWidget* ClientTest::FindWindow(const char* className)
{
    for (QWidget* candidate : QApplication::topLevelWidgets()) {
        // `inherits` compares class names through the meta-object, so it works for the library's
        // classes without their headers.
        if (candidate->inherits(className) && candidate->isVisible())
            return candidate;
    }
    return nullptr;
}

void ClientTest::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    ASSERT_TRUE(WaitFor([] { return QApplication::activeWindow(); }));
    QTest::keyClick(QApplication::activeWindow()->windowHandle(), key, modifiers);
    Settle();
}

void ClientTest::PassLockSeconds(int seconds) const
{
    auto* timer = Child<QTimer>(MainForm(), "tmrLock");
    // Each tick is handed to the timer directly, so no real time passes. The timer is asked again
    // before each one, as a tick may stop it: if it stops at the tenth, a call for 60 sends ten.
    for (; seconds > 0 && timer->isActive(); --seconds) {
        QTimerEvent tick(timer->timerId());
        QCoreApplication::sendEvent(timer, &tick);
    }
}

void ClientTest::EnterLockPassword(const QString& password) const
{
    Type(MainForm(), "edtPass", password);
    QTest::keyClick(Child(MainForm(), "edtPass"), Qt::Key_Return);
}

void ClientTest::Settle()
{
    // Events come first, because handling them may schedule deletions, which `processEvents`
    // leaves pending and the next line carries out.
    QCoreApplication::processEvents();
    RunDeferredDeletions();
}
