// The confirm kinds with a class of their own: an answer that checks the
// hero or the typed amount or name, calls a feature manager, counts down, or
// draws more than a prompt. Every class derives from CConfirmHandler and
// keeps its request in the tree.
#include <cstring>
#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "creatures/XiuzhenManager.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "role/GameUI.h"
#include "social/CastleManager.h"
#include "social/InvitationList.h"
#include "social/NobilityManager.h"
#include "social/SyndicateManager.h"
#include "ui/system/ConfirmDrawing.h"
#include "ui/system/ConfirmHandlerClasses.h"
#include "ui/system/DlgConfirm.h"
#include "views/CorpsWarManager.h"
#include "views/MissionManager.h"
#include "views/TrainingGroundMgr.h"

CDlgConfirm& ConfirmBox() { return GetDlgConfirm(); }

DWORD HeroMoney() { return g_objHero.GetMoney(); }

int HeroRoleId() { return static_cast<int>(g_objHero.GetID()); }

void CentreOneLine(CMyData& data, int nColumns) {
    int nLines = 0;
    const int nFree = ConfirmBox().CountTextLines(nLines, nColumns, ConfirmText(data, "strTextCFM"));
    if (nLines >= 2) return;
    CMySize cell{0, 0};
    CMyBitmap::GetFontSize(cell);
    data["STextXCFM"].SetInt(ConfirmInt(data, "STextXCFM") + cell.iWidth * nFree / 2);
}

void ShowAmountField() { ConfirmBox().AmountEdit().ShowWindow(SW_SHOW); }

namespace {

void ShowNameField() { ConfirmBox().NameEdit().ShowWindow(SW_SHOW); }

// The text field's text, at most nMax bytes.
std::string NameText(int nMax) {
    std::string buffer(static_cast<size_t>(nMax) + 1, '\0');
    ConfirmBox().NameEdit().GetWindowText(&buffer[0], nMax + 1);
    return std::string(buffer.c_str());
}

// Milliseconds to a tick as a signed difference: a tick already passed is negative.
int MillisecondsTo(int nTick) { return static_cast<int>(static_cast<DWORD>(nTick) - timeGetTime()); }

#define CONFIRM_CLASS(name)                                     \
    class name : public CConfirmHandler {                       \
    public:                                                     \
        const char* GetClassName() const override { return #name; }

// --- commands with the whole tree ----------------------------------------------

CONFIRM_CLASS(CConfirmDataCmdHandler)
    void OnOk() override {
        if (const int idCmd = Int("PostCmdOkIdCFM")) PostCmdData(static_cast<DWORD>(idCmd), m_data);
    }
    void OnCancel() override {
        if (const int idCmd = Int("PostCmdCancelIdCFM")) PostCmdData(static_cast<DWORD>(idCmd), m_data);
    }
};

CONFIRM_CLASS(CConfirmHalfCountHandler)
    void ShowHook() override {
        const int n = Target();
        if (!ConfirmHasInt(m_data, "targetIDCFM") || n <= 4) {
            ConfirmBox().DrawMessage(22, 16, 0, 0, 0xFFFF00, FALSE);
            return;
        }
        char szText[256] = "";
        if (FormatGameText(szText, sizeof szText, GameText(127279), {n})) ShowString(38, 18, szText, 14);
        if (FormatGameText(szText, sizeof szText, GameText(127280), {n / 2 + n % 2})) ShowString(12, 34, szText, 14);
        ConfirmBox().DrawMessage(26, 14, 16, 0, 0x00FF00, FALSE);
        ShowText(62, 93, 127283, 14);
    }
};

CONFIRM_CLASS(CConfirmEmoteTextHandler)
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        SetInt("STextFontSizeCFM", 14);
        SetInt("STextWidthCFM", 24);
        SetInt("STextYCFM", -10);
        SetInt("STextXCFM", 6);
        SetInt("usHeightCFM", 20);
        SetInt("usWidthCFM", 20);
        SetInt("bEmotionTypeCFM", 1);
        std::string strText = Text("strTextCFM");
        int nLines = 0;
        const int nFree = ConfirmBox().CountTextLines(nLines, 24, strText.c_str());
        if (nFree > 0 && nFree < 24) strText += "\n";
        strText += GameText(127052);
        char szText[256] = "";
        CopyDBCSString(szText, strText.c_str(), sizeof szText - 1);
        SetText("strTextCFM", szText);
        ConfirmBox().CountTextLines(nLines, 24, szText);
        if (nLines < 5) SetInt("STextYCFM", 0);
        return bResult;
    }
    void OnOk() override { PostConfirmCmd(231, 1); }
};

CONFIRM_CLASS(CConfirmCorpsWarHandler)
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        SetInt("confirmTypeCFM", 2);
        return bResult;
    }
    void OnOk() override { GetCorpsWarManager()->SendStatusQuery(); }
};

// --- amounts ----------------------------------------------------------------------

CONFIRM_CLASS(CConfirmMoneyAmountHandler)
    BOOL SetParams(const CMyData& request) override {
        ConfirmBox().AmountEdit().SetMoneyType(TRUE);
        ConfirmBox().AmountEdit().SetCleanTxtDownFirst(FALSE);
        return CConfirmHandler::SetParams(request);
    }
    void ShowHook() override {
        ShowText(14, 48, 129035, 18);
        if (HeroMoney() < static_cast<DWORD>(Int("nEdtDataNumCFM"))) {
            AddConfirmLine(290454);
            ConfirmBox().AmountEdit().SetWindowTextA("");
        }
        ShowAmountField();
    }
    void OnOk() override {
        if (ConfirmHasInt(m_data, "nEdtDataNumCFM") && Int("nEdtDataNumCFM") > 0) PostConfirmCmd(285, Int("nEdtDataNumCFM"));
    }
};

CONFIRM_CLASS(CConfirmCorpsMoneyHandler)
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        SetInt("iAddYCFM", -1);
        return bResult;
    }
    void ShowHook() override {
        if (static_cast<DWORD>(Int("nEdtDataNumCFM")) > HeroMoney()) {
            char szMoney[16] = "";
            std::snprintf(szMoney, sizeof szMoney, "%u", static_cast<unsigned>(HeroMoney()));
            ConfirmBox().AmountEdit().SetWindowTextA(szMoney);
        }
        ShowAmountField();
    }
    void OnOk() override {
        if (!ConfirmHasInt(m_data, "nEdtDataNumCFM")) {
            PostConfirmCmd(391, 0);
            return;
        }
        if (Int("nEdtDataNumCFM") >= 0) PostConfirmCmd(391, Int("nEdtDataNumCFM"));
    }
};

CONFIRM_CLASS(CConfirmAmountInputHandler)
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        CKvEdit& amount = ConfirmBox().AmountEdit();
        amount.ShowWindow(SW_SHOW);
        amount.SetBackGroundAni("PublicSashName");
        amount.SetMoneyType(TRUE);
        amount.SetCleanTxtDownFirst(FALSE);
        amount.SetFocus();
        return bResult;
    }
    void ShowHook() override {
        ShowText(14, 48, 127627, 18);
        ShowAmountField();
    }
    void OnOk() override {
        if (ConfirmHasInt(m_data, "nEdtDataNumCFM") && Int("nEdtDataNumCFM") > 0) PostConfirmCmd(667, Int("nEdtDataNumCFM"));
        ConfirmBox().AmountEdit().SetWindowTextA("");
    }
};

// --- names ------------------------------------------------------------------------

CONFIRM_CLASS(CConfirmBestionNameHandler)
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        PlayConfirmSound("sound/10103.wav");
        if (Text("szTextEXCFM")[0] == '\0') SetText("szTextEXCFM", GameText(10313));
        const int nLength = static_cast<int>(std::strlen(Text("szTextEXCFM")));
        SetInt("nLeftLeftCFM", static_cast<int>((204 - nLength * 18 / 2) * 0.5));
        CKvEdit& name = ConfirmBox().NameEdit();
        name.SetWindowTextA(Text("szTextEXCFM"));
        name.ShowWindow(SW_SHOW);
        name.SetBackGroundAni("PublicSashName");
        name.SetFocus();
        return bResult;
    }
    void ShowHook() override {
        if (Target() != 0) return;
        ShowText(57, 23, 61038, 18);
        ShowString(Int("nLeftLeftCFM"), 41, Text("szTextEXCFM"), 18);
        ShowText(68, 59, 61039, 18);
        ShowNameField();
    }
    void OnOk() override {
        ConfirmBox().SetMessage(NameText(15).c_str());
        const int idObject = Int("DATA_TRANS_OBJ_IDCMF_NO_LOGIC");
        PostConfirmCmd(176, idObject > 0 ? idObject : 0);
        PlayConfirmSound(CONFIRM_SOUND_NAME);
    }
    void OnCancel() override {
        PostConfirmCmd(176, 1);
        PlayConfirmSound(CONFIRM_SOUND_NAME);
    }
};

CONFIRM_CLASS(CConfirmNameCmdHandler)
    void ShowHook() override {
        ShowNameField();
        ShowText(14, 75, 145600, 12, 0xFFFF8040);
    }
    void OnOk() override {
        const std::string strName = TrimConfirmText(NameText(15));
        if (strName.empty()) {
            AddConfirmLine(145600);
            return;
        }
        ConfirmBox().SetMessage(strName.c_str());
        PostConfirmCmd(596, Target());
    }
};

CONFIRM_CLASS(CConfirmTextActionHandler)
    void ShowHook() override { ShowNameField(); }
    void OnOk() override {
        const std::string strText = NameText(31);
        ConfirmBox().NameEdit().SetWindowTextA("");
        if (strText.empty()) {
            AddConfirmLine(110103);
            return;
        }
        g_objHero.SendStringAction31(strText.c_str());
    }
    void OnCancel() override {}
};

CONFIRM_CLASS(CConfirmSynNameHandler)
    void ShowHook() override {
        DrawSynNameLines(m_style, ConfirmBox().GetPos());
        ShowNameField();
        ConfirmBox().SetWaitingSynName(TRUE);
    }
    void OnOk() override {
        const std::string strName = NameText(255);
        if (strName.empty()) return;
        CSyndicateManager* pSyn = g_objHero.GetSynMgr();
        if (pSyn && strName == pSyn->GetSynName()) {
            AddConfirmLine(160492);
            AddConfirmLine(160492);
        }
        ConfirmBox().SetInputText(strName.c_str());
        PostConfirmCmd(468, 0);
    }
};

CONFIRM_CLASS(CConfirmSynNameInputHandler)
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        SetInt("confirmTypeCFM", 4);
        SetInt("bEdtDataShowCFM", 1);
        SetInt("bMoveEditCFM", 1);
        CDlgConfirm& box = ConfirmBox();
        box.SpecialButton().SetBackGroundAni("Synmousechoose");
        RECT rc{};
        box.GetParamRect(&rc);
        CKvEdit& name = box.NameEdit();
        name.ShowWindow(SW_SHOW);
        name.MoveWindow(rc.left - 20, rc.top, rc.right - rc.left, rc.bottom - rc.top);
        if (box.IconCell().IsWindowVisible()) box.IconCell().ShowWindow(SW_HIDE);
        name.SetBackGroundAni("PublicSashName");
        name.SetFocus();
        return bResult;
    }
    void ShowHook() override {
        ShowText(27, 48, 160251, 18);
        ShowNameField();
    }
    void OnOk() override {
        if (g_objHero.TestStatusBit65() || g_objHero.TestStatusBit66()) {
            AddConfirmLine(160253);
            return;
        }
        const std::string strName = NameText(15);
        if (strName.empty()) {
            AddConfirmLine(160251);
            return;
        }
        ConfirmBox().SetInputText(strName.c_str());
        PostConfirmCmd(384, 0);
    }
    int OnSpecial() override {
        PostConfirmCmd(386, 0);
        return 0;
    }
};

CONFIRM_CLASS(CConfirmCastleNameHandler)
    void ShowHook() override {
        ShowText(14, 35, 160765, 18);
        ShowNameField();
    }
    void OnOk() override {
        const std::string strName = NameText(255);
        if (strName.size() > 15)
            AddConfirmLine(160766);
        else
            GetCastleManager()->SendNameQuery143(strName.c_str());
    }
};

CONFIRM_CLASS(CConfirmCmd27Handler)
    void ShowHook() override {
        DrawCmd27Lines(m_style, ConfirmBox().GetPos(), Target(), ConfirmBox().GetMessage(), FirstTitle());
    }
    void OnOk() override {
        ConfirmBox().SetMessage(NameText(15).c_str());
        PostConfirmCmd(27, HighWord() == 1 ? -5 : -6);
    }
    void OnCancel() override { PostConfirmCmd(27, HighWord() + 100); }

protected:
    virtual DWORD FirstTitle() const { return 129252; }
    int HighWord() const { return static_cast<int>(static_cast<DWORD>(Target()) >> 16); }
};

class CConfirmCmd27AltHandler : public CConfirmCmd27Handler {
public:
    const char* GetClassName() const override { return "CConfirmCmd27AltHandler"; }

protected:
    DWORD FirstTitle() const override { return 141509; }
};

// --- countdowns -------------------------------------------------------------------

CONFIRM_CLASS(CConfirmCountdownHandler)
    void ShowHook() override {
        if (Target() == 0) {
            ShowString(30 + Int("nLeftLeftCFM"), 40, ConfirmBox().GetMessage(), 18);
            ShowText(57, 58, 10003, 18);
            ShowText(71, 76, 10001, 18);
            return;
        }
        // The time left is a signed difference: a deadline already passed
        // ends the question, as one five seconds or more away does.
        const int nLeft = MillisecondsTo(Int("dwTimeCFM"));
        if (nLeft < 0 || nLeft / 1000 >= 5) {
            ConfirmBox().OnCancel();
            return;
        }
        char szText[64] = "";
        if (FormatGameText(szText, sizeof szText, GameText(61066), {nLeft / 1000})) ShowString(76, 80, szText, 18);
    }
    void OnOk() override { PostConfirmCmd(46, Target() == HeroRoleId() ? 10 : 0); }
    void OnCancel() override {
        if (Target() == HeroRoleId())
            PostConfirmCmd(46, 1);
        else
            g_objHero.RefuseRequest(2, nullptr);
    }
};

CONFIRM_CLASS(CConfirmTradeRequestHandler)
    void ShowHook() override {
        if (MillisecondsTo(Int("dwTimeCFM")) / 1000 <= 1) {
            AddConfirmLine(140757);
            ConfirmBox().OnCancel();
            return;
        }
        DrawTradeRequestLines(m_style, ConfirmBox().GetPos(), Text("szTextEXCFM"));
    }
    void OnOk() override {
        if (g_objHero.TestStatusBit65())
            AddConfirmLine(140756);
        else
            PostConfirmCmd(206, 1);
    }
    void OnCancel() override { PostConfirmCmd(206, 2); }
};

// --- targets ----------------------------------------------------------------------

CONFIRM_CLASS(CConfirmUseItemHandler)
    void OnOk() override {
        if (Target() > 0)
            PostConfirmCmd(111, Target());
        else
            PostConfirmCmd(185, 20);
    }
};

CONFIRM_CLASS(CConfirmUseItemListHandler)
    void ShowHook() override {
        if (Target() == 0) return;
        const int nStep = CMyBitmap::GetFontSize() + 5;
        ShowText(15, 48, 160768, 18);
        ShowText(15, 48 + nStep, 160769, 18);
    }
    void OnOk() override {
        if (Target() != 0)
            PostConfirmCmd(111, Target());
        else
            PostConfirmCmd(185, 20);
    }
};

CONFIRM_CLASS(CConfirmUseItemWideHandler)
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        SetInt("STextWidthCFM", 20);
        SetInt("STextFontSizeCFM", 17);
        return bResult;
    }
    void OnOk() override {
        if (Target() != 0)
            PostConfirmCmd(111, Target());
        else
            PostConfirmCmd(185, 20);
    }
};

CONFIRM_CLASS(CConfirmHeroTargetHandler)
    void ShowHook() override {
        const int nTarget = Target();
        if (nTarget == HeroRoleId())
            ShowText(14, 48, 61067, 18);
        else
            ShowText(47, 48, nTarget == 1 || nTarget == 2 ? 61107 : 10708, 18);
    }
    void OnOk() override {
        PostConfirmCmd(48, Target() == HeroRoleId() ? 1 : 0);
        PlayConfirmSound(CONFIRM_SOUND_ANSWER);
    }
    void OnCancel() override { PlayConfirmSound(CONFIRM_SOUND_ANSWER); }
};

CONFIRM_CLASS(CConfirmTextByTargetHandler)
    void ShowHook() override { ShowText(50, 54, static_cast<DWORD>(Target()), 18); }
};

CONFIRM_CLASS(CConfirmCmd203Handler)
    void ShowHook() override {
        ConfirmBox().DrawMessage(22, 16, 0, 0, Target() == 103 ? 0xFF0000 : 0xFFFF00, FALSE);
    }
    void OnOk() override { PostConfirmCmd(203, Target()); }
    void OnCancel() override { PostConfirmCmd(203, -Target()); }
};

CONFIRM_CLASS(CConfirmMoneyCheckHandler)
    void OnOk() override {
        if (!ConfirmHasInt(m_data, "targetIDCFM")) {
            PostConfirmCmd(151, 0);
        } else if (Target() != 1) {
            PostConfirmCmd(151, Target());
        } else if (HeroMoney() < 50000) {
            PostConfirmCmd(3911, 290027);
        } else {
            PostConfirmCmd(3913, 1);
            PostConfirmCmd(151, 1);
        }
    }
};

CONFIRM_CLASS(CConfirmStarRewardHandler)
    void OnOk() override {
        if (!ConfirmHasInt(m_data, "targetIDCFM")) {
            PostConfirmCmd(660, 0);
            return;
        }
        const int nTarget = Target();
        PostConfirmCmd(660, nTarget == 2120 ? 20 : nTarget == 2021 ? 21 : nTarget);
    }
    void OnCancel() override {
        if (Target() == 2021)
            PostConfirmCmd(659, -1);
        else
            PostConfirmCmd(660, -1);
    }
};

CONFIRM_CLASS(CConfirmCmd211Handler)
    void OnOk() override { PostConfirmCmd(211, Target()); }
    void OnCancel() override { g_objHero.m_idPendingItemTarget = 0; }
};

CONFIRM_CLASS(CConfirmCmd658Handler)
    void OnOk() override { PostConfirmCmd(658, -1); }
    void OnCancel() override {
        if (Target() / 1000 == 1) PostConfirmCmd(657, 20);
    }
};

// --- the hero and its items --------------------------------------------------------

CONFIRM_CLASS(CConfirmInviteTriggerHandler)
    void OnOk() override {
        GetInvitationList()->SetState(1);
        if (g_objHero.ExecTrigger(1206, 0, 0))
            g_objHero.AddFlag(2);
        else
            PostCmd1129(1202);
        PostConfirmCmd(3016, 0);
    }
};

CONFIRM_CLASS(CConfirmInviteReplyHandler)
    void OnOk() override {
        GetInvitationList()->SendAction119();
        PostConfirmCmd(3016, 0);
    }
};

CONFIRM_CLASS(CConfirmBestionPackageHandler)
    void ShowHook() override { ShowText(28, 58, 10717, 18); }
    void OnOk() override {
        g_objHero.PutItemInBestionPackage(static_cast<OBJID>(Target()));
        PostConfirmCmd(1003, 0);
        PlayConfirmSound(CONFIRM_SOUND_ANSWER);
    }
    void OnCancel() override {
        PostConfirmCmd(1003, 0);
        PlayConfirmSound(CONFIRM_SOUND_ANSWER);
    }
};

CONFIRM_CLASS(CConfirmStoreToPackageHandler)
    void OnOk() override {
        if (g_objHero.GetPackageAmount(1) < CHero::GetPackageCapacity(1))
            PostConfirmCmd(353, 0);
        else
            AddConfirmLine(160183);
    }
};

CONFIRM_CLASS(CConfirmCreatureItemHandler)
    void ShowHook() override {
        CDlgConfirm& box = ConfirmBox();
        const POINT pos = box.GetPos();
        const POINT mark = box.GetModelPos();
        const int nLook = Target() % 100000;
        int nScale = 100, nOffsetX = 0, nOffsetY = 0;
        IRoleDataEx* pRoleEx = RoleDataQueryEx();
        if (!pRoleEx || !pRoleEx->GetPetLookOffset(static_cast<DWORD>(nLook), nScale, nOffsetX, nOffsetY)) {
            nScale = 100;
            nOffsetX = nOffsetY = 0;
        }
        box.RoleView().SetPetLook(
            DSimpleRole{nLook, pos.x + mark.x + nOffsetX, pos.y + mark.y + nOffsetY, 0, 0, nScale, 1.0f});
        box.DrawMessage(22, 16, 0, 0, 0xFFFF00, FALSE);
        int nWidth = 0, nHeight = 0;
        const int x = pos.x - 90;
        const int y = pos.y + 115;
        if (!DrawControlPicture("PublicSashMoney01", x, y, &nWidth, &nHeight)) return;
        CMySize cell{0, 0};
        CMyBitmap::GetFontSize(cell);
        const char* pszName = Text("strItemNameCFM");
        // A name wider than the picture starts left of it, never far off screen.
        const int nLeft = x + (nWidth - static_cast<int>(std::strlen(pszName)) * cell.iWidth) / 4;
        m_style.Draw(nLeft, y + 2, 0xFF00FF00, pszName, 12);
    }
};

CONFIRM_CLASS(CConfirmOccupyHandler)
    void OnOk() override { g_objHero.GetBodyEffect().Add("occupy", 0, 0, 0, 0); }
};

// --- feature managers --------------------------------------------------------------

CONFIRM_CLASS(CConfirmNobilityHandler)
    void OnOk() override {
        GetNobilityManager()->SendDataArray214(static_cast<DWORD>(Target()));
        PostConfirmCmd(715, 0);
    }
};

CONFIRM_CLASS(CConfirmTrainingGroundHandler)
    void OnOk() override {
        PostConfirmCmd(1486, -1);
        GetTrainingGroundMgr()->SendAction244(Target());
    }
};

// Kinds 100043 to 100045: the command when the bridge's flag bit is set and
// it allows the answer, else a refusal line.
class CConfirmModeCmdHandler : public CConfirmHandler {
public:
    CConfirmModeCmdHandler(const char* pszClass, DWORD dwBit, int nCmd)
        : m_pszClass(pszClass), m_dwBit(dwBit), m_nCmd(nCmd) {}
    const char* GetClassName() const override { return m_pszClass; }
    void OnOk() override {
        IGameUI* pUI = GetGameUI();
        if (pUI && (pUI->GetMode() & m_dwBit) && pUI->GetModeByte1())
            PostConfirmCmd(m_nCmd, Target());
        else
            AddConfirmLine(190050);
    }

private:
    const char* m_pszClass;
    DWORD m_dwBit;
    int m_nCmd;
};

CONFIRM_CLASS(CConfirmMissionQueryHandler)
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        SetInt("confirmTypeCFM", 2);
        return bResult;
    }
    void OnOk() override { GetMissionManager()->SendMissionQuery(); }
};

CONFIRM_CLASS(CConfirmMissionQuery2Handler)
    void OnOk() override {
        GetMissionManager()->SendMissionQuery2(Target());
        if (Target() == 0) PostConfirmCmd(3620, 0);
    }
};

CONFIRM_CLASS(CConfirmCultivationQueryHandler)
    void OnOk() override { GetXiuzhenManager()->SendQuery(); }
};

CONFIRM_CLASS(CConfirmFamilyRankHandler)
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        SetInt("STextFontSizeCFM", 14);
        SetInt("STextWidthCFM", 26);
        SetInt("iAddYCFM", 10);
        return bResult;
    }
    void OnOk() override {
        if (IGameUI* pUI = GetGameUI()) pUI->SendFamilyRankAction287();
    }
};

// --- the special button -------------------------------------------------------------

CONFIRM_CLASS(CConfirmBoothBuyHandler)
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        SetInt("confirmTypeCFM", 6);
        SetInt("bSpecOffsetCFM", 12);
        ConfirmBox().SpecialButton().SetBackGroundAni("BoothBuy");
        return bResult;
    }
    void ShowHook() override {
        if (Text("strTextCFM")[0] != '\0')
            ConfirmBox().DrawMessage(22, 16, 0, 0, 0xFFFF00, FALSE);
        else
            ShowText(12, 58, 10364, 18);
    }
    void OnOk() override { PostConfirmCmd(91, Target()); }
    int OnSpecial() override {
        PostConfirmCmd(243, 0);
        return 0;
    }
};

CONFIRM_CLASS(CConfirmNobilityDonationHandler)
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        SetInt("confirmTypeCFM", 6);
        ConfirmBox().SpecialButton().SetBackGroundAni("PayFromEmony");
        return bResult;
    }
    void OnOk() override {
        GetNobilityManager()->SendDonation(static_cast<DWORD>(Target()));
        PostConfirmCmd(715, 0);
    }
    int OnSpecial() override {
        // The price in the second currency: one for every 3,000 started.
        const UI64 u64Need = (static_cast<UI64>(static_cast<DWORD>(Target())) + 2999) / 3000;
        if (HeroMoney() < u64Need)
            PostConfirmCmd(1197, 190074);
        else
            PostConfirmCmd(714, Target());
        return 0;
    }
};

CONFIRM_CLASS(CConfirmNobilityAction214Handler)
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        SetInt("confirmTypeCFM", 6);
        ConfirmBox().SpecialButton().SetBackGroundAni("anewinput");
        return bResult;
    }
    void OnOk() override {
        GetNobilityManager()->SendDataArray214(static_cast<DWORD>(Target()));
        PostConfirmCmd(715, 0);
    }
    void OnCancel() override { PostConfirmCmd(500, 0); }
    int OnSpecial() override {
        PostConfirmCmd(716, 0);
        return 0;
    }
};

// Kinds 100076 and 100077: pay from the depot (special) or with the money (OK).
class CConfirmPayChoiceHandler : public CConfirmHandler {
public:
    CConfirmPayChoiceHandler(const char* pszClass, int nOkCmd, int nSpecialCmd)
        : m_pszClass(pszClass), m_nOkCmd(nOkCmd), m_nSpecialCmd(nSpecialCmd) {}
    const char* GetClassName() const override { return m_pszClass; }
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        SetInt("confirmTypeCFM", 8);
        ConfirmBox().SpecialButton().SetBackGroundAni("PayFromDepot");
        ConfirmBox().OkButton().SetBackGroundAni("PayFromEmony");
        return bResult;
    }
    void OnOk() override { PostConfirmCmd(m_nOkCmd, 0); }
    int OnSpecial() override {
        PostConfirmCmd(m_nSpecialCmd, 0);
        return 0;
    }

private:
    const char* m_pszClass;
    int m_nOkCmd;
    int m_nSpecialCmd;
};

CONFIRM_CLASS(CConfirmCmd160Handler)
    void ShowHook() override {
        const bool bEnglish = IsGameLanguage("English");
        ShowText(bEnglish ? 12 : 50, 40, 10685, 18);
        ShowText(bEnglish ? 12 : 28, 58, 10686, 18);
        ShowText(bEnglish ? 12 : 50, 76, 10687, 18);
    }
    void OnOk() override { PostConfirmCmd(160, Target()); }
};

class CConfirmCmd161Handler : public CConfirmCmd160Handler {
public:
    const char* GetClassName() const override { return "CConfirmCmd161Handler"; }
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        PlayConfirmSound("sound/10101.wav");
        return bResult;
    }
    void OnOk() override {
        PostConfirmCmd(161, Target());
        PlayConfirmSound(CONFIRM_SOUND_ANSWER);
    }
    void OnCancel() override { PlayConfirmSound(CONFIRM_SOUND_ANSWER); }
};

#undef CONFIRM_CLASS

}  // namespace

std::unique_ptr<CConfirmHandler> CreateOwnHandler(int nKind) {
    switch (nKind) {
    case 100002: return std::make_unique<CConfirmDataCmdHandler>();
    case 100006: return std::make_unique<CConfirmHalfCountHandler>();
    case 100007: return std::make_unique<CConfirmEmoteTextHandler>();
    case 100009: return std::make_unique<CConfirmCorpsWarHandler>();
    case 100010: return std::make_unique<CConfirmMoneyAmountHandler>();
    case 100011: return std::make_unique<CConfirmCorpsMoneyHandler>();
    case 100013: return std::make_unique<CConfirmBestionNameHandler>();
    case 100014: return std::make_unique<CConfirmNameCmdHandler>();
    case 100015: return std::make_unique<CConfirmTextActionHandler>();
    case 100016: return std::make_unique<CConfirmSynNameHandler>();
    case 100017: return std::make_unique<CConfirmCountdownHandler>();
    case 100022: return std::make_unique<CConfirmUseItemHandler>();
    case 100023: return std::make_unique<CConfirmUseItemListHandler>();
    case 100024: return std::make_unique<CConfirmUseItemWideHandler>();
    case 100025: return std::make_unique<CConfirmInviteTriggerHandler>();
    case 100026: return std::make_unique<CConfirmInviteReplyHandler>();
    case 100028: return std::make_unique<CConfirmHeroTargetHandler>();
    case 100029: return std::make_unique<CConfirmBestionPackageHandler>();
    case 100030: return std::make_unique<CConfirmMoneyCheckHandler>();
    case 100031: return std::make_unique<CConfirmTradeRequestHandler>();
    case 100033: return std::make_unique<CConfirmCmd27Handler>();
    case 100034: return std::make_unique<CConfirmCmd27AltHandler>();
    case 100036: return std::make_unique<CConfirmStoreToPackageHandler>();
    case 100038: return std::make_unique<CConfirmCastleNameHandler>();
    case 100039: return std::make_unique<CConfirmNobilityHandler>();
    case 100040: return std::make_unique<CConfirmStarRewardHandler>();
    case 100041: return std::make_unique<CConfirmAmountInputHandler>();
    case 100042: return std::make_unique<CConfirmTrainingGroundHandler>();
    case 100043: return std::make_unique<CConfirmModeCmdHandler>("CConfirmCmd727Handler", 0x4, 727);
    case 100044: return std::make_unique<CConfirmModeCmdHandler>("CConfirmCmd728Handler", 0x10, 728);
    case 100045: return std::make_unique<CConfirmModeCmdHandler>("CConfirmCmd729Handler", 0x8, 729);
    case 100046: return std::make_unique<CConfirmMissionQueryHandler>();
    case 100048: return std::make_unique<CConfirmCreatureItemHandler>();
    case 100055: return std::make_unique<CConfirmTextByTargetHandler>();
    case 100068: return std::make_unique<CConfirmCmd203Handler>();
    case 100070: return CreateExerciseHandler();
    case 100071: return std::make_unique<CConfirmSynNameInputHandler>();
    case 100072: return std::make_unique<CConfirmBoothBuyHandler>();
    case 100074: return std::make_unique<CConfirmNobilityDonationHandler>();
    case 100075: return std::make_unique<CConfirmNobilityAction214Handler>();
    case 100076: return std::make_unique<CConfirmPayChoiceHandler>("CConfirmPayChoiceHandler", 567, 568);
    case 100077: return std::make_unique<CConfirmPayChoiceHandler>("CConfirmPayChoice247Handler", 247, 245);
    case 100079: return std::make_unique<CConfirmCultivationQueryHandler>();
    case 100080: return std::make_unique<CConfirmMissionQuery2Handler>();
    case 100081: return std::make_unique<CConfirmOccupyHandler>();
    case 100082: return std::make_unique<CConfirmCmd211Handler>();
    case 100083: return std::make_unique<CConfirmCmd658Handler>();
    case 100084: return std::make_unique<CConfirmFamilyRankHandler>();
    case 100086: return std::make_unique<CConfirmCmd160Handler>();
    case 100087: return std::make_unique<CConfirmCmd161Handler>();
    default: return nullptr;
    }
}

std::unique_ptr<CConfirmHandler> CreateConfirmHandler(int nKind) {
    // Kinds 100003 to 100005 have no class: such a request is refused.
    if (nKind >= 100003 && nKind <= 100005) return nullptr;
    if (nKind > CONFIRM_KIND_PLAIN && nKind <= CONFIRM_KIND_LAST) {
        if (auto pHandler = CreateCmdTableHandler(nKind)) return pHandler;
        if (auto pHandler = CreatePlayTimeHandler(nKind)) return pHandler;
        if (auto pHandler = CreateOwnHandler(nKind)) return pHandler;
    }
    return std::make_unique<CConfirmHandler>();
}
