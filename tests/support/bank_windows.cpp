#include "tests/support/bank_windows.h"

#include "platform/error.h"

#include <QPushButton>

namespace {

constexpr int POLL_MILLISECONDS = 2;

} // namespace

BankWindows::BankWindows()
{
    QObject::connect(&boxTimer_, &QTimer::timeout, &boxTimer_, [this] { AnswerBox(); });
    boxTimer_.start(POLL_MILLISECONDS);
}

BankWindows::~BankWindows()
{
    EXPECT_THAT(awaited_, testing::IsEmpty()) << "These windows were never shown";
}

void BankWindows::WhenShown(const QString& name, const Steps& steps)
{
    awaited_ += name;
    auto* timer = new QTimer(&boxTimer_);
    QObject::connect(timer, &QTimer::timeout, timer, [=, this] {
        const QPointer<QWidget> shown = FindWindow(name);
        if (!shown)
            return;
        timer->stop();
        awaited_.removeOne(name);
        if (shown->windowType() != Qt::Popup) {
            shown->activateWindow();
            static_cast<void>(QTest::qWaitForWindowActive(shown, 200));
        }
        Guarded([&] { steps(shown); }, [](const QString& text) { ADD_FAILURE() << text; });
        if (shown && shown->isVisible())
            shown->close();
    });
    timer->start(POLL_MILLISECONDS);
}

void BankWindows::AnswerBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    bankBoxes += box->text();
    const bool agrees = !onBankBox || onBankBox(*box);
    // A box that asks whether to send again has No as its default.
    QAbstractButton* yes = box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes) : box->defaultButton();
    if (box->isVisible())
        (agrees ? yes : box->escapeButton())->click();
}

QWidget* FindWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}
