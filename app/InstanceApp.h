#pragma once
#include "framework/WinApp.h"
#include "app/ComCtlVersion.h"
#include "config/RegistryAccess.h"
#include "config/win/ShellFolderLookup.h"
#include "config/win/WinRegistryStore.h"
#include "paths/win/WinCodePage.h"
#include <string>

namespace app {

// Application base of the program: the window class under the instance name, the
// single-instance guard, the common-controls version, the registry operations over the
// Windows registry and the shell's special folders (GetFolderPath).
class CInstanceApp : public fw::CWinApp, public config::ShellFolderLookup {
public:
    explicit CInstanceApp(const char* instanceName);

    BOOL InitApplication() override;
    BOOL InitInstance() override;

    // True when no running instance was found; false after bringing one to the front.
    bool IsFirstInstance();
    DWORD GetComCtlVersion();

    // The registry operations: one value in one hive, and settings read per user, then per
    // machine, then by default, and written per user only.
    const config::RegistryAccess& GetRegistry() const { return m_registry; }
    // The system's code page, for everything the run hands it to.
    const paths::CodePage& GetCodePage() const { return m_codePage; }

    std::string m_strInstanceName;
    DWORD m_dwComCtlVersion = kComCtlVersionUnknown;

private:
    config::WinRegistryStore m_registryStore;
    paths::WinCodePage m_codePage;
    config::RegistryAccess m_registry{m_registryStore, m_codePage};
};

} // namespace app
