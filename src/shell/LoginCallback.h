// The login chain's entry into the main window: CMyShellDlg::OnLoginCallback
// (declared with the main window). Tests watch the calls through an observer.
#pragma once

#include <functional>

using LoginCallbackObserver = std::function<void(int nCode, int nData, int nData2)>;
// Called with every code before it is carried out; an empty one removes it.
void SetLoginCallbackObserver(LoginCallbackObserver observer);
