#pragma once

#include "controls/panels/label_grid.h"
#include "sandbox/exchange/contracts/commands.h"
#include "screens/framework/base/page_control.h"
#include "tests/screens/support/screen_test.h"

#include <QDialog>

/// The first trader holds the contracts 500001 (600 TEA01 at 96), 500002 (200 TEA02), 500003 (50 WIN01),
/// 500004 (5000 GRN01) and 500005 (400 TEA01 at 101).
class ContractsTest : public ScreenTest {
public:
    /// Clicks the link of the row that shows `text` in `field`, and drives the dialog that opens.
    static void OpenRow(QWidget* screen, const QString& field, const QString& text, std::function<void(QDialog&)> drive)
    {
        const OnDialog dialog(std::move(drive));
        const GridDriver grid(screen);
        grid.ClickCell(grid.FindRow(field, text), "OPT");
    }

    static QString CellValue(QDialog& dialog, const QString& name)
    {
        return Child<TQ7LabelGrid>(&dialog, name)->GetValue();
    }

    static void ShowTab(QWidget* screen, int index) { Child<PageControl>(screen, "Page")->setCurrentIndex(index); }

    static QString Day(int daysAgo) { return Today().addDays(-daysAgo).toString("yyyyMMdd"); }

    /// The fields after the header of the last such request, separated by "|".
    QString LastBody(std::uint16_t command)
    {
        const std::vector<exchange::Received> requests = Script().Requests(command);
        if (requests.empty())
            return {};
        return QString::fromLatin1(requests.back().body).replace(u'\x01', u'|').section("||", 1);
    }
};
