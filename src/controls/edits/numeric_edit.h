#pragma once

#include "controls/edits/edit.h"
#include "platform/currency.h"

/// The number in a text: its digits and point, negative when it holds "-" or "(". None when that is no number or too
/// large; a text without either is 0.
std::optional<Currency> ReadNumberText(const QString& text);

/// The edit for prices, quantities and amounts. Its text is its value, so the display format rounds what is set.
class TQ7NumericEdit : public TQ7CustomEdit {
    Q_OBJECT
    Q_CLASSINFO("CaptionTranslation", "Words")

public:
    explicit TQ7NumericEdit(QWidget* parent = nullptr);

    /// Without `AllowBlank`, reading an empty edit fills it with `Min`.
    Currency GetValue();

    /// Checks no range, and leaves a text that already reads as the value.
    void SetValue(Currency value);

    std::int64_t GetIntValue() { return GetValue().Round(); }
    void SetIntValue(std::int64_t value) { SetValue(value); }

    /// Brings the text into the range and the format, as leaving does, for a command given while the edit keeps the
    /// focus. Gives the value of that text.
    Currency FinishEntry();

    Currency TextToValue() const;
    QString FormatValue(Currency value) const;

    const QString& GetDisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& format);

    /// On at first: the decimal point cannot be typed.
    bool GetIntegersOnly() const { return integersOnly_; }
    void SetIntegersOnly(bool on);

    /// An empty text may stay, and stands for `BlankValue`.
    void SetAllowBlank(bool on) { allowBlank_ = on; }
    void SetBlankValue(Currency value) { blankValue_ = value; }

    // The range is enforced on leaving, when its ends differ or `CheckRange` is on. Each end pushes the other along.
    Currency GetMin() const { return min_; }
    Currency GetMax() const { return max_; }
    void SetMin(Currency value);
    void SetMax(Currency value);
    void SetCheckRange(bool on) { checkRange_ = on; }

    /// Asked when a value is out of range: false keeps the entered value, and the focus in the edit.
    std::function<bool(Currency entered, Currency adjusted)> onRangeError;

protected:
    void DoEnter(Qt::FocusReason reason) override;
    void DoExit() override;
    void KeyPress(QChar& key) override;

private:
    bool IsValidChar(QChar character) const;

    /// None when the correction is refused.
    std::optional<Currency> CheckRangeValue(Currency value);

    QString displayFormat_ = "0.##;-0.##";
    Currency min_;
    Currency max_;
    Currency blankValue_;
    bool allowBlank_ = false;
    bool checkRange_ = false;
    bool integersOnly_ = true;
};
