#include "screens/framework/dialogs/cell_description.h"

#include "controls/panels/label_grid.h"
#include "core/params/words.h"
#include "core/text/delimited_text.h"
#include "platform/font.h"
#include "platform/text.h"

namespace {

constexpr int LARGEST_SIZE = 2000;
constexpr int DEFAULT_CAPTION_WIDTH = 150;
constexpr QSize DEFAULT_CELL_SIZE(320, 25);

/// The row's font of that name, or else the root's.
FontSpec RowFont(pugi::xml_node row, const char* name)
{
    return FontFromText(Attribute(row, name, Attribute(row.parent(), name)), {}, u",");
}

} // namespace

std::vector<pugi::xml_node> CellRows(pugi::xml_node root)
{
    std::vector<pugi::xml_node> rows;
    std::copy_if(root.begin(), root.end(), std::back_inserter(rows),
                 [](pugi::xml_node node) { return SameText(QString(node.name()), u"row"); });
    return rows;
}

QSize CellSize(pugi::xml_node root)
{
    return {SizeAttribute(root, "Width", DEFAULT_CELL_SIZE.width()),
            SizeAttribute(root, "Height", DEFAULT_CELL_SIZE.height())};
}

int SizeAttribute(pugi::xml_node node, const char* name, int fallback)
{
    return std::clamp(IntAttribute(node, name, fallback), 0, LARGEST_SIZE);
}

TQ7LabelGrid* MakeDescribedCell(pugi::xml_node row, Color background, QWidget* parent)
{
    auto* cell = new TQ7LabelGrid(parent);
    cell->SetCaption(ReplaceWords(Attribute(row, "Caption")));
    cell->SetCaptionWidth(SizeAttribute(row.parent(), "CaptionWidth", DEFAULT_CAPTION_WIDTH));
    cell->SetColor(background);
    cell->SetFocusColor(background);

    const FontSpec captionFont = RowFont(row, "CaptionFont");
    const FontSpec valueFont = RowFont(row, "ValueFont");
    cell->setFont(captionFont.ToQFont());
    SetFontColor(cell, captionFont.color);
    cell->SetValueFont(valueFont.ToQFont());
    cell->SetValueFontColor(valueFont.color);
    return cell;
}

QString CellValue(pugi::xml_node row, const QString& value)
{
    const QString dict = Attribute(row, "Dict");
    if (IsBlank(dict))
        return value;
    for (const QString& item : dict.split(u',')) {
        if (const TextPair pair = SplitNameValue(item); SameText(pair.left, value))
            return pair.right;
    }
    return {};
}
