#pragma once
#include <windows.h>
#include "widgets/win/RtfText.h"

namespace pages {

// Where a page reads the high-contrast setting: the system, or a test's own.
class HighContrastSetting {
public:
    virtual ~HighContrastSetting() = default;
    virtual bool On() const = 0;
};

// The system's high-contrast setting.
class SystemHighContrast final : public HighContrastSetting {
public:
    bool On() const override;
};

// Whether the system's high-contrast setting is on, as a page keeps track of it: with it on
// the page draws no picture and answers no colour requests, and its text area shows the
// scheme's colours, so that every text keeps the system's colours (a white picture or the
// documents' black under a dark scheme would swallow the text). Asked when
// made, when the page's window is made and whenever the system's colours or settings change.
class CHighContrast {
public:
    // Reads the setting at once; the setting outlives the object.
    explicit CHighContrast(const HighContrastSetting& setting);
    CHighContrast(const CHighContrast&) = delete;
    CHighContrast& operator=(const CHighContrast&) = delete;

    bool On() const { return m_bOn; }
    // When the page's window is made, reads the setting again; on a change of the system's
    // colours or settings also, and when it changed, has the page and its controls drawn anew.
    // Never handles the message itself.
    void OnMessage(HWND page, UINT msg);
    // Keeps the page's text area, and its group box if it has one, in the scheme's colours
    // while the setting is on, from now on.
    void Keep(widgets::CRtfText& text, HWND groupBox = nullptr);

private:
    void Follow() const;

    const HighContrastSetting& m_setting;
    bool m_bOn = false;
    widgets::CRtfText* m_pText = nullptr;
    HWND m_hGroupBox = nullptr;
};

} // namespace pages
