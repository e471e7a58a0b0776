#pragma once

// Qt's widgets as the library's windows use them. A control's name is its key in "Bank.ini".

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace fundrail {

inline constexpr QSize BUTTON_SIZE(75, 24); ///< At least.

template <typename Widget, typename... Arguments>
Widget* Named(const QString& name, Arguments&&... arguments)
{
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

QLabel* MakeLabel(const QString& name, const QString& caption, const QColor& color = {});
QPushButton* MakeButton(const QString& name, const QString& caption, const std::function<void()>& onClick);

/// A button that leaves the focus where it is.
QToolButton* MakeToolButton(const QString& name, const QIcon& icon, const QString& hint,
                            const std::function<void()>& onClick);

/// An edit that takes `maxBytes` of the code page.
QLineEdit* MakeEdit(const QString& name, int maxBytes);

/// Enter in the edit runs the handler and goes no further.
void OnEnterKey(QWidget* edit, const std::function<void()>& handler);

/// Does nothing for a control that is disabled, or hidden itself or with its page.
void Focus(QWidget* control);

QString TrimmedText(const QLineEdit* edit);

/// A 16 by 16 picture, begun with a dark pen.
QIcon DrawIcon(const std::function<void(QPainter&)>& draw);

/// A drop-down list whose choice the mouse wheel cannot change.
class ChoiceBox : public QComboBox {
public:
    /// Nothing is chosen afterwards.
    void SetItems(const QStringList& items);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace fundrail
