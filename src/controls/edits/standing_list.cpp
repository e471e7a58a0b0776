/*
 * Shows a combo box's items in a list below its edit, following the box's size, font and current
 * index through an event filter and a signal.
 */
#include "controls/edits/standing_list.h"

#include <QComboBox>
#include <QEvent>

StandingList::StandingList(QComboBox* box)
    : QListView(box)
    , box_(box)
{
    setModel(box->model());
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // Clicks cannot move the mark in this mode; Mark still can, since it goes to the selection
    // model directly.
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->installEventFilter(this);
    connect(box, &QComboBox::currentIndexChanged, this, &StandingList::Mark);
    Mark(box->currentIndex());
    Place();
}

int StandingList::EditHeight(const QComboBox& box)
{
    // With an edit line of 20, a box of 40 leaves 20 to the edit; one of 39 keeps its whole
    // height, which makes the rectangle in Place empty and hides the list.
    const int line = box.minimumSizeHint().height();
    return box.height() >= 2 * line ? line : box.height();
}

bool StandingList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_)
        return QListView::eventFilter(watched, event);
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
        Place();
    return false;
}

void StandingList::Place()
{
    const QRect place = box_->rect().adjusted(1, EditHeight(*box_), -1, -1);
    setVisible(!place.isEmpty());
    setGeometry(place);
}

void StandingList::Mark(int index)
{
    selectionModel()->setCurrentIndex(model()->index(index, 0), QItemSelectionModel::ClearAndSelect);
}
