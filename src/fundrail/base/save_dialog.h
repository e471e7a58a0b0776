#pragma once

#include <QString>

class QWidget;

namespace fundrail {

/// Asks where to save; empty when cancelled. `filters` are such as "日志文件(*.log);;RTF文件(*.rtf)", and a name
/// without an extension gets that of the chosen one.
QString AskForSaveFile(QWidget* control, const QString& caption, const QString& filters);

} // namespace fundrail
