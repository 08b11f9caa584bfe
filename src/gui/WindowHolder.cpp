#include "gui/WindowHolder.h"

#include "gui/KvDialog.h"
#include "gui/MyDialog.h"

CWindowHolder::~CWindowHolder() = default;

void CWindowHolder::Show() {
    if (m_pDialog && !m_pDialog->IsWindowVisible()) {
        if (m_fnOpen) m_fnOpen();
        m_pDialog->RestoreShowState();
    }
    if (m_pMfcDialog && !m_pMfcDialog->IsOpen()) {
        if (m_fnOpen) m_fnOpen();
        m_pMfcDialog->RestoreShowState();
    }
}

void CWindowHolder::Hide() {
    if (m_pDialog && m_pDialog->IsWindowVisible()) {
        m_pDialog->SaveShowState();
        m_pDialog->ShowWindow(SW_HIDE);
    }
    if (m_pMfcDialog && m_pMfcDialog->IsOpen()) {
        m_pMfcDialog->SaveShowState();
        m_pMfcDialog->EnableWindow(FALSE);
    }
}

CMyDialog* CWindowHolder::GetMfcDialog() { return m_pMfcDialog; }
CKvDialog* CWindowHolder::GetDialog() { return m_pDialog; }
