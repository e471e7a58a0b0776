/*
 * Drives the open multi-level picker through its own widgets. The constructor finds the dialog
 * among the window's descendants; the other methods look up its tabs, buttons and list afresh on
 * each call, so they follow a picker that rebuilds them. Reading and clicking share the same
 * lookups: a click takes the position of a caption in what Labels or Leaves returns, and throws if
 * it is absent.
 */
#include "tests/screens/support/level_picker_driver.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QTabWidget>

namespace {

QTabWidget* TabsOf(const QWidget* picker)
{
    return Child<QTabWidget>(picker, "tab_Main");
}

QList<QAbstractButton*> LabelsOf(const QWidget* picker)
{
    QList<QAbstractButton*> labels = TabsOf(picker)->currentWidget()->findChildren<QAbstractButton*>();
    labels.removeIf([](const QWidget* label) { return label->isHidden(); });
    return labels;
}

int Position(const QStringList& texts, const QString& wanted)
{
    if (!texts.contains(wanted))
        throw std::runtime_error((wanted + " is not among " + texts.join(", ")).toStdString());
    return static_cast<int>(texts.indexOf(wanted));
}

} // namespace

LevelPickerDriver::LevelPickerDriver(QWidget* window)
{
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // The class is matched by name, so its header is not needed. The visibility check passes
        // over a picker that is closed but not yet deleted.
        if (child->inherits("TfrmMultiLevelSelectDialog") && child->isVisible())
            picker_ = child;
    }
    if (!picker_ || !QTest::qWaitForWindowActive(picker_))
        throw std::runtime_error("No picker is open");
}

QStringList LevelPickerDriver::Tabs() const
{
    QStringList captions;
    for (int index = 0; index < TabsOf(picker_)->count(); ++index)
        captions << TabsOf(picker_)->tabText(index);
    return captions;
}

QStringList LevelPickerDriver::Labels() const
{
    QStringList captions;
    for (const QAbstractButton* label : LabelsOf(picker_))
        captions << label->accessibleName();
    return captions;
}

QStringList LevelPickerDriver::Leaves() const
{
    const auto* list = Child<QListWidget>(picker_, "lb_Data");
    QStringList names;
    // A hidden list counts as empty, so ClickLeaf throws instead of clicking a row that nobody can
    // see.
    for (int row = 0; list->isVisible() && row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

void LevelPickerDriver::ShowTab(int index) const
{
    TabsOf(picker_)->setCurrentIndex(index);
}

void LevelPickerDriver::ClickLabels(const QStringList& captions) const
{
    // Both lists come from LabelsOf, so a position in one fits the other. They are read again for
    // each caption because the click before may have changed the buttons.
    for (const QString& caption : captions)
        QTest::mouseClick(LabelsOf(picker_).at(Position(Labels(), caption)), Qt::LeftButton);
    QCoreApplication::processEvents();
}

void LevelPickerDriver::ClickLeaf(const QString& name) const
{
    const auto* list = Child<QListWidget>(picker_, "lb_Data");
    const QRect item = list->visualItemRect(list->item(Position(Leaves(), name)));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
}
