// What the confirm box's buttons do. A box with a handler leaves the answer
// to the handler and only hides; a typed box answers from the row of its
// type number.
#include <algorithm>
#include <climits>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "creatures/XiuzhenManager.h"
#include "hero/Hero.h"
#include "role/GameUI.h"
#include "social/CastleManager.h"
#include "social/InvitationList.h"
#include "social/NobilityManager.h"
#include "social/SyndicateManager.h"
#include "ui/system/DlgConfirm.h"
#include "views/CorpsWarManager.h"
#include "views/MissionManager.h"
#include "views/TrainingGroundMgr.h"

namespace {

// A row's data: a number, or the box's target id.
constexpr int kTypedTarget = INT_MIN;

// One table row: a box of type nType answers by posting command nCmd with nData. Small negative
// numbers such as -1 or -8 are real data, so INT_MIN marks the rows whose data is the box's
// target. Type 6 with target 1234 posts command 49 with 1234, while type 47 posts 35 with -1
// whatever the target is.
struct TypedCommand {
    int nType;
    int nCmd;
    int nData;
};

// The OK rows that post one command.
constexpr TypedCommand kPlainOk[] = {
    {0, 32, 0},      {1, 45, 0},      {3, 64, 0},      {4, 63, 0},      {6, 49, kTypedTarget},      {7, 51, 0},
    {8, 66, 0},      {12, 67, 0},     {13, 91, kTypedTarget},     {14, 100, kTypedTarget},    {15, 110, kTypedTarget},    {17, 112, 0},
    {18, 116, kTypedTarget},    {19, 117, 0},    {20, 120, 0},    {21, 126, 0},    {22, 129, kTypedTarget},    {25, 134, kTypedTarget},
    {27, 50, kTypedTarget},     {30, 148, 0},    {31, 149, 0},    {32, 159, 0},    {34, 160, kTypedTarget},    {35, 166, kTypedTarget},
    {37, 161, kTypedTarget},    {39, 182, 0},    {41, 175, kTypedTarget},    {42, 187, 0},    {43, 188, 0},    {45, 203, kTypedTarget},
    {47, 35, -1},    {52, 211, kTypedTarget},    {53, 27, -1},    {54, 27, -2},    {56, 217, kTypedTarget},    {64, 226, 2},
    {65, 227, -1},   {68, 228, 0},    {69, 236, kTypedTarget},    {70, 231, 1},    {74, 244, 1},    {75, 247, 0},
    {76, 248, -1},   {77, 247, -1},   {78, 249, -1},   {80, 255, 0},    {82, 265, kTypedTarget},    {83, 266, -1},
    {85, 267, -1},   {86, 297, 0},    {90, 289, kTypedTarget},    {413, 289, kTypedTarget},   {91, 291, kTypedTarget},    {411, 291, kTypedTarget},
    {92, 290, kTypedTarget},    {94, 283, 0},    {95, 284, 0},    {96, 316, kTypedTarget},    {98, 319, kTypedTarget},    {99, 333, kTypedTarget},
    {110, 311, 1},   {111, 330, 1},   {112, 322, kTypedTarget},   {113, 323, kTypedTarget},   {116, 327, 0},   {118, 328, 0},
    {220, 359, 0},   {221, 361, 0},   {222, 367, 0},   {224, 423, kTypedTarget},   {225, 565, 1},   {300, 396, kTypedTarget},
    {301, 397, 0},   {302, 397, 0},   {303, 400, 1},   {304, 401, 0},   {305, 402, 0},   {306, 374, 0},
    {307, 376, 0},   {308, 377, 0},   {309, 381, kTypedTarget},   {310, 382, 1},   {311, 383, 1},   {313, 480, 0},
    {523, 480, 0},   {314, 411, 0},   {315, 474, 0},   {316, 514, 0},   {400, 342, kTypedTarget},   {401, 344, kTypedTarget},
    {402, 345, 1},   {403, 346, 1},   {409, 281, 1},   {412, 365, kTypedTarget},   {414, 395, kTypedTarget},   {415, 431, kTypedTarget},
    {416, 453, 1},   {421, 483, 0},   {422, 516, kTypedTarget},   {423, 517, 1},   {424, 519, 1},   {425, 520, 1},
    {426, 528, 0},   {427, 531, 0},   {428, 531, 0},   {429, 533, 0},   {430, 27, -8},   {431, 536, 3},
    {432, 536, 3},   {433, 536, 4},   {434, 512, 1},   {435, 558, 0},   {436, 559, 0},   {437, 560, 0},
    {438, 561, 0},   {440, 566, 1},   {441, 567, 0},   {442, 567, -1},  {443, 570, 1},   {445, 610, kTypedTarget},
    {448, 372, 1},   {449, 372, 1},   {508, 372, 1},   {453, 642, kTypedTarget},   {454, 644, kTypedTarget},   {456, 658, -1},
    {458, 671, kTypedTarget},   {462, 702, kTypedTarget},   {463, 701, -1},  {470, 808, kTypedTarget},   {471, 809, kTypedTarget},   {501, 385, 0},
    {502, 388, kTypedTarget},   {503, 390, kTypedTarget},   {505, 404, kTypedTarget},   {506, 405, 0},   {507, 407, 1},   {509, 415, kTypedTarget},
    {510, 421, 0},   {511, 434, 0},   {512, 436, 0},   {515, 436, 0},   {513, 437, 0},   {514, 439, 0},
    {516, 442, 0},   {517, 467, kTypedTarget},   {519, 470, 0},   {520, 475, 0},   {521, 477, 0},   {522, 478, 0},
    {524, 491, 0},   {525, 497, 0},   {526, 498, kTypedTarget},   {527, 499, 1},   {528, 506, 0},   {530, 575, kTypedTarget},
    {533, 581, kTypedTarget},   {534, 582, kTypedTarget},   {535, 586, kTypedTarget},   {538, 587, kTypedTarget},   {539, 590, 0},   {541, 594, 0},
    {545, 624, kTypedTarget},   {547, 627, 0},   {548, 636, 0},   {549, 457, 0},   {550, 458, 0},   {551, 679, kTypedTarget},
    {553, 679, kTypedTarget},   {552, 682, kTypedTarget},   {554, 684, 0},   {555, 685, kTypedTarget},   {561, 734, 0},   {563, 807, kTypedTarget},
    {603, 3134, 0},  {604, 3134, 0},  {694, 71, kTypedTarget},    {701, 636, 1},   {702, 740, kTypedTarget},   {703, 741, kTypedTarget},
    {804, 723, 0},   {901, 691, 0},   {902, 693, kTypedTarget},   {1001, 3600, kTypedTarget}, {1002, 707, 0},  {1301, 791, kTypedTarget},
    {1404, 844, 0},  {1501, 884, 0},  {1502, 877, 0},  {1503, 879, kTypedTarget},
};

// The cancel rows that post one command.
constexpr TypedCommand kPlainCancel[] = {
    {15, 1003, 0},  {16, 1003, 0},  {40, 1003, 0},  {532, 1003, 0}, {601, 1003, 0}, {22, 130, 0},
    {25, 135, kTypedTarget},   {32, 159, 1},   {35, 387, kTypedTarget},   {38, 176, 1},   {39, 183, 0},   {47, 35, -2},
    {48, 206, 2},   {51, 212, -1},  {119, 354, 0},  {303, 400, 0},  {319, 1858, kTypedTarget}, {416, 453, 2},
    {423, 522, 0},  {425, 522, 0},  {440, 566, 2},  {447, 372, 1},  {508, 654, 0},  {524, 492, 0},
    {527, 499, 0},  {538, 589, kTypedTarget},  {542, 500, 0},  {1002, 708, 0},
};

// The special-button rows.
constexpr TypedCommand kPlainSpecial[] = {
    {13, 243, 0}, {36, 386, 0}, {75, 245, 0}, {410, 364, kTypedTarget}, {411, 364, kTypedTarget}, {413, 364, kTypedTarget}, {441, 568, 0}, {542, 716, 0},
};

// Posts the command of the first row that matches the type and returns TRUE; FALSE means the table
// has no such row and nothing was posted. The array size N is deduced, so a table can grow without
// a count to keep in step. A second row for the same type in one table would never be reached.
template <size_t N>
BOOL PostRow(const TypedCommand (&rows)[N], int nType, int nTarget) {
    for (const TypedCommand& row : rows) {
        if (row.nType != nType) continue;
        // The cast to DWORD turns negative data into a high unsigned value: -1 travels as
        // 0xFFFFFFFF, and the receiver has to read it back as signed.
        CKvDialog::PostCmd(static_cast<DWORD>(row.nCmd), static_cast<DWORD>(row.nData == kTypedTarget ? nTarget : row.nData));
        return TRUE;
    }
    return FALSE;
}

void AddTypedChatText(const char* pszText) { g_objChatMsgManager.AddMsg(pszText, 2005, 0xFF0000, 0, 0, 0); }

// The id is cast to int because the rows compare it with the box's signed target.
int TypedHeroId() { return static_cast<int>(g_objHero.GetID()); }

// Without a syndicate manager this gives an empty name. Row 518 turns an empty entry down before
// it compares, so a hero without a manager matches no typed name.
const char* TypedHeroSynName() {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    return pSyn ? pSyn->GetSynName() : "";
}

}  // namespace

// The buffer holds one byte more than nMax and starts zeroed, so the result is terminated even
// when the field is empty. The limit counts bytes, not characters: with nMax 15 a longer entry
// comes back cut, and a caller that must notice a long entry has to ask for more than its limit.
std::string CDlgConfirm::ReadName(int nMax) {
    std::vector<char> buffer(static_cast<size_t>(nMax) + 1, '\0');
    m_edtName.GetWindowText(buffer.data(), nMax + 1);
    return std::string(buffer.data());
}

// --- OK ---------------------------------------------------------------------------

void CDlgConfirm::OnOk() {
    // The icon goes before anything else because several paths below return early. An OK that is
    // turned down therefore leaves the box open with its icon already removed.
    if (m_imgIcon.IsWindowVisible()) {
        m_imgIcon.ClearIcon();
        m_imgIcon.ShowWindow(SW_HIDE);
    }
    // With a handler the typed rows are skipped altogether. The handler's OnOk runs while the box
    // is still visible, and the box then hides whatever the handler did; it has no return value
    // here to keep the box open.
    if (m_holder.HasHandler()) {
        m_holder.OnOk();
        ShowWindow(SW_HIDE);
        return;
    }
    // This check comes before the row because many rows read the name field again and post it. A
    // text that fails it empties the field and leaves the box open for another try. A hidden name
    // field is not checked, so old text in it cannot block a box that asks for no name.
    if (m_edtName.IsWindowVisible() && !CheckGbkString(ReadName(63).c_str())) {
        AddConfirmLine(100500);
        m_edtName.SetWindowTextA("");
        return;
    }
    // FALSE means the row turned the answer down: the box stays open with its fields as the row
    // left them. The fields are emptied after the row has run, because the row still reads them.
    if (!RunTypedOk()) return;
    if (m_edtAmount.IsWindowVisible()) m_edtAmount.SetWindowTextA("");
    if (m_edtName.IsWindowVisible()) m_edtName.SetWindowTextA("");
    ShowWindow(SW_HIDE);
}

// The OK row of the type; FALSE keeps the box open.
BOOL CDlgConfirm::RunTypedOk() {
    const int nT = m_nTarget;
    const int nA = m_nAmount;
    // The table is asked first, so a type listed there never reaches the switch. A type that needs
    // a condition or a second command belongs in the switch and must be absent from kPlainOk.
    if (PostRow(kPlainOk, m_nType, nT)) return TRUE;
    switch (m_nType) {
    // Types 2 and 33 send a different value when the target is the hero's own id: type 2 posts 46
    // with 10 for the hero and with 0 for anyone else.
    case 2: PostConfirmCmd(46, nT == TypedHeroId() ? 10 : 0); break;
    case 33: PostConfirmCmd(48, nT == TypedHeroId() ? 1 : 0); break;
    case 5:
    case 10:
    case 11:
    case 457:
        // An amount of zero or less posts nothing, yet the box still closes because the row ends
        // in TRUE. Type 10 with amount 500 posts 92 with 500; type 457 posts 667. The field can be
        // emptied here since the post used the copy in nA.
        if (nA > 0) PostConfirmCmd(m_nType == 5 ? 65 : m_nType == 10 ? 92 : m_nType == 11 ? 95 : 667, nA);
        m_edtAmount.SetWindowTextA("");
        break;
    case 9:
        // The test for a positive amount must stay first: a negative amount cast to DWORD would
        // become a huge number. A hero with 300 who enters 500 sends nothing, and the box closes.
        if (nA > 0 && g_objHero.GetMoney() >= static_cast<DWORD>(nA)) PostConfirmCmd(52, nA);
        m_edtAmount.SetWindowTextA("");
        break;
    // Both parts share one 32-bit value, so each has 16 bits. Amount 3 and target 70000 (0x11170)
    // give 196608 + 4464 = 201072: the target keeps only its low word, and the amount has room up
    // to 65535.
    case 29:
        // The amount in the high 16 bits above the target's low 16 bits, as unsigned words.
        if (nA >= 1) PostConfirmCmd(136, static_cast<int>((static_cast<DWORD>(nA) << 16) | (static_cast<DWORD>(nT) & 0xFFFF)));
        break;
    case 93:
        if (nA >= 1) PostConfirmCmd(285, nA);
        break;
    // Zero is a valid answer here, unlike in the other amount rows, so 0 is posted as well.
    case 504:
        if (nA >= 0) PostConfirmCmd(391, nA);
        break;
    case 16:
    case 532:
    case 601:
        if (nT != 0)
            PostConfirmCmd(111, nT);
        else
            PostConfirmCmd(185, 20);
        break;
    case 49: PostConfirmCmd(208, -nT); break;
    case 55: PostConfirmCmd(215, -nT); break;
    // The three types map to consecutive commands: 1401 posts 840, 1402 posts 841 and 1403 posts
    // 842, with the target negated.
    case 1401:
    case 1402:
    case 1403: PostConfirmCmd(840 + (m_nType - 1401), -nT); break;
    // Only the last three decimal digits of the target are sent: 12345 posts 345. Type 81 does the
    // same.
    case 71: PostConfirmCmd(233, nT % 1000); break;
    case 81: PostConfirmCmd(260, nT % 1000); break;
    case 450: PostConfirmCmd(637, nT + 1000); break;
    case 452: PostConfirmCmd(638, nT + 1000); break;
    case 455: PostConfirmCmd(660, nT == 2120 ? 20 : nT == 2021 ? 21 : nT); break;
    case 50: PostConfirmCmd(211, nT == 2 ? 2 : 1); break;
    // Types 58, 87 and 1308 act for target 1 alone; with another target OK just closes the box.
    case 58:
        if (nT == 1) PostConfirmCmd(219, 1);
        break;
    case 87:
        if (nT == 1) PostConfirmCmd(297, 0);
        break;
    case 1308:
        if (nT == 1) PostConfirmCmd(3913, 1);
        break;
    case 46:
        // Target 1 has a money condition: 50000 is enough and posts 3913 before 151, while 49999
        // posts 3911 in their place. Other targets post 151 without looking at the money.
        if (nT != 1) {
            PostConfirmCmd(151, nT);
        } else if (g_objHero.GetMoney() > 49999) {
            PostConfirmCmd(3913, 1);
            PostConfirmCmd(151, 1);
        } else {
            PostConfirmCmd(3911, 290027);
        }
        break;
    case 36: {
        // The status bits are tested before the name is read. Both refusals return FALSE, so the
        // player keeps the box and the text typed so far.
        if (g_objHero.TestStatusBit65() || g_objHero.TestStatusBit66()) {
            AddConfirmLine(160253);
            return FALSE;
        }
        const std::string strName = ReadName(15);
        if (strName.empty()) {
            AddConfirmLine(160251);
            return FALSE;
        }
        // The command carries just 0, so the name has to be in the input text before the post for
        // whoever reads it through GetInputText.
        SetInputText(strName.c_str());
        PostConfirmCmd(384, 0);
        break;
    }
    case 38:
        // Here the name replaces the box's message instead of the input text, and again it is
        // stored before the command goes out.
        SetMessage(ReadName(15).c_str());
        PostConfirmCmd(176, 0);
        break;
    case 67:
    case 408:
        SetMessage(ReadName(15).c_str());
        // The target's upper part picks the value: 65543 / 65536 is 1 and posts -5, while target 7
        // gives 0 and posts -6.
        PostConfirmCmd(27, nT / 65536 == 1 ? -5 : -6);
        break;
    case 318: {
        // The emptiness test looks at the trimmed name, but the 15-byte limit applies before
        // trimming, so characters that are trimmed off still use up the limit.
        const std::string strName = TrimConfirmText(ReadName(15));
        if (strName.empty()) {
            AddConfirmLine(145600);
            return FALSE;
        }
        SetMessage(strName.c_str());
        PostConfirmCmd(596, nT);
        break;
    }
    case 518: {
        const std::string strName = ReadName(255);
        if (strName.empty()) return FALSE;
        // The name of the hero's own syndicate posts no command, but it counts as answered and the
        // box closes. An empty entry keeps it open.
        if (strName == TypedHeroSynName()) {
            AddConfirmLine(160492);
            AddConfirmLine(160492);
        } else {
            SetInputText(strName.c_str());
            PostConfirmCmd(468, 0);
        }
        break;
    }
    case 223: {
        const std::string strText = ReadName(31);
        // The field is emptied before the test, so it ends up blank on both paths; the text to
        // send lives on in the local copy.
        m_edtName.SetWindowTextA("");
        if (strText.empty()) {
            AddConfirmLine(110103);
            return FALSE;
        }
        g_objHero.SendStringAction31(strText.c_str());
        break;
    }
    case 531: {
        // Reading up to 255 bytes lets the length test see the real length. With a limit of 15
        // here, a 20-byte name would be cut and pass as a valid one.
        const std::string strName = ReadName(255);
        if (strName.size() < 16)
            GetCastleManager()->SendNameQuery143(strName.c_str());
        else
            AddConfirmLine(160766);
        break;
    }
    case 48:
        if (g_objHero.TestStatusBit65()) {
            AddConfirmLine(140756);
            return FALSE;
        }
        PostConfirmCmd(206, 1);
        break;
    case 119:
        // A full package keeps the box open, so the player can make room and press OK again.
        if (g_objHero.GetPackageAmount(1) >= CHero::GetPackageCapacity(1)) {
            AddTypedChatText(GameText(160183));
            return FALSE;
        }
        PostConfirmCmd(353, 0);
        break;
    case 40:
        // The item is put away before 1003 is posted. Cancel for this type posts the same 1003
        // without moving the item.
        g_objHero.PutItemInBestionPackage(static_cast<OBJID>(nT));
        PostConfirmCmd(1003, 0);
        break;
    case 319:
        PostConfirmCmd(622, 0);
        PostConfirmCmd(444, 0);
        break;
    case 404: {
        PostConfirmCmd(347, 0);
        // The member is lowered, not the copy nT, and the chat line shows the lowered value. With
        // something pending, target 3 becomes 2 and the line says 2; target 1 becomes 0 and no
        // line appears.
        if (g_objHero.GetPendingCount(0) != 0) --m_nTarget;
        if (m_nTarget != 0) {
            char szText[256] = "";
            if (FormatGameText(szText, sizeof szText, GameText(129239), {m_nTarget})) AddTypedChatText(szText);
        }
        break;
    }
    case 405: {
        PostConfirmCmd(348, 0);
        char szText[256] = "";
        if (FormatGameText(szText, sizeof szText, GameText(129240), {nT})) AddTypedChatText(szText);
        break;
    }
    case 464:
        PostConfirmCmd(1486, -1);
        GetTrainingGroundMgr()->SendAction244(nT);
        break;
    case 542:
    case 802:
        GetNobilityManager()->SendDataArray214(static_cast<DWORD>(nT));
        PostConfirmCmd(715, 0);
        break;
    case 801:
        GetNobilityManager()->SendDonation(static_cast<DWORD>(nT));
        PostConfirmCmd(715, 0);
        break;
    case 803: PostConfirmCmd(718, nT); break;
    case 543: GetCorpsWarManager()->SendStatusQuery(); break;
    case 605:
    case 606:
        if (m_nType == 605)
            GetInvitationList()->SendRequest112WithHero();
        else
            GetInvitationList()->SendRequest109();
        PostConfirmCmd(3016, 0);
        break;
    case 903:
    case 904:
    case 905: {
        const DWORD dwBit = m_nType == 903 ? 4 : m_nType == 904 ? 16 : 8;
        IGameUI* pUI = GetGameUI();
        if (pUI && (pUI->GetMode() & dwBit) && pUI->GetModeByte1())
            PostConfirmCmd(727 + (m_nType - 903), nT);
        else
            AddConfirmLine(190050);
        break;
    }
    case 1101: GetMissionManager()->SendMissionQuery(); break;
    case 3619:
        GetMissionManager()->SendMissionQuery2(nT);
        if (nT == 0) PostConfirmCmd(3620, 0);
        break;
    case 1102:
        if (IGameUI* pUI = GetGameUI()) pUI->SendFamilyRankAction287();
        break;
    case 1103:
        if (IGameUI* pUI = GetGameUI()) pUI->SendStringAction295();
        break;
    case 3624: GetXiuzhenManager()->SendQuery(); break;
    case 3814: PostConfirmCmd(3815, 0); break;
    default: break;
    }
    // Types without a row or a case also end here, so OK closes their box without posting
    // anything.
    return TRUE;
}

// --- cancel ------------------------------------------------------------------------

void CDlgConfirm::OnCancel() {
    if (m_imgIcon.IsWindowVisible()) {
        m_imgIcon.ClearIcon();
        m_imgIcon.ShowWindow(SW_HIDE);
    }
    // Cancel cannot be turned down: neither path reports a result, and the box hides after both.
    if (m_holder.HasHandler())
        m_holder.OnCancel();
    else
        RunTypedCancel();
    ShowWindow(SW_HIDE);
}

// Like OK, this asks the table first and then the cases that need more than one fixed command. A
// type found in neither simply closes.
void CDlgConfirm::RunTypedCancel() {
    const int nT = m_nTarget;
    if (PostRow(kPlainCancel, m_nType, nT)) return;
    switch (m_nType) {
    // The first argument is not the box type: types 0, 1, 27, 30 and 31 pass 1, 2, 0, 3 and 4.
    case 0: g_objHero.RefuseRequest(1, nullptr); break;
    case 1: g_objHero.RefuseRequest(2, nullptr); break;
    case 2:
        // When the target is the hero, cancel posts command 46 with 1, against the 10 that OK
        // sends; for another target it refuses the request instead.
        if (nT == TypedHeroId())
            PostConfirmCmd(46, 1);
        else
            g_objHero.RefuseRequest(2, nullptr);
        break;
    case 27: g_objHero.RefuseRequest(0, nullptr); break;
    case 30: g_objHero.RefuseRequest(3, nullptr); break;
    case 31: g_objHero.RefuseRequest(4, nullptr); break;
    case 6: AddConfirmLine(260017); break;
    // The sign tells the two answers apart: with target 7, OK posts 203 with 7 from its table and
    // cancel posts 203 with -7.
    case 45: PostConfirmCmd(203, -nT); break;
    case 52: g_objHero.m_bCrystalQuestion = FALSE; break;
    case 67:
    // The upper part of the target returns as an offset from 100: target 65543 posts 101 and
    // target 7 posts 100.
    case 408: PostConfirmCmd(27, nT / 65536 + 100); break;
    case 455:
        if (nT == 2021)
            PostConfirmCmd(659, -1);
        else
            PostConfirmCmd(660, -1);
        break;
    default: break;
    }
}

// --- the other buttons -------------------------------------------------------------

void CDlgConfirm::OnSpecial() {
    if (m_holder.HasHandler()) {
        m_holder.OnSpecial();
        ShowWindow(SW_HIDE);
        return;
    }
    RunTypedSpecial();
    ShowWindow(SW_HIDE);
}

void CDlgConfirm::RunTypedSpecial() {
    const int nT = m_nTarget;
    if (PostRow(kPlainSpecial, m_nType, nT)) return;
    // If the hero's toggle is on, it is switched off and the target is kept in the hero for later
    // use; no command is posted here. If it is off, 1214 goes out at once.
    if (m_nType == 22) {
        if (g_objHero.GetToggleState()) {
            g_objHero.SetToggleState(0);
            g_objHero.m_dwPendingExerciseTarget = static_cast<DWORD>(nT);
        } else {
            PostConfirmCmd(1214, 4);
        }
    } else if (m_nType == 801) {
        // One unit of money per 3000 of the target, rounded up: 3000 needs 1, 3001 needs 2 and 0
        // needs none. The sum is done in 64 bits, so adding 2999 to a target near the DWORD limit
        // cannot wrap to a small price.
        const UI64 u64Need = (static_cast<UI64>(static_cast<DWORD>(nT)) + 2999) / 3000;
        if (g_objHero.GetMoney() < u64Need)
            PostConfirmCmd(1197, 190074);
        else
            PostConfirmCmd(714, nT);
    }
}

void CDlgConfirm::OnRegisterId() {
    PostConfirmCmd(592, 0);
    // The layout stays 0 without a handler, so a typed box is judged by its type alone. The
    // command above is posted in every case, but the box hides just for type 540 or layouts 14 and
    // 15; otherwise the question stays open.
    int nLayout = 0;
    if (m_holder.HasHandler()) {
        CMyData params;
        m_holder.GetParams(params);
        nLayout = ConfirmInt(params, "confirmTypeCFM");
    }
    if (m_nType == 540 || nLayout == 14 || nLayout == 15) ShowWindow(SW_HIDE);
}

// This works on the target directly, with or without a handler, and posts the same 35 with -1 as
// the OK row of type 47.
void CDlgConfirm::OnBusinessPartner() {
    g_objHero.ApplyAddFriend(static_cast<OBJID>(m_nTarget), 1);
    PostConfirmCmd(35, -1);
    ShowWindow(SW_HIDE);
}

void CDlgConfirm::OnTrainingGround() {
    // For any other type the button does nothing and the box stays open.
    if (m_nType != 22) return;
    ShowWindow(SW_HIDE);
    PostConfirmCmd(1484, 0);
}

// Closing gives no answer from here: neither the handler's OnCancel nor the typed cancel row is
// run, unlike with the cancel button.
void CDlgConfirm::OnClose() { ShowWindow(SW_HIDE); }
