#pragma once

#include <QKeyCombination>
#include <QTimer>

class HostApplication;

/// The `VirtualKey` of a key, or 0.
int ToVirtualKey(QKeyCombination combination);

/// While it lives, the modules hear of the user's keys, mouse moves and pauses.
class InputRelay : public QObject {
public:
    explicit InputRelay(HostApplication& host);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void NoteInput();
    void RelayKey(QKeyCombination key, const QString& text);
    void TrackMouse();

    HostApplication& host_;
    QTimer pauseTimer_;
};
