#pragma once

#include <QStringList>

class QPrinter;

namespace fundrail {

class TFormatDBGrid;

struct PrintTexts {
    QString title; ///< At the head of every page. "%[Today]" stands for the date.
    QStringList beforeGrid;
    QStringList afterGrid;
};

/// True when the grid's columns, each as wide as its texts, do not fit across the printer's page.
bool IsWiderThanPage(const TFormatDBGrid& grid, const QPrinter& printer);

/// Prints the shown columns in their colours, with their titles on every page, and reduced to the page's width when
/// needed. Only the error log is told why it answers false.
bool PrintGrid(const TFormatDBGrid& grid, const PrintTexts& texts, QPrinter& printer);

} // namespace fundrail
