#include "tests/support/testing.h"

#include "platform/box_placement.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

QRect Room()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

/// The box's frame as it stands once it is shown, taken from inside its own loop.
QRect ShownFrame(OwnedMessageBox& box)
{
    QRect frame;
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
    const Case cases[] = {
        {{room.left() + 200, room.top() + 150, 300, 200}, "in the middle"},
        {{room.left(), room.top(), 120, 60}, "smaller than the box, in the corner"},
        {{room.right() - 100, room.bottom() - 50, 300, 200}, "partly off the screen"},
    };
    for (const auto& [ownerFrame, what] : cases) {
        QWidget owner;
        owner.setWindowFlag(Qt::FramelessWindowHint);
        owner.setGeometry(ownerFrame);
        owner.show();

        OwnedMessageBox box(QMessageBox::Warning, "系统提示", "交易密码不正确!", &owner);
        box.addButton(QMessageBox::Ok);
        const QRect frame = ShownFrame(box);
        EXPECT_TRUE(room.contains(frame)) << what;
        QRect centred({}, frame.size());
        centred.moveCenter(ownerFrame.center());
        if (room.contains(centred))
            EXPECT_EQ(frame, centred) << what;
    }
}

TEST(BoxPlacement, TheRunningDialogIsTheOwnerOfABoxThatNamesNone)
{
    QDialog dialog;
    QWidget* owner = nullptr;
    QTimer::singleShot(0, &dialog, [&] {
        owner = BoxOwner();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(owner, &dialog);

    QWidget named;
    QWidget inside(&named);
    EXPECT_EQ(BoxOwner(&inside), &named);
}

TEST(BoxPlacement, ABoxIsWideEnoughForItsTitle)
{
    OwnedMessageBox box(QMessageBox::Information, "系统提示", "好", nullptr);
    box.addButton(QMessageBox::Ok);
    QFont bold = box.font();
    bold.setBold(true);
    EXPECT_GT(ShownFrame(box).width(), QFontMetrics(bold).horizontalAdvance("系统提示") + 100);
}
