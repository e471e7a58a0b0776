/*
 * Extends QPlainTextEdit with CR LF text, a byte limit, one-based caret positions and reports of
 * caret and clipboard state. Typed keys and pasted text both go through FittingPart, but a key
 * that does not fit is refused with a beep, while a paste is cut to the room left. Text, caret and
 * key-up events lead to ReportCaret, which reports the clipboard state as well.
 */
#include "controls/edits/memo.h"

#include "controls/input/handlers.h"
#include "platform/code_page.h"
#include "platform/text.h"

#include <QApplication>
#include <QClipboard>
#include <QMetaMethod>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

namespace {

QString WithCrLf(const QString& text)
{
    // Existing pairs are reduced to "\n" first, or they would end up as "\r\r\n". The paragraph
    // separator is what QTextCursor::selectedText() gives for a line break.
    return QString(text).replace("\r\n", "\n").replace(u'\n', "\r\n").replace(QChar::ParagraphSeparator, "\r\n");
}

} // namespace

TQ7CustomMemo::TQ7CustomMemo(QWidget* parent)
    : QPlainTextEdit(parent)
    , FieldControl(this, true)
{
    setFrameStyle(Box | Plain);
    setLineWidth(2);
    document()->setDocumentMargin(2);
    SetWantTabs(false);
    resize(TQ7CustomMemo::sizeHint());
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        ReportCaret();
        Fire(this, &TQ7CustomMemo::OnChange);
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TQ7CustomMemo::ReportCaret);
    connect(this, &QPlainTextEdit::selectionChanged, this, &TQ7CustomMemo::ReportClipboard);
    Events()->onKeyUp.Add(this, [this](KeyStroke&) { ReportCaret(); });
    connect(Events(), &ControlEvents::OnMouseUp, this, &TQ7CustomMemo::ReportClipboard);
}

QString TQ7CustomMemo::GetText() const
{
    return WithCrLf(toPlainText());
}

QStringList TQ7CustomMemo::GetLines() const
{
    return SplitLines(toPlainText());
}

int TQ7CustomMemo::GetLine() const
{
    const QTextCursor cursor = textCursor();
    const QTextLine line = cursor.block().layout()->lineForTextPosition(cursor.positionInBlock());
    // Wrapped lines count as lines of their own. A block that has not been laid out has no valid
    // line and counts as being on its first.
    return cursor.block().firstLineNumber() + (line.isValid() ? line.lineNumber() : 0) + 1;
}

int TQ7CustomMemo::GetColumn() const
{
    return textCursor().columnNumber() + 1;
}

void TQ7CustomMemo::SetLine(int line)
{
    QTextCursor cursor(document());
    // A line past the end makes the move fail, and the caret stays where it was.
    if (line < 1 || (line > 1 && !cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, line - 1)))
        return;
    setTextCursor(cursor);
    // QPlainTextEdit scrolls vertically in lines, so this brings the wanted line to the top as far
    // as the range allows.
    verticalScrollBar()->setValue(line - 1);
}

void TQ7CustomMemo::SetColumn(int column)
{
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::StartOfLine);
    // For a line from position 20 to 25, column 3 gives 22 and column 6 gives 25, just behind the
    // last character. Column 7 would be 26 and is ignored.
    const int wanted = cursor.position() + column - 1;
    cursor.movePosition(QTextCursor::EndOfLine);
    if (column < 1 || wanted > cursor.position())
        return;
    cursor.setPosition(wanted);
    setTextCursor(cursor);
}

bool TQ7CustomMemo::event(QEvent* event)
{
    FollowState(*event);
    // Polish arrives before the memo is first shown, so handlers connected after construction
    // learn the starting position.
    if (event->type() == QEvent::Polish)
        ReportCaret();
    // A scroll area's own paint event is for its frame; the text is painted on the viewport.
    if (event->type() != QEvent::Paint)
        return QPlainTextEdit::event(event);
    QPainter painter(this);
    DrawFieldFrame(painter);
    return true;
}

void TQ7CustomMemo::keyPressEvent(QKeyEvent* event)
{
    const QChar typed = TypedCharacter(*event);
    // An ignored event goes on to the parent widget.
    if (KeyStroke::Of(*event).Is(Qt::Key_Return) && !wantReturns_)
        return event->ignore();
    // A line break counts as two bytes, as in GetText. Keys that enter nothing, such as arrows,
    // give an empty entry and skip the limit.
    const QString entry = typed == CHAR_ENTER ? "\r\n" : IsPrintable(typed) ? event->text() : QString();
    if (!entry.isEmpty() && FittingPart(entry) != entry)
        return QApplication::beep();
    QPlainTextEdit::keyPressEvent(event);
}

void TQ7CustomMemo::wheelEvent(QWheelEvent* event)
{
    const int turn = event->angleDelta().y();
    if (turn == 0)
        return QPlainTextEdit::wheelEvent(event);
    const int lines = event->modifiers() & Qt::ControlModifier ? QApplication::wheelScrollLines() : 1;
    verticalScrollBar()->setValue(verticalScrollBar()->value() + (turn > 0 ? -lines : lines));
    event->accept();
}

void TQ7CustomMemo::insertFromMimeData(const QMimeData* source)
{
    const QString entry = FittingPart(WithCrLf(source->text()));
    // The cut can fall inside a CR LF: with 3 bytes of room, "ab\r\ncd" becomes "ab\r". The stray
    // "\r" is dropped so that it does not break the line.
    insertPlainText(entry.endsWith(u'\r') ? entry.chopped(1) : entry);
}

QString TQ7CustomMemo::FittingPart(const QString& entry) const
{
    if (GetMaxLength() <= 0)
        return entry;
    // The selection is about to be replaced, so its bytes are free again. With a limit of 10, a
    // text of 9 bytes and 4 of them selected, 5 stay and 5 more fit.
    const int staying = ByteLength(GetText()) - ByteLength(WithCrLf(textCursor().selectedText()));
    return LeftBytes(entry, std::max(0, GetMaxLength() - staying));
}

void TQ7CustomMemo::ReportCaret()
{
    Fire(this, &TQ7CustomMemo::OnLineColChange, GetLine(), GetColumn());
    ReportClipboard();
}

void TQ7CustomMemo::ReportClipboard()
{
    // Asking for the clipboard can wait on another program.
    if (!isSignalConnected(QMetaMethod::fromSignal(&TQ7CustomMemo::OnClipboardChange)))
        return;
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    Fire(this, &TQ7CustomMemo::OnClipboardChange, textCursor().hasSelection(), clipboard && clipboard->hasText());
}
