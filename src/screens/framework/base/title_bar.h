#pragma once

#include "screens/framework/base/builders.h"

class QAbstractButton;

/// The title that a form draws in place of the system's. Dragging it moves the form.
class TitleBar : public TQ7Panel {
    Q_OBJECT

public:
    explicit TitleBar(QWidget* parent = nullptr);

    QString Title() const { return title_->text(); }
    void SetTitle(const QString& text) { title_->setText(text); }
    void SetIconVisible(bool visible);
    void SetCanMaximize(bool can);
    void SetMaximized(bool maximized);

signals:
    void CloseClicked();
    void MaximizeToggled();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QLabel* icon_;
    QLabel* title_;
    QAbstractButton* restore_;
    QAbstractButton* maximize_;
    bool maximized_ = false;
    std::int64_t lastMaxToggle_ = 0;
    std::optional<QPoint> grabbedAt_; ///< From the window's corner.
};
