#include "controls/cards/grid_template.h"

#include "controls/cards/virtual_containers.h"
#include "controls/cards/virtual_label.h"
#include "controls/cards/virtual_pictures.h"
#include "platform/error.h"
#include "platform/format.h"

#include <algorithm>

namespace {

constexpr int MAX_DEPTH = 32;

void ReadOptions(const TemplateNode& node, DrawTreeOptions& options)
{
    options.hasBorder = node.Choice<bool>("BorderStyle", {{"bsNone", false}, {"bsSingle", true}});
    options.borderWidth = node.Integer("BorderWidth", 1);
    options.rowHeight = node.Integer("RowHeight", 60);
    options.lineStyle = node.Choice<Qt::PenStyle>("LineStyle", {{"lsSolid", Qt::SolidLine}, {"lsDotted", Qt::DotLine}});
    options.headerFont = FontFromText(node.Text("HeaderFont"), {.size = 11});
    options.headerHeight = node.Integer("HeaderHeight", 23);
    options.highlightColor = node.ColorValue("HighlightColor", clYellow);
    options.autoResizeColumn = node.Flag("AutoResizeColumn", true);
    options.viewStyle = node.Choice<TMarketViewStyle>(
        "ViewStyle", {{"mvsLine", TMarketViewStyle::Line}, {"mvsCell", TMarketViewStyle::Cell}});
    options.headerVisible = node.Flag("HeaderVisible", true);
    options.showHorzGridLines = node.Flag("ShowHorzGridLines", true);
    options.showVertGridLines = node.Flag("ShowVertGridLines", true);
    options.showFocusedSelect = node.Flag("ShowFocusedSelect", true);
}

void ReadColors(const TemplateNode& node, DrawTreeOptions& options)
{
    options.borderColor = node.ColorValue("BorderColor", clSilver);
    options.headerColor = node.ColorValue("HeaderColor", clWhite);
    options.background = node.ColorValue("Background", clWhite);
    options.gridLineHColor = node.ColorValue("GridLineHColor", clSilver);
    options.gridLineVColor = node.ColorValue("GridLineVColor", clSilver);
    options.gradientColorStart = node.ColorValue("GradientColorStart", 0xFCFCFC);
    options.gradientColorStop = node.ColorValue("GradientColorStop", 0xD4D1CC);
    options.useGradients = node.Flag("UseGradients", true);
    options.showGridHeaderLine = node.Flag("ShowGridHeaderLine", true);
    options.focusedSelectionColor = node.ColorValue("FocusedSelectionColor", clHighlight);
    options.focusedSelectionBorderColor = node.ColorValue("FocusedSelectionBorderColor", clHighlight);
    options.unFocusedSelectionColor = node.ColorValue("UnFocusedSelectionColor", clHighlight);
    options.unFocusedSelectionBorderColor = node.ColorValue("UnFocusedSelectionBorderColor", clHighlight);
    options.sortGlyphLine1 = node.ColorValue("SortGlyphLine1", clRed);
    options.sortGlyphLine2 = node.ColorValue("SortGlyphLine2", clRed);
    options.sortGlyphColor = node.ColorValue("SortGlyphColor", clRed);
}

TConditionItem ReadCondition(const TemplateNode& node)
{
    using enum TPropertyKind;
    return {
        .field = Trim(node.Text("Field")),
        .symbol = Trim(node.Text("Symbol")),
        .valueType = node.Choice<TValueType>("ValueType", {{"vtText", TValueType::Text}, {"vtData", TValueType::Data}}),
        .value = node.Text("Value"),
        .kind = node.Choice<TPropertyKind>("Kind", {{"pkEnable", Enable},
                                                    {"pkVisible", Visible},
                                                    {"pkFont", Font},
                                                    {"pkColor", Color},
                                                    {"pkFontColor", FontColor},
                                                    {"pkText", Text},
                                                    {"pkTransparent", Transparent},
                                                    {"pkImageIndex", ImageIndex}}),
        .data = node.Text("Data"),
    };
}

TAlign ReadAlign(const TemplateNode& node)
{
    using enum TAlign;
    return node.Choice<TAlign>("Align", {{"alClient", Client},
                                         {"alNone", None},
                                         {"alCustom", None},
                                         {"alTop", Top},
                                         {"alBottom", Bottom},
                                         {"alLeft", Left},
                                         {"alRight", Right}});
}

Qt::CursorShape ReadCursor(const TemplateNode& node)
{
    return node.Choice<Qt::CursorShape>("Cursor", {{"crDefault", Qt::ArrowCursor},
                                                   {"crHandPoint", Qt::PointingHandCursor},
                                                   {"crCross", Qt::CrossCursor},
                                                   {"crIBeam", Qt::IBeamCursor},
                                                   {"crHourGlass", Qt::WaitCursor},
                                                   {"crHelp", Qt::WhatsThisCursor},
                                                   {"crNo", Qt::ForbiddenCursor}});
}

ComponentProperties ReadProperties(const TemplateNode& node)
{
    ComponentProperties properties{
        .name = node.Text("Name"),
        .field = Trim(node.Text("Field")),
        .align = ReadAlign(node),
        .bounds = {node.Integer("Left"), node.Integer("Top"), node.Integer("Width"), node.Integer("Height")},
        .cursor = ReadCursor(node),
        .look = {.caption = node.Text("Caption"),
                 .transparent = node.Flag("Transparent", true),
                 .color = node.ColorValue("Color", clRed),
                 .font = FontFromText(node.Text("Font")),
                 .imageIndex = node.Integer("ImageIndex", -1)},
    };
    for (const TemplateNode& condition : node.Children("Condition"))
        properties.conditions.Add(ReadCondition(condition));
    return properties;
}

int Limited(int number)
{
    return std::clamp(number, -TemplateNode::MAX_NUMBER, TemplateNode::MAX_NUMBER);
}

LabelProperties ReadLabel(const TemplateNode& node)
{
    const QStringList margins = node.Text("Margin").split(u',');
    const auto margin = [&](int side) { return Limited(ParseInt(Trim(margins.value(side))).value_or(0)); };
    return {
        .autoSize = node.Flag("AutoSize", true),
        .alignment = node.Alignment(),
        .layout = node.Choice<Qt::Alignment>(
            "Layout", {{"tlCenter", Qt::AlignVCenter}, {"tlTop", Qt::AlignTop}, {"tlBottom", Qt::AlignBottom}}),
        .parseHtml = node.Flag("ParseHTML", false),
        .wordWrap = node.Flag("WordWrap", false),
        .hyperlink = node.Flag("Hyperlink", false),
        .hyperlinkColor = node.ColorValue("HyperlinkColor", clBlue),
        .formatStr = node.Text("Format"),
        .margin = {margin(0), margin(1), margin(2), margin(3)},
    };
}

GridTracks ReadTracks(const TemplateNode& node, const char* countName, const char* sizesName)
{
    GridTracks tracks{.count = std::clamp(node.Integer(countName, 1), 1, GridTracks::MAX_COUNT)};
    for (const QString& text : SplitQuotedList(node.Text(sizesName)).mid(0, tracks.count)) {
        const auto size = ParseInt(text);
        if (!size)
            throw Error(Format("模板中的尺寸 (%s) 不是整数!", text));
        tracks.sizes << Limited(*size);
    }
    return tracks;
}

std::unique_ptr<TVirtualComponent> CreateComponent(const TemplateNode& node, const QString& imageFolder)
{
    const QString kind = Trim(node.Text("Kind"));
    const auto is = [&](const QString& name) { return SameText(kind, name); };
    const auto picture = [&](const char* attribute) {
        const QString file = Trim(node.Text(attribute));
        return file.isEmpty() ? QImage() : QImage(CardImagePath(imageFolder, file));
    };

    ComponentProperties properties = ReadProperties(node);
    if (is("TVirtualLabel"))
        return std::make_unique<TVirtualLabel>(std::move(properties), ReadLabel(node));
    if (is("TVirtualImage"))
        return std::make_unique<TVirtualImage>(std::move(properties), picture("ImageFile"));
    if (is("TVirtualIcon"))
        return std::make_unique<TVirtualIcon>(std::move(properties));
    if (is("TVirtualImageButton")) {
        return std::make_unique<TVirtualImageButton>(
            std::move(properties), ButtonPictures{picture("UpImageFile"), picture("DownImageFile"),
                                                  picture("HotImageFile"), picture("DisabledImageFile")});
    }
    if (is("TVirtualButton"))
        return std::make_unique<TVirtualImageButton>(std::move(properties), ButtonPictures());
    if (is("TVirtualContainer"))
        return std::make_unique<TVirtualContainer>(std::move(properties));
    if (is("TVirtualStackPanel"))
        return std::make_unique<TVirtualStackPanel>(std::move(properties));
    if (is("TVirtualGridLayout")) {
        return std::make_unique<TVirtualGridLayout>(std::move(properties), ReadTracks(node, "ColCount", "ColWidth"),
                                                    ReadTracks(node, "RowCount", "RowHeight"));
    }
    throw Error(Format("Class %s not found", kind));
}

} // namespace

DrawTreeOptions ReadTemplateOptions(const TemplateNode& grid, DrawTreeOptions options)
{
    ReadOptions(grid.Child("Options", TemplateNode::Values::Elements), options);
    ReadColors(grid.Child("Colors", TemplateNode::Values::Elements), options);
    return options;
}

std::vector<DrawTreeColumn> ReadTemplateColumns(const TemplateNode& grid)
{
    std::vector<DrawTreeColumn> columns;
    const DrawTreeColumn usual;
    const std::vector<TemplateNode> nodes = grid.Child("Columns").Children();
    for (std::size_t position = 0; position < nodes.size(); ++position) {
        const TemplateNode& node = nodes[position];
        if (!node.Is("Column"))
            continue;
        columns.push_back({
            .name = Trim(node.Text("Name", Format("Col%d", position))),
            .fieldName = Trim(node.Text("FieldName")),
            .text = node.Text("Text"),
            .width = node.Integer("Width", usual.width),
            .minWidth = node.Integer("MinWidth", usual.minWidth),
            .maxWidth = node.Integer("MaxWidth", usual.maxWidth),
            .margin = node.Integer("Margin", usual.margin),
            .alignment = node.Alignment(),
        });
    }
    return columns;
}

std::vector<TFilterItem> ReadTemplateFilters(const TemplateNode& grid)
{
    std::vector<TFilterItem> filters;
    for (const TemplateNode& node : grid.Child("Filters").Children("Filter")) {
        const QString symbol = Trim(node.Text("Symbol", "="));
        if (ParseRowComparison(symbol)) {
            filters.emplace_back(Trim(node.Text("Field")), FieldType::String, symbol, Trim(node.Text("Value")),
                                 FilterOrigin::Template);
        }
    }
    return filters;
}

std::vector<TSortItem> ReadTemplateSorts(const TemplateNode& grid)
{
    std::vector<TSortItem> sorts;
    for (const TemplateNode& node : grid.Child("Sorts").Children("Sort")) {
        const auto direction = node.Choice<Qt::SortOrder>(
            "Direction", {{"sdAscending", Qt::AscendingOrder}, {"sdDescending", Qt::DescendingOrder}});
        if (const QString field = Trim(node.Text("Field")); !field.isEmpty())
            sorts.push_back({field, direction});
    }
    return sorts;
}

std::unique_ptr<TVirtualComponent> ReadComponent(const TemplateNode& node, const QString& imageFolder, int depth)
{
    if (depth > MAX_DEPTH)
        throw Error("模板中的组件嵌套过深!");

    auto component = CreateComponent(node, imageFolder);
    if (auto* container = dynamic_cast<TVirtualContainer*>(component.get())) {
        for (const TemplateNode& child : node.Children("Component"))
            container->AddComponent(ReadComponent(child, imageFolder, depth + 1));
    }
    return component;
}
