// The framework layer: data exchange in both directions, dispatch to the class's handler,
// modeless dialogs and the owning handles.
#include "TestResources.h"
#include "framework/Dialog.h"
#include "framework/Handle.h"
#include "framework/StringTable.h"
#include <gtest/gtest.h>

namespace {

// A dialog whose exchange moves an edit text and two radio indices, and that can refuse.
class ExchangeDialog : public fw::CDialog {
public:
    ExchangeDialog() : fw::CDialog(IDD_TEST_EXCHANGE) {}
    void DoDataExchange(fw::CDataExchange* pDX) override {
        fw::DDX_Text(pDX, IDC_TEST_EXCHANGE_EDIT, m_text);
        fw::DDX_Radio(pDX, IDC_TEST_RADIO_A1, m_a);
        fw::DDX_Radio(pDX, IDC_TEST_RADIO_B1, m_b);
        fw::DDX_Control(pDX, IDC_TEST_EXCHANGE_EDIT, m_edit);
        if (m_refuse && pDX->m_bSaveAndValidate)
            pDX->Fail();
    }
    bool OnMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override {
        if (msg == WM_APP) {
            ++m_appMessages;
            result = 42;
            return true;
        }
        return fw::CDialog::OnMessage(msg, wp, lp, result);
    }
    std::string m_text = "N:\\Fax";
    int m_a = 1;
    int m_b = -1;
    bool m_refuse = false;
    int m_appMessages = 0;
    fw::CWnd m_edit;
};

bool Checked(HWND dlg, int id) {
    return IsDlgButtonChecked(dlg, id) == BST_CHECKED;
}

TEST(DataExchange, ShowsMembersInControlsAndTakesThemBack) {
    ExchangeDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_EXCHANGE));
    // Shown by the dialog's initialisation.
    EXPECT_EQ(dlg.GetDlgItemText(IDC_TEST_EXCHANGE_EDIT), "N:\\Fax");
    EXPECT_FALSE(Checked(dlg.m_hWnd, IDC_TEST_RADIO_A1));
    EXPECT_TRUE(Checked(dlg.m_hWnd, IDC_TEST_RADIO_A2));
    EXPECT_FALSE(Checked(dlg.m_hWnd, IDC_TEST_RADIO_B1));
    EXPECT_FALSE(Checked(dlg.m_hWnd, IDC_TEST_RADIO_B2));
    EXPECT_EQ(dlg.m_edit.m_hWnd, dlg.GetDlgItem(IDC_TEST_EXCHANGE_EDIT));

    // The user types and picks; the groups are told apart by the group style.
    dlg.SetDlgItemText(IDC_TEST_EXCHANGE_EDIT, "  X:\\Daten  ");
    CheckRadioButton(dlg.m_hWnd, IDC_TEST_RADIO_A1, IDC_TEST_RADIO_A3, IDC_TEST_RADIO_A3);
    CheckRadioButton(dlg.m_hWnd, IDC_TEST_RADIO_B1, IDC_TEST_RADIO_B2, IDC_TEST_RADIO_B1);
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_text, "  X:\\Daten  ");
    EXPECT_EQ(dlg.m_a, 2);
    EXPECT_EQ(dlg.m_b, 0);

    dlg.m_refuse = true;
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    EXPECT_TRUE(dlg.UpdateData(FALSE)); // showing never refuses
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_FALSE(dlg.UpdateData(TRUE)); // no window, nothing to take
}

TEST(DataExchange, NoCheckedButtonGivesMinusOne) {
    ExchangeDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_EXCHANGE));
    dlg.UpdateData(TRUE);
    EXPECT_EQ(dlg.m_b, -1);
    dlg.DestroyWindow();
}

TEST(Dispatch, MessagesReachTheClassHandlerWithItsAnswer) {
    ExchangeDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_EXCHANGE));
    EXPECT_EQ(SendMessageA(dlg.m_hWnd, WM_APP, 0, 0), 42);
    EXPECT_EQ(dlg.m_appMessages, 1);
    dlg.DestroyWindow();
}

TEST(Dispatch, ADestroyedObjectNeverSeesLaterMessages) {
    HWND hwnd = nullptr;
    {
        ExchangeDialog dlg;
        ASSERT_TRUE(dlg.Create(IDD_TEST_EXCHANGE));
        hwnd = dlg.m_hWnd;
    }
    // The object's destructor ended the window with it.
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST(OwnedHandles, ReleaseExactlyOnceAndMoveOwnership) {
    fw::OwnedBrush brush(CreateSolidBrush(RGB(251, 253, 255)));
    ASSERT_TRUE(brush);
    HBRUSH raw = brush.Get();
    fw::OwnedBrush moved(std::move(brush));
    EXPECT_FALSE(brush);
    EXPECT_EQ(moved.Get(), raw);
    moved.Reset();
    EXPECT_FALSE(moved);
    LOGBRUSH info;
    EXPECT_EQ(GetObjectA(raw, sizeof(info), &info), 0); // deleted

    fw::OwnedImageList images(ImageList_Create(16, 15, ILC_COLOR24 | ILC_MASK, 1, 0));
    EXPECT_TRUE(images);
    fw::OwnedModule module(LoadLibraryA("shell32.dll"));
    EXPECT_TRUE(module);
}

} // namespace
