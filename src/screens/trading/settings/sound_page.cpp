#include "screens/trading/settings/sound_page.h"

#include "controls/edits/field_layout.h"
#include "core/settings/self_params.h"
#include "platform/text.h"

#include <QButtonGroup>
#include <QPainter>
#include <QRadioButton>

namespace {

constexpr int FILE_EDIT_WIDTH = 300;
constexpr int CHOICE_WIDTH = 110;

/// In the order of `SoundKind`.
constexpr std::pair<const char*, const char*> FILE_EDITS[SOUND_KIND_COUNT] = {
    {"txtHint", "提示"},
    {"txtError", "错误"},
    {"txtWarning", "警告"},
    {"txtOrderSucceed", "委托成功"},
    {"txtOrderUnSucceed", "委托失败"},
    {"txtRemoveSucceed", "撤单成功"},
    {"txtRemoveUnSucceed", "撤单失败"},
    {"txtDataChange", "数据变动"},
};

/// A triangle that points to the right.
QImage PlayGlyph()
{
    constexpr int WIDTH = 5;
    QImage glyph(WIDTH, 2 * WIDTH - 1, QImage::Format_ARGB32);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    for (int x = 0; x < WIDTH; ++x)
        painter.fillRect(x, x, 1, glyph.height() - 2 * x, Qt::darkGreen);
    return glyph;
}

} // namespace

SoundPage::SoundPage(int columns)
{
    QGridLayout* grid = MakePageGrid(this);
    enabled_ = AddChoice(grid, "声音", MakeControl<QRadioButton>("rdbON", "打开"),
                         MakeControl<QRadioButton>("rdbOFF", "关闭"));
    fromFiles_ = AddChoice(grid, "发声设备", MakeControl<QRadioButton>("rdbBox", "多媒体音箱"),
                           MakeControl<QRadioButton>("rdbSpeak", "PC喇叭"));

    const int firstRow = grid->rowCount();
    for (int kind = 0; kind < SOUND_KIND_COUNT; ++kind) {
        files_[kind] = MakeFileEdit(FILE_EDITS[kind].first, FILE_EDITS[kind].second);
        AddField(grid, files_[kind], firstRow + kind / columns, 2 * (kind % columns));
        EnableWith(fromFiles_->button(true), {files_[kind]});
    }
    KeepTogether(grid);
}

void SoundPage::Load()
{
    TSoundTactic& sounds = GetSelfParams().SoundTactic;
    sounds.Load();
    enabled_->button(sounds.Player.Enabled)->setChecked(true);
    fromFiles_->button(!sounds.Player.UseBeeps)->setChecked(true);
    for (int kind = 0; kind < SOUND_KIND_COUNT; ++kind)
        files_[kind]->SetText(sounds.Player.GetSoundFile(SoundKind(kind)));
}

void SoundPage::Save()
{
    TSoundTactic& sounds = GetSelfParams().SoundTactic;
    sounds.Player.Enabled = enabled_->button(true)->isChecked();
    sounds.Player.UseBeeps = fromFiles_->button(false)->isChecked();
    for (int kind = 0; kind < SOUND_KIND_COUNT; ++kind)
        sounds.Player.SetSoundFile(SoundKind(kind), Trim(files_[kind]->GetText()));
    sounds.Save();
}

QButtonGroup* SoundPage::AddChoice(QGridLayout* grid, const QString& title, QAbstractButton* yes, QAbstractButton* no)
{
    auto* group = new QButtonGroup(this);
    group->addButton(yes, true);
    group->addButton(no, false);

    auto* buttons = new QHBoxLayout;
    yes->setMinimumWidth(CHOICE_WIDTH);
    buttons->addWidget(yes);
    buttons->addWidget(no, 1);

    const int row = grid->rowCount();
    AddControl<QLabel>(grid, {}, title, row, 0, Qt::AlignRight);
    grid->addLayout(buttons, row, 1);
    return group;
}

TQ7ButtonEdit* SoundPage::MakeFileEdit(const QString& name, const QString& caption)
{
    auto* edit = MakeControl<TQ7ButtonEdit>(name, caption, this);
    edit->setFixedWidth(FILE_EDIT_WIDTH);
    edit->SetButtonKind(bkFolder);
    edit->SetBtnHint(TQ7ButtonEdit::MAIN_BUTTON, "选择文件");
    edit->SetBtnVisible(TQ7ButtonEdit::ALT_BUTTON, true);
    edit->SetBtnGlyph(TQ7ButtonEdit::ALT_BUTTON, PlayGlyph());
    edit->SetBtnHint(TQ7ButtonEdit::ALT_BUTTON, "试听");
    connect(edit, &TQ7ButtonEdit::OnButtonClick, this,
            [this, edit] { edit->SetText(TPlaySound::SelectSoundFile(this, edit->GetText())); });
    connect(edit, &TQ7ButtonEdit::OnAltBtnClick, this,
            [edit] { GetSelfParams().SoundTactic.Player.PlaySoundFile(Trim(edit->GetText())); });
    return edit;
}
