// Confirm requests: what the builders post and the handler tree they give,
// the kinds and tree ids that open no box, the listeners' answers and the
// forwarding listener's question.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "items/MultiInfoManager.h"
#include "role/ReplyListener.h"
#include "tests/src/ui/system/ConfirmKit.h"
#include "ui/system/ConfirmHandler.h"

namespace {

using confirmkit::Answers;

// Follows a request from the builder that fills its tree, through the posted message, to the
// handler that shows the box, and on to the command or listener that gets the answer. A builder
// only posts, so the messages have to be pumped before the box can be checked; Request does that
// itself. Other tests cover requests that open no box, trees left registered, and a box replaced
// while it is open.
class ConfirmRequestsTest : public confirmkit::ConfirmTest {};

// One way of asking and what each answer has to post; an empty list means the answer posts
// nothing. The request is made twice per row, once for OK and once for cancel, so post has to
// build it afresh on each call.
struct BuilderRow {
    const char* pszName;
    std::function<void()> post;
    int nType;     // "confirmTypeCFM" of the handler's tree
    Answers ok;    // what OK posts
    Answers cancel;
};

TEST_F(ConfirmRequestsTest, TheBuildersGiveTheirKeysAndTheAnswersPostTheirCommands) {
    const BuilderRow rows[] = {
        {"message box", [] { ShowMsgBox("abc"); }, 1, {}, {}},
        {"confirm box", [] { ShowConfirmBox(7952, "t", 7, 0, 0, 0); }, 2, {{7952, 7}}, {}},
        {"confirm box without a command", [] { ShowConfirmBox(0, "t"); }, 1, {}, {}},
        {"filled box",
         [] {
             // This tree is gone when the lambda returns, before the messages are pumped, so the
             // posted request cannot depend on it staying alive.
             CMyData data;
             data["uTypeCFM"].SetInt(9);
             FillConfirmBox(data, 300, "t", 7, 301, 8, 44);
         },
         2, {{300, 7}}, {{301, 8}}},
        {"box of a kind", [] { ShowConfirmBoxEx("t", 100001, 7910, 7911, 5); }, 2, {{7910, 5}}, {{7911, 0}}},
        {"posted box keeps its layout",
         [] {
             CMyData data;
             // A layout already set wins over the one the builder would choose: 6 stays, although
             // the request has an OK command.
             data["confirmTypeCFM"].SetInt(6);
             PostConfirmBox(data, "t", 100001, 7920);
         },
         6, {{7920, 0}}, {}},
        {"posted box without a layout",
         [] {
             CMyData data;
             // Layout 0 counts as none given, so the box gets 2, the layout with OK and cancel.
             data["confirmTypeCFM"].SetInt(0);
             PostConfirmBox(data, "t", 100001, 7930, 7931);
         },
         2, {{7930, 0}}, {{7931, 0}}},
        {"a layout of the request stays with an OK command",
         [] {
             CMyData data;
             // Posted without a builder, so here the handler's side has to keep the 5 although an
             // OK command is present.
             data["confirmTypeCFM"].SetInt(5);
             data["PostCmdOkIdCFM"].SetInt(7940);
             PostCmdData1128(data, 100001);
         },
         5, {{7940, 0}}, {}},
    };
    for (const BuilderRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        // Either answer closes the box, so each needs an opening of its own.
        for (const bool bOk : {true, false}) {
            row.post();
            kit.Pump();
            ASSERT_TRUE(testkit::BoxShown());
            EXPECT_EQ(testkit::BoxClass(), "CConfirmHandler");
            EXPECT_EQ(testkit::BoxInt("confirmTypeCFM"), row.nType);
            Posted();
            if (bOk) {
                Box().OnOk();
                EXPECT_EQ(Posted(), row.ok);
            } else {
                // Called directly, not clicked, because a message box shows no cancel button.
                // Cancel still has to close it, and without a command.
                Box().OnCancel();
                EXPECT_EQ(Posted(), row.cancel);
            }
            EXPECT_FALSE(testkit::BoxShown());
        }
    }

    // The message box's whole tree, defaults included.
    ShowMsgBox("abc");
    kit.Pump();
    EXPECT_EQ(testkit::BoxText("strTextCFM"), "abc");
    EXPECT_EQ(testkit::BoxInt("STextWidthCFM"), 20);
    EXPECT_EQ(testkit::BoxInt("STextFontSizeCFM"), 17);
    EXPECT_EQ(testkit::BoxInt("STextYCFM"), 0);
    EXPECT_EQ(testkit::BoxInt("STextXCFM"), 0);
    EXPECT_EQ(testkit::BoxInt("STextColorCFM"), 0xFFFF00);
    EXPECT_EQ(testkit::BoxInt("subconfirmTypeCFM"), 100001);
    EXPECT_EQ(testkit::BoxMessage(), "abc");
    // OK alone, centred in the box.
    EXPECT_TRUE(Visible(CDlgConfirm::IDC_OK));
    EXPECT_FALSE(Visible(CDlgConfirm::IDC_CANCEL));
    const RECT ok = Place(CDlgConfirm::IDC_OK);
    EXPECT_EQ((ok.left + ok.right) / 2, CDlgConfirm::BOX_WIDTH / 2);

    // A request that is only a text is a message box too.
    CMyData bare("just this", FALSE);
    Request(100001, bare);
    // The bare text has to end up under the same key that ShowMsgBox fills, or the box would have
    // nothing to show.
    EXPECT_EQ(testkit::BoxText("strTextCFM"), "just this");
    EXPECT_EQ(testkit::BoxInt("confirmTypeCFM"), 1);
}

TEST_F(ConfirmRequestsTest, KindsWithoutAClassAndUnknownTreesOpenNoBox) {
    // Gives the box a text that differs from the refused requests, so a kind that wrongly opened
    // would show "other".
    ShowConfirmBox(500, "first", 1);
    kit.Pump();
    ASSERT_EQ(testkit::BoxMessage(), "first");
    CMyData other;
    other["strTextCFM"].SetString("other");
    for (int nKind : {100092, 100000, 100003, 100004, 100005}) {
        Request(nKind, other);
        EXPECT_EQ(testkit::BoxMessage(), "first") << nKind;
    }
    // A refused kind leaves the open box on screen without a handler.
    EXPECT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxClass(), "");
    // The refused kinds left the first box on screen. It is closed here so that the next checks
    // can tell whether a box opens at all.
    testkit::CloseBox();
    Request(100004, other);
    EXPECT_FALSE(testkit::BoxShown()) << "kinds 100003 to 100005 open no box";
    // A tree id that is no longer registered.
    SendMainWndMsg(WM_MY_CONFIRM, 100001, 123456);
    EXPECT_FALSE(testkit::BoxShown());
    // Kind 100085 is the plain request.
    CMyData plain;
    plain["strTextCFM"].SetString("plain");
    plain["PostCmdOkIdCFM"].SetInt(77);
    Request(100085, plain);
    EXPECT_EQ(testkit::BoxClass(), "CConfirmHandler");
    Posted();
    Click(CDlgConfirm::IDC_OK);
    EXPECT_EQ(Posted(), (Answers{{77, 0}}));
}

TEST_F(ConfirmRequestsTest, NoTreeStaysRegisteredAfterAHundredThousandRequests) {
    CMultiInfoManager* pManager = GetMultiInfoManager();
    // Taken while no box is open, as the fixture has closed it. The amount at the end has to match
    // exactly.
    const size_t nStored = pManager->GetStoredAmount();
    CMyData data;
    data["strTextCFM"].SetString("again");
    // Mixes kinds that open a box with the refused 100004 and 100092, because a refused request
    // has to give up its tree too.
    const int kKinds[] = {100001, 100004, 100092, 100091};
    for (int i = 0; i < 100000; ++i) {
        PostCmdData1128(data, static_cast<DWORD>(kKinds[i % 4]));
        // Up to 1000 requests wait together before they are delivered, so many trees are
        // registered at once and each has to be found by its own id.
        if (i % 1000 == 999) kit.Pump();
    }
    kit.Pump();
    EXPECT_EQ(pManager->GetStoredAmount(), nStored);
    // The last i is 99999, and 99999 % 4 is 3, so the box belongs to kind 100091. It is still open
    // when the amount is compared, so a shown box does not keep its tree registered either.
    EXPECT_EQ(testkit::BoxClass(), "CConfirmCmd919Handler");
}

// A listener that counts its answers and keeps the text of the tree it was given.
class CountingListener : public CConfirmListener {
public:
    void OnConfirmOk(CMyData* pData) override { Note("ok", pData); }
    void OnConfirmCancel(CMyData* pData) override { Note("cancel", pData); }
    void OnConfirmEvent(CMyData* pData) override { Note("event", pData); }
    std::vector<std::string> calls;

private:
    // Puts the text beside the call, as in "ok one", so the list shows which request was answered
    // and in which order. A null tree is noted as (none) and not read.
    void Note(const char* pszCall, CMyData* pData) {
        calls.push_back(std::string(pszCall) + " " + (pData ? ConfirmText(*pData, "strTextCFM") : "(none)"));
    }
};

TEST_F(ConfirmRequestsTest, AListenerHearsOkCancelAndTheReplacement) {
    CountingListener listener;
    auto ask = [&listener, this](const char* pszText) {
        CMyData data;
        data["strTextCFM"].SetString(pszText);
        // This id is the only link from the request to the listener; no pointer travels with the
        // tree.
        data["EventIdOkCFM"].SetInt(listener.GetEventId());
        Request(100001, data);
    };
    ask("one");
    EXPECT_EQ(testkit::BoxInt("confirmTypeCFM"), 2) << "a listener gets OK and cancel";
    Posted();
    Click(CDlgConfirm::IDC_OK);
    ask("two");
    Click(CDlgConfirm::IDC_CANCEL);
    // A second request while the first is open: the first hears the event, once.
    ask("three");
    // This request names no listener, so the event that follows can only belong to "three".
    // Opening "two" gave no event, because "one" had been answered by then.
    ShowConfirmBox(600, "four", 1);
    kit.Pump();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"ok one", "cancel two", "event three"}));
    EXPECT_EQ(testkit::BoxMessage(), "four");
    // Nothing has been taken since before the first click, so this also shows that the listener's
    // OK and cancel posted no command.
    EXPECT_EQ(Posted(), Answers{}) << "the event posts no command";

    // An id no longer registered does nothing.
    int idGone = 0;
    {
        // The listener is destroyed at the end of this block and only its number is left. The
        // answer has to look the id up and cope with finding nobody.
        CountingListener gone;
        idGone = gone.GetEventId();
    }
    CMyData data;
    data["strTextCFM"].SetString("nobody");
    data["EventIdOkCFM"].SetInt(idGone);
    Request(100001, data);
    Click(CDlgConfirm::IDC_OK);
    EXPECT_FALSE(testkit::BoxShown());
    // Still the three calls from before: an unknown id must not reach the listener that is alive.
    EXPECT_EQ(listener.calls.size(), 3u);
}

// Not a listener itself and without an event id here, so the answers can reach it only through the
// forwarding listener.
class Owner : public IConfirmAnswer {
public:
    void OnConfirmOk(CMyData* pData) override { calls.push_back("ok " + std::string(ConfirmText(*pData, "strTextCFM"))); }
    void OnConfirmCancel(CMyData*) override { calls.push_back("cancel"); }
    void OnConfirmEvent(CMyData*) override { calls.push_back("event"); }
    std::vector<std::string> calls;
};

TEST_F(ConfirmRequestsTest, TheForwardingListenerAsksAndHandsTheAnswerToItsOwner) {
    Owner owner;
    CConfirmForwardListener listener(&owner);
    CMyData data;
    data["strTextCFM"].SetString("go?");
    // Writes into the caller's tree: the listener's id, and layout 2 because none was set. That is
    // why the tree can be checked before the messages are pumped.
    EXPECT_NE(listener.AskConfirm(data), 0);
    EXPECT_EQ(ConfirmInt(data, "EventIdOkCFM"), listener.GetEventId());
    EXPECT_EQ(ConfirmInt(data, "confirmTypeCFM"), 2);
    kit.Pump();
    EXPECT_EQ(testkit::BoxInt("confirmTypeCFM"), 2);
    Click(CDlgConfirm::IDC_OK);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"ok go?"}));

    CMyData ownLayout;
    // A layout chosen by the caller is kept; only a missing one is filled in.
    ownLayout["confirmTypeCFM"].SetInt(3);
    listener.AskConfirm(ownLayout);
    EXPECT_EQ(ConfirmInt(ownLayout, "confirmTypeCFM"), 3);
    kit.Pump();
    Click(CDlgConfirm::IDC_CANCEL);
    // The listener stays registered and still opens the box. Only the handing on stops, so the
    // last OK adds nothing to the owner's list.
    listener.SetOwner(nullptr);
    listener.AskConfirm(data);
    kit.Pump();
    Click(CDlgConfirm::IDC_OK);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"ok go?", "cancel"})) << "without an owner nothing is handed on";
}

}  // namespace
