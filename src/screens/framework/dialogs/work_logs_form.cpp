#include "screens/framework/dialogs/work_logs_form.h"

#include "core/params/texts.h"
#include "platform/file_dialogs.h"
#include "platform/files.h"
#include "screens/framework/dialogs/log_list.h"

#include <QPainter>

namespace {

constexpr QSize CLIENT_SIZE(657, 376);
constexpr int SAVE_BUTTON_WIDTH = 90;

/// A sheet with three lines of writing.
QIcon DrawLogIcon()
{
    QPixmap icon(20, 20);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setPen(QColor(0x2D, 0x7D, 0xD2));
    painter.setBrush(Qt::white);
    painter.drawRect(5, 3, 10, 13);
    for (const int y : {7, 10, 13})
        painter.drawLine(8, y, 12, y);
    return icon;
}

} // namespace

TfrmWorkLogs::TfrmWorkLogs(QStringList lines)
    : lsvLogs(MakeLogList("lsvLogs"))
    , lines_(std::move(lines))
{
    setWindowTitle("工作日志");
    setMinimumSize(CLIENT_SIZE);
    lblFormKind->setText("工作日志");
    lblFormSubKind->setText("共有工作日志%d条");
    Q7Container1->SetFrameWidth(2);
    Fill(Q7Container1, lsvLogs);

    btnOk->SetCaption("另存为...");
    btnOk->SetModalResult(mrNone);
    btnOk->setMinimumWidth(SAVE_BUTTON_WIDTH);
    btnCancel->SetCaption("关 闭");
    btnCancel->SetDefault(true);
    connect(btnOk, &TQ7BitBtn::OnClick, this, &TfrmWorkLogs::SaveAs);
}

void TfrmWorkLogs::PrepareForm()
{
    TfrmDialogFormBase::PrepareForm();
    lblFormSubKind->setText(Format(lblFormSubKind->text(), lines_.size()));

    const QIcon icon = DrawLogIcon();
    lsvLogs->clear();
    for (const QString& line : std::as_const(lines_))
        AddLogLine(*lsvLogs, line, LOG_LINE_PLAIN, icon);
}

void TfrmWorkLogs::SaveAs()
{
    const auto file = AskSaveFile(this, "日志文件(*.log)|*.log");
    if (QString error; file && !WriteTextFile(file->path, lines_.join("\r\n") + "\r\n", &error))
        ShowError(error);
}

void ShowWorkLogs(const QStringList& lines)
{
    if (!lines.isEmpty())
        CreateForm<TfrmWorkLogs>(lines)->ShowModal();
}
