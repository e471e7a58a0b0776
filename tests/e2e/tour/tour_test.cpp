/*
 * Leads two traders in turn through the screens, dialogs and bank windows of both libraries, with
 * a picture and a set of checks at each stop. The Visit methods open something and pass it to
 * VisitTabs, which descends through nested tabs to single pages and calls Inspect there. Inspect
 * gathers the texts and class names that were shown, and the test uses them to prove that the
 * first trader's data appeared for its owner and not for the successor. Boxes and reports are
 * shared state that Inspect checks and then empties, so a stop answers for what happened since the
 * one before.
 */
#include "tests/support/testing.h"

#include "sandbox/exchange/contracts/lots.h"
#include "tests/e2e/support/client_test.h"
#include "tests/e2e/tour/inspection.h"
#include "tests/support/bank_windows.h"

#include <QAction>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTreeWidget>

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

// Each of these must have been shown by the end of the first trader's walk. The test asks for a
// superset, so further classes do no harm.
constexpr const char* SCREEN_CLASSES[] = {"TVQFrameQuery",
                                          "TVQFrameHKGoods",
                                          "TVQFramePick",
                                          "TVQFrameBuyBack",
                                          "TVQFrameRGCommit",
                                          "TVQFrameSGCommit",
                                          "TVQFrameParamsSet",
                                          "TVQFrameQueryHisPick",
                                          "TVQFrameQueryGetMoney",
                                          "TVQFrameRentReturn",
                                          "TVQFramePrepOrder",
                                          "TVQFrameDownOrder",
                                          "TVQFrameQueryOrder",
                                          "TVQFrameDownOrderEx",
                                          "TVQFrameHoldTotal",
                                          "TVQFrameQueryCont",
                                          "TVQFrameMoneyMoreEx",
                                          "TFSFrameQueryEx",
                                          "TVQFrameQueryPick",
                                          "TVQFrameTradeChange",
                                          "TFSFrameHisSGQuery",
                                          "TVQFrameOfferQuery",
                                          "TVQFrameCounterOfferQuery",
                                          "TVQFrameHoldMore",
                                          "TVQFrameHisYKQuery",
                                          "TVQFrameQueryLose",
                                          "TVQFrameCampaign",
                                          "TRZFrameDownOrder",
                                          "TRZFrameQueryOrder",
                                          "TRZFrameMoney",
                                          "TRZFrameHoldMore",
                                          "TRZFrameReturnMoney",
                                          "TVQFrameTradeChangeApply",
                                          "TVQFrameTradeChangeConfirm",
                                          "TVQFrameSubscribe"};

constexpr int BUY_NODE = 1;
constexpr int INTERIOR_TRANSFER_NODE = 16;
constexpr int QUICK_ORDER_NODE = 20;

/// A chart's history arrives by itself. Only the pictures depend on it.
constexpr int CHART_PAUSE_MS = 400;

/// A click that follows another sooner is dropped.
constexpr std::chrono::seconds CLICK_PAUSE(1);

// What only the first trader has.
constexpr char TRADER[] = "100001";
constexpr char FIRM[] = "F0001";
constexpr char PASSWORD[] = "123456";
constexpr char BANK_ACCOUNT[] = "6200001000100001";
// The price is later sought among the second trader's texts, so it has to be a figure that those
// screens do not show for another reason.
constexpr char ORDER_PRICE[] = "93.17";

/// A page of the funds window that shows rows only when asked.
struct BankQuery {
    const char* page;
    const char* button;
    // The field that takes the funds password before the button is clicked, or null where none is
    // typed.
    const char* password;
};

constexpr BankQuery BANK_QUERIES[] = {
    {"TabSheet2", "btnOk2", nullptr},          {"TabSheet4", "btnOk3", nullptr},
    {"TabSheet5", "btnOK5", "txtMoneyPass5"},  {"TabSheet7", "btnFind6", "txtMoneyPass6"},
    {"TabSheet8", "BitBtn1", "txtMoneyPass7"}, {"TabSheet11", "btnOK7", nullptr}};

/// The tab widgets that are shown inside `root` and not inside another one.
QList<QTabWidget*> OuterTabWidgets(const QWidget* root)
{
    QList<QTabWidget*> found;
    // The search goes one level at a time and stops at the first tab widget of a branch. Those
    // nested in its pages are found when VisitTabs calls this again for the current page. A hidden
    // child ends its branch, since nothing below it can be seen.
    for (QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible())
            continue;
        auto* tabs = qobject_cast<QTabWidget*>(child);
        found << (tabs ? QList{tabs} : OuterTabWidgets(child));
    }
    return found;
}

/// Two traders' walk through everything that the two libraries show. The pictures are build/screens/tour_*.png.
class Tour : public ClientTest, public BankWindows {
public:
    void Trade();
    void VisitMarket();
    void VisitTree(const QString& name);
    void VisitDialogs(const QString& name);
    void VisitBank(const QString& name);
    void LogOut();

    // Cleared between the two traders, whereas `seenClasses` keeps growing.
    QStringList seenTexts;
    QSet<QString> seenClasses;

private:
    void VisitNode(int node, const QString& name);
    void VisitDialog(const QString& name, const std::function<void()>& open);
    void VisitTabs(QWidget* root, QWidget* picture, const QString& name);
    void FollowRowLink(QWidget* page, const QString& name);
    void QueryBankPage(QWidget* page);
    void Inspect(QWidget* picture, const QString& name);
};

void Tour::Trade()
{
    AdvanceTime(std::chrono::seconds(1));
    QWidget* screen = SelectNode(BUY_NODE);
    Type(screen, "cmbWareID", "TEA01");
    Type(screen, "edtPrice", ORDER_PRICE);
    Type(screen, "edtNum", "100");
    Click(screen, "btnCommit");
    Settle();
    // Taking the boxes out leaves none for the next Inspect, which accepts none. An error box
    // fails here with its text.
    for (const ShownBox& box : std::exchange(boxes, {}))
        EXPECT_THAT(box.kind, testing::AnyOf(BoxKind::Question, BoxKind::Information)) << box.text;

    Exchange().Fill(100001, 1);
    // The tip about the deal arrives by itself some time after the fill, so it is awaited. It is
    // then cleared, because Inspect counts a tip as a failure.
    ASSERT_TRUE(WaitFor([this] { return !Reports(ReportKind::Tip).isEmpty(); }));
    reports.clear();
}

void Tour::VisitMarket()
{
    auto* quotes = Child<QTableView>(MainForm(), "Grid");
    // The quotes arrive after the window is up; the grid counts as filled once this contract
    // appears in it.
    ASSERT_TRUE(WaitFor([=] { return ShownTexts(quotes).contains("TEA01"); }));
    Inspect(window.get(), "quotes");

    Type(Screen(), "cmbWareID", "TEA01");
    Type(Screen(), "edtNum", "100");
    for (const char* page : {"btnK", "btnContDtl", "btnDay"}) {
        Click(MainForm(), page);
        QTest::qWait(CHART_PAUSE_MS);
        Inspect(window.get(), QString("chart_") + page);
    }
    // Inspect has moved the focus by pressing Tab, so it is put back on a known field before the
    // picture is taken.
    Child(Screen(), "edtNum")->setFocus();
    SaveScreen(window.get(), "readme_main_window");
}

void Tour::VisitTree(const QString& name)
{
    const QSize size = window->size();
    // The ids are read afresh at each call, so the same method serves the tree that is there after
    // the switch to financing. Node 1 gives the name "spot_001".
    for (const int node : NodeIds()) {
        VisitNode(node, QString("%1_%2").arg(name).arg(node, 3, 10, QChar('0')));
        // A screen that needs more room than the pane has would stretch the window, so the size is
        // compared after each node.
        EXPECT_EQ(window->size(), size) << "Node " << node << " does not fit the window";
    }
}

void Tour::VisitNode(int node, const QString& name)
{
    // Selecting this node opens a dialog in place of a screen, so it has to happen while
    // VisitDialog has its steps ready.
    if (node == INTERIOR_TRANSFER_NODE)
        return VisitDialog(name, [=, this] { SelectNode(node); });

    QWidget* screen = SelectNode(node);
    if (node == QUICK_ORDER_NODE) {
        // This node brings up a window of its own, which is visited and then closed so that it
        // does not stay open over the nodes that follow.
        QWidget* quick = FindWindow("TfrmVQPopDownOrder");
        ASSERT_TRUE(quick);
        VisitTabs(quick, quick, name);
        quick->close();
        Settle();
    } else {
        EXPECT_TRUE(screen->isVisible()) << name;
        // Tabs are sought in the screen alone, while the picture and the checks take in the whole
        // order pane around it.
        VisitTabs(screen, Child(MainForm(), "pnlDownOrder"), name);
    }
}

void Tour::VisitDialogs(const QString& name)
{
    VisitDialog(name + "_settings", [this] { Click(Child(MainForm(), "pnlDownOrder"), "btnSet"); });

    Child<QAction>(window.get(), "messages")->trigger();
    QWidget* messages = FindWindow("TfrmTZPMessage");
    ASSERT_TRUE(messages);
    auto* categories = Child<QTreeWidget>(messages, "TreeView");
    for (int row = 0; row < categories->topLevelItemCount(); ++row) {
        const QRect category = categories->visualItemRect(categories->topLevelItem(row));
        QTest::mouseClick(categories->viewport(), Qt::LeftButton, {}, category.center());
        Inspect(messages, QString("%1_messages_%2").arg(name).arg(row));
    }
    messages->close();
}

void Tour::VisitDialog(const QString& name, const std::function<void()>& open)
{
    // The object must live until `open` has returned, because the dialog appears during that call.
    const OnDialog visit([&](QDialog& dialog) { VisitTabs(&dialog, &dialog, name); });
    open();
}

void Tour::VisitBank(const QString& name)
{
    WhenShown("frmLoginMoney", [&](QWidget* login) {
        // The second trader opens this login after the first has used it, and the password must
        // not still be there.
        EXPECT_EQ(Child(login, "txtPass")->property("text").toString(), "");
        Inspect(login, name + "_login");
        Type(login, "txtPass", FUNDS_PASSWORD);
        // Accepts a box and takes it off the list in one step: `removeOne` returns true when it
        // found the text. Otherwise the next Inspect would count the login's box as unexpected.
        // The hook is set after this Inspect, so boxes up to that point still fail.
        onBankBox = [this](QMessageBox& box) { return bankBoxes.removeOne(box.text()); };
        Click(login, "btnOk");
    });
    WhenShown("frmFundrail", [&](QWidget* form) {
        // From here no box is expected, so the hook is removed and anything that appears is left
        // for Inspect to find.
        onBankBox = {};
        if (Host().GetHostValue("Trade.TraderID") == TRADER) {
            Type(form, "txtMoney1", "25000");
            Settle();
            SaveScreen(form, "readme_funds_window");
        }
        VisitTabs(form, form, name);
    });
    Child<QAction>(window.get(), "openBank")->trigger();
}

/// The link opens a dialog, which is cancelled, or a question, which is declined.
void Tour::FollowRowLink(QWidget* page, const QString& name)
{
    const auto* view = page->findChild<QTableView*>("cxGridDBTableView");
    // Links inside a modal dialog are not followed. Since VisitTabs calls this method for the
    // dialog that a link opens, the walk would otherwise go on from dialog to dialog.
    if (!view || !view->isVisible() || page->window()->isModal())
        return;
    const GridDriver grid(page);
    if (grid.RowCount() == 0 || !grid.VisibleFields().contains("OPT"))
        return;

    QTimer watch;
    // A modal dialog can keep the click below from returning, and the timer still fires in the
    // dialog's own event loop. It visits the dialog and closes it, which lets the click return.
    watch.callOnTimeout([&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            // Stopped before the visit, because the visit processes events and a further tick
            // would start a second one on the same dialog.
            watch.stop();
            VisitTabs(dialog, dialog, name);
            dialog->close();
        }
    });
    watch.start(1);
    // Answers a question with no, so following the link changes nothing for the later stops.
    onBox = [](const ShownBox&) { return false; };
    AdvanceTime(CLICK_PAUSE);
    grid.ClickCell(0, "OPT");
    Settle();
    onBox = {};
    // The declined question is expected and removed; a box of another kind still fails below.
    boxes.removeIf([](const ShownBox& box) { return box.kind == BoxKind::Question; });
    EXPECT_THAT(std::exchange(boxes, {}), IsEmpty()) << name;
}

void Tour::QueryBankPage(QWidget* page)
{
    const auto* query = std::ranges::find(BANK_QUERIES, page->objectName(), &BankQuery::page);
    // Pages without an entry show their rows unasked, and for another trader no query is made.
    if (query == std::end(BANK_QUERIES) || Host().GetHostValue("Trade.TraderID") != TRADER)
        return;
    if (query->password)
        Type(page, query->password, FUNDS_PASSWORD);
    Click(page, query->button);
}

void Tour::VisitTabs(QWidget* root, QWidget* picture, const QString& name)
{
    const QList<QTabWidget*> tabWidgets = OuterTabWidgets(root);
    // A page without further tabs is where the descent ends: it is inspected first, and then its
    // row link is tried.
    if (tabWidgets.isEmpty()) {
        Inspect(picture, name);
        return FollowRowLink(root, name + "_link");
    }

    // One count runs through all the tab widgets found here, so their names cannot clash: widgets
    // with two and three visible tabs give "_a" to "_e". Hidden tabs use up no letter, and a
    // nested level adds its own, as in "_a_b".
    int number = 0;
    for (QTabWidget* tabs : tabWidgets) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (!tabs->isTabVisible(tab))
                continue;
            // The page must be current before the descent, as OuterTabWidgets skips what is not
            // visible.
            tabs->setCurrentIndex(tab);
            Settle();
            // `picture` stays the same at all depths, so pages nested within the funds window's
            // tabs are queried too.
            if (picture->objectName() == "frmFundrail")
                QueryBankPage(tabs->currentWidget());
            VisitTabs(tabs->currentWidget(), picture, name + "_" + QChar('a' + number++));
        }
    }
}

void Tour::Inspect(QWidget* picture, const QString& name)
{
    SCOPED_TRACE(name);
    // Pending work is finished first, so that the picture and the texts show the same state. Both
    // are taken before UnreachableControls, whose key presses move the focus.
    Settle();
    SaveScreen(picture, "tour_" + name);

    const QStringList texts = ShownTexts(picture);
    seenTexts << texts;
    for (const QString& className : ShownClasses(picture))
        seenClasses << className;

    // Notices are allowed, but their words are checked like those on the screen. The kinds of
    // report listed further down must not occur at all.
    EXPECT_THAT(RawTexts(texts + Reports(ReportKind::Notice)), IsEmpty());
    EXPECT_THAT(UnreachableControls(picture), IsEmpty());
    // The list is emptied even when the check fails, so a stray box is blamed on this stop and not
    // on the next one as well.
    EXPECT_THAT(std::exchange(boxes, {}), IsEmpty());
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    for (const ReportKind kind : {ReportKind::Failure, ReportKind::GridError, ReportKind::Tip})
        EXPECT_THAT(Reports(kind), IsEmpty());
    reports.clear();
}

void Tour::LogOut()
{
    Click(MainForm(), "btnExit");
    // Leaving asks once, and that box is taken here so that Inspect finds none.
    EXPECT_EQ(std::exchange(boxes, {}).size(), 1);
    EXPECT_TRUE(Host().IsLoggedOff());
    Inspect(window.get(), "logged_out");
}

} // namespace

TEST_F(Tour, EveryScreenOpensAndTheNextTraderSeesNothingOfTheFirst)
{
    // The deals are made before the client starts, so what it loads at login already includes
    // them.
    Exchange().Run(exchange::MakeOpeningDeals);
    Start();
    VisitMarket();
    Trade();
    VisitTree("spot");
    VisitDialogs("dialog");
    VisitBank("bank");
    Click(MainForm(), "btnRZ");
    VisitTree("financing");
    // Checked after both trees, since the spot and the financing screens together make up the
    // list.
    EXPECT_THAT(seenClasses, IsSupersetOf(SCREEN_CLASSES));
    EXPECT_THAT(UnansweredRequests(Exchange()), IsEmpty());

    const QStringList personal{TRADER, BANK_ACCOUNT, ORDER_PRICE, Exchange().Available(TRADER).ToString()};
    // The first trader must really have seen these texts; otherwise their absence later would
    // prove nothing.
    EXPECT_THAT(seenTexts, IsSupersetOf(personal));
    LogOut();

    seenTexts.clear();
    // Empties the record of requests, so that the check for credentials below covers the second
    // trader's alone. The window and the libraries stay open, which is what gives leftovers a
    // chance to show.
    Script().Forget();
    LogIn(1);
    Settle();
    VisitTree("second_trader");
    VisitDialogs("second_trader");
    VisitBank("second_trader_bank");
    // The text must not follow a digit: 93.17 is found in "93.17" and "at 93.17", but not in
    // "193.17". Escaping keeps the point from matching any character.
    for (const QString& text : personal)
        EXPECT_THAT(seenTexts.filter(QRegularExpression("(?<!\\d)" + QRegularExpression::escape(text))), IsEmpty());
    for (const exchange::Received& request : Script().Requests()) {
        for (const char* credential : {TRADER, FIRM, PASSWORD})
            EXPECT_FALSE(request.body.contains(credential)) << request.body.toStdString();
    }
    EXPECT_THAT(UnansweredRequests(Exchange()), IsEmpty());
    // This has to run while the libraries are loaded, as the type descriptions it reads may lie
    // inside them.
    EXPECT_THAT(TypesRegisteredByTheLibraries(), IsEmpty());

    const QStringList libraries{Files().LibraryFile("Quillon"), Files().LibraryFile("Fundrail")};
    // Shows that both are loaded now, so that finding neither after CloseWindow means they were
    // unloaded and not that the paths are wrong.
    EXPECT_THAT(libraries, testing::Each(testing::Truly(IsLoaded)));
    CloseWindow();
    Settle();
    EXPECT_THAT(libraries, testing::Not(Contains(testing::Truly(IsLoaded))));
    EXPECT_THAT(boxes, IsEmpty());
}
