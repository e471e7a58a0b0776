#pragma once

#include "market/quotes/keyboard_spirit.h"
#include "screens/framework/base/form_base.h"

class QListView;
class QStringListModel;
class TQ7Edit;

/// The keyboard wizard: the trader types a piece of a ware's code, name or initials, and picks the ware.
class TFrmKeyBoardSpirit : public TfrmBase {
    Q_OBJECT

public:
    explicit TFrmKeyBoardSpirit(TMarketManageClass& manager);

    /// Shows the wizard modally, starting with that character. None when it is cancelled.
    std::optional<WareRef> Choose(QChar first);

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
