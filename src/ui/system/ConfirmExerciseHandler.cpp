// The exercise question (kind 100070): OK, cancel and the special button
// "Exercise"; the item of the hero's second store that runs out first. While
// other characters of the account play, OK and the special button ask again
// with a plain question before anything goes out.
#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "ui/system/ConfirmDrawing.h"
#include "ui/system/ConfirmHandlerClasses.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"

namespace {

constexpr DWORD kTextAskAgain = 240193;
constexpr DWORD kCmdExercise = 129;
constexpr DWORD kCmdExerciseCancel = 130;
constexpr DWORD kCmdToggleConfirmed = 3742;
constexpr DWORD kCmdToggleOn = 1214;

// Asked again as a plain question: its OK posts the command.
void AskAgain(int nOkCmd, int nOkData) { ShowConfirmBox(nOkCmd, GameText(kTextAskAgain), nOkData); }

// Has two faces, chosen by the hero's status bit. With the bit set the box shows one stored text;
// without it the box gets the special button and the drawn item lines. The answers do not look at
// the bit.
class CConfirmExerciseHandler : public CConfirmHandler {
public:
    const char* GetClassName() const override { return "CConfirmExerciseHandler"; }

    BOOL SetParams(const CMyData& request) override {
        // Has to come first, since the base empties the parameters that are set below.
        const BOOL bResult = CConfirmHandler::SetParams(request);
        if (g_objHero.TestStatusBit(CONFIRM_EXERCISE_STATUS_BIT)) {
            char szText[512] = "";
            // The limit is one less than the zeroed buffer, which leaves room for the closing
            // zero.
            CopyDBCSString(szText, GameText(142243), sizeof szText - 1);
            SetText("strTextCFM", szText);
            SetInt("STextWidthCFM", 20);
            SetInt("STextFontSizeCFM", 17);
        } else {
            if (IsFirstTarget()) PlayConfirmSound("sound/10101.wav");
            SetInt("confirmTypeCFM", 17);
            ConfirmBox().SpecialButton().SetBackGroundAni("Exercise");
        }
        return bResult;
    }

    void ShowHook() override {
        // Tested at each drawing rather than kept from the opening, so the lines follow the bit if
        // it changes while the box is up.
        if (g_objHero.TestStatusBit(CONFIRM_EXERCISE_STATUS_BIT)) return;
        DrawExerciseLines(m_style, ConfirmBox().GetPos(), Target());
    }

    void OnOk() override {
        const int nTarget = Target();
        // Nothing is posted yet in this case; the second question carries the same command and
        // target and posts them on its own OK.
        if (GetKeyedDataMgr()->IsOtherClientPlaying()) {
            AskAgain(kCmdExercise, nTarget);
            return;
        }
        CKvDialog::PostCmd(kCmdExercise, static_cast<DWORD>(nTarget));
        if (IsFirstTarget()) PlayConfirmSound(CONFIRM_SOUND_ANSWER);
    }

    void OnCancel() override {
        CKvDialog::PostCmd(kCmdExerciseCancel, 0);
        // The cancel command goes out for any target, while the sound is left out when the request
        // names a target other than 0 or 1.
        if (!ConfirmHasInt(m_data, "targetIDCFM") || IsFirstTarget()) PlayConfirmSound(CONFIRM_SOUND_ANSWER);
    }

    int OnSpecial() override {
        const DWORD dwTarget = static_cast<DWORD>(Target());
        if (GetKeyedDataMgr()->IsOtherClientPlaying()) {
            AskAgain(kCmdToggleConfirmed, 0);
            // The second question posts its command with data 0, so the target has to travel
            // through this field of the hero.
            g_objHero.m_dwPendingExerciseTarget = dwTarget;
            return 0;
        }
        // When the toggle is on it is switched off directly and the target is stored; when it is
        // off, a command goes out and the target is not stored.
        if (g_objHero.GetToggleState()) {
            g_objHero.SetToggleState(0);
            g_objHero.m_dwPendingExerciseTarget = dwTarget;
        } else {
            CKvDialog::PostCmd(kCmdToggleOn, 4);
        }
        if (IsFirstTarget()) PlayConfirmSound(CONFIRM_SOUND_ANSWER);
        return 0;
    }

private:
    bool IsFirstTarget() const { return Target() == 0 || Target() == 1; }
};

}  // namespace

std::unique_ptr<CConfirmHandler> CreateExerciseHandler() { return std::make_unique<CConfirmExerciseHandler>(); }
