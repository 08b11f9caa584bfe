#include "ui/character/DlgSetupHotkey.h"

#include "views/GameUtilitySet.h"

std::string CDlgSetupHotkey::GetKeyText(int nCommand) const {
    CGameUtilitySet* pSet = GetGameUtilitySet();
    char szKey[64] = "";
    if (!pSet || !pSet->GetHotKeyTable().GetKeyTextByCommand(nCommand, szKey, sizeof szKey)) return std::string();
    return szKey;
}
