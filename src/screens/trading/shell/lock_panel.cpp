#include "screens/trading/shell/lock_panel.h"

#include "controls/edits/edit.h"
#include "core/params/texts.h"
#include "core/settings/self_params.h"
#include "platform/environment.h"
#include "platform/font.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/base/tags.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr QSize PANEL_SIZE(437, 153);
constexpr QMargins MARGINS(56, 18, 56, 14);
constexpr Color TOP_COLOR = 0xFCFBFA;
constexpr Color BORDER_COLOR = 0xE0C8AC;

} // namespace

LockPanel::LockPanel(QWidget* parent)
    : TQ7Panel(parent)
    , edtPass_(MakeControl<TQ7Edit>("edtPass", "请输入密码"))
    , lblPassMask_(MakeLabel("lblPassMask", "密码不正确"))
{
    setFixedSize(PANEL_SIZE);
    SetVisualStyle(vsGradient);
    SetGradientColorStart(TOP_COLOR);
    SetGradientColorStop(SCREEN_COLOR);
    SetBorderColor(BORDER_COLOR);

    QLabel* title = MakeLabel("lblLockTitle", "程序锁定");
    title->setFont(MakeFont("微软雅黑", 14, {.bold = true}));
    TQ7BitBtn* unlock = MakeButton("btnUnLock", "解锁", [this] { TryPassword(); });
    SetTag(unlock, TAG_NO_THEME);
    edtPass_->SetPasswordChar(u'*');
    SetFontColor(lblPassMask_, clRed);
    QSizePolicy keepsItsRow = lblPassMask_->sizePolicy();
    keepsItsRow.setRetainSizeWhenHidden(true);
    lblPassMask_->setSizePolicy(keepsItsRow);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(MARGINS);
    column->addWidget(title, 0, Qt::AlignCenter);
    auto* row = new QHBoxLayout;
    column->addLayout(row, 1);
    AddField(row, edtPass_);
    row->addWidget(unlock);
    column->addWidget(lblPassMask_, 0, Qt::AlignCenter);
    lblPassMask_->hide();
    setFocusProxy(edtPass_);

    EventsOf(edtPass_)->onKeyDown.Add(this, [unlock](KeyStroke& key) {
        if (key.key == Qt::Key_Return) {
            key.Swallow();
            unlock->click();
        }
    });
}

void LockPanel::TryPassword()
{
    if (edtPass_->GetText() == TUserClass::GetPassword()) {
        // Unlike clear(), this leaves no undo step that would bring the password back.
        edtPass_->setText({});
        failures_ = 0;
        lblPassMask_->hide();
        emit Unlocked();
    } else if (const int limit = GetSelfParams().ConfigEx.UnLockPassTimeErrorExit; ++failures_ > limit) {
        ShowError(MessageText("m2080", limit));
        EndProcess();
    } else {
        lblPassMask_->setText(MessageText("m2079", failures_));
        lblPassMask_->show();
        edtPass_->setFocus();
        edtPass_->selectAll();
    }
}
