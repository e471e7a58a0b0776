#pragma once

#include "screens/framework/base/dialog_forms.h"

class THbListView;

/// Lists what an action has logged, and offers to save it.
class TfrmWorkLogs : public TfrmDialogFormBase {
    Q_OBJECT

public:
    explicit TfrmWorkLogs(QStringList lines);

protected:
    void PrepareForm() override;

private:
    void SaveAs();

    THbListView* const lsvLogs;
    QStringList lines_;
};

/// Modal. Without lines it shows nothing.
void ShowWorkLogs(const QStringList& lines);
