#pragma once

#include "screens/framework/base/flat_panel.h"

#include <QTabWidget>

/// One page of a `PageControl`. It has no layout yet: `Fill` it, or give it one.
class TabSheet : public QWidget {
    Q_OBJECT
    Q_PROPERTY(uint Color READ GetColor WRITE SetColor)

public:
    Color GetColor() const;
    void SetColor(Color color);
};

struct PageColors {
    Color background = 0xF6F3EC;
    Color frame = 0xE0C8AC;
    Color selectedTab = clWhite;
    Color unselectedTab = 0xF8EDE0;
    Color selectedText = clRed;
    Color unselectedText = clBlack;
    Color hotText = clRed;
    bool tabFrames = true;
    bool boldCurrentTab = false;
};

/// Pages under flat tabs. "&" in a caption marks the tab's Alt key.
class PageControl : public QTabWidget {
    Q_OBJECT

public:
    explicit PageControl(QWidget* parent = nullptr);

    TabSheet* AddPage(const QString& name, const QString& caption);

    /// Stacks the tabs, each of that size, down the left side.
    void SetTabsOnLeft(QSize tabSize);

    const PageColors& Colors() const { return colors_; }
    void SetColors(const PageColors& colors);

signals:
    /// Another page is shown. A handler may raise.
    void OnChange();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Tabs;

    PageColors colors_;
    QSize sideTabSize_;
};
