#pragma once

#include "core/text/field_list.h"

#include <QPointer>

#include <functional>

class QWidget;
class TfrmMap;

/// An address template with each <NAME> replaced by that item's value, percent-encoded.
QString FillAddress(QString pattern, const FieldList& values);

/// A page of the exchange's web site, shown under an edit, that answers by navigating to "SCHEME://answer".
class ChoicePage {
public:
    using Handler = std::function<void(const QString& answer)>;

    ChoicePage(QWidget* edit, QString scheme, Handler onAnswer);
    Q_DISABLE_COPY_MOVE(ChoicePage)
    ~ChoicePage();

    /// The window is made by the first call, and closes when the page has answered.
    void Open(const QString& address);

private:
    void Navigated(const QString& address);

    QWidget* edit_;
    QString scheme_;
    Handler onAnswer_;
    QPointer<TfrmMap> map_;
};
