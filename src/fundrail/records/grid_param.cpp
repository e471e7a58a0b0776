/*
 * Reads the look shared by the record grids from the configuration file into a plain value. Each
 * grid holds its own copy, which can be changed without touching other grids. There are two sets
 * of defaults: the member initialisers hold when there is no file, and the fallbacks given here
 * hold when the file lacks an entry.
 */
#include "fundrail/records/grid_param.h"

#include "fundrail/link/bank_ini.h"
#include "platform/files.h"
#include "platform/library.h"

namespace fundrail {

namespace {

Color ReadColor(const IniFile& ini, const QString& section, const QString& key, Color fallback)
{
    // A text that is no colour gives the fallback, whereas a column's colour in a layout section
    // raises an error.
    return ParseColor(ini.ReadString(section, key)).value_or(fallback);
}

GridBand ReadBand(const IniFile& ini, const QString& section)
{
    // The same fallbacks serve all three bands. A file without [DataStyle] thus gives rows of 21
    // pixels on `clBtnFace`, while no file at all gives 20 pixels on white. The height is at least
    // 1, even if the entry is 0 or negative.
    return {.font = {.name = ini.ReadString(section, "FontName", "宋体"),
                     .size = ini.ReadInteger(section, "FontSize", 9),
                     .style = {.bold = ini.ReadBool(section, "FontBold"),
                               .italic = ini.ReadBool(section, "FontItalic"),
                               .underline = ini.ReadBool(section, "FontUnderLine"),
                               .strikeOut = ini.ReadBool(section, "FontDelLine")},
                     .color = ReadColor(ini, section, "TextColor", clBlack)},
            .color = ReadColor(ini, section, "Color", clBtnFace),
            .height = std::max(1, ini.ReadInteger(section, "RowHeight", 21))};
}

} // namespace

TGridParam TGridParam::Load()
{
    const QString pictures = LibraryFolder() + "res/";
    // Comes before the check for the file, so the folder is made in either case.
    EnsureFolder(pictures);
    if (!FileExists(BankIniPath()))
        return {};

    const IniFile& ini = BankIni();
    const QString section = "GridParam";
    // Designated initialisers must keep the order in which the members are declared, so a new
    // setting has to take the same place here as in the struct.
    return {
        .header = ReadBand(ini, "HeaderStyle"),
        .data = ReadBand(ini, "DataStyle"),
        .footer = ReadBand(ini, "FooterStyle"),
        .titleUpColor = ReadColor(ini, section, "TitleUpColor", clBtnFace),
        .titleHotColor = ReadColor(ini, section, "TitleHotColor", clBtnFace),
        .oldColor = ReadColor(ini, section, "OldColor", clWhite),
        .evenColor = ReadColor(ini, section, "EvenColor", clWhite),
        .selectColor = ReadColor(ini, section, "SelectColor", PALE_GREEN),
        .focusColColor = ReadColor(ini, section, "FocusColColor", PALE_GREEN),
        .checkedColor = ReadColor(ini, section, "CheckedColor", PALE_GREEN),
        .titleLineColor = ReadColor(ini, section, "TitleLineColor", clGray),
        .dataLineColor = ReadColor(ini, section, "DataLineColor", clSilver),
        .changeHeadColorFlag = ini.ReadBool(section, "ChangeHeadColorFlag"),
        .changeDataColorFlag = ini.ReadBool(section, "ChangeDataColorFlag"),
        .fixed3DFlag = ini.ReadBool(section, "Fixed3DFlag", true),
        .linesFlag = ini.ReadBool(section, "LinesFlag"),
        .rowSelectFlag = ini.ReadBool(section, "RowSelectFlag"),
        .footerCountFlag = ini.ReadBool(section, "FooterCountFlag"),
        .createIndexFlag = ini.ReadBool(section, "CreateIndexFlag"),
        .columnsHintFlag = ini.ReadBool(section, "ColumnsHintFlag"),
        .totalCaption = ini.ReadString(section, "TotalCN", "合计"),
        .buttonGlyphFileName = pictures + ini.ReadString(section, "ButtonBMPFile"),
    };
}

} // namespace fundrail
