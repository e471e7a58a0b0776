#include "screens/framework/grid/grid_formatter.h"

#include "core/host/host_link.h"
#include "core/settings/self_params.h"
#include "platform/error.h"
#include "platform/file_dialogs.h"
#include "platform/format.h"
#include "screens/framework/grid/grid_description.h"

TMemFormatCxGrid::TMemFormatCxGrid(GridView& view)
    : QObject(&view)
    , view_(view)
    , menu_(new GridMenu(view))
{
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&view, &QWidget::customContextMenuRequested, this, [this](QPoint position) {
        if (Formatted() && !menu_->isEmpty())
            menu_->popup(view_.viewport()->mapToGlobal(position));
    });
    connect(menu_, &GridMenu::CommandChosen, this, &TMemFormatCxGrid::RunCommand);
}

void TMemFormatCxGrid::FormatGrid(const QString& gridId)
{
    const TStringXML& strings = GetSelfParams().StringXML;
    gridId_ = gridId;
    view_.SetOptions(LoadGridOptions(strings, gridId));
    BuildColumns();
    menu_->BuildMenu(Formatted() ? strings.GetDescs("GridMenus") : QStringList());
}

void TMemFormatCxGrid::ReloadData()
{
    view_.Model().SetIndexColumn(-1);
}

void TMemFormatCxGrid::AddFieldIndex(const QString& fieldName)
{
    if (const int column = view_.Model().ColumnOf(fieldName); column >= 0)
        view_.Model().SetIndexColumn(column);
}

bool TMemFormatCxGrid::SaveLayout()
{
    return Formatted() && SaveGridLayout(GetSelfParams().GridXML, gridId_, view_, LayoutFile);
}

void TMemFormatCxGrid::BuildColumns()
{
    std::vector<GridColumn> columns;
    std::vector<Field> fields;
    if (const TGridInfo* grid = GetSelfParams().GridXML.FindGrid(gridId_)) {
        for (const TGridColumn& description : grid->Items) {
            columns.push_back(DescribedColumn(description, GetSelfParams().StringXML, view_.font()));
            fields.push_back(DescribedField(description));
        }
    }
    Guarded([&] { view_.SetColumns(std::move(columns), fields); },
            [this](const QString& reason) {
                view_.SetColumns({}, {});
                HostForwardValue("uXMLGrid -> InitDataSet -> 数据集创建失败!" + reason);
            });
}

void TMemFormatCxGrid::RunCommand(const QString& name)
{
    if (name == "cm01") {
        if (SaveLayout())
            TMessBoxClass::ShowInfo(GridText(GridTextKey::SaveIniFileOk));
        else
            TMessBoxClass::ShowWarning(GridText(GridTextKey::SaveIniFileAbort));
    } else if (name == "cm03") {
        ReloadData();
    } else if (name == "cm04") {
        view_.SetColumnAutoWidth(!view_.Options().columnsAutoWidth);
    } else if (name == "cm06") {
        ExportXls();
    } else if (name == "cm07") {
        ExportHtm();
    } else if (name == "cm08") {
        ExportTxt();
    }
}

void TMemFormatCxGrid::Export(GridTextKey filter, std::optional<ExportFormat> format)
{
    const QPointer alive(this);
    const auto file = AskSaveFile(&view_, GridText(filter));
    if (!file || !alive)
        return;
    QString error;
    if (ExportGridToFile(view_, format.value_or(static_cast<ExportFormat>(file->filterIndex)), file->path, &error))
        TMessBoxClass::ShowInfo(Format(GridText(GridTextKey::ExportSucceedMask), file->path));
    else
        TMessBoxClass::ShowError(error);
}
