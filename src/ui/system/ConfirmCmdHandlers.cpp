// The confirm kinds whose answers only post commands, as one table: what a
// kind writes into its request when it opens, the prompts it draws, whether
// it shows the amount field, and what OK and cancel post.
#include <climits>
#include <cstring>

#include "ui/system/ConfirmHandlerClasses.h"
#include "ui/system/DlgConfirm.h"

namespace {

// A posted value: a number, the target or the typed amount.
constexpr int kRowTarget = INT_MIN;
// Both markers sit at the very bottom of the int range, away from the small numbers the rows post.
// Post swaps them for the real value, so a row cannot send these two numbers themselves.
constexpr int kRowAmount = INT_MIN + 1;

// DEFAULT hands the answer to the base handler, which works from the request's own command or
// listener, and the row's other fields for that answer are then ignored. OWN uses the row's fields
// instead of the base.
enum Answer { DEFAULT, OWN };
// What must hold before OK posts its commands. It does not hold back the clearing of the amount or
// the sound.
enum Condition { ALWAYS, TARGET_ONE, AMOUNT_POSITIVE, AMOUNT_WITHIN_MONEY };

// An integer written into the parameters when the box opens; a null name marks an unused slot.
struct Key {
    const char* pszName;
    int nValue;
};
// A text at an offset from the box's corner; text id 0 marks an unused slot.
struct Prompt {
    DWORD idText;
    int x;
    int y;
    int nSize;
};
// Command 0 means that nothing is posted. The data is a plain number or one of the two markers
// above.
struct Command {
    int nCmd;
    int nData;
};
// One kind of question. The rows are filled by position, so a new field in the middle shifts the
// values after it in every row; slots left out become zero or null and are skipped. For example,
// kind 100037 posts 622 and then 444, both with 0, on OK, and 1858 with the target on cancel.
struct CmdRow {
    int nKind;
    const char* pszClass;
    Key keys[2];
    const char* pszOpenSound;
    Prompt prompts[2];
    bool bAmountField;
    Answer ok;
    Condition okCondition;
    Command okPosts[2];
    bool bClearAmount;
    const char* pszOkSound;
    Answer cancel;
    Command cancelPost;
    DWORD idCancelLine;
    const char* pszCancelSound;
};

// clang-format off
const CmdRow kRows[] = {
    {100008, "CConfirmBestionSkillHandler", {}, nullptr, {{64010, 47, 48, 18}}, false,
     OWN, ALWAYS, {{182, 0}}, false, CONFIRM_SOUND_ANSWER, OWN, {183, 0}, 0, CONFIRM_SOUND_ANSWER},
    {100012, "CConfirmGemInlayHandler", {{"STextWidthCFM", 20}, {"STextFontSizeCFM", 17}}, nullptr, {}, false,
     OWN, TARGET_ONE, {{219, 1}}, false, nullptr, DEFAULT, {}, 0, nullptr},
    {100018, "CConfirmAmount65Handler", {}, nullptr, {{10006, 14, 48, 18}}, true,
     OWN, AMOUNT_POSITIVE, {{65, kRowAmount}}, true, CONFIRM_SOUND_MONEY, OWN, {}, 0, CONFIRM_SOUND_MONEY},
    {100019, "CConfirmAmount52Handler", {}, nullptr, {{10010, 27, 48, 18}}, true,
     OWN, AMOUNT_WITHIN_MONEY, {{52, kRowAmount}}, true, nullptr, DEFAULT, {}, 0, nullptr},
    {100020, "CConfirmAmount92Handler", {}, nullptr, {{10353, 30, 48, 18}}, true,
     OWN, AMOUNT_POSITIVE, {{92, kRowAmount}}, true, nullptr, DEFAULT, {}, 0, nullptr},
    {100021, "CConfirmAmount95Handler", {}, nullptr, {{10353, 27, 48, 18}}, true,
     OWN, AMOUNT_POSITIVE, {{95, kRowAmount}}, true, nullptr, DEFAULT, {}, 0, nullptr},
    {100027, "CConfirmAmount136Handler", {}, nullptr, {{10027, 27, 48, 18}}, true,
     OWN, AMOUNT_POSITIVE, {{136, kRowAmount}}, false, nullptr, DEFAULT, {}, 0, nullptr},
    {100035, "CConfirmCmd297Handler", {}, nullptr, {}, false,
     OWN, TARGET_ONE, {{297, 0}}, false, nullptr, DEFAULT, {}, 0, nullptr},
    {100037, "CConfirmCmd622Handler", {}, nullptr, {}, false,
     OWN, ALWAYS, {{622, 0}, {444, 0}}, false, nullptr, OWN, {1858, kRowTarget}, 0, nullptr},
    {100047, "CConfirmCmd3913Handler", {}, nullptr, {}, false,
     OWN, TARGET_ONE, {{3913, 1}}, false, nullptr, DEFAULT, {}, 0, nullptr},
    {100049, "CConfirmCmd49Handler", {}, nullptr, {}, false,
     OWN, ALWAYS, {{49, kRowTarget}}, false, CONFIRM_SOUND_ANSWER, OWN, {}, 260017, CONFIRM_SOUND_ANSWER},
    {100050, "CConfirmCmd66Handler", {}, nullptr, {{10009, 47, 58, 18}}, false,
     OWN, ALWAYS, {{66, 0}}, false, nullptr, DEFAULT, {}, 0, nullptr},
    {100051, "CConfirmCmd67Handler", {}, nullptr, {}, false,
     OWN, ALWAYS, {{67, 0}}, false, CONFIRM_SOUND_ANSWER, OWN, {}, 0, CONFIRM_SOUND_ANSWER},
    {100052, "CConfirmCmd110Handler", {}, nullptr, {{10371, 27, 48, 18}}, false,
     OWN, ALWAYS, {{110, kRowTarget}}, false, nullptr, OWN, {1003, 0}, 0, nullptr},
    {100053, "CConfirmCmd116Handler", {}, nullptr, {{10394, 27, 48, 18}}, false,
     OWN, ALWAYS, {{116, kRowTarget}}, false, nullptr, DEFAULT, {}, 0, nullptr},
    {100054, "CConfirmText10415Handler", {}, nullptr, {{10415, 50, 48, 18}}, false,
     DEFAULT, ALWAYS, {}, false, nullptr, DEFAULT, {}, 0, nullptr},
    {100056, "CConfirmCmd134Handler", {}, nullptr, {{10021, 50, 54, 18}}, false,
     OWN, ALWAYS, {{134, kRowTarget}}, false, nullptr, OWN, {135, kRowTarget}, 0, nullptr},
    {100057, "CConfirmText10034Handler", {}, nullptr, {{10034, 28, 58, 18}}, false,
     DEFAULT, ALWAYS, {}, false, nullptr, DEFAULT, {}, 0, nullptr},
    {100058, "CConfirmText150001Handler", {}, nullptr, {{150001, 25, 25, 16}, {150004, 15, 46, 16}}, false,
     DEFAULT, ALWAYS, {}, false, nullptr, DEFAULT, {}, 0, nullptr},
    {100059, "CConfirmText150002Handler", {}, nullptr, {{150002, 25, 25, 16}, {150005, 15, 46, 16}}, false,
     DEFAULT, ALWAYS, {}, false, nullptr, DEFAULT, {}, 0, nullptr},
    {100065, "CConfirmCmd400Handler", {{"iAddYCFM", 10}}, nullptr, {}, false,
     OWN, ALWAYS, {{400, 1}}, false, nullptr, OWN, {400, 0}, 0, nullptr},
    {100066, "CConfirmCmd396Handler", {{"STextYCFM", -5}, {"STextFontSizeCFM", 16}}, nullptr, {}, false,
     OWN, ALWAYS, {{396, kRowTarget}}, false, nullptr, DEFAULT, {}, 0, nullptr},
    {100067, "CConfirmCmd499Handler", {{"iAddYCFM", 10}}, nullptr, {}, false,
     OWN, ALWAYS, {{499, 1}}, false, nullptr, OWN, {499, 0}, 0, nullptr},
    {100078, "CConfirmCmd236Handler", {}, "sound/10306.wav", {}, false,
     OWN, ALWAYS, {{236, kRowTarget}}, false, CONFIRM_SOUND_NAME, OWN, {}, 0, CONFIRM_SOUND_NAME},
    {100088, "CConfirmCmd850Handler", {}, nullptr, {}, false,
     OWN, ALWAYS, {{850, 1}}, false, nullptr, DEFAULT, {}, 0, nullptr},
    {100089, "CConfirmCmd120Handler", {}, nullptr, {}, false,
     OWN, ALWAYS, {{120, 0}}, false, nullptr, DEFAULT, {}, 0, nullptr},
    {100090, "CConfirmCmd884Handler", {}, nullptr, {}, false,
     OWN, ALWAYS, {{884, 0}}, false, nullptr, DEFAULT, {}, 0, nullptr},
    {100091, "CConfirmCmd919Handler", {}, nullptr, {}, false,
     OWN, ALWAYS, {{919, 0}}, false, nullptr, DEFAULT, {}, 0, nullptr},
};
// clang-format on

class CConfirmCmdTableHandler : public CConfirmHandler {
public:
    explicit CConfirmCmdTableHandler(const CmdRow& row) : m_row(row) {}

    const char* GetClassName() const override { return m_row.pszClass; }

    BOOL SetParams(const CMyData& request) override {
        // The base goes first because it empties the parameters and sets the defaults; keys
        // written before it would be lost. Coming last, they also win over the request: kind
        // 100012 turns the default text width 22 into 20 and the font size 16 into 17.
        const BOOL bResult = CConfirmHandler::SetParams(request);
        for (const Key& key : m_row.keys)
            if (key.pszName) SetInt(key.pszName, key.nValue);
        if (m_row.pszOpenSound) PlayConfirmSound(m_row.pszOpenSound);
        return bResult;
    }

    void ShowHook() override {
        // Kind 100058 uses both slots, with texts at 25, 25 and 15, 46; kinds without a prompt
        // draw nothing here.
        for (const Prompt& prompt : m_row.prompts)
            if (prompt.idText) ShowText(prompt.x, prompt.y, prompt.idText, prompt.nSize);
        if (m_row.bAmountField) ShowAmountField();
    }

    void OnOk() override {
        if (m_row.ok == DEFAULT) {
            CConfirmHandler::OnOk();
            return;
        }
        // The posts go out in table order. A failed condition skips them silently, but the lines
        // below still run: for kind 100018 an amount of 0 posts nothing, yet the field is emptied
        // and the sound plays.
        if (Passes())
            for (const Command& post : m_row.okPosts)
                if (post.nCmd) Post(post);
        if (m_row.bClearAmount) ConfirmBox().AmountEdit().SetWindowTextA("");
        if (m_row.pszOkSound) PlayConfirmSound(m_row.pszOkSound);
    }

    // An OWN row without a command still replaces the base answer, so kind 100051 just plays its
    // sound and neither the request's cancel command nor its listener is reached.
    void OnCancel() override {
        if (m_row.cancel == DEFAULT) {
            CConfirmHandler::OnCancel();
            return;
        }
        if (m_row.cancelPost.nCmd) Post(m_row.cancelPost);
        if (m_row.idCancelLine) AddConfirmLine(m_row.idCancelLine);
        if (m_row.pszCancelSound) PlayConfirmSound(m_row.pszCancelSound);
    }

private:
    bool Passes() const {
        const int nAmount = Int("nEdtDataNumCFM");
        // A missing amount reads as 0, so it fails in the same way as a typed 0 or a negative
        // number.
        const bool bAmount = ConfirmHasInt(m_data, "nEdtDataNumCFM") && nAmount > 0;
        switch (m_row.okCondition) {
        case TARGET_ONE: return Target() == 1;
        case AMOUNT_POSITIVE: return bAmount;
        // The amount is known to be above 0 by the time it is cast, so the unsigned comparison
        // keeps its value. An amount equal to the hero's money passes; 500 against 499 does not.
        case AMOUNT_WITHIN_MONEY: return bAmount && static_cast<DWORD>(nAmount) <= HeroMoney();
        // ALWAYS has no case of its own and ends here.
        default: return true;
        }
    }

    void Post(const Command& post) const {
        // The markers are resolved when the answer is given, not when the box opens: with target
        // 7, the row {49, kRowTarget} posts command 49 with 7.
        const int nData = post.nData == kRowTarget ? Target() : post.nData == kRowAmount ? Int("nEdtDataNumCFM") : post.nData;
        CKvDialog::PostCmd(static_cast<DWORD>(post.nCmd), static_cast<DWORD>(nData));
    }

    // A reference into the static table, which outlives every handler made from it; a row built on
    // the stack must not be passed in.
    const CmdRow& m_row;
};

}  // namespace

// Makes a fresh handler on each call, owned by the caller. Null means that the table has no row
// for this kind. The first match wins, so a second row with the same kind would never be reached.
std::unique_ptr<CConfirmHandler> CreateCmdTableHandler(int nKind) {
    for (const CmdRow& row : kRows)
        if (row.nKind == nKind) return std::make_unique<CConfirmCmdTableHandler>(row);
    return nullptr;
}
