#include "fundrail/base/captions.h"

#include "fundrail/link/bank_ini.h"
#include "platform/environment.h"
#include "platform/library.h"
#include "platform/word_replacer.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace fundrail {

namespace {

template <typename Control>
void ReplaceTexts(QWidget* form, const TWordReplaceClass& replacer)
{
    for (Control* control : form->findChildren<Control*>())
        control->setText(replacer.Replace(control->text()));
}

template <typename Control>
void ReadTexts(QWidget* form, const QString& section)
{
    const IniFile& ini = BankIni();
    for (Control* control : form->findChildren<Control*>())
        control->setText(ini.ReadString(section, control->objectName(), control->text()));
}

} // namespace

void ApplyWordReplace(QWidget* form)
{
    TWordReplaceClass replacer;
    replacer.AddFolder(LibraryFolder());
    replacer.AddFolder(ProgramFolder());

    ReplaceTexts<QLabel>(form, replacer);
    ReplaceTexts<QPushButton>(form, replacer);
    ReplaceTexts<QRadioButton>(form, replacer);
    for (QTabBar* tabs : form->findChildren<QTabBar*>()) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            tabs->setTabText(tab, replacer.Replace(tabs->tabText(tab)));
    }
}

void ApplyCaptions(QWidget* form)
{
    ReadTexts<QLabel>(form, "IOLabel");
    ReadTexts<QPushButton>(form, "IOButton");
}

} // namespace fundrail
