#pragma once

#include "fundrail/base/draggable_window.h"
#include "fundrail/signing/code_tables.h"

#include <QEventLoop>

class QListWidget;

namespace fundrail {

/// Where a list of that size opens for `drop`, whose top left is the wanted place and whose height is the edit's.
QPoint DropListPosition(const QRect& drop, const QSize& list, const QRect& screen);

/// The pop-up list from which a code is chosen.
class Tfrm_DicCheckList : public DraggableWindow {
public:
    Tfrm_DicCheckList(QWidget* edit, const CodeTable& rows);

    /// Returns when the list has closed, with the row that was accepted.
    std::optional<int> Choose(const QRect& drop, int preselected);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* MakeTitleStrip();
    void Accept();

    QListWidget* list_;
    QEventLoop loop_;
    std::optional<int> accepted_;
};

} // namespace fundrail
