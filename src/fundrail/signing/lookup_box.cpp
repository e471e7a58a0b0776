#include "fundrail/signing/lookup_box.h"

#include "fundrail/base/form_list.h"
#include "fundrail/signing/dic_check_list.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QSizeGrip>
#include <QTreeWidget>

namespace fundrail {

namespace {

constexpr int LIST_HEIGHT = 150;
constexpr QSize PICTURE_SIZE(48, 24);

/// Deletes itself when it closes.
class LookupList : public QTreeWidget {
public:
    LookupList(LookupBox* box, std::shared_ptr<const RepositoryItem> item)
        : QTreeWidget(box)
        , box_(box)
        , item_(std::move(item))
        , records_(item_->rows.Records())
    {
        setObjectName("LookupList");
        setWindowFlags(Qt::Popup);
        setAttribute(Qt::WA_DeleteOnClose);
        RegisterForm(this);
        setRootIsDecorated(false);
        setIconSize(PICTURE_SIZE);
        resize(std::max(item_->width, box->width()), LIST_HEIGHT);
        if (item_->sizeable) {
            setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            setCornerWidget(new QSizeGrip(this));
        }
        AddColumns();
        for (const Record& record : records_)
            AddRow(record);
        FollowText();
        connect(box, &LookupBox::OnChange, this, &LookupList::FollowText);
        connect(this, &QTreeWidget::itemClicked, this, &LookupList::Accept);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            return HandleKey(*static_cast<QKeyEvent*>(event));
        // A scroll area ignores the presses that miss its viewport, among them the one that should close it.
        if (event->type() == QEvent::MouseButtonPress && !rect().contains(static_cast<QMouseEvent*>(event)->pos()))
            return close();
        return QTreeWidget::event(event);
    }

private:
    bool HandleKey(QKeyEvent& key)
    {
        switch (KeyStroke::Of(key).key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            keyPressEvent(&key);
            break;
        case Qt::Key_Tab:
            PostTabKey(box_);
            [[fallthrough]];
        case Qt::Key_Return:
            Accept();
            break;
        case Qt::Key_Escape:
        case Qt::Key_F4:
            close();
            break;
        default:
            QCoreApplication::sendEvent(box_, &key);
        }
        key.accept();
        return true;
    }

    void AddColumns()
    {
        setColumnCount(static_cast<int>(item_->columns.size()));
        setHeaderHidden(!item_->showHeader);
        header()->setMinimumSectionSize(0);
        for (int index = 0; const ListColumn& column : item_->columns) {
            headerItem()->setText(index, column.caption);
            setColumnWidth(index, column.width.value_or(columnWidth(index)));
            ++index;
        }
    }

    void AddRow(const Record& record)
    {
        auto* row = new QTreeWidgetItem(this);
        for (int index = 0; const ListColumn& column : item_->columns) {
            if (column.field != item_->pictureField)
                row->setText(index, record.Text(column.field));
            else if (QPixmap picture; picture.loadFromData(record[column.field].AsBytes(), "JPEG"))
                row->setIcon(index, picture.scaled(PICTURE_SIZE));
            ++index;
        }
    }

    void FollowText()
    {
        const QString text = Trim(box_->GetText());
        const auto found = std::ranges::find_if(records_, [&](const Record& record) {
            return !text.isEmpty()
                   && (record.Text(item_->keyField) == text || StartsWithText(record.Text(item_->searchField), text));
        });
        setCurrentItem(topLevelItem(static_cast<int>(found - records_.begin())));
    }

    void Accept()
    {
        // The first row is current without being selected when nothing matches the text.
        if (!selectedItems().isEmpty())
            box_->SetText(records_[currentIndex().row()].Text(item_->displayField));
        close();
    }

    LookupBox* box_;
    std::shared_ptr<const RepositoryItem> item_;
    std::vector<Record> records_;
};

} // namespace

LookupBox::LookupBox(QWidget* parent)
    : TQ7CustomButtonEdit(parent)
{
    SetButtonKind(bkDropDown);
}

void LookupBox::DoButtonClick()
{
    if (!item_)
        return;
    auto* list = new LookupList(this, item_);
    list->move(DropListPosition({mapToGlobal(QPoint(0, height())), size()}, list->size(), screen()->geometry()));
    list->show();
}

void LookupBox::KeyDown(KeyStroke& key)
{
    TQ7CustomButtonEdit::KeyDown(key);
    if (key.key == Qt::Key_PageDown || key.Is(Qt::Key_Down, Qt::AltModifier)) {
        key.Swallow();
        DoButtonClick();
    }
}

} // namespace fundrail
