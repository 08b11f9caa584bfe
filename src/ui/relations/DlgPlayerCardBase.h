// The base of the small cards that show one person of a relation list: the
// role id shown, the view button (the person's appearance in the viewing
// figure, asked of the server when the person is not in the scene), the
// private chat button and the panel slot a shown card closes. A card supplies
// the person's name and portrait code from its own list's record.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"
#include "role/RoleId.h"

class CDlgPlayerCardBase : public CKvDialog {
public:
    // The controls of the shared card message map.
    enum { IDC_CLOSE = 1180, IDC_VIEW = 5263, IDC_PRIVATE_CHAT = 5266 };

    explicit CDlgPlayerCardBase(int nTemplateId, CJxBaseWindow* pParent = nullptr);

    // The person's name and portrait code; null and 0 once the record is gone.
    virtual const char* GetPlayerName() = 0;
    virtual DWORD GetPortraitCode() = 0;

    OBJID GetPlayerId() const { return m_idPlayer; }
    void OnViewPlayer();
    void OnPrivateChat();
    void OnClose() { ShowWindow(SW_HIDE); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;

protected:
    // Close, view and private chat of the cards that share one message map.
    void MessageMap() override;

    OBJID m_idPlayer = 0;
};
