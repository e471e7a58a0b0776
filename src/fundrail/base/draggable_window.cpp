#include "fundrail/base/draggable_window.h"

#include "fundrail/base/form_list.h"

#include <QMouseEvent>

namespace fundrail {

DraggableWindow::DraggableWindow(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    RegisterForm(this);
}

void DraggableWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        grip_ = event->pos();
    else
        QWidget::mousePressEvent(event);
}

void DraggableWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (grip_)
        move(event->globalPosition().toPoint() - *grip_);
}

void DraggableWindow::mouseReleaseEvent(QMouseEvent*)
{
    grip_.reset();
}

} // namespace fundrail
