// What the window managers of both dialog bases keep of a window: a holder
// that wraps one dialog with the owner's function that opens it, and one
// timed command of the window command queue.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/core/Types.h"

class CKvDialog;
class CMyDialog;

class CWindowHolder {
public:
    // `pfnOpen` is called on `pOwner` to open the wrapped dialog (it checks its
    // own conditions). Either dialog may be null.
    template <class Owner>
    CWindowHolder(void (Owner::*pfnOpen)(), Owner* pOwner, CMyDialog* pMfcDialog, CKvDialog* pDialog)
        : m_fnOpen(pOwner && pfnOpen ? std::function<void()>([pOwner, pfnOpen] { (pOwner->*pfnOpen)(); })
                                     : std::function<void()>()),
          m_pOwner(pOwner),
          m_pMfcDialog(pMfcDialog),
          m_pDialog(pDialog) {}
    // A plain holder: showing it shows the hidden dialog itself (mode 5), or
    // opens the framework dialog.
    CWindowHolder(void* pOwner, CMyDialog* pMfcDialog, CKvDialog* pDialog)
        : m_pOwner(pOwner), m_pMfcDialog(pMfcDialog), m_pDialog(pDialog) {}
    virtual ~CWindowHolder();
    CWindowHolder(const CWindowHolder&) = delete;
    CWindowHolder& operator=(const CWindowHolder&) = delete;

    // For each wrapped dialog that is not shown: the open function, then the
    // dialog's RestoreShowState.
    virtual void Show();
    // For each wrapped dialog that is shown: its SaveShowState, then it is hidden.
    virtual void Hide();
    virtual CMyDialog* GetMfcDialog();
    virtual CKvDialog* GetDialog();
    // The object whose function opens the dialog.
    void* GetOwner() const { return m_pOwner; }

private:
    std::function<void()> m_fnOpen;
    void* m_pOwner;
    CMyDialog* m_pMfcDialog;
    CKvDialog* m_pDialog;
};

// The holder of a dialog that opens itself from its RestoreShowState (it
// posts the command that opens it): showing it only runs that hook, so that
// the opening is not done twice (a toggle would shut it again).
class CSelfOpeningHolder : public CWindowHolder {
public:
    CSelfOpeningHolder(void* pOwner, CKvDialog* pDialog) : CWindowHolder(pOwner, nullptr, pDialog) {}
    void Show() override;
};

// Window command modes.
constexpr int WINDOW_CMD_SHOW = 0;
constexpr int WINDOW_CMD_HIDE = 1;

// One queued command: shows or hides its dialogs once it is due. The holders
// belong to the registry, not to the command.
struct WindowCmd {
    int nMode = WINDOW_CMD_SHOW;
    DWORD dwDue = 0;
    std::map<int, CWindowHolder*> mapHolder;
    // The command said once that it keeps an exempt dialog.
    BOOL bExemptLogged = FALSE;
};

// Due at `now`, across the clock's wrap too.
inline bool IsWindowCmdDue(const WindowCmd& cmd, DWORD now) { return static_cast<int32_t>(now - cmd.dwDue) >= 0; }
// Shows or hides one holder as the command's mode says.
void RunWindowCmd(const WindowCmd& cmd, CWindowHolder* pHolder);
// Takes a finished command out of its queue and frees it. A holder's open
// function may have pushed commands meanwhile, so it is looked up again and
// `i` is set to where the next command now stands.
void RetireWindowCmd(std::vector<WindowCmd*>& queue, WindowCmd* pCmd, size_t& i);
