/*
 * Publishes host messages on the bus and checks which of four recording windows receives them, and
 * with what numbers and text. The fixture subscribes one listener and points the module's window
 * globals at its recorders, so a test only has to publish and then read them. The last test posts
 * straight to a window instead and has to run the queued events before anything arrives.
 */
#include "tests/support/testing.h"

#include "core/messages/module_message_listener.h"
#include "core/messages/module_messages.h"
#include "tests/core/support/session_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class HostMessages : public ModuleTest {
public:
    HostMessages()
    {
        listener.Subscribe();
        MainFormWindow = &main;
        MarketWindow = &market;
        OrderShellWindow = &shell;
        OrderEntryWindow = &entry;
    }

    void Publish(const WindowMessage& message) { Host().GetMessageBus()->Publish(message); }

    TModuleMesseage listener;
    MessageRecorder main, market, shell, entry;
};

// FieldsAre needs a matcher for every field of a recorded message, hence the three wildcards at
// the end.
auto IsMessage(std::uint32_t number, std::intptr_t p1, std::intptr_t p2, const QString& text = {})
{
    using testing::_;
    return testing::FieldsAre(number, p1, p2, text, _, _, _);
}

} // namespace

TEST_F(HostMessages, EachCodeReachesItsOwnWindow)
{
    // Five codes go out but only four messages arrive in all, and the 5 and 6 given here appear in
    // none of them.
    Publish({HOST_LOGGED_IN, 5, 6});
    Publish({HOST_LOGGED_OUT});
    Publish({HOST_MARKET_CONNECTED});
    Publish({HOST_IDLE, 0, 1});
    Publish({HOST_ORDER_NOTIFY, 1, NOTIFY_SELECT_WARE, "TEA01"});
    EXPECT_THAT(main.messages, ElementsAre(IsMessage(1224, 0, 0xE004)));
    EXPECT_THAT(market.messages, ElementsAre(IsMessage(1225, 0, 1007)));
    EXPECT_THAT(shell.messages, ElementsAre(IsMessage(1236, 0, 1)));
    EXPECT_THAT(entry.messages, ElementsAre(IsMessage(1225, 1, 2005, "TEA01")));
}

TEST_F(HostMessages, KeysArriveOnlyWhileTheModuleIsActive)
{
    Host().State().activeCaption = "Another";
    // If this key were let through, every window would hold two messages and the exact match below
    // would fail.
    Publish({HOST_KEY, VK_F1});
    Host().State().activeCaption = "LUNMARK";
    Publish({HOST_KEY, 'A', 0, "a"});
    for (const MessageRecorder* window : {&main, &market, &shell, &entry})
        EXPECT_THAT(window->messages, ElementsAre(IsMessage(1235, 'A', 0, "a")));
}

TEST_F(HostMessages, APostedTextWaitsForTheEventLoop)
{
    TProcMessage::SendText(&main, "text", 257, NOTIFY_ORDER_DONE, TProcMessage::Mode::Post);
    EXPECT_THAT(main.messages, IsEmpty());
    QCoreApplication::sendPostedEvents(&main);
    EXPECT_THAT(main.messages, ElementsAre(IsMessage(1225, WITH_CONTENT, 204, "text")));
}
