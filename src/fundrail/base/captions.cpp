#include "fundrail/base/captions.h"

#include "controls/buttons/button.h"
#include "controls/panels/label_grid.h"
#include "controls/panels/panel.h"
#include "fundrail/base/widgets.h"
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
void ReplaceCaptions(QWidget* form, const TWordReplaceClass& replacer)
{
    for (Control* control : form->findChildren<Control*>())
        control->SetCaption(replacer.Replace(control->GetCaption()));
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
    ReplaceCaptions<TQ7BitBtn>(form, replacer);
    ReplaceCaptions<TQ7Panel>(form, replacer);
    ReplaceCaptions<TQ7LabelGrid>(form, replacer);
    for (TQ7BitBtn* button : form->findChildren<TQ7BitBtn*>())
        button->setMinimumHeight(std::max(button->minimumHeight(), BUTTON_SIZE.height()));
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
