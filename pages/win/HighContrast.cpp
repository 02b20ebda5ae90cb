#include "pages/win/HighContrast.h"
#include "framework/SystemLibrary.h"

namespace pages {

bool SystemHighContrast::On() const {
    HIGHCONTRASTA setting = {};
    setting.cbSize = sizeof setting;
    return SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0) != FALSE &&
           (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

CHighContrast::CHighContrast(const HighContrastSetting& setting)
    : m_setting(setting), m_bOn(setting.On()) {}

void CHighContrast::OnMessage(HWND page, UINT msg) {
    // A page window made after the wizard is on the screen sees the setting as it is then.
    if (msg == WM_INITDIALOG) {
        m_bOn = m_setting.On();
        return;
    }
    if (msg != WM_SYSCOLORCHANGE && msg != WM_SETTINGCHANGE)
        return;
    const bool on = m_setting.On();
    const bool changed = on != m_bOn;
    // New colours of the scheme show at once too; what follows the setting stays as it is.
    if (!changed && !(on && msg == WM_SYSCOLORCHANGE))
        return;
    m_bOn = on;
    if (changed)
        Follow();
    RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CHighContrast::Keep(widgets::CRtfText& text, HWND groupBox) {
    m_pText = &text;
    m_hGroupBox = groupBox;
    if (m_bOn)
        Follow();
}

void CHighContrast::Follow() const {
    if (m_pText != nullptr)
        m_pText->UseSystemColours(m_bOn);
    if (m_hGroupBox == nullptr)
        return;
    // A visual style may draw the group box's caption in its own colour, which a dark scheme
    // swallows: under high contrast it is drawn the classic way, in the scheme's colours.
    using SetTheme = HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR);
    if (const auto setTheme = fw::SystemFunction<SetTheme>("uxtheme.dll", "SetWindowTheme")) {
        if (m_bOn)
            setTheme(m_hGroupBox, L" ", L" ");
        else
            setTheme(m_hGroupBox, nullptr, nullptr);
    }
}

} // namespace pages
