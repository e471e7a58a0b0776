#include "fundrail/base/form_list.h"

#include "platform/error.h"
#include "platform/font.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace fundrail {

namespace {

struct FormList {
    ~FormList()
    {
        if (!QCoreApplication::instance())
            return;
        for (const QPointer<QWidget>& form : std::as_const(forms)) {
            if (form && form->testAttribute(Qt::WA_DeleteOnClose))
                delete form;
        }
    }

    QPointer<QWidget> applicationWindow;
    QList<QPointer<QWidget>> forms;
};

FormList& Forms()
{
    static FormList list;
    return list;
}

QPalette FormPalette()
{
    QPalette palette(ToQColor(clBtnFace), ToQColor(clBtnFace));
    palette.setColor(QPalette::Highlight, ToQColor(clHighlight));
    palette.setColor(QPalette::HighlightedText, ToQColor(clHighlightText));
    palette.setColor(QPalette::Disabled, QPalette::Base, ToQColor(clBtnFace));
    palette.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clGrayText));
    return palette;
}

void Close(QWidget* form)
{
    // Qt's own dialogs (files, fonts, printing) are not listed, but belong to a window that is.
    for (QDialog* dialog : form->findChildren<QDialog*>()) {
        if (dialog->isVisible())
            dialog->reject();
    }
    if (auto* dialog = qobject_cast<QDialog*>(form))
        dialog->reject();
    else
        form->close();
}

} // namespace

void SetApplicationWindow(QWidget* window)
{
    Forms().applicationWindow = window;
}

void RegisterForm(QWidget* form)
{
    form->setFont(MakeFont());
    form->setPalette(FormPalette());
    form->setLocale(QLocale::Chinese);
    form->setAttribute(Qt::WA_QuitOnClose, false);
    Forms().forms.removeAll(nullptr);
    Forms().forms.append(form);
}

void MakeModal(QWidget* form)
{
    form->setWindowModality(Qt::WindowModal);
    const QWidget* host = Forms().applicationWindow;
    if (form->parentWidget() || !host)
        return;
    // The host's window is no Qt parent: it would delete a form whose loop is still running.
    form->winId();
    form->windowHandle()->setTransientParent(host->window()->windowHandle());
}

bool RunStandardDialog(QDialog& dialog, const QString& name, const QString& caption)
{
    dialog.setObjectName(name);
    dialog.setWindowTitle(caption);
    MakeModal(&dialog);
    return dialog.exec() == QDialog::Accepted;
}

void CloseAllForms()
{
    QList<QPointer<QWidget>> forms = Forms().forms;
    std::ranges::reverse(forms);
    for (const QPointer<QWidget>& form : forms) {
        if (form)
            Guarded([&] { Close(form); });
    }
}

} // namespace fundrail
