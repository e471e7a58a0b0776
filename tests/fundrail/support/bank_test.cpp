/*
 * Implements the helpers with which tests drive windows by control name. Input goes through one
 * check that the control is visible and enabled, and then through Qt's test events; the reading
 * helpers skip that check and also work on hidden controls.
 */
#include "tests/fundrail/support/bank_test.h"

#include "platform/error.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

namespace {

template <typename Widget = QWidget>
Widget* Usable(QWidget* window, const QString& name)
{
    auto* control = Child<Widget>(window, name);
    // Throwing ends the steps at once, so a test cannot use a control that a trader could not
    // reach.
    if (!control->isVisible() || !control->isEnabled())
        throw Error(name + " cannot be used");
    return control;
}

} // namespace

void BankTest::SetBankIni(const QString& section, const QString& key, const QString& value)
{
    IniFile ini(BankFile("Bank.ini"));
    ini.WriteString(section, key, value);
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(ini.Save());
}

void Reactivate(QWidget* window)
{
    QCoreApplication::processEvents();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

void Click(QWidget* window, const QString& name)
{
    QTest::mouseClick(Usable(window, name), Qt::LeftButton);
}

void Type(QWidget* window, const QString& name, const QString& text)
{
    auto* edit = Usable<QLineEdit>(window, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // The character travels as the event's text with an unknown key, which lets Chinese be typed
    // too. Empty text just clears the edit.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

void DoubleClickRow(QWidget* window, const QString& grid, int row)
{
    const auto* view = Usable<QTableView>(window, grid);
    const QPoint cell = view->visualRect(view->model()->index(row, 1)).center();
    // A single click comes first, as with a real mouse.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell);
}

QString TextOf(QWidget* window, const QString& name)
{
    return Child(window, name)->property("text").toString();
}

bool IsShown(QWidget* window, const QString& name)
{
    return Child(window, name)->isVisible();
}

int RowCount(QWidget* window, const QString& grid)
{
    return Child<QTableView>(window, grid)->model()->rowCount();
}

void OpenPage(QWidget* window, const QString& caption)
{
    auto* tabs = window->findChild<QTabBar*>();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->tabText(tab) == caption && tabs->isTabVisible(tab))
            return QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    }
    // A hidden tab counts as missing.
    throw Error("There is no page " + caption);
}
