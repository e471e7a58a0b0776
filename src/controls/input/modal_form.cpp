#include "controls/input/modal_form.h"

#include "controls/input/handlers.h"

#include <QPointer>
#include <QWidget>

namespace {

QWidget* FormOf(QWidget* widget)
{
    while (!dynamic_cast<ModalForm*>(widget) && !widget->isWindow())
        widget = widget->parentWidget();
    return widget;
}

} // namespace

void ModalForm::SetModalResult(int result)
{
    result_ = result;
    if (result != mrNone && clicks_ == 0)
        EndModal(result);
}

void ClickWithModalResult(QWidget* button, int result, const std::function<void()>& handler)
{
    const QPointer<QWidget> alive = FormOf(button);
    auto* form = dynamic_cast<ModalForm*>(alive.data());
    if (!form) {
        RunHandler(handler);
        return;
    }
    ++form->clicks_;
    form->SetModalResult(result);
    const bool done = RunHandler(handler);
    if (!alive)
        return;
    --form->clicks_;
    form->SetModalResult(done ? form->result_ : mrNone);
}
