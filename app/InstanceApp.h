#pragma once
#include "framework/WinApp.h"
#include "config/DefaultLocations.h"
#include "config/RegistryAccess.h"
#include "config/win/WinRegistryStore.h"
#include "paths/win/WinCodePage.h"
#include <cstdint>
#include <string>

// Application base of the program: the window class under the instance name, the
// single-instance guard, the common-controls version, the registry operations over the
// Windows registry and the shell's special folders.
class CInstanceApp : public fw::CWinApp, public config::FolderLookup {
public:
    explicit CInstanceApp(const char* instanceName);

    BOOL InitApplication() override;
    BOOL InitInstance() override;

    // True when no running instance was found; false after bringing one to the front.
    bool IsFirstInstance();
    DWORD GetComCtlVersion();

    // One value in one hive: 0, or -1 / -2 / -3 with error id 1012 / 1013 / 1014, or the
    // registry's own code; the error id is only ever set, never cleared.
    int ReadStringValue(config::Hive hive, const std::string& keyPath, const std::string& valueName,
                        std::string& text, int& errorId) const;
    int ReadDwordValue(config::Hive hive, const std::string& keyPath, const std::string& valueName,
                       std::uint32_t& number, int& errorId) const;
    // Under the current user, creating missing keys; a text is cut to 255 bytes.
    bool WriteStringValue(const std::string& keyPath, const std::string& valueName,
                          const std::string& text) const;
    bool WriteDwordValue(const std::string& keyPath, const std::string& valueName,
                         std::uint32_t number) const;

    // Per user, then per machine, then the default; a text comes back trimmed.
    std::string ReadString(const std::string& keyPath, const std::string& valueName, int& errorId,
                           const std::string& defaultText) const;
    std::uint32_t ReadDword(const std::string& keyPath, const std::string& valueName, int& errorId,
                            std::uint32_t defaultNumber) const;
    bool WriteString(const std::string& keyPath, const std::string& valueName,
                     const std::string& text) const;
    bool WriteDword(const std::string& keyPath, const std::string& valueName,
                    std::uint32_t number) const;

    // The path of a shell special folder; empty text on any failure.
    std::string GetFolderPath(int folderId) const override;

    // The registry operations above, for the settings code that takes them as one object.
    const config::RegistryAccess& GetRegistry() const { return m_registry; }

    std::string m_strInstanceName;
    DWORD m_dwComCtlVersion = 0xFFFFFFFF;

private:
    config::WinRegistryStore m_registryStore;
    paths::WinCodePage m_codePage;
    config::RegistryAccess m_registry{m_registryStore, m_codePage};
};
