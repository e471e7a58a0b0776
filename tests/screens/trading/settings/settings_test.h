/*
 * Gives the settings tests a way to start from a given Config.ini, read it back, and operate the
 * controls of a settings screen by name.
 */
#pragma once

#include "controls/edits/combo_box.h"
#include "core/settings/self_params.h"
#include "screens/framework/base/page_control.h"
#include "tests/screens/support/screen_test.h"

#include <QAbstractButton>
#include <QTreeWidget>

class SettingsTest : public ScreenTest {
public:
    /// Starts again with that text as the user's "Config.ini".
    void StartWith(const QString& settings)
    {
        // The settings in memory go first; Restart then reads the new text instead of carrying old
        // values on.
        FreeSelfParams();
        PutTextFile(UserFile("Config.ini"), settings);
        Restart();
    }

    // Opens the file anew at each call, so a test sees what is on disk at that moment.
    IniFile Stored() const { return IniFile(UserFile("Config.ini")); }

    static void ShowTab(QWidget* screen, int index) { Child<PageControl>(screen, "Page")->setCurrentIndex(index); }
    static void Toggle(QWidget* screen, const QString& name) { Child<QAbstractButton>(screen, name)->click(); }
    static void Pick(QWidget* screen, const QString& name, const QString& item) { List(screen, name)->SetText(item); }
    static TQ7ComboBox* List(QWidget* screen, const QString& name) { return Child<TQ7ComboBox>(screen, name); }

    static void SelectWare(QWidget* screen, const QString& list, const QString& wareId)
    {
        auto* wares = Child<QTreeWidget>(screen, list);
        // The ware code must match exactly. Without a match value(0) is null and no row becomes
        // current.
        wares->setCurrentItem(wares->findItems(wareId, Qt::MatchExactly).value(0));
    }

    // Saves a picture of each tab, with its index added to the name, and leaves the last tab open.
    static void SaveTabs(QWidget* screen, const QString& name)
    {
        for (int tab = 0; tab < Child<PageControl>(screen, "Page")->count(); ++tab) {
            ShowTab(screen, tab);
            SaveScreen(screen, name + QString::number(tab));
        }
    }
};
