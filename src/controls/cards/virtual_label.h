#pragma once

#include "controls/cards/virtual_component.h"

#include <QMargins>

struct LabelProperties {
    bool autoSize = true;
    Qt::Alignment alignment = Qt::AlignHCenter;
    Qt::Alignment layout = Qt::AlignVCenter;
    bool parseHtml = false;
    bool wordWrap = false;
    bool hyperlink = false;
    Color hyperlinkColor = clBlue;
    QString formatStr;
    QMargins margin; ///< Left and top move the text's box; right and bottom enlarge it.
};

/// Formats by "YYYY-MM-DD", "HH:MM:SS", a "%" format for integers or a number pattern. A value that does not fit the
/// format stays as it is.
QString FormatLabelValue(const QString& format, const QString& value);

class TVirtualLabel : public TVirtualComponent {
public:
    TVirtualLabel(ComponentProperties properties, LabelProperties label);

    QSize SlotSize(const QRect& area) const override;
    void CollectSearchTexts(const RowFields& row, QStringList& texts) const override;

protected:
    QRect GetBounds(const QRect& given, const CardContext& context) override;
    void Draw(QPainter& painter, const CardContext& context) const override;
    QString FormatValue(const QString& value) const override;

private:
    QFont RowFont() const;
    QString PlainText(const QString& caption) const;
    QRect Measure(const QRect& given) const;
    int TextFlags() const;

    LabelProperties label_;
    QFont templateFont_;
};
