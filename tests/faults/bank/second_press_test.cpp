// A trader who is told that a funds-in transfer's outcome is unknown and then types the same transfer again, in the
// same funds window or in a new one: the bank's answer comes too late, or the connection is cut after the request, at
// every byte of the answer (CI: its boundaries and every seventh byte). The trader answers the usual confirmation with
// Yes and every other question with No (by Enter in the new window), so the bank must book each transfer once, and a
// question must come before any second one would go out. Each test prints its figures on a line that starts with
// "press", which scripts/fault_sweep.sh adds up.

#include "tests/fundrail/support/bank_test.h"

#include "fundrail/funds/funds_form.h"
#include "fundrail/link/requests.h"
#include "tests/support/fault_proxy.h"

#include <QComboBox>

#include <iostream>

using namespace fundrail;
using Fault = FaultProxy::Fault;

namespace {

constexpr char TRADER[] = "100001";
constexpr char ACCOUNT[] = "6200001000100001";
constexpr char AMOUNT[] = "1";
constexpr std::int64_t HUNDREDTHS = 100;

constexpr int READ_TIME_OUT = 300;
constexpr int PREFIX_LENGTH = 6;
constexpr int HEADER_LENGTH = 100;
constexpr int LAST_FRAME_AT = 46;
constexpr int RETURN_CODE_AT = 51;
constexpr int RETURN_CODE_LENGTH = 5;
constexpr char KEY[] = "Demo-Key"; ///< The bank's, while no key frame has changed it.
/// The last byte of the answer's return code, on a link without key frames.
constexpr qint64 LAST_RETURN_CODE_BYTE = PREFIX_LENGTH + RETURN_CODE_AT + RETURN_CODE_LENGTH - 1;

constexpr char CONFIRMATION[] = "确定要划转吗?";

bool WholeSweep()
{
    return qEnvironmentVariable("FAULT_SWEEP") == "all";
}

struct Figures {
    int runs = 0;
    int bookings = 0;
    int questions = 0; ///< Asked before a second transfer would have gone out.
    int unaskedSecondBookings = 0;

    void Print(const std::string& name) const
    {
        std::cout << "press " << name << ": runs " << runs << ", bookings " << bookings << ", questions " << questions
                  << ", second bookings without a question " << unaskedSecondBookings << '\n';
    }
};

/// Where the trader types the transfer again.
enum class Again { SameWindow, NewWindow };

class SecondPress : public BankTest {
public:
    SecondPress()
    {
        ActAsLibrary("Fundrail");
        SocksSettings() = {};
        SetBankIni("system", "ReadTimeOut", QString::number(READ_TIME_OUT));
    }

    ~SecondPress() override { BankLink::Instance().Disconnect(); }

    /// The bytes of a transfer's answer.
    qint64 MeasureAnswer()
    {
        qint64 length = 0;
        OpenFunds([&](QWidget* form) {
            // The report of the success comes once the whole answer is in, before the window reads anything else.
            onBankBox = [&](QMessageBox& box) {
                if (box.text() == "入金成功!")
                    length = proxy_.AnswerBytes();
                return true;
            };
            proxy_.Arm({});
            Transfer(form);
        });
        EXPECT_GT(length, PREFIX_LENGTH + HEADER_LENGTH);
        return length;
    }

    void Run(const FaultProxy::Plan& plan, Again again, const QString& what)
    {
        SCOPED_TRACE(what.toStdString());
        ++figures_.runs;
        // A session of its own, which knows nothing of the runs before.
        UnknownRequests::Instance().Clear();
        const std::int64_t before = Bank().AccountBalance(ACCOUNT);
        int sendsBefore = 0;
        bool told = false;
        bool asked = false;
        onBankBox = [&](QMessageBox& box) {
            if (box.text().startsWith(CONFIRMATION)) {
                sendsBefore = int(Bank().Requests("90004").size());
                return true;
            }
            if (box.icon() == QMessageBox::Warning) {
                told = true;
                // The bank is quick again, so that the window can read what became of it.
                proxy_.Disarm();
            }
            if (box.icon() != QMessageBox::Question)
                return true;
            asked = asked || int(Bank().Requests("90004").size()) == sendsBefore;
            // In a new window the trader presses Enter on it.
            if (again == Again::NewWindow)
                QTest::keyClick(box.focusWidget(), Qt::Key_Return);
            return false;
        };

        OpenFunds([&](QWidget* form) {
            proxy_.Arm(plan);
            Transfer(form);
            proxy_.Disarm();
            if (again == Again::SameWindow)
                Transfer(form);
        });
        if (again == Again::NewWindow)
            OpenFunds([](QWidget* form) { Transfer(form); });

        const std::int64_t bookings = (before - Bank().AccountBalance(ACCOUNT)) / HUNDREDTHS;
        EXPECT_TRUE(told);
        EXPECT_EQ(bookings, 1);
        EXPECT_TRUE(asked);
        figures_.bookings += int(bookings);
        figures_.questions += asked;
        figures_.unaskedSecondBookings += bookings > 1 && !asked;
        TakeBoxes();
    }

    void Print(const std::string& name) const { figures_.Print(name); }

    /// The byte positions of an answer of `length` bytes: all but the last, or its boundaries and every seventh.
    static QList<qint64> Positions(qint64 length)
    {
        const QList<qint64> boundaries{0, PREFIX_LENGTH, PREFIX_LENGTH + HEADER_LENGTH, length - 1};
        QList<qint64> positions;
        for (qint64 at = 0; at < length; ++at) {
            if (WholeSweep() || at % 7 == 0 || boundaries.contains(at))
                positions += at;
        }
        return positions;
    }

private:
    /// Logs in through the proxy, which every later request of the window then passes.
    void OpenFunds(const Steps& steps)
    {
        TBankLogin login;
        login.paras.user = TRADER;
        login.paras.password = FUNDS_PASSWORD;
        login.paras.host = "127.0.0.1";
        login.paras.port = proxy_.Port();
        ASSERT_TRUE(login.Execute());
        WhenShown("frmFundrail", steps);
        TfrmFundrail(TRADER, FUNDS_PASSWORD, login.Rows()).ShowModal();
    }

    static void Transfer(QWidget* form)
    {
        Child<QComboBox>(form, "txtIO1")->setCurrentIndex(int(Direction::In));
        Type(form, "txtMoneyPass1", FUNDS_PASSWORD);
        Type(form, "txtMoney1", AMOUNT);
        Click(form, "btnOk1");
    }

    FaultProxy proxy_{quint16(Bank().Port())};
    Figures figures_;
};

} // namespace

TEST_F(SecondPress, AfterALateAnswer)
{
    MeasureAnswer();
    for (const Again again : {Again::SameWindow, Again::NewWindow})
        Run({.fault = Fault::DelayAnswer, .delay = std::chrono::milliseconds(2 * READ_TIME_OUT)}, again,
            again == Again::SameWindow ? "late answer, same window" : "late answer, new window");
    Print("funds late");
}

TEST_F(SecondPress, AfterACutAnswer)
{
    const qint64 length = MeasureAnswer();
    for (const qint64 at : Positions(length)) {
        Run({.fault = Fault::CutAnswer, .at = at}, Again::SameWindow, QString("answer cut after %1 bytes").arg(at));
        Run({.fault = Fault::CutAnswer, .at = at}, Again::NewWindow,
            QString("answer cut after %1 bytes, new window").arg(at));
    }
    Print("funds cut");
}

// A transfer that the bank booked, answered by a reply that cannot be read as one answer: the success's return code
// with one bit changed, over the bank's own body or over one that gives a serial number first, and a success frame
// that says more follows, then a refusal frame.
TEST_F(SecondPress, AfterAnAnswerThatContradictsItself)
{
    const auto frame = [](bank::Reply reply, const char* returnCode, bool last) {
        reply.returnCode = returnCode;
        QByteArray payload = bank::Payloads("90004", reply).constFirst();
        payload[LAST_FRAME_AT] = last ? 'N' : 'Y';
        return bank::Frame(bank::FrameType::Scrambled, payload, KEY);
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } scripted[]{
        {"a serial number under 00001", frame({{"BankWaterID", "Result"}, {{"2026123000017", "0"}}}, "00001", true)},
        {"a success, then a refusal",
         frame({{"Result"}, {{"0"}}}, "00000", false)
             + frame(bank::Refusal{"10008", "市场账户可取资金不足"}.ToReply(), "10008", true)},
    };
    for (const Again again : {Again::SameWindow, Again::NewWindow}) {
        const QString where = again == Again::SameWindow ? ", same window" : ", new window";
        Run({.fault = Fault::FlipAnswer, .at = LAST_RETURN_CODE_BYTE, .mask = 0x01}, again, "00000 read 00001" + where);
        for (const auto& reply : scripted) {
            Bank().AddScript("90004", {.bytes = reply.bytes, .carriedOut = true});
            Run({}, again, reply.what + where);
        }
    }
}
