#pragma once
#include <functional>
#include <string>
#include "framework/Dialog.h"
#include "paths/CheckServices.h"

namespace maindlg {

// A path page as the checks see it: their corrections go through the page's own setter, and
// showing moves the page's members into its controls.
class CPageEntry final : public paths::EntryPage {
public:
    using Setter = std::function<void(const std::string& text)>;

    CPageEntry(fw::CDialog& page, Setter set);
    void Set(const std::string& text) override;
    void Show() override;

private:
    fw::CDialog& m_page;
    Setter m_set;
};

} // namespace maindlg
