#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class WebView;

namespace fundrail {

class TfrmNoneForm;

/// A bank's contract and the box with which the trader accepts it. [OwnSign] can also ask for agreement on the page.
class ContractPage : public QWidget {
    Q_OBJECT

public:
    /// `form` shows the messages, and may be closed over a page on which one cannot agree.
    explicit ContractPage(TfrmNoneForm& form);
    ~ContractPage() override;

    /// Also clears the tick.
    void Load(const QString& bankId);

    /// Calls `done`, perhaps later, with the message that refuses the step; with none when the contract is accepted.
    void Check(const std::function<void(const std::optional<QString>& refusal)>& done);

signals:
    void MayGoOn(bool allowed);

private:
    using ElementHandler = std::function<void(const std::optional<QString>& value)>;

    void TickChanged(bool ticked);
    void FocusMoved(const QWidget* from, const QWidget* to);

    /// The value is none when the page has no such element. An answer that comes after the next `Load` is dropped.
    void ReadElement(const ElementHandler& handler);

    TfrmNoneForm& form_;
    WebView* browser_;
    QCheckBox* tick_;
    QMetaObject::Connection focusWatch_;
    int loads_ = 0;
};

} // namespace fundrail
