#pragma once

#include "market/quotes/ranking.h"

#include <QWidget>

class QKeyEvent;

/// Shows the nine boards of the composite ranking, three by three.
class TSynthesizeSortControl : public QWidget {
    Q_OBJECT

public:
    explicit TSynthesizeSortControl(QWidget* parent = nullptr);

    /// The ranking must outlive the control, or be replaced first.
    void SetSynthesizeSort(const TSynthesizeSort* ranking) { ranking_ = ranking; }
    void UpdateSort();

    // The ware in the selected row; empty until one has been selected.
    const QString& BlockID() const { return blockId_; }
    const QString& WareID() const { return wareId_; }

    QRect BoardRect(int board) const;
    QRect RowRect(int board, int row) const;
    int ShownRowCount(int board) const;

signals:
    void OnClick();
    void OnDblClick();
    void OnKeyDown(QKeyEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect TitleRect(int board) const;
    int RowsThatFit(int board) const;
    void DrawFrame(QPainter& painter, int board) const;
    void DrawRows(QPainter& painter, int board) const;
    void SelectAt(QPoint point);
    void NoteSelectedWare();

    QFont font_;
    const TSynthesizeSort* ranking_ = nullptr;
    RankingBoards boards_;
    int selectedBoard_ = -1;
    int selectedRow_ = 0;
    QString blockId_;
    QString wareId_;
};
