#include "sandbox/host/dialogs.h"

#include "platform/box_placement.h"
#include "platform/text.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

bool ShowMessageBox(BoxKind kind, const QString& text, DefaultAnswer answer)
{
    constexpr std::pair<QMessageBox::Icon, const char*> looks[] = {{QMessageBox::Information, "提示"},
                                                                   {QMessageBox::Warning, "警告"},
                                                                   {QMessageBox::Critical, "错误"},
                                                                   {QMessageBox::Question, "确认"}};
    const auto [icon, title] = looks[static_cast<int>(kind)];

    // On the heap, because the window below may be destroyed while the box is open.
    const QPointer<QMessageBox> box = new OwnedMessageBox(icon, title, text, BoxOwner());
    box->setTextFormat(Qt::PlainText);
    QPushButton* yes = box->addButton(QMessageBox::Yes);
    yes->setText(kind == BoxKind::Question ? "是(&Y)" : "确定");
    box->setDefaultButton(yes);
    box->setEscapeButton(yes);
    if (kind == BoxKind::Question) {
        QPushButton* no = box->addButton(QMessageBox::No);
        no->setText("否(&N)");
        box->setEscapeButton(no);
        if (answer == DefaultAnswer::No)
            box->setDefaultButton(no);
    }
    const bool answeredYes = box->exec() == QMessageBox::Yes;
    delete box;
    return answeredYes;
}

LoginDialog::LoginDialog(HostApplication& host, QWidget* parent)
    : QDialog(parent)
    , host_(host)
    , trader_(new QLineEdit(this))
    , password_(new QLineEdit(this))
    , error_(new QLabel(this))
{
    setObjectName("loginDialog");
    setWindowTitle("交易登录");

    // After a lost connection the same trader logs in again; another one first needs a logout.
    trader_->setObjectName("trader");
    trader_->setReadOnly(!host.IsLoggedOff());
    trader_->setText(host.IsLoggedOff() ? IniFile(host.Files().ConfigFile()).ReadString("Host", "LastTrader")
                                        : host.GetHostValue("Trade.TraderID"));
    password_->setObjectName("password");
    password_->setEchoMode(QLineEdit::Password);

    QPalette red;
    red.setColor(QPalette::WindowText, QColor(0xB0, 0x24, 0x1A));
    error_->setObjectName("error");
    error_->setPalette(red);
    error_->setTextFormat(Qt::PlainText);
    error_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("登录", QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton("取消", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &LoginDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LoginDialog::reject);

    auto* form = new QFormLayout(this);
    form->setContentsMargins(24, 24, 24, 16);
    form->setSpacing(10);
    form->addRow("交易员", trader_);
    form->addRow("密码", password_);
    form->addRow(error_);
    form->addRow(buttons);
    setMinimumWidth(320);
    (trader_->text().isEmpty() ? trader_ : password_)->setFocus();
}

void LoginDialog::accept()
{
    // Nothing goes to the exchange before both are given.
    const auto ask = [this](const QString& text, QLineEdit* edit) {
        error_->setText(text);
        edit->setFocus();
    };
    if (Trim(trader_->text()).isEmpty())
        return ask("请输入交易员代码。", trader_);
    if (password_->text().isEmpty())
        return ask("请输入密码。", password_);

    QString reason;
    if (!host_.Login(Trim(trader_->text()), password_->text(), &reason)) {
        error_->setText(reason);
        password_->clear();
        password_->setFocus();
        return;
    }

    IniFile config(host_.Files().ConfigFile());
    config.WriteString("Host", "LastTrader", Trim(trader_->text()));
    if (!config.Save(&reason))
        host_.Notify("设置保存失败:" + reason, NoticeKind::RequestFailed);
    QDialog::accept();
}
