#pragma once

#include <QWidget>

class QVBoxLayout;

/// The latest notices, in the lower right corner of its parent. Each goes by itself, and none takes focus or clicks.
class NoticeBoard : public QWidget {
public:
    explicit NoticeBoard(QWidget* parent);

    void Add(const QString& text, bool isFailure);

    /// Follows the parent's size.
    void Place();

private:
    void Remove(QWidget* notice);

    QVBoxLayout* layout_;
};
