/*
 * Reads the grid's messages from the word list once and answers from memory, with a built-in text
 * for each key that the list lacks.
 */
#include "screens/framework/grid/grid_texts.h"

#include "platform/ini_file.h"
#include "platform/library.h"

namespace {

/// In the order of `GridTextKey`.
constexpr std::pair<const char*, const char*> BUILT_IN_TEXTS[] = {
    {"CnTotalMask", "合计"},
    {"AllFileFilter", "Excel 文档 (*.xls)|*.XLS|HTML 文件 (*.htm)|*.HTM|文本文件 (*.txt)|*.TXT"},
    {"HtmFileFilter", "Html 文件 (*.htm)|*.htm"},
    {"XLSFileFilter", "Excel文件 (*.xls)|*.xls"},
    {"TXTFileFilter", "文本文件 (*.txt)|*.txt"},
    {"ExportSucceedMask", "[%s]文件导出成功!"},
    {"SaveIniFileOk", "表格布局保存成功!"},
    {"SaveIniFileAbort", "表格布局保存失败!"},
};

QStringList LoadTexts()
{
    const IniFile words(LibraryFolder() + "Lang\\WordList.ini");
    QStringList texts;
    // GridText uses the enum value as position, so both orders must agree: SaveIniFileOk is 6 and
    // takes the seventh pair.
    for (const auto& [key, text] : BUILT_IN_TEXTS)
        texts.append(words.ReadString("Resourcestring", key, text));
    return texts;
}

} // namespace

QString GridText(GridTextKey key)
{
    // Loaded at the first call; later edits to the file show after a restart.
    static const QStringList texts = LoadTexts();
    return texts[static_cast<int>(key)];
}
