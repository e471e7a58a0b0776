#include "fundrail/base/save_dialog.h"

#include "fundrail/base/form_list.h"

#include <QFileDialog>

namespace fundrail {

QString AskForSaveFile(QWidget* control, const QString& caption, const QString& filters)
{
    QFileDialog dialog(control->window(), caption, {}, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // For a desktop without a dialog of its own, where Qt's speaks English.
    dialog.setLabelText(QFileDialog::LookIn, "保存在：");
    dialog.setLabelText(QFileDialog::FileName, "文件名：");
    dialog.setLabelText(QFileDialog::FileType, "保存类型：");
    dialog.setLabelText(QFileDialog::Accept, "保存");
    dialog.setLabelText(QFileDialog::Reject, "取消");

    const auto followFilter = [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.section("*.", 1).section(u')', 0, 0));
    };
    followFilter(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
    MakeModal(&dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace fundrail
