/*
 * Declares an edit of several lines that joins Qt's plain text edit with the caption, colour and
 * frame properties that FieldControl brings. Text, read-only state, wrapping and tab handling go
 * straight to QPlainTextEdit, while the class keeps one setting of its own: whether Enter belongs
 * to the text. TQ7Memo adds only a class name of its own for Qt's meta-object system.
 */
#pragma once

#include "controls/edits/field_control.h"

#include <QPlainTextEdit>

/// The edit of several lines, with a bound label.
class TQ7CustomMemo : public QPlainTextEdit, public FieldControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ GetCaption WRITE SetCaption)
    Q_PROPERTY(uint Color READ GetColor WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ GetParentColor WRITE SetParentColor)
    Q_PROPERTY(uint DisabledColor READ GetDisabledColor WRITE SetDisabledColor)
    Q_PROPERTY(uint FocusColor READ GetFocusColor WRITE SetFocusColor)
    Q_PROPERTY(uint FrameColor READ GetFrameColor WRITE SetFrameColor)
    Q_PROPERTY(uint FrameHotColor READ GetFrameHotColor WRITE SetFrameHotColor)
    Q_PROPERTY(bool FrameHotTrack READ GetFrameHotTrack WRITE SetFrameHotTrack)
    Q_PROPERTY(uint FrameSides READ GetFrameSides WRITE SetFrameSides)

public:
    explicit TQ7CustomMemo(QWidget* parent = nullptr);

    /// Lines are separated by CR LF.
    QString GetText() const;
    // setPlainText replaces the whole document, so the undo history is lost and the caret returns
    // to the start.
    void SetText(const QString& text) { setPlainText(text); }
    QStringList GetLines() const;
    void Clear() { clear(); }

    bool GetReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on) { setReadOnly(on); }
    void SetWordWrap(bool on) { setLineWrapMode(on ? WidgetWidth : NoWrap); }
    // The two settings are opposites: with tabs wanted, Tab is typed into the text, otherwise it
    // moves the focus on.
    void SetWantTabs(bool on) { setTabChangesFocus(!on); }
    void SetWantReturns(bool on) { wantReturns_ = on; }

    // The caret's place among the lines as shown, counted from 1.
    int GetLine() const;
    int GetColumn() const;
    void SetLine(int line);
    void SetColumn(int column);

    // DialogKeys asks this before it offers Enter to the window's targets: true leaves the key to
    // the memo. Escape is never claimed.
    bool WantsDialogKey(int key) const override { return key == Qt::Key_Return && wantReturns_; }

    QSize sizeHint() const override { return {265, 49}; }
    QSize minimumSizeHint() const override { return {40, 49}; }

signals:
    void OnChange();
    void OnLineColChange(int line, int column);
    void OnClipboardChange(bool hasSelection, bool hasText);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QString FittingPart(const QString& entry) const;
    void ReportCaret();
    void ReportClipboard();

    bool wantReturns_ = true;
};

class TQ7Memo : public TQ7CustomMemo {
    Q_OBJECT

public:
    using TQ7CustomMemo::TQ7CustomMemo;
};
