#pragma once

#include <QWidget>

#include <optional>

namespace fundrail {

/// A window without a frame, which the mouse moves by its background.
class DraggableWindow : public QWidget {
protected:
    DraggableWindow(QWidget* parent, Qt::WindowFlags flags);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<QPoint> grip_;
};

} // namespace fundrail
