#pragma once

#include <QAbstractItemDelegate>
#include <QFont>
#include <QHash>
#include <QStaticText>

#include <vector>

class QuoteModel;

/// The room between a quote's or a caption's text and the sides of its column.
inline constexpr int QUOTE_TEXT_MARGIN = 5;

/// Paints the cells of the quote grid straight from the wares' records.
class QuoteDelegate : public QAbstractItemDelegate {
    Q_OBJECT

public:
    QuoteDelegate(const QuoteModel& model, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    /// Laying a text out costs more than painting it, and from one push to the next most texts stay on the screen.
    struct Typesetter {
        const QStaticText& LayOut(const QString& text);

        QFont font;
        QHash<QString, QStaticText> texts;
    };

    void TakeFonts();
    void PaintText(QPainter& painter, const QRect& cell, int column, const QString& text) const;

    const QuoteModel& model_;
    mutable std::vector<Typesetter> columns_;
};
