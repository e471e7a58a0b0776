#pragma once

#include "controls/panels/label_grid.h"
#include "core/settings/self_params.h"
#include "platform/web_view.h"
#include "tests/screens/support/screen_test.h"

#include <QLineEdit>

class DeliveryTest : public ScreenTest {
public:
    static TConfig& Config() { return GetSelfParams().Config; }

    /// Clicks the link of the ware's row, and drives the dialog that opens.
    static void OpenWare(QWidget* screen, const QString& wareId, std::function<void(QDialog&)> drive)
    {
        const OnDialog dialog(std::move(drive));
        const GridDriver grid(screen);
        grid.ClickCell(grid.FindRow("WAREID", wareId), "OPT");
    }

    /// Clicks a button, and drives the dialog that opens.
    static void ClickInto(QWidget* screen, const QString& button, std::function<void(QDialog&)> drive)
    {
        const OnDialog dialog(std::move(drive));
        Click(screen, button);
    }

    static QString CellValue(QWidget& form, const QString& name)
    {
        return Child<TQ7LabelGrid>(&form, name)->GetValue();
    }
    static QString EditText(QWidget& form, const QString& name) { return Child<QLineEdit>(&form, name)->text(); }

    /// Saves the picture of a window once its web page has arrived and been drawn.
    static void SavePage(WebView* page, const QString& picture)
    {
        ASSERT_TRUE(WaitFor([&] { return page->IsLoaded() && page->isVisible(); }));
        EXPECT_TRUE(WaitFor([&] {
            const QImage image = page->grab().toImage();
            const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
            return std::any_of(pixels, pixels + qsizetype(image.width()) * image.height(),
                               [&](QRgb p) { return p != *pixels; });
        }));
        SaveScreen(page->window(), picture);
    }

    /// Clicks a button that drops a web page down, and runs a script in it that makes a choice.
    static void ChooseOnPage(QDialog& dialog, const QString& button, const QString& script, const QString& picture)
    {
        Click(&dialog, button);
        WebView* page = dialog.findChildren<WebView*>("WB").constLast();
        SavePage(page, picture);
        page->RunScript(script);
        EXPECT_TRUE(WaitFor([&] { return page->window()->isHidden(); }));
    }
};
