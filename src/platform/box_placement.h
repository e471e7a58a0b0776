#pragma once

#include <QMessageBox>
#include <QPointer>

/// The window that a box belongs over: the one named, else the modal dialog that is running, else the active window.
/// None when there is no such window.
QWidget* BoxOwner(QWidget* named = nullptr);

/// Where a window whose frame is `frameSize` stands centred over `owner`'s window, inside the screen that window is on.
/// Without an owner, centred on the primary screen.
QPoint PlaceOver(const QSize& frameSize, const QWidget* owner);

/// A message box that opens centred over the window that asked for it (`BoxOwner` of its parent), on that window's
/// screen, as wide as its longest line needs up to the screen's width (where the text wraps), and wide enough for a
/// window manager's title bar to show its title.
class OwnedMessageBox : public QMessageBox {
public:
    OwnedMessageBox(Icon icon, const QString& title, const QString& text, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FitAndPlace();

    QPointer<QWidget> owner_;
    QSize placedSize_;
};
