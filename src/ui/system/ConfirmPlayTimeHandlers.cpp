// The play-time limit notices and the experience-ball offers: the box in
// the play-time style (its title picture, a centred message in the colour
// of the game data and a second text chosen by the play-time level), and
// the 64 x 64 ball picture with its caption in a frame.
#include <cstring>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "ui/system/ConfirmDrawing.h"
#include "ui/system/ConfirmHandlerClasses.h"
#include "ui/system/DlgConfirm.h"
#include "views/OnlineTimeReminder.h"

namespace {

constexpr DWORD kTextHintColour = 160901;
constexpr DWORD kTextNoticeColour = 160903;
constexpr DWORD kDefaultColour = 0xFFFF00;
constexpr const char* kNoticeTitle = "Avoid_AvoidEnthralmentBG";

struct LevelTexts {
    DWORD idLevel0;
    DWORD idLevel1;
    DWORD idLevel2;
};
constexpr LevelTexts kBallLevels{160881, 160882, 160883};
constexpr LevelTexts kNotice594Levels{160893, 160894, 160895};
constexpr LevelTexts kBuyLevels{160890, 160891, 160892};

BOOL ReminderEnabled() {
    COnlineTimeReminder* pReminder = GetOnlineTimeReminder();
    return pReminder && pReminder->IsEnabled();
}

// The text of the reminder's play-time level; empty outside levels 0 to 2.
std::string LevelText(const LevelTexts& texts) {
    COnlineTimeReminder* pReminder = GetOnlineTimeReminder();
    const int nLevel = pReminder ? pReminder->GetPlayTimeLevel() : 0;
    const DWORD idText = nLevel == 0 ? texts.idLevel0 : nLevel == 1 ? texts.idLevel1 : nLevel == 2 ? texts.idLevel2 : 0;
    char szText[512] = "";
    if (idText) CopyDBCSString(szText, GameText(idText), sizeof szText - 1);
    return szText;
}

class CConfirmPlayTimeBase : public CConfirmHandler {
protected:
    // The reminder's notice: its title, the level text, layout 13, 46 columns.
    void TakeNotice(const LevelTexts& texts) {
        if (!ReminderEnabled()) return;
        const std::string strLevel = LevelText(texts);
        SetText("strTitleCFM", kNoticeTitle);
        SetText("szTextEXCFM", strLevel.c_str());
        SetInt("confirmTypeCFM", 13);
        SetInt("bPreventWallowCFM", 1);
        SetInt("STextWidthCFM", 46);
    }
    // The style, when the request is a play-time notice: one line centred,
    // the notice colour.
    void NoticeTail() {
        SetInt("iAddXCFM", 5);
        if (Int("bPreventWallowCFM") != 0) {
            CentreOneLine(m_data, 46);
            SetInt("STextColorCFM", static_cast<int>(GameTextColour(kTextNoticeColour)));
        } else {
            SetInt("STextColorCFM", static_cast<int>(kDefaultColour));
        }
    }
};

class CConfirmPlayTimeNoticeHandler : public CConfirmPlayTimeBase {
public:
    const char* GetClassName() const override { return "CConfirmPlayTimeNoticeHandler"; }
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        if (ReminderEnabled()) TakeNotice(LevelTexts{160881, 160882, 0});
        NoticeTail();
        return bResult;
    }
    void OnOk() override {}
    void OnCancel() override { CKvDialog::PostCmd(211, Target() == 2 ? 2 : 1); }
};

class CConfirmPlayTimeHintHandler : public CConfirmPlayTimeBase {
public:
    const char* GetClassName() const override { return "CConfirmPlayTimeHintHandler"; }
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        SetText("strTitleCFM", "Avoid_HintBG");
        SetInt("confirmTypeCFM", 15);
        SetInt("uTypeCFM", 540);
        SetInt("bPreventWallowCFM", 1);
        SetInt("STextColorCFM", static_cast<int>(GameTextColour(kTextHintColour)));
        SetInt("STextWidthCFM", 38);
        SetInt("STextFontSizeCFM", 16);
        SetInt("STextXCFM", 5);
        int nLines = 0;
        ConfirmBox().CountTextLines(nLines, 38, Text("strTextCFM"));
        if (nLines <= 1) CentreOneLine(m_data, 38);
        SetInt("STextYCFM", nLines <= 2 ? 55 : nLines == 3 ? 45 : nLines == 4 ? 35 : nLines == 5 ? 25 : 15);
        return bResult;
    }
};

class CConfirmPlayTimeCmd289Handler : public CConfirmPlayTimeBase {
public:
    const char* GetClassName() const override { return "CConfirmPlayTimeCmd289Handler"; }
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        NoticeTail();
        return bResult;
    }
    void OnOk() override { CKvDialog::PostCmd(289, static_cast<DWORD>(Target())); }
};

class CConfirmPlayTimeNotice594Handler : public CConfirmPlayTimeBase {
public:
    const char* GetClassName() const override { return "CConfirmPlayTimeNotice594Handler"; }
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        TakeNotice(kNotice594Levels);
        NoticeTail();
        return bResult;
    }
    void OnOk() override { CKvDialog::PostCmd(594, 0); }
};

class CConfirmPlayTimeBuyHandler : public CConfirmPlayTimeBase {
public:
    const char* GetClassName() const override { return "CConfirmPlayTimeBuyHandler"; }
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        ConfirmBox().SpecialButton().SetBackGroundAni("PublicBtnBuy");
        TakeNotice(kBuyLevels);
        NoticeTail();
        return bResult;
    }
    int OnSpecial() override {
        CKvDialog::PostCmd(364, static_cast<DWORD>(Target()));
        return 0;
    }
};

// --- experience balls ---------------------------------------------------------------

struct Ball {
    const char* pszPicture;  // of "ani/Control.ANI"; null: the first "Expcrystal" item's icon
    DWORD idCaption;
    DWORD idMessage;
};
constexpr Ball kBalls[] = {
    {"EXPball100", 160129, 160127},
    {nullptr, 160135, 160128},
    {"ball100", 160449, 160448},
};

const Ball* FindBall(int nBall) { return nBall >= 0 && nBall <= 2 ? &kBalls[nBall] : nullptr; }

class CConfirmExpBallBase : public CConfirmHandler {
public:
    void ShowHook() override {
        const POINT box = ConfirmBox().GetPos();
        const Ball* pBall = FindBall(Target());
        char szCaption[256] = "";
        if (pBall) {
            if (pBall->pszPicture) {
                IGameDataSet* pSet = GameDataSetQuery();
                platform::data::IDataAni* pAni =
                    pSet ? pSet->GetDataAni("ani/Control.ANI", pBall->pszPicture, 1, 30000) : nullptr;
                if (pAni && pAni->GetFrameAmount() < 1) return;
                if (pAni) pAni->ShowEx(0, box.x + 25, box.y + 30, nullptr, 64, 64, 0, 0);
            } else if (!ShowCrystalIcon(box)) {
                return;
            }
            CopyDBCSString(szCaption, GameText(pBall->idCaption), 254);
        }
        int nWidth = 0, nHeight = 0;
        if (!DrawControlPicture("Avoid_FramePic", box.x + 5, box.y + 115, &nWidth, &nHeight)) return;
        CMySize cell{0, 0};
        CMyBitmap::GetFontSize(cell);
        // Signed: a caption wider than the frame starts left of it, never far off screen.
        const int nShift = (nWidth - static_cast<int>(std::strlen(szCaption)) * cell.iWidth) / 4;
        m_style.Draw(box.x + 5 + 5 + nShift, box.y + 115 + 2, 0xFF00FF00, szCaption, 12);
    }

protected:
    // The new message of a ball: its text with the request's own text.
    void TakeBallMessage() {
        const Ball* pBall = FindBall(Target());
        char szText[512] = "";
        if (pBall) FormatGameText(szText, sizeof szText, GameText(pBall->idMessage), {Text("strTextCFM")});
        SetText("strTextCFM", szText);
    }

private:
    // FALSE when the crystal's icon has no first frame: nothing more this frame.
    static BOOL ShowCrystalIcon(POINT box) {
        IClientDataMgr* pClient = QueryClientDataMgr();
        platform::data::IClientDataTable27* pKinds = pClient ? pClient->QueryItemKindData() : nullptr;
        std::vector<DWORD> vecType;
        if (pKinds) pKinds->GetTypeList("Expcrystal", vecType);
        if (vecType.empty()) return TRUE;
        IRoleData* pRole = RoleDataQuery();
        platform::data::IDataAni* pIcon = pRole ? pRole->QueryAni68(vecType.front(), 0) : nullptr;
        if (!pIcon || pIcon->GetFrameAmount() < 1) return FALSE;
        pIcon->ShowEx(0, box.x + 25, box.y + 30, nullptr, 64, 64, 0, 0);
        return TRUE;
    }
};

// Kinds 100063 and 100064: the offer of types 316 and 319.
class CConfirmExpBallOffer : public CConfirmExpBallBase {
public:
    CConfirmExpBallOffer(const char* pszClass, int nType, int nLayout)
        : m_pszClass(pszClass), m_nType(nType), m_nLayout(nLayout) {}
    const char* GetClassName() const override { return m_pszClass; }
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        TakeBallMessage();
        SetInt("uTypeCFM", m_nType);
        SetInt("confirmTypeCFM", m_nLayout);
        SetText("strTitleCFM", "PublicInfoBG03");
        SetInt("STextXCFM", 110);
        if (ReminderEnabled()) {
            const std::string strLevel = LevelText(kBallLevels);
            SetText("strTitleCFM", kNoticeTitle);
            SetText("szTextEXCFM", strLevel.c_str());
            SetInt("confirmTypeCFM", 14);
            SetInt("STextWidthCFM", 32);
            SetInt("STextXCFM", 100);
            SetInt("ShowBgPicCFM", 1);
            CentreOneLine(m_data, 32);
        }
        return bResult;
    }
    void OnOk() override { CKvDialog::PostCmd(static_cast<DWORD>(m_nType), static_cast<DWORD>(Target())); }

private:
    const char* m_pszClass;
    int m_nType;
    int m_nLayout;
};

class CConfirmExpBall439Handler : public CConfirmExpBallBase {
public:
    const char* GetClassName() const override { return "CConfirmExpBall439Handler"; }
    BOOL SetParams(const CMyData& request) override {
        const BOOL bResult = CConfirmHandler::SetParams(request);
        DWORD dwColour = kDefaultColour;
        if (Int("bPreventWallowCFM") != 0) {
            SetInt("STextWidthCFM", 32);
            SetInt("STextXCFM", 100);
            SetInt("ShowBgPicCFM", 1);
            CentreOneLine(m_data, 32);
            dwColour = GameTextColour(kTextNoticeColour);
        } else {
            SetInt("STextXCFM", 110);
        }
        if (FindBall(Target())) SetInt("STextColorCFM", static_cast<int>(dwColour));
        return bResult;
    }
    void OnOk() override { CKvDialog::PostCmd(439, 0); }
};

}  // namespace

std::unique_ptr<CConfirmHandler> CreatePlayTimeHandler(int nKind) {
    switch (nKind) {
    case 100032: return std::make_unique<CConfirmPlayTimeNoticeHandler>();
    case 100060: return std::make_unique<CConfirmPlayTimeHintHandler>();
    case 100061: return std::make_unique<CConfirmPlayTimeCmd289Handler>();
    case 100062: return std::make_unique<CConfirmPlayTimeNotice594Handler>();
    case 100063: return std::make_unique<CConfirmExpBallOffer>("CConfirmExpBallHandler", 316, 18);
    case 100064: return std::make_unique<CConfirmExpBallOffer>("CConfirmExpBall319Handler", 319, 2);
    case 100069: return std::make_unique<CConfirmExpBall439Handler>();
    case 100073: return std::make_unique<CConfirmPlayTimeBuyHandler>();
    default: return nullptr;
    }
}
