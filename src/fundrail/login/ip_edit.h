#pragma once

#include <QFrame>

#include <array>

class QLineEdit;

namespace fundrail {

/// An IPv4 address as four fields of 0 to 255.
class TIPEdit : public QFrame {
public:
    TIPEdit();

    bool IsBlank() const;

    /// An empty field counts as 0.
    QString GetText() const;

    /// Anything but a dotted address leaves the edit blank.
    void SetText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FocusField(int index);

    std::array<QLineEdit*, 4> fields_{};
};

} // namespace fundrail
