/*
 * Keeps a correction and its display apart: Set runs the setter, Show runs UpdateData(FALSE) for
 * the page.
 */
#include "maindlg/win/PageEntry.h"
#include <utility>

namespace maindlg {

CPageEntry::CPageEntry(fw::CDialog& page, Setter set) : m_page(page), m_set(std::move(set)) {}

void CPageEntry::Set(const std::string& text) {
    m_set(text);
}

void CPageEntry::Show() {
    m_page.UpdateData(FALSE);
}

} // namespace maindlg
