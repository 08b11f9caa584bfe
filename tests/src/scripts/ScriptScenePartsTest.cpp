/*
 * These tests play the parts of a script that reach beyond its roles: tips, screen animations, map
 * objects, followers, prompts and movies. Some run a command through ExecuteCmd, played or
 * skipped, and then read the shared list or layer it changes. Others start at the shell dialog,
 * with a slash command or a numbered data command whose values lie under keys that begin with a
 * field number, and read the window or stream that results. The managers and windows are shared
 * between tests, so a test first clears or hides what it is going to check.
 */
#include <gtest/gtest.h>

#include "base/MyData.h"
#include "gui/DlgContinuePrompt.h"
#include "gui/SmallPrompts.h"
#include "effects/AttribTipManager.h"
#include "effects/ScreenPictureList.h"
#include "gui/DlgMovieWindows.h"
#include "platform/data/DataLibraries.h"
#include "scripts/ScreenAniItem.h"
#include "scripts/ScriptSequence.h"
#include "shell/MyShellDlg.h"
#include "tests/src/scripts/ScriptTestKit.h"
#include "views/ScriptStreamMgr.h"

namespace {

class ScriptScenePartsTest : public scriptkit::ScriptTest {
protected:
    void TearDown() override {
        // The screen animation test leaves one picture in the shared list, so it is emptied before
        // the base class takes its world down.
        GetScreenPictureList()->Clear();
        ScriptTest::TearDown();
    }
    // The tip of a text, or null.
    static const AttribTip* TipOf(const char* pszText) {
        CAttribTipManager* pTips = GetAttribTipManager();
        for (int i = 0; i < pTips->GetTipAmount(); ++i)
            if (pTips->GetTip(i)->strText == pszText) return pTips->GetTip(i);
        return nullptr;
    }
};

TEST_F(ScriptScenePartsTest, ATipIsPlacedInPercentOfTheScreenFromItsCentre) {
    m_folder.Write("data/text/scripttip.txt", "600501\tLook out\n600502\tOver here\n600503\tSkipped tip\n");
    // The library is reloaded after the write, so that the tip numbers of the commands find these
    // texts.
    platform::data::ReloadDataLibraries();
    CScriptStream* pStream = HeroStream();
    CScriptSequence* pSeq = new CScriptSequence(pStream);
    pSeq->CmdTipPos(CellPos{-50, 25}, 600501, 3000, 0);
    pSeq->CmdTipPos(CellPos{10, -10}, 600502, 1500, 0x00FF00);
    CScriptSequence skipped(pStream);
    EXPECT_EQ(skipped.ExecuteCmd(skipped.CmdTipPos(CellPos{0, 0}, 600503, 1000, 0), 1), 1);  // shows nothing
    pSeq->Commit();
    pSeq->Process();
    const AttribTip* pTip = TipOf("Look out");
    ASSERT_NE(pTip, nullptr);
    // The centre is (512, 384). Minus 50 percent of 1024 is -512, which gives 0; 25 percent of 768
    // is 192, which gives 576.
    EXPECT_EQ(pTip->nX, 0);  // 1024 x 768: (-50, 25) percent from the centre
    EXPECT_EQ(pTip->nY, 576);
    EXPECT_EQ(pTip->dwColor, 0xFF0000u);  // colour 0 is red
    EXPECT_EQ(pTip->dwDuration, 3000u);
    const AttribTip* pSecond = TipOf("Over here");
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->nX, 614);
    // The offset is cut to a whole number before it is added: 10 percent of 768 is 76.8, cut to
    // 76, and 384 - 76 = 308. Cutting only the final 307.2 would give 307. Across, 102.4 becomes
    // 102 and 512 + 102 = 614.
    EXPECT_EQ(pSecond->nY, 308);
    EXPECT_EQ(pSecond->dwColor, 0x00FF00u);
    EXPECT_EQ(TipOf("Skipped tip"), nullptr);
    delete pStream;
}

TEST_F(ScriptScenePartsTest, ScreenAnimationsArePlayedAndStoppedByNameSkippedOrNot) {
    CScriptStream* pStream = HeroStream();
    CScriptSequence* pSeq = new CScriptSequence(pStream);
    ScriptCmd* pPlay = pSeq->CmdScreenAni(1, CZrString("flash"), 10, 20, 1, 128);
    ScriptCmd* pSecond = pSeq->CmdScreenAni(1, CZrString("flash"), 30, 40, 0, 64);
    // The first argument chooses between playing (1) and stopping (0); a stop needs only the name.
    ScriptCmd* pStop = pSeq->CmdScreenAni(0, CZrString("flash"), 0, 0, 0, 0);
    CScreenPictureList* pList = GetScreenPictureList();
    pSeq->ExecuteCmd(pPlay, 0);
    pSeq->ExecuteCmd(pSecond, 1);  // skipped: still played
    // Two animations of one name are both kept: the list does not merge them.
    ASSERT_EQ(pList->GetAmount(), 2);
    EXPECT_EQ(pList->GetPicture(0)->GetTitle(), "flash");
    EXPECT_EQ(pList->GetPicture(0)->GetMode(), CScreenAniItem::MODE_FULL_SCREEN);  // the second value is the mode
    pSeq->ExecuteCmd(pStop, 0);
    EXPECT_EQ(pList->GetAmount(), 1);  // the first of the name goes
    // Nothing was committed here, so the sequence is deleted by hand, and before the stream it was
    // made for.
    delete pSeq;
    delete pStream;
}

TEST_F(ScriptScenePartsTest, AMapObjectIsHiddenAndShownByItsIndex) {
    CPlayer* pRole = AddPlayer(scriptkit::kPlayerId, 12, 12);
    CInteractiveLayer* pLayer = m_pMap->GetInteractiveLayer();
    // The index depends on what else is in the layer, so the role is looked up by its pointer. If
    // it is not found, -1 stays and the assertion below ends the test before a wrong object is
    // hidden.
    int nIndex = -1;
    for (int i = 0; i < pLayer->GetObjAmount(); ++i)
        if (pLayer->GetObjByIndex(i) == pRole) nIndex = i;
    ASSERT_GE(nIndex, 0);
    CScriptStream* pStream = HeroStream();
    CScriptSequence* pSeq = new CScriptSequence(pStream);
    ScriptCmd* pHide = pSeq->CmdShowMapObj(1, nIndex, 0);
    ScriptCmd* pShow = pSeq->CmdShowMapObj(1, nIndex, 1);
    pSeq->ExecuteCmd(pHide, 0);
    EXPECT_TRUE(pLayer->IsObjHidden(pRole));
    pLayer->AddShowObj(pRole);  // left out of the draw order while hidden
    // The show command is run as skipped and must still work, or a skipped scene would leave the
    // object hidden.
    pSeq->ExecuteCmd(pShow, 1);
    EXPECT_FALSE(pLayer->IsObjHidden(pRole));
    m_pMap->ShowMapObj(pLayer->GetObjAmount() + 5, 0);  // no object of that index: nothing
    // Indexes beyond either end must be harmless; these two calls have no result to check and only
    // have to return.
    m_pMap->ShowMapObj(-1, 0);
    delete pSeq;
    delete pStream;
}

TEST_F(ScriptScenePartsTest, AScriptRoleFollowsItsOwnerAndStopsFollowing) {
    CScriptStream* pStream = HeroStream();
    ASSERT_TRUE(pStream->AddRole(4, 1, CellPos{3, 4}, 1, 0));
    // The follower entry holds the role's id, not the selector 4 that the commands use.
    const OBJID idRole = pStream->GetRole(4)->GetID();
    CScriptSequence* pSeq = new CScriptSequence(pStream);
    ScriptCmd* pFollow = pSeq->CmdNPCFollow(4, 1, 3, 7, 9);
    ScriptCmd* pAgain = pSeq->CmdNPCFollow(4, 1, 5, 1, 2);
    ScriptCmd* pLeave = pSeq->CmdNPCFollow(4, 0, 0, 0, 0);
    pSeq->ExecuteCmd(pFollow, 0);
    ASSERT_EQ(g_objHero.GetFollowerEntries().size(), 1u);
    // This is a copy, so it keeps the first values when the next command changes the entry in
    // place.
    const CPlayer::FollowerEntry entry = g_objHero.GetFollowerEntries()[0];
    EXPECT_EQ(entry.idRole, idRole);
    EXPECT_EQ(entry.nMode, 3);
    EXPECT_EQ(entry.nValue1, 7);
    EXPECT_EQ(entry.nValue2, 9);
    pSeq->ExecuteCmd(pAgain, 1);  // skipped: still played; the entry is updated
    // Following again with the same role must not add a second entry; mode 3 becomes 5 in the one
    // that exists.
    ASSERT_EQ(g_objHero.GetFollowerEntries().size(), 1u);
    EXPECT_EQ(g_objHero.GetFollowerEntries()[0].nMode, 5);
    pSeq->ExecuteCmd(pLeave, 0);
    EXPECT_TRUE(g_objHero.GetFollowerEntries().empty());
    // The hero (selector 1 as owner) is no script role: nothing follows.
    pSeq->ExecuteCmd(pSeq->CmdNPCFollow(1, 1, 3, 7, 9), 0);
    EXPECT_TRUE(g_objHero.GetFollowerEntries().empty());
    delete pSeq;
    delete pStream;
}

TEST_F(ScriptScenePartsTest, TheScriptSlashCommandPlaysForTheHeroOrANamedRole) {
    // The section [3] is the number that the slash command gives after the script's name.
    WriteScript("greet", "[3]\n2:Dir=1\n");
    CPlayer* pRole = AddPlayer(scriptkit::kPlayerId, 12, 12);
    pRole->SetName("Walker");
    CMyShellDlg dlg;
    CScriptStreamMgr* pMgr = GetScriptStreamMgr();
    // The result is false although the script plays; true comes back only below, where the named
    // role does not exist. The stream count is what tells whether something started.
    EXPECT_FALSE(dlg.ProcessSlashCmd("/script greet 3"));
    ASSERT_EQ(pMgr->GetStreamAmount(), 1);
    EXPECT_EQ(pMgr->GetStream(0)->m_idOwner, scriptkit::kHeroId);
    EXPECT_FALSE(dlg.ProcessSlashCmd("/script greet 3 Walker"));
    // The same script for another owner runs beside the first stream; only a stream of the same
    // name and owner would be replaced.
    ASSERT_EQ(pMgr->GetStreamAmount(), 2);
    EXPECT_EQ(pMgr->GetStream(1)->m_idOwner, scriptkit::kPlayerId);
    EXPECT_TRUE(dlg.ProcessSlashCmd("/script greet 3 Nobody"));  // no such role: taken, nothing plays
    EXPECT_EQ(pMgr->GetStreamAmount(), 2);
    // A word longer than its field is cut by the scan, never written past it.
    const std::string strLong = "/script " + std::string(400, 'x') + " 3 " + std::string(200, 'y');
    EXPECT_FALSE(dlg.ProcessSlashCmd(strLong.c_str()));
    // No script has the overlong name, so the count stays at 2.
    EXPECT_EQ(pMgr->GetStreamAmount(), 2);
}

TEST_F(ScriptScenePartsTest, TheContinuePromptShowsTheStepTextAndItsContinueLetsPausedScriptsGoOn) {
    WriteScript("ask", "[3]\n2:Dir=1\n");
    CScriptStreamMgr* pMgr = GetScriptStreamMgr();
    ASSERT_TRUE(pMgr->PlayScript("ask", 3, 1, scriptkit::kHeroId, 0, 0, 0, 0));
    ASSERT_EQ(pMgr->GetStreamAmount(), 1);
    // The stream is paused by hand, in place of the script step that would ask for the prompt.
    pMgr->GetStream(0)->SetPaused(TRUE);
    CMyData data;
    data["5_MY_DATA_INT_INDEX"].SetInt(1001);
    data["8_MY_DATA_INT_INDEX"].SetString("Open the gate?");
    CMyShellDlg dlg;
    CDlgContinuePrompt& prompt = GetDlgContinuePrompt();
    // The prompt is shared, so it is hidden first; otherwise one left open by an earlier test
    // would pass the check below.
    prompt.ShowWindow(SW_HIDE);
    dlg.OnDataCommand(4034, &data);
    ASSERT_TRUE(prompt.IsWindowVisible());
    EXPECT_EQ(prompt.GetText(), "Open the gate?");
    // Opening the prompt alone must not let the script go on; only OnContinue clears the pause.
    EXPECT_TRUE(pMgr->GetStream(0)->m_bPaused);
    prompt.OnContinue();
    EXPECT_FALSE(prompt.IsWindowVisible());
    EXPECT_FALSE(pMgr->GetStream(0)->m_bPaused);
    // The manager also keeps the name of each script it let go on.
    ASSERT_EQ(pMgr->m_vecResumed.size(), 1u);
    EXPECT_EQ(pMgr->m_vecResumed[0].first, "ask");
    // A step without a text shows nothing.
    CMyData empty;
    dlg.OnDataCommand(4034, &empty);
    EXPECT_FALSE(prompt.IsWindowVisible());
}

TEST_F(ScriptScenePartsTest, ThePortraitMessageOpensWithItsPlaceTextAndPortrait) {
    CMyData data;
    // Fields 6 and 7 are the window's position, 8 its text and 10 its portrait, as the checks
    // below show.
    data["6_MY_DATA_INT_INDEX"].SetInt(40);
    data["7_MY_DATA_INT_INDEX"].SetInt(50);
    data["8_MY_DATA_INT_INDEX"].SetString("Welcome, traveller");
    data["10_MY_DATA_INT_INDEX"].SetInt(3003);
    data["11_MY_DATA_INT_INDEX"].SetInt(7000);
    CMyShellDlg dlg;
    CDlgPortraitMessage& message = GetDlgPortraitMessage();
    message.ShowWindow(SW_HIDE);
    dlg.OnDataCommand(4035, &data);
    ASSERT_TRUE(message.IsWindowVisible());
    EXPECT_EQ(message.GetText(), "Welcome, traveller");
    EXPECT_EQ(message.GetPos().x, 40);
    EXPECT_EQ(message.GetPos().y, 50);
    EXPECT_EQ(message.GetPortrait(), 3003);
}

TEST_F(ScriptScenePartsTest, AMovieOfTheTableIsPlayedAtItsPlaceAndAnUnknownOneIsNot) {
    m_folder.Write("data/clientdata/movie.tsv", "Name\tMovie\ngate\tmovie/gate.dat\n");
    platform::data::ReloadDataLibraries();
    CDlgMovieWindow& movie = GetDlgMovieWindow();
    // The path is emptied first, so that a movie set by an earlier test cannot be taken for a
    // result of this one.
    movie.SetMoviePath("");
    CMyShellDlg dlg;
    CMyData unknown;
    unknown["0_MY_DATA_INT_INDEX"].SetString("nothing");
    // The unknown name goes first, while the path is still empty; after the known one it could not
    // be told from a movie left in place.
    dlg.OnDataCommand(4032, &unknown);
    EXPECT_EQ(movie.GetMoviePath(), "");
    CMyData data;
    data["0_MY_DATA_INT_INDEX"].SetString("gate");
    data["1_MY_DATA_INT_INDEX"].SetInt(10);
    data["2_MY_DATA_INT_INDEX"].SetInt(20);
    data["3_MY_DATA_INT_INDEX"].SetInt(300);
    data["4_MY_DATA_INT_INDEX"].SetInt(200);
    dlg.OnDataCommand(4032, &data);
    EXPECT_EQ(movie.GetMoviePath(), "movie/gate.dat");
}

}  // namespace
