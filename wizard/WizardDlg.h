#pragma once
#include "framework/Dialog.h"
#include "wizard/WizardWait.h"
#include <string>
#include <vector>

namespace wizard {

// The page-area control of the wizard; only its rectangle is used.
class CWizardFrame : public fw::CWnd {
public:
    ~CWizardFrame() override;
};

// A modal wizard on template 101: shows one of its pages at a time over the page area and
// moves between them with Back and Next. Pages are child dialogs (DS_CONTROL, hidden at
// creation) that the creator owns and keeps alive for the whole run. Only the first page's
// window is made before the wizard is first drawn; the window of the page after the shown one
// is made once nothing is left to draw, and a page shown before that is made on the spot.
class CWizardDlg : public fw::CDialog {
public:
    CWizardDlg();

    // Before the run: the page and the template it is created from.
    void AddPage(fw::CDialog* page, UINT templateId);
    // The page at the index, or nullptr outside the list.
    fw::CDialog* GetPage(int index) const;
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    // The index of the shown page: -1 before the first is shown, the page count once the user
    // has finished on the last page.
    int GetCurrentIndex() const { return m_current; }
    // Takes the entries of the shown page, then shows the page at the index, made first when
    // it is not yet. All navigation goes through here.
    virtual void ActivatePage(int index);
    // Ends every page window, and makes no more; a second call finds none left.
    void DestroyPages();
    // What the wizard shows while a call it made waits for the system.
    fw::WaitHost& Waiting() { return m_wait; }

    void DoDataExchange(fw::CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Next; on the last page it takes every page's entries and marks the finished state
    // (m_current = page count) without closing the dialog.
    void OnOK() override;
    virtual void OnBack();
    void OnCancel() override;

protected:
    // Changes of the system's colours and settings reach the top-level window only: the pages
    // are told too.
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    // Back enabled past the first page, OK labelled with the end text on the last one.
    void ShowButtonsForPosition();
    // Leaves the finished state for the last page, which is still shown.
    void ReturnToLastPage();

    std::string m_title;
    std::string m_backText;
    std::string m_nextText;
    std::string m_endText;
    std::string m_cancelText;
    // Its line's text is the wizard's too.
    CWizardWait m_wait;

private:
    CWizardFrame m_frame;
    std::vector<fw::CDialog*> m_pages;
    std::vector<UINT> m_templateIds;
    // Whether the window of the page at the same index was tried in this run.
    std::vector<bool> m_created;
    // The page area in client coordinates; without it the pages keep their templates' place.
    RECT m_area = {};
    bool m_bPlaced = false;
    int m_current = -1;

    // Makes the page's window over the page area unless it was tried before; true when the
    // page has a window.
    bool CreatePage(int index);
};

} // namespace wizard
