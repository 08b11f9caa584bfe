#include "ui/character/DlgSetupHotkey.h"

#include "views/GameUtilitySet.h"

void GetHotKeyTextForCommand(int nCommand, char* pszKey, int nKeySize) {
    if (!pszKey || nKeySize <= 0) return;
    pszKey[0] = '\0';
    CGameUtilitySet* pSet = GetGameUtilitySet();
    if (pSet && !pSet->GetHotKeyTable().GetKeyTextByCommand(nCommand, pszKey, nKeySize)) pszKey[0] = '\0';
}

std::string CDlgSetupHotkey::GetKeyText(int nCommand) const {
    char szKey[64];
    GetHotKeyTextForCommand(nCommand, szKey, sizeof szKey);
    return szKey;
}
