/*
 * Checks where message boxes appear, which window owns them and how wide they become. Boxes are
 * modal, so ShownFrame measures each from a timer inside its own loop and then closes it. Expected
 * positions come from the primary screen's work area. The last test changes that work area through
 * Qt's platform interface and has to put it back.
 */
#include "tests/support/testing.h"

#include "platform/box_placement.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

namespace {

QRect Room()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

/// The box's frame as it stands once it is shown, taken from inside its own loop.
QRect ShownFrame(OwnedMessageBox& box)
{
    QRect frame;
    // The timer has to be set before exec, which returns only once done is called. It fires when
    // the loop runs, by which time the box has been shown and placed.
    QTimer::singleShot(0, &box, [&] {
        frame = box.frameGeometry();
        box.done(0);
    });
    box.exec();
    return frame;
}

} // namespace

TEST(BoxPlacement, ABoxStandsCentredOverTheWindowThatAskedAndInsideItsScreen)
{
    const QRect room = Room();
    struct Case {
        QRect owner;
        const char* what;
    };
    // Centring over the second owner would push the box past the top left corner. The third owner
    // reaches about 200 pixels past the right edge and 150 past the bottom.
    const Case cases[] = {
        {{room.left() + 200, room.top() + 150, 300, 200}, "in the middle"},
        {{room.left(), room.top(), 120, 60}, "smaller than the box, in the corner"},
        {{room.right() - 100, room.bottom() - 50, 300, 200}, "partly off the screen"},
    };
    for (const auto& [ownerFrame, what] : cases) {
        QWidget owner;
        // Without a frame, the window covers exactly `ownerFrame`, so its centre is the one the
        // box should use.
        owner.setWindowFlag(Qt::FramelessWindowHint);
        owner.setGeometry(ownerFrame);
        owner.show();

        OwnedMessageBox box(QMessageBox::Warning, "系统提示", "交易密码不正确!", &owner);
        box.addButton(QMessageBox::Ok);
        const QRect frame = ShownFrame(box);
        EXPECT_TRUE(room.contains(frame)) << what;
        QRect centred({}, frame.size());
        centred.moveCenter(ownerFrame.center());
        // The exact position is compared only where a centred box fits the work area. Elsewhere
        // the box has to be moved, and being inside is all that is required.
        if (room.contains(centred))
            EXPECT_EQ(frame, centred) << what;
    }
}

TEST(BoxPlacement, TheRunningDialogIsTheOwnerOfABoxThatNamesNone)
{
    QDialog dialog;
    QWidget* owner = nullptr;
    // The owner is looked up while the dialog's loop runs, since after reject there is no running
    // dialog to find.
    QTimer::singleShot(0, &dialog, [&] {
        owner = BoxOwner();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(owner, &dialog);

    QWidget named;
    QWidget inside(&named);
    // A widget inside a window stands for that window.
    EXPECT_EQ(BoxOwner(&inside), &named);
}

TEST(BoxPlacement, ABoxIsWideEnoughForItsTitle)
{
    // The message is a single character, so the width has to come from the title. The 100 pixels
    // leave room beside it.
    OwnedMessageBox box(QMessageBox::Information, "系统提示", "好", nullptr);
    box.addButton(QMessageBox::Ok);
    QFont bold = box.font();
    bold.setBold(true);
    EXPECT_GT(ShownFrame(box).width(), QFontMetrics(bold).horizontalAdvance("系统提示") + 100);
}

TEST(BoxPlacement, ABoxIsAsWideAsItsLongestLineUpToTheScreenAlsoWhenTheWorkAreaReadsEmpty)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect whole = screen->geometry();
    const auto reportWorkArea = [&](const QRect& workArea) {
        QWindowSystemInterface::handleScreenGeometryChange(screen, whole, workArea);
        // The change is only queued until it is flushed. Without this, the box would be laid out
        // for the previous work area.
        QWindowSystemInterface::flushWindowSystemEvents();
    };
    const QString shortLine = "10015 : 该交易商尚未签约银行[500001]";
    const QString longLine = QString("资金密码错误,请重新输入。").repeated(40);
    struct Case {
        QRect workArea;
        QString text;
        const char* what;
    };
    // An empty QRect imitates a platform that reports no work area; the box then has to go by the
    // whole screen. In the third case the middle line is the longest, so measuring the first or
    // last line would come out too narrow.
    const Case cases[] = {
        {whole, shortLine, "a short line"},
        {QRect(), shortLine, "a short line, no work area"},
        {whole, "第一行\n" + shortLine + shortLine + "\n末行", "the longest of three lines"},
        {whole, longLine, "a line longer than the screen"},
        {QRect(), longLine, "a line longer than the screen, no work area"},
    };
    for (const auto& [workArea, text, what] : cases) {
        reportWorkArea(workArea);
        OwnedMessageBox box(QMessageBox::Information, "系统提示", text, nullptr);
        box.addButton(QMessageBox::Ok);
        const QRect frame = ShownFrame(box);
        // Qt's own object name for the label that holds a message box's text.
        const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        ASSERT_TRUE(label);
        int longest = 0;
        for (const QString& line : text.split(u'\n'))
            longest = std::max(longest, label->fontMetrics().horizontalAdvance(line));
        EXPECT_LE(frame.width(), whole.width()) << what;
        // The 200 pixels allow for icon and margins. On a screen 800 wide, a line under 600 must
        // fit unwrapped, while a longer one must use more than 600 before it wraps.
        if (longest < whole.width() - 200) { // It fits beside the icon.
            EXPECT_GE(label->contentsRect().width(), longest) << what;
            EXPECT_LT(frame.width(), longest + 200) << what << ": no wider than it needs";
        } else {
            EXPECT_GT(frame.width(), whole.width() * 3 / 4) << what << ": wraps only at the screen";
            // A label lower than its wrapped text needs would cut off the last lines.
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << what << ": every wrapped line shows";
        }
    }
    // The screen is shared by the whole process, so later tests need its work area back.
    reportWorkArea(whole);
}
