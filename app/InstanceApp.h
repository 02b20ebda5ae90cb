#pragma once
#include "framework/WinApp.h"
#include <string>

// Application base of the program: the window class under the instance name, the
// single-instance guard and the common-controls version.
class CInstanceApp : public fw::CWinApp {
public:
    explicit CInstanceApp(const char* instanceName);

    BOOL InitApplication() override;
    BOOL InitInstance() override;

    // True when no running instance was found; false after bringing one to the front.
    bool IsFirstInstance();
    DWORD GetComCtlVersion();

    std::string m_strInstanceName;
    DWORD m_dwComCtlVersion = 0xFFFFFFFF;
};
