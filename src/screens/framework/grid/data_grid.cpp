#include "screens/framework/grid/data_grid.h"

#include "controls/theme/grid_style.h"
#include "controls/theme/theme.h"
#include "screens/framework/grid/filter_builder.h"
#include "screens/framework/grid/grid_parts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr QSize FILTER_BUTTON_SIZE(56, 20);
constexpr QSize NAVIGATOR_BUTTON_SIZE(26, 16);

/// The row of totals under the columns.
class GridFooter : public QWidget {
public:
    explicit GridFooter(GridView& view)
        : view_(view)
    {
        connect(&view.Model(), &GridModel::TotalsChanged, this, qOverload<>(&QWidget::update));
        connect(&view, &GridView::ColumnsLaidOut, this, qOverload<>(&QWidget::update));
        connect(view.horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const GridOptions& options = view_.Options();
        QPainter painter(this);
        painter.fillRect(rect(), options.footer.Brush());
        DrawFooterSeparator(painter, rect());
        painter.setFont(options.footer.font.ToQFont());
        painter.setPen(ToQColor(options.footer.textColor));
        for (const int column : view_.VisibleColumns()) {
            const Summary summary = view_.Model().Columns()[column].summary;
            const QRect cell(view_.columnViewportPosition(column), 1, view_.columnWidth(column), height() - 1);
            DrawCellText(painter, cell, view_.Model().SummaryText(column),
                         summary == Summary::Sum || summary == Summary::Average ? Qt::AlignRight : Qt::AlignHCenter);
        }
    }

private:
    const GridView& view_;
};

} // namespace

DataGrid::DataGrid(QWidget* parent)
    : QWidget(parent)
    , view_(new GridView(this))
    , footer_(new GridFooter(*view_))
    , filterBox_(MakeFilterBox())
    , navigator_(MakeNavigator())
    , layout_(new QVBoxLayout(this))
{
    auto* scrollRow = new QHBoxLayout;
    scrollRow->addWidget(navigator_, 0, Qt::AlignLeft);
    scrollRow->addWidget(MakeScrollBar(), 1);
    layout_->setSpacing(0);
    layout_->addWidget(view_, 1);
    layout_->addWidget(footer_);
    layout_->addLayout(scrollRow);

    connect(view_, &GridView::OptionsChanged, this, &DataGrid::ApplyOptions);
    ApplyOptions();
    ApplyGridStyle(this);
}

void DataGrid::paintEvent(QPaintEvent*)
{
    const GridOptions& options = view_->Options();
    QPainter painter(this);
    painter.fillRect(rect(),
                     ToQColor(options.look == GridLook::UltraFlat ? Theme().cxGrid_GridBorderColor : clBtnShadow));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), ToQColor(options.frameColor));
    painter.fillRect(layout_->contentsRect(), options.footer.Brush());
}

QWidget* DataGrid::MakeFilterBox()
{
    auto* box = new QWidget(this);
    box->setObjectName("FilterBox");
    box->hide();
    auto* description = new QLabel(box);
    description->setObjectName("FilterDescription");
    description->setTextFormat(Qt::PlainText);
    description->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* clear = MakeGridButton("btnClearFilter", "清除", [this] { view_->Model().SetFilter({}); });
    auto* customize = MakeGridButton("btnCustomize", "定制...", [this] { ShowFilterBuilder(*view_); });
    clear->setFixedSize(FILTER_BUTTON_SIZE);
    customize->setFixedSize(FILTER_BUTTON_SIZE);

    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(8, 3, 4, 3);
    row->setSpacing(4);
    row->addWidget(description, 1);
    row->addWidget(customize);
    row->addWidget(clear);

    connect(&view_->Model(), &GridModel::FilterChanged, box, [this, box, description] {
        const QString text = DescribeFilter(view_->Model().Filter(), view_->Model().Columns());
        description->setText("筛选条件: " + text);
        box->setVisible(!text.isEmpty());
    });
    return box;
}

QWidget* DataGrid::MakeNavigator()
{
    auto* navigator = new QWidget(this);
    navigator->setObjectName("Navigator");
    auto* row = new QHBoxLayout(navigator);
    row->setContentsMargins({});
    row->setSpacing(1);
    const auto addButton = [&](const char* name, const char* symbol, const std::function<int()>& targetRow) {
        auto* button = MakeGridButton(name, symbol, [this, targetRow] { view_->FocusRow(targetRow()); });
        button->setFixedSize(NAVIGATOR_BUTTON_SIZE);
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
    };
    addButton("btnFirst", "|<", [] { return 0; });
    addButton("btnPrior", "<", [this] { return view_->currentIndex().row() - 1; });
    addButton("btnNext", ">", [this] { return view_->currentIndex().row() + 1; });
    addButton("btnLast", ">|", [this] { return view_->Model().rowCount() - 1; });
    return navigator;
}

/// The view's own bar would lie between the rows and their totals, so this one stands in for it.
QScrollBar* DataGrid::MakeScrollBar()
{
    QScrollBar* own = view_->horizontalScrollBar();
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    bar->hide();
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(own, &QScrollBar::rangeChanged, bar, [this, bar](int minimum, int maximum) {
        bar->setRange(minimum, maximum);
        bar->setPageStep(view_->viewport()->width());
        bar->setSingleStep(view_->Options().dataRowHeight);
        bar->setVisible(maximum > minimum);
    });
    connect(own, &QScrollBar::valueChanged, bar, &QScrollBar::setValue);
    connect(bar, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    return bar;
}

void DataGrid::ApplyOptions()
{
    const GridOptions& options = view_->Options();
    const int margin = 1 + std::max(options.frameWidth, 0);
    layout_->setContentsMargins(margin, margin, margin, margin);
    layout_->removeWidget(filterBox_);
    layout_->insertWidget(options.filterPosition == FilterPosition::Top ? 0 : -1, filterBox_);
    footer_->setFixedHeight(std::max(options.dataRowHeight, 0));
    footer_->setVisible(options.footerVisible);
    navigator_->setVisible(options.navigatorVisible);
    update();
}
