/*
 * Asks for a whole number of days or minutes in a small modal dialog. Both public functions pass
 * their own PeriodPrompt to Ask, which creates the dialog, centres it, runs it and reads the
 * number only after an OK. The two prompts differ in texts, form name and upper limit, while the
 * lower limit is 1 for both.
 */
#include "screens/framework/market/period_dialogs.h"

#include "controls/buttons/button.h"
#include "controls/edits/field_layout.h"
#include "controls/edits/numeric_edit.h"
#include "market/chart/chart_captions.h"
#include "platform/ini_file.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/base/form_base.h"
#include "screens/framework/base/skin_handler.h"

namespace {

constexpr QSize SIZE(265, 112);
constexpr int MARGIN = 16;

// The caption and label are fallbacks, used when the market language file has no text under the
// matching key.
struct PeriodPrompt {
    const char* formName;
    const char* caption;
    const char* captionKey;
    const char* label;
    const char* labelKey;
    int longest;
};

constexpr PeriodPrompt DAYS{"FrmInputDay", "任意天数技术分析", "InputDayCap", "请输入天数：", "InputDayLab", 365};
constexpr PeriodPrompt MINUTES{"FrmInputMinute", "任意分钟技术分析", "InputMinCap",
                               "请输入分钟数：", "InputMinLab",      100000};

class PeriodDialog : public TfrmBase {
public:
    explicit PeriodDialog(const PeriodPrompt& prompt)
        : edtNum(MakeControl<TQ7NumericEdit>("edtNum"))
    {
        const IniFile language(GetMarketLangFileName());
        const auto text = [&](const char* key, const char* fallback) {
            return language.ReadString("Tech", key, fallback);
        };
        setObjectName(prompt.formName);
        setWindowTitle(text(prompt.captionKey, prompt.caption));
        SetBorderStyle(BorderStyle::Dialog);
        setFixedSize(SIZE);

        edtNum->SetDisplayFormat(",0;(,0)");
        edtNum->SetMax(prompt.longest);
        edtNum->SetMin(1);
        edtNum->SetValue(1);
        TQ7BitBtn* ok = MakeButton("btn1", text("S_OK", "确定"));
        ok->SetDefault(true);
        // The modal result is what ShowModal returns, and Ask compares it with mrOk.
        ok->SetModalResult(mrOk);
        TQ7BitBtn* cancel = MakeButton("btn2", text("S_Cancel", "取消"));
        cancel->SetCancel(true);
        cancel->SetModalResult(mrCancel);
        LayOut(MakeLabel("lbl1", text(prompt.labelKey, prompt.label)), ok, cancel);
        ApplySkin(this);
        edtNum->setFocus();
    }

    /// Enter accepts without leaving the edit, which has then not checked its range.
    int Number() const
    {
        // The text is read and clamped here: 500 typed for days gives 365, and 0 gives 1. Both
        // limits are whole, so dropping a fraction after the clamp cannot leave the range.
        return static_cast<int>(std::clamp(edtNum->TextToValue(), edtNum->GetMin(), edtNum->GetMax()).Trunc());
    }

private:
    void LayOut(QLabel* label, QWidget* ok, QWidget* cancel)
    {
        auto* field = new QHBoxLayout;
        field->addWidget(label);
        field->addWidget(edtNum, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        // The two rows are created without a parent; adding them to this layout hands them over to
        // it.
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(MARGIN, MARGIN, MARGIN, MARGIN);
        layout->addLayout(field);
        layout->addStretch();
        layout->addLayout(buttons);
    }

    TQ7NumericEdit* const edtNum;
};

std::optional<int> Ask(const PeriodPrompt& prompt, const QWidget* owner)
{
    const auto dialog = CreateForm<PeriodDialog>(prompt);
    // The size is fixed in the constructor, so the dialog's own centre, (132, 55), is known before
    // it is shown. A window centred on (800, 450) puts its corner at (668, 395). The owner must
    // not be null.
    dialog->move(owner->window()->geometry().center() - dialog->rect().center());
    return dialog->ShowModal() == mrOk ? std::optional(dialog->Number()) : std::nullopt;
}

} // namespace

std::optional<int> ShowDayDialog(const QWidget* owner)
{
    return Ask(DAYS, owner);
}

std::optional<int> ShowMinuteDialog(const QWidget* owner)
{
    return Ask(MINUTES, owner);
}
