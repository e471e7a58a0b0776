#pragma once

#include "platform/color.h"

#include <QWidget>

/// A bar for the volume of one quote level. Its progress is the part that stays blank.
class VolumeGauge : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    void SetColor(Color color) { color_ = color; }

    std::int64_t Progress() const { return progress_; }
    void SetProgress(std::int64_t progress, std::int64_t maximum);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Color color_ = clSilver;
    std::int64_t progress_ = 0;
    std::int64_t maximum_ = 0;
};
