#include "fundrail/funds/log_page.h"

#include "fundrail/base/form_list.h"
#include "fundrail/base/widgets.h"
#include "fundrail/funds/icons.h"
#include "fundrail/funds/rtf_writer.h"
#include "fundrail/link/logs.h"
#include "platform/error.h"
#include "platform/file_dialogs.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QBoxLayout>
#include <QColorDialog>
#include <QFontDialog>
#include <QTextEdit>
#include <QTextList>

namespace fundrail {

LogPage::LogPage(const QString& user)
    : toolbar_(new QHBoxLayout)
    , richLogs_(Named<QTextEdit>("RichLogs"))
{
    richLogs_->setReadOnly(true);
    richLogs_->setUndoRedoEnabled(false);
    richLogs_->setMinimumHeight(80);
    richLogs_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    BuildToolbar();

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 2, 4, 4);
    page->setSpacing(2);
    page->addLayout(toolbar_);
    page->addWidget(richLogs_);

    if (const auto earlier = ReadTextFile(ProtocolLogPath(user)))
        Append(*earlier, ReportLevel::Information);
}

void LogPage::Append(const QString& block, ReportLevel level)
{
    if (level != ReportLevel::Error)
        format_.setForeground(level == ReportLevel::Warning ? Qt::red : Qt::black);

    QTextCursor end(richLogs_->document());
    end.movePosition(QTextCursor::End);
    if (!end.atStart())
        end.insertBlock();
    end.insertText(SplitLines(block).join(u'\n'), format_);
    richLogs_->setTextCursor(end);
}

void LogPage::SaveAs(const QString& path) const
{
    QString error;
    const bool saved = path.endsWith(".rtf", Qt::CaseInsensitive)
                           ? WriteFile(path, ToRtf(*richLogs_->document()), &error)
                           : WriteTextFile(path, SplitLines(richLogs_->toPlainText()).join("\r\n") + "\r\n", &error);
    if (!saved)
        throw Error(error);
}

void LogPage::BuildToolbar()
{
    toolbar_->setSpacing(1);
    AddTool("保存", SaveIcon(), [this] { Save(); });
    AddTool("复制", CopyIcon(), [this] { richLogs_->copy(); });
    AddToggle("粗体", LetterIcon(u'B', {.bold = true}), [this](bool down) {
        ApplyFormat([down](QTextCharFormat& format) { format.setFontWeight(down ? QFont::Bold : QFont::Normal); });
    });
    AddToggle("斜体", LetterIcon(u'I', {.italic = true}),
              [this](bool down) { ApplyFormat([down](QTextCharFormat& format) { format.setFontItalic(down); }); });
    AddToggle("下划线", LetterIcon(u'U', {.underline = true}),
              [this](bool down) { ApplyFormat([down](QTextCharFormat& format) { format.setFontUnderline(down); }); });
    AddTool("左对齐", AlignmentIcon(Qt::AlignLeft), [this] { richLogs_->setAlignment(Qt::AlignLeft); });
    AddTool("居中", AlignmentIcon(Qt::AlignHCenter), [this] { richLogs_->setAlignment(Qt::AlignHCenter); });
    AddTool("右对齐", AlignmentIcon(Qt::AlignRight), [this] { richLogs_->setAlignment(Qt::AlignRight); });
    AddToggle("定义标头", BulletsIcon(), [this](bool down) { SetBullets(down); });
    AddTool("字体/字号", LetterIcon(u'A', {.bold = true}, Qt::darkBlue), [this] { ChooseFont(); });
    AddTool("背景色", ColorsIcon(), [this] { ChooseColor(); });
    AddTool("清空", ClearIcon(), [this] { richLogs_->clear(); });
    toolbar_->addStretch();
}

QToolButton* LogPage::AddTool(const QString& hint, const QIcon& icon, const std::function<void()>& onClick)
{
    QToolButton* button = MakeToolButton("btnLog" + QString::number(toolbar_->count()), icon, hint, onClick);
    button->setAutoRaise(true);
    toolbar_->addWidget(button);
    return button;
}

void LogPage::AddToggle(const QString& hint, const QIcon& icon, const std::function<void(bool)>& onToggle)
{
    QToolButton* button = AddTool(hint, icon, [] {});
    button->setCheckable(true);
    connect(button, &QToolButton::toggled, this, onToggle);
}

void LogPage::Save()
{
    if (const auto file = AskSaveFile(this, "日志文件(*.log)|*.log|RTF文件(*.rtf)|*.rtf"))
        SaveAs(file->path);
}

void LogPage::SetBullets(bool on)
{
    QTextCursor cursor = richLogs_->textCursor();
    if (on) {
        cursor.createList(QTextListFormat::ListDisc);
        return;
    }
    QTextBlockFormat plain = cursor.blockFormat();
    plain.setObjectIndex(-1);
    cursor.setBlockFormat(plain);
}

void LogPage::ChooseFont()
{
    QFontDialog dialog(richLogs_->currentFont(), this);
    if (RunStandardDialog(dialog, "FontDialog", "字体"))
        ApplyFormat([&](QTextCharFormat& format) { format.setFont(dialog.selectedFont()); });
}

void LogPage::ChooseColor()
{
    QColorDialog dialog(richLogs_->textColor(), this);
    if (RunStandardDialog(dialog, "ColorDialog", "颜色"))
        ApplyFormat([&](QTextCharFormat& format) { format.setForeground(dialog.selectedColor()); });
}

void LogPage::ApplyFormat(const std::function<void(QTextCharFormat&)>& change)
{
    QTextCharFormat changed;
    change(changed);
    QTextCursor cursor = richLogs_->textCursor();
    if (!cursor.hasSelection()) {
        cursor.select(QTextCursor::Document);
        format_.merge(changed);
    }
    cursor.mergeCharFormat(changed);
}

} // namespace fundrail
