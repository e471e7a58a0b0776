#pragma once

#include <QListView>

class QComboBox;

/// The list that stands under the edit of a simple combo box, when the box is high enough for both. It marks the
/// box's current item, and leaves it to the box to answer `clicked`.
class StandingList : public QListView {
    Q_OBJECT

public:
    explicit StandingList(QComboBox* box);

    /// How much of the box's height is left to its edit.
    static int EditHeight(const QComboBox& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    void Mark(int index);

    const QComboBox* box_;
};
