#include "tests/e2e/support/client_test.h"

#include "sandbox/exchange/financing/financing.h"
#include "sandbox/host/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

using exchange::LIMIT_ORDER;
using testing::SizeIs;

namespace {

/// An outcome that cannot be known, in the whole client with the host's real boxes.
class UnknownOutcome : public ClientTest {
public:
    /// The host shows each box as it does; each is pictured with the screen behind it, under the name of its turn, and
    /// answered: the usual confirmation yes, the question before a second send with Enter, as order entry is driven.
    void ShowBoxes(const QStringList& names)
    {
        Host().SetBoxHandler([this, names](BoxKind kind, const QString& text, DefaultAnswer answer) {
            const bool again = text.contains("确定要再次发送吗");
            if (kind == BoxKind::Question && !again)
                return true;
            shown << ShownBox{kind, text, answer};
            const QString name = names.value(static_cast<int>(shown.size()) - 1);
            QTimer::singleShot(300, QCoreApplication::instance(), [name, again] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return ADD_FAILURE() << "no box is shown";
                if (!name.isEmpty()) {
                    SaveScreen(box, name + "_box");
                    // Under a window manager, where the box finds its own place.
                    QGuiApplication::primaryScreen()->grabWindow(0).save(SourceFile("build/screens/" + name + ".png"));
                }
                if (again)
                    QTest::keyClick(box, Qt::Key_Return);
                else
                    box->button(QMessageBox::Yes)->click();
            });
            return ShowMessageBox(kind, text, answer);
        });
    }

    QList<ShownBox> shown;
};

} // namespace

TEST_F(UnknownOutcome, AnOrderWhoseAnswerIsLostIsAWarningAndTheSecondPressAsksFirst)
{
    Configure("ConfigEX", "OrderMsgBoxFlag", "0"); // No confirmation: the first box is the one that tells.
    Start();
    ShowBoxes({"unknown_order", "unknown_order_question"});
    Type(Screen(), "cmbWareID", "TEA01");
    Type(Screen(), "edtNum", "10");
    Script().CutAfterNext(LIMIT_ORDER);
    Click(Screen(), "btnCommit");
    Settle();
    ASSERT_THAT(shown, SizeIs(1));
    EXPECT_EQ(shown[0].kind, BoxKind::Warning);
    EXPECT_TRUE(shown[0].text.startsWith("委托结果未知:")) << shown[0].text;

    // The next day, with the window left open: the question gives the date, and Enter answers it No.
    LogIn();
    Settle();
    const QDateTime lost = Host().GetServerTime();
    AdvanceTime(std::chrono::hours(24));
    Click(Screen(), "btnCommit");
    Settle();
    ASSERT_THAT(shown, SizeIs(2));
    EXPECT_EQ(shown[1].kind, BoxKind::Question);
    EXPECT_EQ(shown[1].answer, DefaultAnswer::No);
    EXPECT_TRUE(shown[1].text.contains(lost.toString("yyyy-MM-dd "))) << shown[1].text;
    EXPECT_THAT(Script().Requests(LIMIT_ORDER), SizeIs(1));
}

TEST_F(UnknownOutcome, AFinancingTransferWhoseAnswerIsLostLeavesTheDialogToCatchUp)
{
    Start();
    Click(MainForm(), "btnRZ");
    Settle();
    ShowBoxes({"unknown_dialog", "unknown_dialog_question"});
    Script().CutAfterNext(exchange::FINANCING_TRANSFER);
    const OnDialog transfer([this](QDialog& dialog) {
        Click(&dialog, "rdb1");
        Type(&dialog, "edtMoney", "1000");
        Click(&dialog, "btnOk");
        EXPECT_TRUE(dialog.isVisible());
        SaveScreen(&dialog, "unknown_dialog_after");
        LogIn();
        AdvanceTime(std::chrono::seconds(1));
        Click(&dialog, "btnOk");
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    SelectNode(16);
    ASSERT_THAT(shown, SizeIs(2));
    EXPECT_EQ(shown[0].kind, BoxKind::Warning);
    EXPECT_TRUE(shown[0].text.startsWith("资金内转(")) << shown[0].text;
    EXPECT_EQ(shown[1].kind, BoxKind::Question);
    EXPECT_THAT(Script().Requests(exchange::FINANCING_TRANSFER), SizeIs(1));
}
