#pragma once

#include <QHeaderView>

class QuoteModel;

/// The quote grid's captions, with the sorted one in yellow.
class QuoteHeader : public QHeaderView {
    Q_OBJECT

public:
    QuoteHeader(const QuoteModel& model, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int column) const override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const QuoteModel& model_;
};
