#pragma once

#include "market/quotes/keyboard_spirit.h"
#include "screens/framework/base/form_base.h"

class QListView;
class QStringListModel;
class TQ7Edit;

/// The keyboard wizard: the trader types a piece of a ware's code, name or initials, and picks the ware.
///
/// It is a pop-up, which has all input from the moment it opens. A modal dialog would lose the keys that are typed
/// before the window manager has given it the focus, and here the trader is in the middle of a word.
class TFrmKeyBoardSpirit : public TfrmBase {
    Q_OBJECT

public:
    explicit TFrmKeyBoardSpirit(TMarketManageClass& manager);

    void Open(QChar first);

signals:
    /// The wizard has closed with a choice.
    void OnChosen(const WareRef& ware);

protected:
    void FormKeyDown(KeyStroke& key) override;

private:
    QWidget* MakeCaptionBar();
    QWidget* MakeBody();
    void Search();
    int GetSelectedIndex() const;
    void Select(int index);
    void Accept();

    TKeyBoardSpiritClass spirit_;
    TQ7Edit* const edtKey;
    QListView* const lstWare;
    QStringListModel* const matches_;
    QPoint grabbedAt_;
};
