#pragma once

#include <QHeaderView>

class TVirtualDrawTree;

/// Paints a draw tree's column captions and sort mark by the tree's options.
class DrawTreeHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit DrawTreeHeader(TVirtualDrawTree* tree);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintBackground(QPainter& painter, const QRect& rect) const;
    void PaintColumn(QPainter& painter, const QRect& rect, int column) const;

    const TVirtualDrawTree* tree_;
};
