#pragma once

#include "platform/font.h"

#include <QCommonStyle>

class QStyleOptionHeader;
class QTreeView;

/// The skin of a list view's column header. Set its members, then call `SkinHeader`.
class TSkinListView : public QCommonStyle {
    Q_OBJECT

public:
    explicit TSkinListView(QObject* owner);

    void SkinHeader(QTreeView* listView);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

    FontSpec font{.name = "Tahoma", .color = clBlack};
    Color headerColor = clBtnFace;
    Color lineColor = clBtnShadow;

private:
    void DrawItemText(QPainter& painter, const QStyleOptionHeader& section) const;
};
