#pragma once

#include "fundrail/base/draggable_window.h"

namespace fundrail {

/// A small box that tells how long work is getting on. It paints at once, since that work blocks the event loop.
class TMessageStatus : public DraggableWindow {
public:
    TMessageStatus();

    /// The bar appears with the first position above 0. With `closeAtEnd`, reaching the total closes the box.
    void ShowStatus(const QString& text, int position = 0, bool closeAtEnd = true, int total = 0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int TextHeight() const;
    void Relayout();
    void AwaitExposure();
    void DrawBar(QPainter& painter) const;

    QString text_;
    int position_ = 0;
    int total_ = 0; ///< 0 while the bar is hidden.
};

} // namespace fundrail
