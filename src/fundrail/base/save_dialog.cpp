#include "fundrail/base/save_dialog.h"

#include "fundrail/base/form_list.h"

#include <QFileDialog>

namespace fundrail {

QString AskForSaveFile(QWidget* control, const QString& caption, const QString& filters)
{
    QFileDialog dialog(control->window(), caption, {}, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto followFilter = [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.section("*.", 1).section(u')', 0, 0));
    };
    followFilter(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
    MakeModal(&dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace fundrail
