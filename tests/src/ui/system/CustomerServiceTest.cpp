// The customer-service windows as the game reaches them: the help menu's
// pages and its not-today box, the login help after repeated failed logins,
// the complaint notices the server's talk lines set and queue, and the two
// lost-item forms with their checks, the amount's commas and the bytes sent.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "items/ItemTypeData.h"
#include "items/PromptQueue.h"
#include "login/DlgLogin.h"
#include "platform/ui/Input.h"
#include "shell/ClientState.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/OpenedPages.h"
#include "tests/support/Packet.h"
#include "ui/main/DlgMain.h"
#include "ui/system/DlgServiceHelpLogin.h"
#include "ui/system/SystemDialogs.h"
#include "views/LoginAnswerList.h"

namespace {

using testkit::PacketReader;
using testkit::PacketWriter;

constexpr DWORD kRingType = 108012345;  // category 80
// The two types differ in category so that the tests can tell the notices apart: for a record of
// kind 2 the ring gives text 161343 and this one 161359.
constexpr DWORD kRareType = 10812345;   // category 108

testkit::GalleryKitSetup ServiceSetup() {
    testkit::GalleryKitSetup setup;
    setup.prepare = [](testkit::ClientFolder& folder) {
        // One section for each outcome a button can have: a usable link, an empty one and one that
        // is not a web address. The deleted-role button has no section here at all, which makes it
        // fall back to the built-in page.
        folder.Write("ini/GMHelpLink.ini",
                     "[ResumeRole]\nszLink=https://help.test/frozen\n"
                     "[PickUpNowg]\nszLink=\n"
                     "[DropPw]\nszLink=https://help.test/password\n"
                     "[DropEquipment]\nszLink=file:///etc/passwd\n"
                     "[ConnectGM]\nszLink=https://help.test/contact\n");
    };
    return setup;
}

// The server's complaint talk line (channel 2116): "type id number"; extra 2 queues it.
std::string ComplaintTalk(const std::string& strWords, DWORD dwExtra = 0) {
    // The words travel as the last of the four strings, and dwExtra is the last number before
    // them. With the default 0 the notice is shown directly instead of being queued.
    return PacketWriter(1004)
        .U32(0xFFFFFF)
        .U16(0)
        .U16(2116)
        .U32(0)
        .U32(0xFFFFFFFF)
        .U32(dwExtra)
        .Strings({"SYSTEM", "ALLUSERS", "", strWords})
        .Zeros(3)
        .Build();
}

std::string Formatted(DWORD idText, std::initializer_list<GameTextArg> args) {
    // Expected notices are built from the same text table and formatter the game uses, so the
    // tests check which text and which arguments were chosen, not the wording. Output is limited
    // to the 256 bytes of the buffer.
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

class CustomerServiceTest : public ::testing::Test {
protected:
    // The settings file has to be in the client folder when the kit starts, so the setup goes in
    // through the constructor and not through SetUp.
    CustomerServiceTest() : kit(ServiceSetup()) {}
    void SetUp() override {
        // The names are needed by the queued notices, which quote the item by name. An id that is
        // not registered, such as 999, leads to an empty notice.
        ItemTypeInfo ring{};
        std::strcpy(ring.szName, "Jade Ring");
        GetItemTypeData()->SetItemType(kRingType, ring);
        ItemTypeInfo rare{};
        std::strcpy(rare.szName, "Star Egg");
        GetItemTypeData()->SetItemType(kRareType, rare);
        GetPromptQueue()->Reset();
        // Packets and commands from the start-up are dropped here, so each test counts from zero.
        kit.Sent();
        kit.ClearCommands();
    }
    void TearDown() override {
        GetPromptQueue()->Reset();
        GetDlgServiceHelpLogin().SetAccount("");
        g_objLoginAnswer.Clear();
        // The failed-login test moves this global through several states, so it is put back for
        // the tests that follow, as are the account, the queued answers and the key state.
        g_nStatus = _STATUS_NORMAL;
        platform::ui::ResetInput();
    }
    void ClearChat() { g_objChatMsgManager.ClearLines(1); }
    // The red lines of the system channel with a text, since the last ClearChat.
    size_t RedLines(DWORD idText) {
        size_t n = 0;
        // The mask drops the colour's top byte, so only the red, green and blue parts have to
        // match. Channel, colour and text must all agree for a line to count.
        for (const CChatLine& line : testkit::ChatLines())
            n += line.dwChannel == 2005 && (line.dwColor & 0xffffff) == 0xff0000 && line.strText == GameText(idText);
        return n;
    }
    // Esc as the main window takes it.
    void Esc() {
        // The key is noted as down before the message is posted and released after the pump, so
        // code that looks at the key state while handling the message sees Esc held.
        platform::ui::NoteKey(VK_ESCAPE, true);
        kit.Shell().Dlg().PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
        kit.Shell().Pump();
        platform::ui::NoteKey(VK_ESCAPE, false);
        kit.RunFrames(1);
    }
    // The row of the return form's type list, clicked as the player does.
    void ChooseType(int nRow) {
        // Rows count from 0 and the form's types from 1, so row 2 selects type 3. The ASSERT
        // checks return from this helper alone; the calling test goes on after a failure.
        CDlgReturnForm& form = GetDlgReturnForm();
        kit.ClickCtrl(form, CDlgReturnForm::IDC_TYPE_LIST);
        ASSERT_TRUE(form.m_dlgDropDownList.IsWindowVisible());
        RECT rc{};
        ASSERT_TRUE(form.m_dlgDropDownList.GetList().GetItemRect(nRow, &rc));
        kit.ClickAtPoint(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
        kit.Shell().Pump();
    }
    // Types the digits one key at a time, as a player does.
    void TypeAmount(const std::string& strDigits) {
        // The digits are added to what the field already holds: "3" typed after "12" gives "123".
        // A test that wants a fresh amount has to empty the field first.
        kit.TypeInto(GetDlgReturnForm(), CDlgReturnForm::IDC_AMOUNT, strDigits);
    }
    std::string AmountText() { return GetDlgReturnForm().m_edtField[1].GetText(); }

    testkit::GalleryKit kit;
    testkit::OpenedPages pages;
};

TEST_F(CustomerServiceTest, TheHelpMenuOpensItsWebPagesAndSwitchesItselfOffForToday) {
    CDlgServiceHelp& help = GetDlgServiceHelp();
    // The chat bar's keyword offer shows it (its today rule reads the chat record file).
    help.ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    EXPECT_EQ(help.m_staTip.GetWindowTextString(), GameText(290176));
    const struct {
        int nId;
        const char* pszPage;  // null: nothing opens
    } kButtons[] = {
        {CDlgServiceHelp::IDC_FROZEN_ROLE, "https://help.test/frozen"},
        {CDlgServiceHelp::IDC_DELETED_ROLE, "https://service.example.com/"},  // no key: the built-in page
        {CDlgServiceHelp::IDC_REPORT_CHEAT, nullptr},                          // an empty link
        {CDlgServiceHelp::IDC_LOST_PASSWORD, "https://help.test/password"},
        {CDlgServiceHelp::IDC_LOST_EQUIPMENT, nullptr},                        // not a web address
    };
    for (const auto& b : kButtons) {
        SCOPED_TRACE(b.nId);
        const size_t nBefore = pages.Count();
        kit.ClickCtrl(help, b.nId);
        if (b.pszPage) {
            EXPECT_EQ(pages.Next(), std::string(b.pszPage) + " 5");
        } else {
            // When no page is expected there is nothing to wait for, so a frame is run to give a
            // wrongly opened page the chance to show up in the count.
            kit.RunFrames(1);
            EXPECT_EQ(pages.Count(), nBefore);
        }
        EXPECT_TRUE(help.IsWindowVisible());
    }
    // The box answers its state; checked and unchecked posts 1, then 0.
    kit.ClearCommands();
    kit.ClickCtrl(help, CDlgServiceHelp::IDC_NOT_TODAY);
    EXPECT_TRUE(kit.GotCommand(3943, 1));
    kit.ClearCommands();
    kit.ClickCtrl(help, CDlgServiceHelp::IDC_NOT_TODAY);
    EXPECT_TRUE(kit.GotCommand(3943, 0));
    // Esc leaves it; close and X hide it.
    Esc();
    EXPECT_TRUE(help.IsWindowVisible());
    for (int nId : {CDlgServiceHelp::IDC_CLOSE, CDlgServiceHelp::IDC_X}) {
        help.ShowWindow(SW_SHOW);
        kit.ClickCtrl(help, nId);
        EXPECT_FALSE(help.IsWindowVisible()) << nId;
    }
}

TEST_F(CustomerServiceTest, TheSecondFailedLoginShowsTheLoginHelpWhosePagesAreReadAtEachClick) {
    CDlgServiceHelpLogin& help = GetDlgServiceHelpLogin();
    help.SetAccount("ann");
    kit.Command(3000);
    EXPECT_EQ(g_nStatus, _STATUS_EXIT);
    EXPECT_FALSE(help.IsWindowVisible());
    const char* pszAnswer = g_objLoginAnswer.GetNext();
    ASSERT_NE(pszAnswer, nullptr);
    EXPECT_STREQ(pszAnswer, GameText(100401));
    // The first failure leaves an answer text in the list, which is removed before the second
    // failure. That one brings up the help window and a different status.
    g_objLoginAnswer.Clear();
    kit.Command(3000);
    EXPECT_EQ(g_nStatus, _STATUS_ERROR);
    ASSERT_TRUE(help.IsWindowVisible());
    EXPECT_EQ(help.m_staTip.GetWindowTextString(), GameText(290175));
    // Its "lost password" button goes to the contact page, "contact" to the
    // lost-password page; a changed settings file counts at the next click.
    kit.ClickCtrl(help, CDlgServiceHelpLogin::IDC_LOST_PASSWORD);
    EXPECT_EQ(pages.Next(), "https://help.test/contact 5");
    kit.ClickCtrl(help, CDlgServiceHelpLogin::IDC_CONTACT);
    EXPECT_EQ(pages.Next(), "https://help.test/password 5");
    // The write replaces the whole file, leaving only the contact section. The next click must
    // open the new address, which would fail if the links had been kept from the first reading.
    kit.Shell().Folder().Write("ini/GMHelpLink.ini", "[ConnectGM]\nszLink=https://help.test/contact2\n");
    kit.ClickCtrl(help, CDlgServiceHelpLogin::IDC_LOST_PASSWORD);
    EXPECT_EQ(pages.Next(), "https://help.test/contact2 5");
    // Both close buttons go back to the login screen.
    for (int nId : {CDlgServiceHelpLogin::IDC_CLOSE, CDlgServiceHelpLogin::IDC_X}) {
        SCOPED_TRACE(nId);
        help.ShowWindow(SW_SHOW);
        // Status and login window are set back before each button, so the second one has to do the
        // whole return by itself and cannot pass on what the first one left.
        g_nStatus = _STATUS_ERROR;
        GetDlgLogin().ShowWindow(SW_HIDE);
        kit.ClearCommands();
        kit.ClickCtrl(help, nId);
        kit.Shell().Pump();
        EXPECT_FALSE(help.IsWindowVisible());
        EXPECT_TRUE(kit.GotCommand(617, 0));
        EXPECT_EQ(g_nStatus, _STATUS_NONE);
        EXPECT_TRUE(GetDlgLogin().IsWindowVisible());
    }
    GetDlgLogin().ShowWindow(SW_HIDE);
}

TEST_F(CustomerServiceTest, TheComplaintNoticeFollowsTheRecordsKindTypeAndItemCategory) {
    CDlgComplaintPrompt& prompt = GetDlgComplaintPrompt();
    // Each line reads as kind, id and number. Kinds 1 and 2 put only the number into the notice,
    // kinds 3 and 4 the id as well: "3 500 9" gives text 161346 with 500 and 9.
    const struct {
        const char* pszWords;
        std::string strNotice;
    } kCases[] = {
        {"1 108012345 7", Formatted(161344, {7})},
        {"2 108012345 5", Formatted(161343, {5})},
        {"2 10812345 5", Formatted(161359, {5})},
        {"3 500 9", Formatted(161346, {500, 9})},
        {"4 600 8", Formatted(161345, {600, 8})},
        {"2 999 5", ""},   // no such item type
        {"5 500 9", ""},   // no such type
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszWords);
        prompt.ShowWindow(SW_HIDE);
        kit.Receive(ComplaintTalk(c.pszWords));
        kit.RunFrames(1);
        // The window opens even for the last two cases, where no notice fits. Only the text is
        // empty then, so visibility alone does not prove that a record was understood.
        ASSERT_TRUE(prompt.IsWindowVisible());
        EXPECT_EQ(prompt.m_staTip.GetWindowTextString(), c.strNotice);
        EXPECT_EQ(GetDlgMain().GetPanelKind(0), 218);
    }
    // The complaint button asks the main window for the signed page and stays.
    kit.ClearCommands();
    kit.ClickCtrl(prompt, CDlgComplaintPrompt::IDC_COMPLAIN);
    EXPECT_TRUE(kit.GotCommand(647, 0));
    EXPECT_TRUE(prompt.IsWindowVisible());
    Esc();
    EXPECT_FALSE(prompt.IsWindowVisible());
}

TEST_F(CustomerServiceTest, QueuedComplaintsFollowOneAnotherAtEachCloseAndTheLastCloseHides) {
    CDlgComplaintPrompt& prompt = GetDlgComplaintPrompt();
    kit.Receive(ComplaintTalk("3 500 9"));
    // The first record came without the extra value and is on screen already. These three wait
    // behind it, and only they are acknowledged with a 1010 packet.
    for (const char* pszWords : {"1 108012345 2", "2 10812345 3", "4 700 6"}) kit.Receive(ComplaintTalk(pszWords, 2));
    kit.RunFrames(1);
    EXPECT_EQ(kit.Sent(1010).size(), 3u) << "each queued record is acknowledged";
    ASSERT_TRUE(prompt.IsWindowVisible());
    EXPECT_EQ(prompt.m_staTip.GetWindowTextString(), Formatted(161346, {500, 9}));
    // The records come up in the order they arrived. Queued ones use other texts than direct ones:
    // kind 1 is 161309 with the item's name here, but 161344 with the number alone when shown
    // directly.
    for (const std::string& strNext : {Formatted(161309, {"Jade Ring", 2}), Formatted(161363, {"Star Egg", 3}),
                                       Formatted(161308, {700, 6})}) {
        kit.ClickCtrl(prompt, CDlgComplaintPrompt::IDC_CLOSE);
        kit.RunFrames(1);
        ASSERT_TRUE(prompt.IsWindowVisible());
        EXPECT_EQ(prompt.m_staTip.GetWindowTextString(), strNext);
    }
    kit.ClickCtrl(prompt, CDlgComplaintPrompt::IDC_CLOSE);
    kit.RunFrames(1);
    EXPECT_FALSE(prompt.IsWindowVisible());
}

TEST_F(CustomerServiceTest, TheAmountShowsThousandsCommasAsItIsTypedAndIsSentWithoutThem) {
    kit.Command(1902, 1);
    CDlgReturnForm& form = GetDlgReturnForm();
    ASSERT_TRUE(form.IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 217);
    EXPECT_EQ(form.m_staType.GetWindowTextString(), GameText(161295));
    ChooseType(2);
    EXPECT_EQ(form.GetType(), 3);
    EXPECT_EQ(form.m_staType.GetWindowTextString(), GameText(161293));
    EXPECT_FALSE(form.m_dlgDropDownList.IsWindowVisible());
    // Each row types on top of the row before, so "567" after "1,234" makes 1,234,567. Nine digits
    // is the limit, and the last row shows that further keys change neither the text nor the
    // amount.
    const struct {
        const char* pszTyped;
        const char* pszShown;
        DWORD dwAmount;
    } kSteps[] = {
        {"12", "12", 12},           {"3", "123", 123},
        {"4", "1,234", 1234},       {"567", "1,234,567", 1234567},
        {"89", "123,456,789", 123456789},
        {"12", "123,456,789", 123456789},  // the tenth and eleventh digits are cut
    };
    for (const auto& s : kSteps) {
        SCOPED_TRACE(s.pszShown);
        TypeAmount(s.pszTyped);
        EXPECT_EQ(AmountText(), s.pszShown);
        EXPECT_EQ(form.GetAmount(), s.dwAmount);
    }
    // A lone 0 empties the field.
    form.m_edtField[1].SetWindowTextA("");
    TypeAmount("0");
    EXPECT_EQ(AmountText(), "");
    TypeAmount("1234567");
    EXPECT_EQ(AmountText(), "1,234,567");
    // 4000000001 is above 2147483647, the largest signed 32-bit value, so it arrives intact only
    // if the form reads the field as unsigned.
    kit.TypeInto(form, CDlgReturnForm::IDC_FIRST, "4000000001");
    kit.TypeInto(form, CDlgReturnForm::IDC_THIRD, "20261219");
    kit.TypeInto(form, CDlgReturnForm::IDC_FOURTH, "21");
    kit.Sent();
    kit.ClickCtrl(form, CDlgReturnForm::IDC_SUBMIT);
    kit.RunFrames(1);
    const std::vector<std::string> sent = kit.Sent(2036);
    ASSERT_EQ(sent.size(), 1u);
    PacketReader r(sent[0]);
    EXPECT_EQ(r.Size(), 32u);
    r.Seek(4);
    EXPECT_EQ(r.U8(), 225u);
    EXPECT_EQ(r.U8(), 5u);
    r.Seek(8);
    // Five 32-bit values fill bytes 8 to 27: first field, type, amount, third and fourth field.
    // The type stands between the first two fields of the form, and the amount is 1234567 without
    // its commas.
    for (uint32_t dwValue : {4000000001u, 3u, 1234567u, 20261219u, 21u}) EXPECT_EQ(r.U32(), dwValue);
    EXPECT_TRUE(form.IsWindowVisible()) << "the form stays open after sending";
    // Another type empties the amount; the item types send the field as typed.
    ChooseType(0);
    EXPECT_EQ(form.GetType(), 1);
    EXPECT_EQ(AmountText(), "");
    // The commas depend on the chosen type: type 3 showed 1,234 for the same keys that stay 1234
    // under type 1.
    TypeAmount("1234");
    EXPECT_EQ(AmountText(), "1234");
    form.ShowWindow(SW_HIDE);
}

TEST_F(CustomerServiceTest, SubmittingChecksTheTypeAndEachFieldInTurn) {
    kit.Command(1902, 1);
    CDlgReturnForm& form = GetDlgReturnForm();
    ASSERT_TRUE(form.IsWindowVisible());
    const struct {
        int nFill;  // fills done before the click: 0 the type, then fields 1093 to 1096
        DWORD idText;
    } kSteps[] = {{0, 161296}, {1, 161297}, {2, 161298}, {3, 161299}, {4, 161300}};
    // The fields in the order they are checked. Fill 2 types into entry 0, fill 3 into entry 1 and
    // fill 4 into entry 2; the last entry is left empty until the loop is over.
    const int kFields[] = {CDlgReturnForm::IDC_FIRST, CDlgReturnForm::IDC_AMOUNT, CDlgReturnForm::IDC_THIRD,
                           CDlgReturnForm::IDC_FOURTH};
    for (const auto& s : kSteps) {
        SCOPED_TRACE(s.idText);
        if (s.nFill == 1) ChooseType(1);
        // Earlier fills stay in place, so each pass gets exactly one check further and must report
        // the next text. Nothing may be sent until the last field has content.
        if (s.nFill >= 2) kit.TypeInto(form, kFields[s.nFill - 2], "7");
        ClearChat();
        kit.Sent();
        kit.ClickCtrl(form, CDlgReturnForm::IDC_SUBMIT);
        kit.RunFrames(1);
        EXPECT_EQ(RedLines(s.idText), 1u);
        EXPECT_TRUE(kit.Sent(2036).empty());
    }
    // Not a number reads as 0.
    kit.TypeInto(form, CDlgReturnForm::IDC_FOURTH, "x");
    kit.ClickCtrl(form, CDlgReturnForm::IDC_SUBMIT);
    kit.RunFrames(1);
    const std::vector<std::string> sent = kit.Sent(2036);
    ASSERT_EQ(sent.size(), 1u);
    PacketReader r(sent[0]);
    r.Seek(8);
    // Row 1 was chosen, hence type 2. The "x" counts as content for the empty check but is sent as
    // 0.
    for (uint32_t dwValue : {7u, 2u, 7u, 7u, 0u}) EXPECT_EQ(r.U32(), dwValue);
    form.ShowWindow(SW_HIDE);
}

TEST_F(CustomerServiceTest, TheReturnFormStaysForItsFirstFifteenMinutesAndAResetKeepsTheClock) {
    CDlgReturnForm& form = GetDlgReturnForm();
    kit.Command(1902, 1);
    ASSERT_TRUE(form.IsWindowVisible());
    kit.Shell().Clock().Advance(10 * 60 * 1000);
    ChooseType(3);
    TypeAmount("5000");
    // The server's reset (1904 with 1) empties it and keeps the opening time.
    kit.Command(1904, 1);
    EXPECT_EQ(form.GetType(), 0);
    EXPECT_EQ(AmountText(), "");
    EXPECT_EQ(form.m_staType.GetWindowTextString(), GameText(161295));
    for (int nId : {CDlgReturnForm::IDC_CLOSE, CDlgReturnForm::IDC_CLOSE2}) {
        ClearChat();
        kit.ClickCtrl(form, nId);
        EXPECT_TRUE(form.IsWindowVisible()) << nId;
        EXPECT_EQ(RedLines(161310), 1u);
    }
    Esc();
    EXPECT_TRUE(form.IsWindowVisible()) << "Esc does not close it";
    // Ten minutes passed before the reset and five minutes and one millisecond after it, 900001 ms
    // in all, just over the limit. Had the reset restarted the clock, only 300001 ms would count
    // and the form would stay.
    kit.Shell().Clock().Advance(5 * 60 * 1000 + 1);
    kit.ClickCtrl(form, CDlgReturnForm::IDC_CLOSE2);
    EXPECT_FALSE(form.IsWindowVisible());
    // Opened again, the clock starts over.
    kit.Command(1902, 1);
    // One minute after reopening the form must refuse to close. Measured from the first opening,
    // more than sixteen minutes would have passed and it would close.
    kit.Shell().Clock().Advance(60 * 1000);
    kit.ClickCtrl(form, CDlgReturnForm::IDC_CLOSE);
    EXPECT_TRUE(form.IsWindowVisible());
    // 1902 with 0 puts the submit form in its place.
    ClearChat();
    // The server's command hides the form even inside its fifteen minutes; the limit holds back
    // the player's close buttons, not this switch.
    kit.Command(1902, 0);
    EXPECT_FALSE(form.IsWindowVisible());
    EXPECT_TRUE(GetDlgSubmitForm().IsWindowVisible());
    EXPECT_EQ(RedLines(161314), 1u);
    GetDlgSubmitForm().ShowWindow(SW_HIDE);
}

TEST_F(CustomerServiceTest, TheSubmitFormSendsItsLineAndNothingWhenEmpty) {
    CDlgSubmitForm& form = GetDlgSubmitForm();
    kit.Command(1901);
    ASSERT_TRUE(form.IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 215);
    EXPECT_TRUE(form.m_edtText.IsFocus());
    kit.Sent();
    kit.ClickCtrl(form, CDlgSubmitForm::IDC_SUBMIT);
    kit.RunFrames(1);
    EXPECT_TRUE(form.IsWindowVisible());
    EXPECT_TRUE(kit.Sent(1015).empty());
    // Seventeen characters are typed and the field keeps the first fifteen, so the final "ZZ" is
    // lost both on screen and in the packet.
    kit.TypeInto(form, CDlgSubmitForm::IDC_TEXT, "A7Q-2291-XY0-88ZZ");
    EXPECT_EQ(form.m_edtText.GetText(), "A7Q-2291-XY0-88");
    kit.ClickCtrl(form, CDlgSubmitForm::IDC_SUBMIT);
    kit.RunFrames(1);
    EXPECT_FALSE(form.IsWindowVisible());
    const std::vector<std::string> sent = kit.Sent(1015);
    ASSERT_EQ(sent.size(), 1u);
    PacketReader r(sent[0]);
    // From offset 4 come a 32-bit 0, the 16-bit action 220 at offset 8, a byte 1, and at offset 11
    // the length 15, followed by that many characters.
    r.Seek(4);
    EXPECT_EQ(r.U32(), 0u);
    EXPECT_EQ(r.U16(), 220u);
    EXPECT_EQ(r.U8(), 1u);
    EXPECT_EQ(r.U8(), 15u);
    EXPECT_EQ(r.Bytes(15), "A7Q-2291-XY0-88");
    // Hidden, it forgot the line; Esc closes it.
    kit.Command(1901);
    EXPECT_EQ(form.m_edtText.GetText(), "");
    Esc();
    EXPECT_FALSE(form.IsWindowVisible());
}

}  // namespace
