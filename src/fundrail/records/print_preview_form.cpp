/*
 * Previews a grid's pages and prints them through one printer object that the form owns. The
 * constructor sets that printer up before it connects the preview; from then on the preview calls
 * `PrintGrid` whenever it needs its pages, and the print button calls it with the same printer
 * after the dialog. The grid is held by reference and read anew each time, so it must outlive the
 * form.
 */
#include "fundrail/records/print_preview_form.h"

#include "fundrail/base/form_list.h"
#include "fundrail/base/widgets.h"
#include "fundrail/records/format_db_grid.h"
#include "platform/format.h"

#include <QBoxLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>

namespace fundrail {

namespace {

constexpr QSize WINDOW_SIZE(900, 640);
constexpr QMarginsF PAGE_MARGINS(12, 12, 12, 12); ///< In millimetres.

} // namespace

TfrmPrintPreview::TfrmPrintPreview(TFormatDBGrid& grid, PrintTexts texts)
    : TfrmNoneForm("frmPrintPreview", "打印预览", grid.window())
    , grid_(grid)
    , texts_(std::move(texts))
    , preview_(new QPrintPreviewWidget(&printer_))
    , pageNumber_(MakeLabel("lblPage", {}))
{
    // The margins come first, so that the width is tested against the page as it will be printed.
    printer_.setPageMargins(PAGE_MARGINS, QPageLayout::Millimeter);
    if (IsWiderThanPage(grid, printer_))
        printer_.setPageOrientation(QPageLayout::Landscape);

    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { PrintGrid(grid_, texts_, *printer); });
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &TfrmPrintPreview::ShowPageNumber);
    preview_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    PanMore()->setContentsMargins({});
    PanMore()->addWidget(preview_);
    BuildButtons();
    resize(WINDOW_SIZE);
}

TfrmPrintPreview::~TfrmPrintPreview()
{
    // Left to the base class, this child would go only after the member `printer_`.
    delete preview_; // Before the printer that it draws on.
}

void TfrmPrintPreview::BuildButtons()
{
    const auto turn = [this](int pages) {
        // At the first page, 1 - 1 gives 0, which the widget ignores, as it does a page past the
        // last.
        preview_->setCurrentPage(preview_->currentPage() + pages);
        ShowPageNumber();
    };
    const auto add = [this](const QString& name, const QString& caption, const std::function<void()>& onClick) {
        QPushButton* button = MakeButton(name, caption, onClick);
        PanStatu()->addWidget(button);
        return button;
    };
    add("btnPrior", "上一页", [turn] { turn(-1); });
    add("btnNext", "下一页", [turn] { turn(1); });
    add("btnZoomIn", "放 大", [this] { preview_->zoomIn(); });
    add("btnZoomOut", "缩 小", [this] { preview_->zoomOut(); });
    PanStatu()->addWidget(pageNumber_, 1);
    QPushButton* print = add("btnPrint", "打 印", [this] { Print(); });
    SetKeyButtons(print, add("btnExit", "关 闭", [this] { reject(); }));
    print->setFocus();
}

void TfrmPrintPreview::ShowPageNumber()
{
    pageNumber_->setText(Format("第 %d 页，共 %d 页", preview_->currentPage(), preview_->pageCount()));
}

void TfrmPrintPreview::Print()
{
    QPrintDialog dialog(&printer_, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // A cancelled dialog prints nothing, and a failed print leaves the form open for another try.
    if (RunStandardDialog(dialog, "PrintDialog", "打印") && PrintGrid(grid_, texts_, printer_))
        accept();
}

} // namespace fundrail
