#pragma once

#include "platform/data_set.h"
#include "screens/framework/base/dialog_forms.h"

class QScrollArea;

namespace pugi {
class xml_node;
}

/// A ware's parameters, laid out by "XMLS\WareInfo.xml".
class TfrmTZPWareMore : public TfrmTZPDialogFormBase {
    Q_OBJECT

public:
    explicit TfrmTZPWareMore(QString wareId);

protected:
    void InitForm() override;

private:
    void InitLink();
    void LayOutCells(const pugi::xml_node& root, const DataSet& wares, const Record& ware);

    QScrollArea* const ScrollBox1;
    FlatPanel* const pnlBase;
    QLabel* const lblHttp;
    QString wareId_;
};

/// Modal.
void ShowWareMore(const QString& wareId);
