#include "platform/file_dialogs.h"

#include "platform/font.h"

#include <QFileDialog>
#include <QPointer>

namespace {

std::optional<ChosenFile> AskFile(QWidget* parent, const QString& filter, QFileDialog::AcceptMode mode,
                                  QFileDialog::Options options, const QString& start = {})
{
    QStringList nameFilters;
    QStringList extensions;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = parts[i + 1].split(u';');
        nameFilters.append(parts[i].section(u'(', 0, 0).trimmed() + " (" + patterns.join(u' ') + u')');
        extensions.append(patterns.front().section(u'.', -1));
    }

    // The dialog goes with its parent, which can be destroyed while the dialog is open.
    const bool saving = mode == QFileDialog::AcceptSave;
    const QPointer dialog = new QFileDialog(parent, saving ? "另存为" : "打开", start);
    if (parent && parent->window()->windowModality() == Qt::WindowModal)
        dialog->setWindowModality(Qt::WindowModal); // The windows that take input beside it go on doing so.
    dialog->setFont(MakeFont());
    dialog->setAcceptMode(mode);
    dialog->setOptions(options);
    dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setNameFilters(nameFilters);
    dialog->setDefaultSuffix(extensions.value(0));
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [&](const QString& chosen) {
        dialog->setDefaultSuffix(extensions.value(nameFilters.indexOf(chosen)));
    });

    std::optional<ChosenFile> file;
    if (dialog->exec() == QDialog::Accepted && dialog)
        file = {dialog->selectedFiles().value(0), static_cast<int>(nameFilters.indexOf(dialog->selectedNameFilter()))};
    delete dialog;
    return file;
}

} // namespace

std::optional<ChosenFile> AskSaveFile(QWidget* parent, const QString& filter, ExistingFile existing)
{
    return AskFile(parent, filter, QFileDialog::AcceptSave,
                   existing == ExistingFile::Ask ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
}

std::optional<QString> AskOpenFile(QWidget* parent, const QString& filter, const QString& start)
{
    const auto file = AskFile(parent, filter, QFileDialog::AcceptOpen, {}, start);
    return file ? std::optional(file->path) : std::nullopt;
}
