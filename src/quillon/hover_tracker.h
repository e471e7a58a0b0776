#pragma once

#include <QPointer>
#include <QWidget>

/// Tells controls when the mouse leaves and enters them.
class HoverTracker {
public:
    /// While a control has captured the mouse, no other is told. Either may be none.
    void MoveTo(QWidget* control, const QWidget* capture);

private:
    QPointer<QWidget> hovered_;
};
