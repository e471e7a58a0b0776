#pragma once

#include <QLabel>

enum TLabelPosition { lpAbove, lpLeft };

/// The caption of an edit, memo or combo box. It is its control's sibling and follows its parent, visibility and
/// enabled state; it also follows its place, until a layout takes that over.
class TBoundLabel : public QLabel {
    Q_OBJECT
    Q_CLASSINFO("CaptionTranslation", "ReachedThroughItsControl")

public:
    /// Beside a control of several lines the label stands level with the first one.
    TBoundLabel(QWidget* control, bool besideFirstLine);

    void SetCaption(const QString& caption);
    TLabelPosition GetPosition() const { return position_; }
    void SetPosition(TLabelPosition position);
    int GetSpacing() const { return spacing_; }
    void SetSpacing(int pixels);
    bool IsWanted() const { return wanted_; }
    void SetWanted(bool wanted);

    /// Leaves its place to a layout.
    void JoinLayout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FollowControl();
    void Place();

    QWidget* control_;
    bool besideFirstLine_;
    TLabelPosition position_ = lpLeft;
    int spacing_ = 8;
    bool wanted_ = true;
    bool inLayout_ = false;
};
