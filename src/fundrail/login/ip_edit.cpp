/*
 * Builds an address editor from four line edits that behave like one control. Each field's
 * validator limits what can be typed, while the event filter sees key presses before the field
 * does and moves the focus between fields. Text goes in and out as one dotted string.
 */
#include "fundrail/login/ip_edit.h"

#include "fundrail/base/widgets.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace fundrail {

namespace {

constexpr QSize EDIT_SIZE(152, 25);
constexpr int FIELD_DIGITS = 3;
// The alternatives cover 250 to 255, 200 to 249, and 0 to 199 with optional leading zeros, so 256
// cannot be typed. SetText relies on this being exactly one capturing group.
constexpr char FIELD_PATTERN[] = R"((25[0-5]|2[0-4]\d|[01]?\d?\d))";

} // namespace

TIPEdit::TIPEdit()
{
    setFixedSize(EDIT_SIZE);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    for (int index = 0; index < std::ssize(fields_); ++index) {
        auto* field = fields_[index] = Named<QLineEdit>("Field" + QString::number(index));
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(FIELD_PATTERN), field));
        // Tab stops only at the first field; the others are reached by a click or through
        // eventFilter.
        field->setFocusPolicy(index == 0 ? Qt::StrongFocus : Qt::ClickFocus);
        field->installEventFilter(this);
        if (index > 0)
            row->addWidget(new QLabel("."));
        row->addWidget(field);
    }
    setFocusProxy(fields_.front());
}

bool TIPEdit::IsBlank() const
{
    return std::ranges::all_of(fields_, [](const QLineEdit* field) { return field->text().isEmpty(); });
}

QString TIPEdit::GetText() const
{
    QStringList numbers;
    // Going through a number also drops leading zeros: "010" becomes "10".
    for (const QLineEdit* field : fields_)
        numbers += QString::number(field->text().toInt());
    return numbers.join(u'.');
}

void TIPEdit::SetText(const QString& text)
{
    const QString dotted = QStringList(fields_.size(), FIELD_PATTERN).join(R"(\.)");
    const auto match = QRegularExpression(QRegularExpression::anchoredPattern(dotted)).match(text.trimmed());
    // Group 0 is the whole match, so field 0 takes group 1. Without a match every captured text is
    // empty, which clears all the fields.
    for (int index = 0; index < std::ssize(fields_); ++index)
        fields_[index]->setText(match.captured(index + 1));
}

bool TIPEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto* field = static_cast<QLineEdit*>(watched);
    const int index = static_cast<int>(std::ranges::find(fields_, field) - fields_.begin());
    const bool atEnd = field->cursorPosition() == field->text().size() && !field->hasSelectedText();
    const bool isLast = field == fields_.back();

    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        focusNextChild();
    } else if (key->key() == Qt::Key_Period || (key->key() == Qt::Key_Right && atEnd)) {
        // The period is consumed even in the last field, where FocusField ignores the index 4.
        FocusField(index + 1);
    } else if ((key->key() == Qt::Key_Left || key->key() == Qt::Key_Backspace) && field->cursorPosition() == 0
               && !field->hasSelectedText()) {
        FocusField(index - 1);
    } else if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9 && atEnd && field->text().size() == FIELD_DIGITS
               && !isLast) {
        // With "192" complete, typing 1 moves on and starts the next field. FocusField selects the
        // old content there, so insert replaces it. The last field is excluded because it has no
        // successor to index.
        FocusField(index + 1);
        fields_[index + 1]->insert(key->text());
    } else {
        return false;
    }
    return true;
}

void TIPEdit::FocusField(int index)
{
    if (index < 0 || index >= std::ssize(fields_))
        return;
    fields_[index]->setFocus();
    fields_[index]->selectAll();
}

} // namespace fundrail
