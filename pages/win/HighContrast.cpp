#include "pages/win/HighContrast.h"
#include <utility>

namespace {

bool SystemHighContrast() {
    HIGHCONTRASTA setting = {};
    setting.cbSize = sizeof setting;
    return SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0) != FALSE &&
           (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

} // namespace

CHighContrast::CHighContrast() : m_query(SystemHighContrast), m_bOn(SystemHighContrast()) {}

void CHighContrast::SetQuery(Query query) {
    m_query = std::move(query);
    m_bOn = m_query();
}

void CHighContrast::OnMessage(HWND page, UINT msg) {
    // A page window made after the wizard is on the screen sees the setting as it is then.
    if (msg == WM_INITDIALOG) {
        m_bOn = m_query();
        return;
    }
    if (msg != WM_SYSCOLORCHANGE && msg != WM_SETTINGCHANGE)
        return;
    const bool on = m_query();
    // New colours of the scheme show at once too.
    if (on == m_bOn && !(on && msg == WM_SYSCOLORCHANGE))
        return;
    m_bOn = on;
    if (m_pText != nullptr)
        m_pText->UseSystemColours(on);
    RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CHighContrast::Keep(CRtfText& text) {
    m_pText = &text;
    text.UseSystemColours(m_bOn);
}
