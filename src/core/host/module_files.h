#pragma once

// Files beside the library, as opposed to those in the module folders of `TPathFiles`.

#include <QString>

/// The library's folder, with a final separator.
QString GetModulePath();

/// The library's file with the extension ".Dat".
QString GetModuleDatFile();

/// Deletes the folder's files of that extension ("jpg"), as far as it can.
void ShellDeleteFiles(const QString& folder, const QString& extension);
