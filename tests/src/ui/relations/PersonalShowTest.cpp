// The personal show windows in the sample client: the online show settings
// window's buttons (commands 3039 and 3040) open the greeting input and the
// show settings, which store and send the words, list the catalogue ten a
// page, buy, choose and preview; command 3041 plays shows in the preview.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/MyData.h"
#include "hero/Hero.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgGreetingInput.h"
#include "ui/relations/DlgOnlineShowSetup.h"
#include "ui/relations/DlgShowPreview.h"
#include "ui/relations/DlgShowSetup.h"
#include "tests/support/HeroPurse.h"
#include "tests/support/Packet.h"
#include "tests/support/ShowCatalogue.h"
#include "views/ComeGoTable.h"

namespace {

using testkit::RelationRoad;

class PersonalShowTest : public ::testing::Test {
protected:
    PersonalShowTest() : road(testkit::WithTexts("129026\t gems\n129027\t gold\n")) {
        GetSpecialComeGoTable()->Clear();
        Show().Reset();
    }
    ~PersonalShowTest() override {
        for (CKvDialog* pDlg : std::initializer_list<CKvDialog*>{&GetDlgGreetingInput(), &GetDlgShowSetup(),
                                                               &GetDlgShowPreview()})
            pDlg->ShowWindow(SW_HIDE);
        while (GetDlgShowPreview().PlayNextOrStop()) {
        }
        GetSpecialComeGoTable()->Clear();
        Show().Reset();
        testkit::SetHeroStones(0);
        testkit::SetHeroTokens(0);
    }
    // The string actions of a code the client sent: their three strings.
    std::vector<std::vector<std::string>> TakeStringActions(uint16_t usAction) {
        std::vector<std::vector<std::string>> out;
        for (const std::string& p : road.TakeSent(1015)) {
            if (testkit::Word(p, 8) != usAction) continue;
            std::vector<std::string> strings;
            size_t nAt = 10;
            const size_t nCount = static_cast<uint8_t>(p[nAt++]);
            for (size_t i = 0; i < nCount && nAt < p.size(); ++i) {
                const size_t nLen = static_cast<uint8_t>(p[nAt++]);
                strings.push_back(p.substr(nAt, nLen));
                nAt += nLen;
            }
            out.push_back(strings);
        }
        return out;
    }
    static CHeroComeGoSetting& Show() { return g_objHero.GetComeGoSetting(); }
    // n actions with keys 1.., states cycling 0, 1, 2; motion 100 + key, the first price key * 10.
    void AddActions(int n, int nState = -1) {
        for (int i = 1; i <= n; ++i)
            m_catalogue.Action(static_cast<DWORD>(i), "Act" + std::to_string(i), 100 + i, nState >= 0 ? nState : i % 3,
                               static_cast<DWORD>(i * 10));
        LoadCatalogue();
    }
    void LoadCatalogue() { m_catalogue.Load(road.Kit().Shell().Folder()); }
    testkit::ShowCatalogue m_catalogue;

    RelationRoad road;
};

TEST_F(PersonalShowTest, TheGreetingInputStoresAndSendsTheWordsAndTogglesByKind) {
    Show().SetText1("Hello all", FALSE);
    Show().SetText2("Bye", FALSE);
    Show().SetAction1(3, FALSE);
    Show().SetEffect2(8, FALSE);
    road.Post(3039, 1);
    CDlgGreetingInput& input = GetDlgGreetingInput();
    ASSERT_TRUE(input.IsWindowVisible());
    EXPECT_EQ(input.GetKind(), 1);
    EXPECT_EQ(input.m_edtWords.GetText(), "Hello all");
    road.Post(3039, 2);
    EXPECT_EQ(input.GetKind(), 2) << "the other kind reopens with its words";
    EXPECT_EQ(input.m_edtWords.GetText(), "Bye");
    road.Post(3039, 2);
    EXPECT_FALSE(input.IsWindowVisible()) << "the same kind closes it";

    road.Post(3039, 1);
    input.m_edtWords.SetWindowTextA("");
    road.Kit().TypeInto(input, CDlgGreetingInput::IDC_WORDS, std::string(40, 'w'));
    EXPECT_EQ(input.m_edtWords.GetText().size(), 32u) << "at most 32 bytes";
    input.m_edtWords.SetWindowTextA("");
    road.Take();
    road.Click(input, CDlgGreetingInput::IDC_OK);
    EXPECT_STREQ(Show().GetText1(), "");
    const auto sent = TakeStringActions(404);
    ASSERT_EQ(sent.size(), 1u) << "an empty greeting is sent too";
    EXPECT_EQ(sent[0], (std::vector<std::string>{"3 0 0 8", "", "Bye"}));
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 3036), 1);
    EXPECT_FALSE(input.IsWindowVisible());
}

// The chooser lists the catalogue of "ini/SpecialComeGo.ini", and the shows
// the server's settings message (string action 404) says the hero owns: its
// values 1 and 2 are the owned action and effect masks.
TEST_F(PersonalShowTest, TheChooserListsTheCatalogueAndTheShowsTheServerSaysTheHeroOwns) {
    m_catalogue.Action(1, "Bow", 101, 0, 30).Action(2, "Wave", 102, 1, 40).Action(3, "Leap", 103, 2, 50);
    m_catalogue.Effect(1, "Glow", "glow", 0, 10).Effect(2, "Rain", "rain", 0, 20);
    LoadCatalogue();
    // Mask 2 owns action 2, mask 1 effect 1; the arrival action chosen is 2 (sent as 2 + 99).
    road.Kit().Receive(testkit::PacketWriter(1015).U32(0).U16(404).Strings({"2 1 101 0 0 0", "Hi", "Bye"}).Build());
    road.Frames();
    road.Post(3040, CDlgShowSetup::SLOT_ONLINE_ACTION);
    CDlgShowSetup& setup = GetDlgShowSetup();
    ASSERT_TRUE(setup.IsWindowVisible());
    EXPECT_EQ(setup.GetRowId(0), 2u) << "the owned arrival action first";
    EXPECT_EQ(setup.m_staName[0].GetWindowTextString(), "Wave");
    EXPECT_EQ(setup.GetInUseRow(), 0) << "and in use";
    EXPECT_EQ(setup.GetRowId(1), 1u) << "then the arrival actions for sale";
    EXPECT_EQ(setup.m_staName[1].GetWindowTextString(), "Bow");
    EXPECT_EQ(setup.m_staPrice[1].GetWindowTextString(), "30 gems");
    EXPECT_EQ(setup.GetRowId(2), 0u) << "the departure action is not listed";
    road.Post(3040, CDlgShowSetup::SLOT_ONLINE_EFFECT);
    EXPECT_EQ(setup.GetRowId(0), 1u);
    EXPECT_EQ(setup.m_staName[0].GetWindowTextString(), "Glow");
    EXPECT_STREQ(setup.m_btnUse[0].GetBackGroundAni(), "Teac_UseBtn") << "owned: used, not bought";
    EXPECT_EQ(setup.GetRowId(1), 2u);
    EXPECT_STREQ(setup.m_btnUse[1].GetBackGroundAni(), "Teac_BuyBtn");
    // The online show settings name the chosen show and the words.
    road.Post(3038, 0);
    EXPECT_EQ(GetDlgOnlineShowSetup().m_staValue[0].GetWindowTextString(), "Wave");
    EXPECT_EQ(GetDlgOnlineShowSetup().m_staValue[2].GetWindowTextString(), "Hi");
    GetDlgOnlineShowSetup().ShowWindow(SW_HIDE);
}

TEST_F(PersonalShowTest, TheShowSettingsPageTheSlotsItemsOwnedFirst) {
    AddActions(31);  // usage 0 or 1 for 21 of them
    for (DWORD dwKey : {4u, 1u, 5u}) Show().AddAction(dwKey);  // 5 is an offline action: not listed online
    Show().SetAction1(1, FALSE);
    testkit::SetHeroTokens(1000000);
    road.Post(3040, CDlgShowSetup::SLOT_ONLINE_ACTION);
    CDlgShowSetup& setup = GetDlgShowSetup();
    ASSERT_TRUE(setup.IsWindowVisible());
    EXPECT_EQ(setup.GetSlot(), 1);
    EXPECT_EQ(setup.GetPageCount(), 3u);
    EXPECT_EQ(setup.m_staPage.GetWindowTextString(), "1/3");
    EXPECT_EQ(setup.GetRowId(0), 4u);
    EXPECT_EQ(setup.GetRowId(1), 1u);
    EXPECT_EQ(setup.GetInUseRow(), 1);
    EXPECT_TRUE(setup.m_imgInUse[1].IsWindowVisible());
    EXPECT_FALSE(setup.m_btnUse[1].IsWindowVisible());
    EXPECT_STREQ(setup.m_btnUse[0].GetBackGroundAni(), "Teac_UseBtn");
    EXPECT_EQ(setup.GetRowId(2), 3u) << "then the items for sale in catalogue order";
    EXPECT_STREQ(setup.m_btnUse[2].GetBackGroundAni(), "Teac_BuyBtn");
    EXPECT_EQ(setup.m_staPrice[2].GetWindowTextString(), "30 gems");

    road.Click(setup, CDlgShowSetup::IDC_NEXT);
    road.Click(setup, CDlgShowSetup::IDC_NEXT);
    EXPECT_EQ(setup.GetPage(), 3u);
    EXPECT_NE(setup.GetRowId(0), 0u);
    EXPECT_EQ(setup.GetRowId(1), 0u) << "page 3 shows one row";
    EXPECT_EQ(setup.GetInUseRow(), -1);
    road.Click(setup, CDlgShowSetup::IDC_NEXT);
    EXPECT_EQ(setup.GetPage(), 3u) << "past the last page nothing changes";

    // Choosing an owned item sends nothing and refreshes.
    road.Click(setup, CDlgShowSetup::IDC_PREV);
    road.Click(setup, CDlgShowSetup::IDC_PREV);
    road.Take();
    road.Click(setup, CDlgShowSetup::IDC_USE);
    EXPECT_EQ(Show().GetAction1(), 4);
    EXPECT_TRUE(TakeStringActions(404).empty());
    EXPECT_EQ(setup.GetInUseRow(), 0);
}

TEST_F(PersonalShowTest, BuyingAsksFirstAndRefusesWhatTheHeroCannotPay) {
    m_catalogue.Effect(7, "Glow", "glow", 0, 0, 500);
    AddActions(2, 0);
    m_catalogue.Action(40, "Wave", 0);
    LoadCatalogue();
    testkit::SetHeroTokens(15);
    road.Post(3040, CDlgShowSetup::SLOT_OFFLINE_ACTION);
    // The free action asked for its purchase while the page filled.
    auto questions = road.TakeQuestions();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].dwKind, 100001u);
    EXPECT_EQ(questions[0].nOkCmd, 3044);
    EXPECT_EQ(questions[0].nOkData, 40 + 99);
    CDlgShowSetup& setup = GetDlgShowSetup();
    EXPECT_EQ(setup.m_staPrice[2].GetWindowTextString(), "0");
    road.Take();
    road.Click(setup, CDlgShowSetup::IDC_USE + 1);  // 20 gems: too dear
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 1197), (std::vector<DWORD>{170136}));
    questions = road.TakeQuestions();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].strText, "You cannot afford this action.") << "a message box, no purchase";
    road.AnswerOk();
    road.Click(setup, CDlgShowSetup::IDC_USE);
    questions = road.TakeQuestions();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].nOkData, 1 + 99);
    // The confirm's command asks the server for the purchase.
    road.Post(3044, 1 + 99);
    const auto sent = TakeStringActions(415);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<std::string>{"100 0"}));

    road.Post(3040, CDlgShowSetup::SLOT_OFFLINE_EFFECT);
    EXPECT_EQ(setup.m_staPrice[0].GetWindowTextString(), "500 gold");
    road.Take();
    road.Click(setup, CDlgShowSetup::IDC_USE);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 1197), (std::vector<DWORD>{170137}));
    road.TakeQuestions();
    road.AnswerOk();
    testkit::SetHeroStones(500);
    road.Click(setup, CDlgShowSetup::IDC_USE);
    questions = road.TakeQuestions();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].nOkData, 7 + 199);
}

TEST_F(PersonalShowTest, ThePreviewQueuesShowsFadesThemAndHidesWhenDone) {
    AddActions(1, 0);
    CDlgShowPreview& preview = GetDlgShowPreview();
    CMyData none;
    none["Action"].SetInt(1);
    preview.ShowPreview(none);
    EXPECT_FALSE(preview.IsWindowVisible()) << "no look code and no armour type";

    // The settings window's preview button posts the show.
    Show().SetText1("Hi", FALSE);
    g_objHero.SetName("Varn");
    road.Post(3040, CDlgShowSetup::SLOT_ONLINE_ACTION);
    road.Click(GetDlgShowSetup(), CDlgShowSetup::IDC_PREVIEW);
    ASSERT_TRUE(preview.IsWindowVisible());
    EXPECT_TRUE(preview.IsPlaying());
    EXPECT_EQ(preview.GetCurrent().idAction, 1u);
    EXPECT_EQ(preview.GetCurrent().strWords, "Hi");
    EXPECT_EQ(preview.m_staName.GetWindowTextString(), "Varn");
    EXPECT_EQ(preview.GetRole().GetAction(), 101);

    for (int i = 0; i < 12; ++i) {
        CMyData show;
        show["LookFace"].SetInt(30001);
        show["FriendName"].SetString(("Friend" + std::to_string(i)).c_str());
        preview.ShowPreview(show);
    }
    EXPECT_EQ(preview.GetQueued(), 11) << "the twelfth waiting show is dropped";

    // A fade takes 85 frames of three alpha steps.
    preview.GetRole().SetAlpha(0);
    for (int i = 0; i < 85; ++i) preview.Animate();
    EXPECT_EQ(preview.GetRole().GetAlpha(), 255);
    EXPECT_EQ(preview.GetPhase(), CDlgShowPreview::PHASE_FADE_IN);
    for (int i = 0; i < 2000 && preview.GetCurrent().strName == "Varn"; ++i) road.Frames(1);
    EXPECT_EQ(preview.GetCurrent().strName, "Friend0") << "the next show follows";
    // The last show plays to its end and the window hides.
    while (preview.GetQueued() > 0) preview.PlayNextOrStop();
    for (int i = 0; i < 4000 && preview.IsWindowVisible(); ++i) {
        platform::clock::Advance(20);
        road.Frames(1);
    }
    EXPECT_FALSE(preview.IsWindowVisible());
    EXPECT_FALSE(preview.IsPlaying());
}

}  // namespace

namespace {

// The online show settings, opened as a window's show button opens it (command 3038).
class OnlineShowSetupTest : public PersonalShowTest {
protected:
    CDlgOnlineShowSetup& Open() {
        road.Post(3038, 0);
        return GetDlgOnlineShowSetup();
    }
    std::vector<std::string> Values() {
        std::vector<std::string> out;
        for (CKvStatic& sta : GetDlgOnlineShowSetup().m_staValue) out.push_back(sta.GetWindowTextString());
        return out;
    }
    ~OnlineShowSetupTest() override { GetDlgOnlineShowSetup().ShowWindow(SW_HIDE); }
};

TEST_F(OnlineShowSetupTest, NothingChosenShowsEmptyFieldsAndSendsZerosAndEmptyWords) {
    CDlgOnlineShowSetup& setup = Open();
    ASSERT_TRUE(setup.IsWindowVisible());
    EXPECT_EQ(Values(), std::vector<std::string>(6, ""));
    road.Take();
    road.Click(setup, CDlgOnlineShowSetup::IDC_OK);
    const auto sent = TakeStringActions(404);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<std::string>{"0 0 0 0", "", ""}));
    EXPECT_FALSE(setup.IsWindowVisible());
    // Command 3038 toggles it.
    Open();
    EXPECT_TRUE(setup.IsWindowVisible());
    Open();
    EXPECT_FALSE(setup.IsWindowVisible());
}

TEST_F(OnlineShowSetupTest, TheFieldsNameTheChosenShowsAndARefreshFollowsAChange) {
    m_catalogue.Effect(7, "Glow", "glow");
    AddActions(3, 0);
    CHeroComeGoSetting& show = Show();
    show.SetAction1(2, FALSE);
    show.SetEffect1(7, FALSE);
    show.SetText1("Hello all", FALSE);
    show.SetAction2(9, FALSE);  // not in the catalogue: an empty field
    show.SetText2("Bye", FALSE);
    CDlgOnlineShowSetup& setup = Open();
    EXPECT_EQ(Values(), (std::vector<std::string>{"Act2", "Glow", "Hello all", "", "", "Bye"}));
    show.SetAction2(3, FALSE);
    show.SetEffect2(7, FALSE);
    road.Post(3036, 0);
    EXPECT_EQ(Values(), (std::vector<std::string>{"Act2", "Glow", "Hello all", "Act3", "Glow", "Bye"}));
    road.Take();
    road.Click(setup, CDlgOnlineShowSetup::IDC_OK);
    const auto sent = TakeStringActions(404);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<std::string>{"2 7 3 7", "Hello all", "Bye"}));
}

TEST_F(OnlineShowSetupTest, TheChangeButtonsToggleTheChooserAndTheInputAndClosingTakesThemAlong) {
    CDlgOnlineShowSetup& setup = Open();
    CDlgShowSetup& chooser = GetDlgShowSetup();
    CDlgGreetingInput& input = GetDlgGreetingInput();
    road.Click(setup, CDlgOnlineShowSetup::IDC_CHANGE_ONLINE_ACTION);
    ASSERT_TRUE(chooser.IsWindowVisible());
    EXPECT_EQ(chooser.GetSlot(), CDlgShowSetup::SLOT_ONLINE_ACTION);
    road.Click(setup, CDlgOnlineShowSetup::IDC_CHANGE_OFFLINE_EFFECT);
    EXPECT_TRUE(chooser.IsWindowVisible()) << "another kind switches the chooser";
    EXPECT_EQ(chooser.GetSlot(), CDlgShowSetup::SLOT_OFFLINE_EFFECT);
    road.Click(setup, CDlgOnlineShowSetup::IDC_CHANGE_OFFLINE_EFFECT);
    EXPECT_FALSE(chooser.IsWindowVisible()) << "the same kind closes it";

    road.Click(setup, CDlgOnlineShowSetup::IDC_CHANGE_OFFLINE_ACTION);
    EXPECT_EQ(chooser.GetSlot(), CDlgShowSetup::SLOT_OFFLINE_ACTION);
    road.Click(setup, CDlgOnlineShowSetup::IDC_EDIT_OFFLINE_WORDS);
    EXPECT_FALSE(chooser.IsWindowVisible()) << "the words input takes the chooser's place";
    ASSERT_TRUE(input.IsWindowVisible());
    EXPECT_EQ(input.GetKind(), 2);

    road.Click(setup, CDlgOnlineShowSetup::IDC_CLOSE);
    EXPECT_FALSE(setup.IsWindowVisible());
    EXPECT_FALSE(input.IsWindowVisible());
    // The confirm button closes an open chooser as well.
    Open();
    road.Click(setup, CDlgOnlineShowSetup::IDC_CHANGE_ONLINE_EFFECT);
    ASSERT_TRUE(chooser.IsWindowVisible());
    road.Click(setup, CDlgOnlineShowSetup::IDC_OK);
    EXPECT_FALSE(chooser.IsWindowVisible());
}

TEST_F(OnlineShowSetupTest, PreviewingBothPostsTheOnlineShowThenTheOfflineOne) {
    AddActions(3, 0);
    g_objHero.SetName("Varn");
    CHeroComeGoSetting& show = Show();
    show.SetAction1(1, FALSE);
    show.SetText1("Hello all", FALSE);
    show.SetAction2(3, FALSE);
    show.SetText2("Bye", FALSE);
    CDlgOnlineShowSetup& setup = Open();
    road.Take();
    road.Click(setup, CDlgOnlineShowSetup::IDC_PREVIEW_ALL);
    EXPECT_EQ(road.TakeDataCommandIds(), (std::vector<DWORD>{3041, 3041}));
    CDlgShowPreview& preview = GetDlgShowPreview();
    ASSERT_TRUE(preview.IsPlaying());
    EXPECT_EQ(preview.GetCurrent().idAction, 1u);
    EXPECT_EQ(preview.GetCurrent().strWords, "Hello all");
    EXPECT_EQ(preview.GetCurrent().strName, "Varn");
    ASSERT_EQ(preview.GetQueued(), 1);
    preview.PlayNextOrStop();
    EXPECT_EQ(preview.GetCurrent().idAction, 3u);
    EXPECT_EQ(preview.GetCurrent().strWords, "Bye");

    // Each moment's own button posts its show alone.
    while (preview.PlayNextOrStop()) {
    }
    road.Click(setup, CDlgOnlineShowSetup::IDC_PREVIEW_OFFLINE);
    EXPECT_EQ(road.TakeDataCommandIds(), std::vector<DWORD>{3041});
    EXPECT_EQ(preview.GetCurrent().idAction, 3u);
}

}  // namespace
