#include "core/dictionary/grid_xml.h"

#include "core/host/module_files.h"
#include "core/params/words.h"
#include "platform/code_page.h"
#include "platform/files.h"

namespace {

FieldType ToFieldType(int number)
{
    return number >= 0 && number <= static_cast<int>(FieldType::Blob) ? FieldType(number) : FieldType::String;
}

} // namespace

TGridXML::TGridXML(const QString& fileName)
    : TXMLManager(fileName)
    , strings_(GetModuleDatFile())
{
    LoadEntries("Grid", [this](TGridInfo& grid) { grid.Desc = ReadOverride("Grid", grid.Code, grid.Desc); });
    MakeFolder();
}

void TGridXML::MakeFolder()
{
    EnsureFolder(GetModulePath() + "XMLS");
}

const TGridInfo* TGridXML::FindGrid(const QString& code)
{
    TGridInfo* grid = MutableEntry(code);
    if (grid && !read_.contains(grid))
        ReadColumns(*grid);
    return grid;
}

void TGridXML::LoadColumns(const TGridInfo* grid)
{
    for (TGridInfo& entry : MutableEntries()) {
        if (!grid || grid == &entry)
            ReadColumns(entry);
    }
}

void TGridXML::ReadColumns(TGridInfo& grid)
{
    read_.insert(&grid);
    const TGridColumn defaults;
    grid.Items.clear();
    for (const pugi::xml_node node : Elements(grid.Node)) {
        const QString fieldName = UpperAttribute(node, "FieldName", 30);
        const QString desc = ReadOverride("Grid." + grid.Code, Trim(fieldName), Trim(Attribute(node, "FieldDesc")));
        grid.Items.push_back({
            .AEntityID = UpperAttribute(node, "AEntityID", 30),
            .TableName = UpperAttribute(node, "TableName", 60),
            .FieldName = fieldName,
            .FieldDesc = LeftBytes(ReplaceWords(desc), 100),
            .DataField = UpperAttribute(node, "DataField", 100),
            .Visible = FlagAttribute(node, "Visible"),
            .SysVisible = FlagAttribute(node, "SysVisible"),
            .ColIndex = IntAttribute(node, "ColIndex"),
            .ColWidth = IntAttribute(node, "ColWidth", defaults.ColWidth),
            .FieldType = ToFieldType(IntAttribute(node, "FieldType")),
            .FieldSize = IntAttribute(node, "FieldSize", defaults.FieldSize),
            .Alignment = IntAttribute(node, "Alignment", defaults.Alignment),
            .CalcType = IntAttribute(node, "CalcType"),
            .DisplayFormat = TextAttribute(node, "DisplayFormat", 30),
            .DictCode = TextAttribute(node, "DictCode", 30),
            .ColFont = TextAttribute(node, "ColFont", 100),
            .ColKind = IntAttribute(node, "ColKind"),
            .ColButtonBMP = TextAttribute(node, "ColButtonBMP", 100),
            .ColFilter = FlagAttribute(node, "ColFilter"),
            .ColColor = TextAttribute(node, "ColColor", 30),
            .Node = node,
        });
    }
}
