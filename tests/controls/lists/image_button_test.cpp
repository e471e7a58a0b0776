/*
 * Drives image buttons with glyph strips painted on the spot and reads back size, pixels, group
 * state and clicks. A strip holds images side by side, so a button must first know how many there
 * are and then pick one by its state. The last test puts a button on a form that records its modal
 * result, to show keys sent to another control reaching the button.
 */
#include "tests/support/testing.h"

#include "controls/input/modal_form.h"
#include "controls/lists/image_button.h"

#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>

namespace {

QImage Strip(std::initializer_list<QColor> colors, QSize image)
{
    QImage strip(image.width() * static_cast<int>(colors.size()), image.height(), QImage::Format_RGB32);
    QPainter painter(&strip);
    for (const QColor& color : colors) {
        // The black edge lets a test tell a kept edge from a scaled one: once the image is
        // stretched, pixel (1, 1) has the fill colour only if the edge is still one pixel wide.
        painter.fillRect(QRect({}, image), Qt::black);
        painter.fillRect(QRect({}, image).adjusted(1, 1, -1, -1), color);
        painter.translate(image.width(), 0);
    }
    return strip;
}

class Form : public QWidget, public ModalForm {
public:
    // Recording the result instead of closing keeps the form usable, so the accelerator can be
    // tried after Escape.
    int endedWith = mrNone;

protected:
    void EndModal(int result) override { endedWith = result; }
};

TEST(ImageButton, GuessesTheNumberOfImages)
{
    THbImage button;
    button.SetAutoSize(true);
    // 64x16 and 48x16 are taken as four images, 16 and 12 wide. 30x10 stays whole, as 30 does not
    // divide by four, and so does the square 16x16, although 16 does.
    const std::pair<QSize, QSize> cases[] = {
        {{64, 16}, {16, 16}}, {{48, 16}, {12, 16}}, {{30, 10}, {30, 10}}, {{16, 16}, {16, 16}}};
    for (const auto& [strip, image] : cases) {
        button.SetGlyph(Strip({Qt::red}, strip));
        EXPECT_EQ(button.size(), image);
    }
}

TEST(ImageButton, ShowsTheImageOfItsStateAndKeepsItsEdgesWhenStretched)
{
    THbImage button;
    button.SetGlyph(Strip({Qt::white, Qt::green, Qt::blue}, {9, 9}));
    button.SetNumGlyphs(3);
    button.SetStretch(true);
    const auto shown = [&] { return button.grab().toImage().pixelColor(1, 1); };
    EXPECT_EQ(shown(), Qt::white);
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(shown(), Qt::blue);
    QTest::mouseRelease(&button, Qt::LeftButton);
    // The pointer is still over the button after the release, so the second image follows, not the
    // first.
    EXPECT_EQ(shown(), Qt::green);
    button.setEnabled(false);
    EXPECT_EQ(shown(), Qt::white);
}

TEST(ImageButton, OneOfAGroupIsDown)
{
    QWidget form;
    THbImage first(&form);
    THbImage second(&form);
    first.SetGroupIndex(1);
    second.SetGroupIndex(1);
    QTest::mouseClick(&first, Qt::LeftButton);
    QTest::mouseClick(&first, Qt::LeftButton);
    EXPECT_TRUE(first.Down());
    // x equal to the width is already outside, while y equal to the height, as clicked next, still
    // counts as inside.
    QTest::mouseClick(&second, Qt::LeftButton, {}, {second.width(), 1});
    EXPECT_FALSE(second.Down());
    QTest::mouseClick(&second, Qt::LeftButton, {}, {1, second.height()});
    EXPECT_TRUE(second.Down());
    EXPECT_FALSE(first.Down());

    // Set on the first button, yet it is the second that may now be released: the setting holds
    // for the group.
    first.SetAllowAllUp(true);
    QTest::mouseClick(&second, Qt::LeftButton);
    EXPECT_FALSE(second.Down());
}

TEST(ImageButton, EscapeEndsTheFormWithTheCancelButtonsResult)
{
    Form form;
    QLineEdit edit(&form);
    THbImage button(&form);
    button.move(150, 2);
    button.SetCaption("关闭(&C)");
    button.SetRoundCorner(true);
    button.SetCancel(true);
    button.SetModalResult(mrCancel);
    const QSignalSpy clicks(&button, &THbImage::OnClick);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    SaveScreen(&form, "image_button");

    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 0);
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_EQ(form.endedWith, mrCancel);
    QTest::keyClick(&edit, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 2);
}

} // namespace
