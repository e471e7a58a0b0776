#pragma once

#include "fundrail/base/none_form.h"
#include "fundrail/records/grid_print.h"

#include <QPrinter>

class QLabel;
class QPrintPreviewWidget;

namespace fundrail {

/// Shows a grid's pages, which the trader prints from here.
class TfrmPrintPreview : public TfrmNoneForm {
public:
    TfrmPrintPreview(TFormatDBGrid& grid, PrintTexts texts);
    ~TfrmPrintPreview() override;

private:
    void BuildButtons();
    void ShowPageNumber();
    void Print();

    const TFormatDBGrid& grid_;
    PrintTexts texts_;
    QPrinter printer_{QPrinter::HighResolution};
    QPrintPreviewWidget* preview_;
    QLabel* pageNumber_;
};

} // namespace fundrail
