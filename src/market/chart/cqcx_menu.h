#pragma once

#include "market/chart/chart_types.h"

#include <QMenu>

class TTechViewControl;

/// The popup through which the user chooses the chart's ex-rights adjustment.
class TCqcxMenu : public QMenu {
public:
    /// Starts from the chart's adjustment.
    explicit TCqcxMenu(TTechViewControl& chart);

private:
    void Choose(TcqcxKind kind);

    TTechViewControl& chart_;
    QAction* volumeItem_;
};
