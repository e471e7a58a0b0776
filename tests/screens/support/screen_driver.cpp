/*
 * Acts on a screen as a user would and reads back what it shows. Click and Type find a visible
 * control by its name, GridDriver turns field names and rows into model indexes and viewport
 * points, and OnDialog polls for the next modal dialog while the caller's click is still blocked
 * in it. A missing control, row or field throws, which OnDialog turns into a test failure when it
 * happens inside a dialog.
 */
#include "tests/screens/support/screen_driver.h"

#include "screens/framework/grid/grid_model.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>

namespace {

[[noreturn]] void Fail(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

// Visibility is judged relative to the screen, so a control on a hidden page is passed over even
// if it has the wanted name, and the screen itself need not be shown.
template <typename Widget>
Widget* VisibleChild(QWidget* screen, const QString& name)
{
    for (Widget* child : screen->findChildren<Widget*>(name)) {
        if (child->isVisibleTo(screen))
            return child;
    }
    Fail("There is no visible control named " + name);
}

} // namespace

void Click(QWidget* screen, const QString& name)
{
    auto* button = VisibleChild<QAbstractButton>(screen, name);
    if (!button->isEnabled())
        Fail(name + " is disabled");
    // click() alone moves no focus, while a real press would. Without this step the edit that was
    // left would not see its focus go, and whatever it does then would not run.
    if (button->focusPolicy() & Qt::ClickFocus)
        button->setFocus(Qt::MouseFocusReason);
    button->click();
}

void Type(QWidget* screen, const QString& name, const QString& text)
{
    auto* control = VisibleChild<QWidget>(screen, name);
    auto* own = qobject_cast<QLineEdit*>(control);
    // An editable combo box is not a line edit itself but holds one as a child.
    QLineEdit* edit = own ? own : control->findChild<QLineEdit*>();
    if (!edit)
        Fail(name + " has no edit");
    control->setFocus();
    edit->selectAll();
    // Typing an empty text would send no key and leave the selected old text in place, so Delete
    // removes it.
    if (text.isEmpty())
        QTest::keyClick(control, Qt::Key_Delete);
    // The key code comes from the upper-case letter and the text from the character as given: "a"
    // is sent as Key_A with the text "a".
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key(character.toUpper().unicode()), character, Qt::NoModifier);
}

GridDriver::GridDriver(QWidget* screen)
    : view_(VisibleChild<QTableView>(screen, "cxGridDBTableView"))
{
}

QString GridDriver::Cell(int row, const QString& field) const
{
    return IndexOf(row, field).data().toString();
}

QColor GridDriver::CellColor(int row, const QString& field) const
{
    return IndexOf(row, field).data(Qt::ForegroundRole).value<QColor>();
}

bool GridDriver::IsChecked(int row, const QString& field) const
{
    // A cell without a check state gives 0, which is Unchecked, and a partly checked one also
    // counts as not checked.
    return IndexOf(row, field).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

QStringList GridDriver::Column(const QString& field) const
{
    QStringList texts;
    for (int row = 0; row < RowCount(); ++row)
        texts.append(Cell(row, field));
    return texts;
}

QStringList GridDriver::VisibleFields() const
{
    QStringList fields;
    const QHeaderView* header = view_->horizontalHeader();
    // Walks the positions on screen and maps each to its model column, so the fields come in the
    // order seen even after columns were moved.
    for (int position = 0; position < header->count(); ++position) {
        if (const int column = header->logicalIndex(position); !header->isSectionHidden(column))
            fields.append(view_->model()->headerData(column, Qt::Horizontal, GridModel::FIELD_NAME_ROLE).toString());
    }
    return fields;
}

int GridDriver::FindRow(const QString& field, const QString& text) const
{
    const qsizetype row = Column(field).indexOf(text);
    if (row < 0)
        Fail("No row has " + field + '=' + text + " among " + Column(field).join(", "));
    return static_cast<int>(row);
}

void GridDriver::ClickCell(int row, const QString& field) const
{
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, Reveal(row, field));
}

void GridDriver::DoubleClickCell(int row, const QString& field) const
{
    const QPoint position = Reveal(row, field);
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, position);
    // Handling the double click may destroy the grid, so the viewport is watched and the last
    // release is sent only if it still exists.
    const QPointer viewport = view_->viewport();
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, position);
    if (viewport)
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, position);
}

void GridDriver::ClickHeader(const QString& field) const
{
    const QHeaderView* header = view_->horizontalHeader();
    const int column = ColumnOf(field);
    // The section's position already allows for horizontal scrolling. The middle is clicked to
    // keep clear of the edges, where a press would resize: a section at 120 that is 80 wide is
    // clicked at 160.
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}

void GridDriver::ChooseMenuItem(const QString& name) const
{
    Child<QAction>(view_, name)->trigger();
}

int GridDriver::ColumnOf(const QString& field) const
{
    for (int column = 0; column < view_->model()->columnCount(); ++column) {
        if (view_->model()->headerData(column, Qt::Horizontal, GridModel::FIELD_NAME_ROLE) == field)
            return column;
    }
    Fail("The grid has no field " + field);
}

QModelIndex GridDriver::IndexOf(int row, const QString& field) const
{
    const QModelIndex index = view_->model()->index(row, ColumnOf(field));
    // An invalid index would yield empty data, and a wrong row would pass for an empty cell.
    if (!index.isValid())
        Fail(QString("The grid has no row %1").arg(row));
    return index;
}

QPoint GridDriver::Reveal(int row, const QString& field) const
{
    const QModelIndex index = IndexOf(row, field);
    if (view_->isColumnHidden(index.column()))
        Fail("The column " + field + " is hidden");
    // Scrolling comes first because the rectangle is in viewport coordinates and changes with it.
    view_->scrollTo(index);
    return view_->visualRect(index).center();
}

OnDialog::OnDialog(std::function<void(QDialog&)> drive)
    : drive_(std::move(drive))
    , alreadyOpen_(QApplication::activeModalWidget())
{
    timer_.callOnTimeout([this] { Poll(); });
    timer_.start(1);
}

OnDialog::~OnDialog()
{
    if (timer_.isActive())
        ADD_FAILURE() << "No dialog was opened";
}

void OnDialog::Poll()
{
    const QPointer dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog == alreadyOpen_)
        return;
    // Stopped before `drive` runs, since that may process events and would enter Poll again. A
    // stopped timer also tells the destructor that a dialog came.
    timer_.stop();
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    try {
        drive_(*dialog);
    } catch (const std::exception& error) {
        // An exception must not travel through Qt's event loop, so it ends here as a failure.
        ADD_FAILURE() << error.what();
    }
    // Rejecting ends the dialog's own loop, without which the caller's click would not return.
    // `drive` may have closed or deleted the dialog already.
    if (dialog && dialog->isVisible())
        dialog->reject();
}

std::function<void(QDialog&)> ChooseFile(const QString& path, int filterIndex)
{
    return [=](QDialog& dialog) {
        // Any other kind of dialog throws std::bad_cast here, which Poll reports.
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        const QString filter = files.nameFilters().value(filterIndex);
        files.selectNameFilter(filter);
        // Selecting a filter from code does not emit the signal that a user's choice does, so it
        // is emitted by hand for those who listen to it.
        emit files.filterSelected(filter);
        Child<QLineEdit>(&files, "fileNameEdit")->setText(path);
        dialog.accept();
    };
}
