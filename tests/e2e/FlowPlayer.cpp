/*
 * Plays scenarios against the real wizard from a second process and reports each mismatch as a
 * test failure. PlayInTurn seeds the registry once, then for each scenario takes a snapshot,
 * starts the program and hands both to a new Player. Play goes through the steps in order; for
 * most kinds Run first makes sure that no stray box is up and the program still runs, then
 * std::visit picks the Do overload for the step's type. A Do that returns false ends the scenario,
 * while an EXPECT inside one records the failure and lets the next step run. Steps that look at
 * the registry or at files belong behind an Exit step, as Run does not check that the program has
 * ended.
 */
#include "FlowPlayer.h"
#include "framework/StringTable.h"
#include "support/MessageBoxDriver.h"
#include "support/Platform.h"
#include "support/ProgramDriver.h"
#include "support/Screenshot.h"
#include "support/SeededRun.h"
#include "support/WindowText.h"
#include <dlgs.h>
#include <shlobj.h>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sstream>
#include <variant>

namespace testing_support {

namespace {

// Empty when the system cannot name the folder; Expand then returns only what follows the token.
std::string AppData() {
    char folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, folder)))
        return std::string();
    return folder;
}

// The first call measures and the second converts. The length is passed instead of relying on a
// terminating zero, so none is counted: the two bytes C3 A4 give a length of 1. Empty input gives
// 0 and an empty result.
std::wstring Utf16Of(const std::string& utf8) {
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &wide[0], length);
    return wide;
}

// A window's text in its own characters, asked across the process boundary.
std::wstring WideTextOf(HWND window) {
    // The size sent with WM_GETTEXT includes the terminating zero, so at most 1023 characters come
    // back.
    wchar_t text[1024] = {};
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                        kStepTimeoutMs, &ignored);
    return text;
}

// Screenshots of message boxes and of the chooser: one of each in a run, by its name.
std::set<std::string>& Photographed() {
    // Static, so the set outlives the single Player: a box that several scenarios bring up is
    // photographed the first time only. The callers rely on insert().second being true just for a
    // new name.
    static std::set<std::string> seen;
    return seen;
}

// The system icon a message box shows for its MB_ flags; nullptr for none.
LPCSTR SystemIconOf(UINT style) {
    // The mask drops the button bits: MB_YESNO | MB_ICONQUESTION is 0x24, of which 0x20 remains
    // and selects the question mark.
    switch (style & MB_ICONMASK) {
    case MB_ICONERROR:
        return IDI_HAND;
    case MB_ICONQUESTION:
        return IDI_QUESTION;
    case MB_ICONEXCLAMATION:
        return IDI_EXCLAMATION;
    case MB_ICONINFORMATION:
        return IDI_ASTERISK;
    default:
        return nullptr;
    }
}

class Player {
public:
    // The scenario and the snapshot are held by reference and must outlive the Player. The driver
    // gets Fail as its callback, so its own complaints carry the scenario and the step number too.
    Player(const Scenario& scenario, const RunningProgram& program, const Snapshot& seeded)
        : m_scenario(scenario), m_seeded(seeded),
          m_wizard(program, [this](const std::string& why) { Fail(why); }) {}
    // The driver's callback captures this; in a copy it would still point to the first Player.
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Plays the steps in order; stops at the first that fails.
    void Play() {
        // No step has begun yet, so a failure reported from here is labelled step 0.
        if (!m_wizard.Show())
            return;
        for (size_t i = 0; i < m_scenario.steps.size(); ++i) {
            m_nStepNumber = i + 1;
            if (!Run(m_scenario.steps[i]))
                return;
        }
    }

private:
    std::string Where() const {
        std::ostringstream out;
        out << m_scenario.what << ", step " << m_nStepNumber << ": ";
        return out.str();
    }

    // ADD_FAILURE only records and does not leave the function. The false returned each time lets
    // a Do write "return Fail(...)", and that false is what stops Play.
    bool Fail(const std::string& why) const {
        ADD_FAILURE() << Where() << why;
        return false;
    }

    // A message box that no step expects ends the scenario.
    bool NoUnexpectedBox() const {
        HWND box = m_wizard.Program().FindBox();
        if (box == nullptr)
            return true;
        // A box can be found while it is still being built, so its text is read only after this
        // wait. If the wait runs out, the box is reported all the same.
        WaitFor([&] { return IsSetUp(box); });
        return Fail("an unexpected message box: " + Quoted(ReadMessageBox(box).text));
    }

    // Polls a condition on a control of the shown page; prints what it saw last.
    template <typename Look> bool Poll(int id, const std::string& what, Look look) const {
        // The control is looked up anew on each try, because the page may change in between. Each
        // try overwrites seen, so a failure tells the last state, as in "button 1026 should have
        // check state 1, but it has 0".
        std::string seen;
        bool ok = WaitFor(
            [&] {
                HWND control = m_wizard.Control(id);
                if (control == nullptr) {
                    seen = "no control " + std::to_string(id) + " on the shown page";
                    return false;
                }
                return look(control, seen);
            },
            kStepTimeoutMs);
        return ok || Fail(what + ", but " + seen);
    }

    // Steps that look at what the program left after its end.
    static bool IsAfterEnd(const Step& step) {
        // A new kind of step that runs after the end must be added here, or Run rejects it with
        // "the program has ended".
        return std::holds_alternative<step::Unchanged>(step) ||
               std::holds_alternative<step::RegSz>(step) ||
               std::holds_alternative<step::RegDword>(step) ||
               std::holds_alternative<step::FileSize>(step) ||
               std::holds_alternative<step::NoFile>(step) ||
               std::holds_alternative<step::Removed>(step);
    }

    bool Run(const Step& step) {
        // A Box step waits for the very box that the check would reject, and an Exit step may find
        // the program already gone.
        const bool expectsBoxOrEnd = std::holds_alternative<step::Box>(step) ||
                                     std::holds_alternative<step::Exit>(step) || IsAfterEnd(step);
        if (!expectsBoxOrEnd) {
            if (!NoUnexpectedBox())
                return false;
            if (m_wizard.Program().HasEnded())
                return Fail("the program has ended");
        }
        // The generic lambda is instantiated for each alternative of Step, so a kind without a
        // matching Do does not compile.
        return std::visit([this](const auto& kind) { return Do(kind); }, step);
    }

    bool Do(const step::Click& s) { return m_wizard.Click(s.control); }
    bool Do(const step::Type& s) { return m_wizard.Type(s.control, Expand(s.text)); }

    bool Do(const step::Text& s) {
        // String id 0 stands for "no id" and selects the literal, the only one of the two in which
        // <appdata> is replaced.
        const std::string expected = s.stringId != 0 ? fw::LoadStr(s.stringId) : Expand(s.literal);
        if (!s.startOnly)
            return Poll(s.control,
                        "control " + std::to_string(s.control) + " should read " + Quoted(expected),
                        [&](HWND control, std::string& seen) {
                            seen = "it reads " + Quoted(TextOf(control));
                            return TextOf(control) == expected;
                        });
        return Poll(s.control,
                    "control " + std::to_string(s.control) + " should begin with " +
                        Quoted(expected),
                    [&](HWND control, std::string& seen) {
                        // Read once per try, so the text compared is also the one printed.
                        // Comparing from position 0 is valid for a text shorter than the expected
                        // start, which simply does not match; an empty expected start matches
                        // whatever the control reads.
                        const std::string text = TextOf(control);
                        seen = "it reads " + Quoted(text.substr(0, 120));
                        return text.compare(0, expected.size(), expected) == 0;
                    });
    }

    bool Do(const step::Enabled& s) {
        return Poll(s.control,
                    "control " + std::to_string(s.control) +
                        (s.enabled ? " should be enabled" : " should be disabled"),
                    [&](HWND control, std::string& seen) {
                        seen = "it is not";
                        // The system returns a BOOL, where each nonzero value means enabled;
                        // comparing with FALSE turns it into a bool that can be matched with the
                        // step's.
                        return (IsWindowEnabled(control) != FALSE) == s.enabled;
                    });
    }

    bool Do(const step::Checked& s) {
        return Poll(s.control,
                    "button " + std::to_string(s.control) + " should have check state " +
                        std::to_string(s.state),
                    [&](HWND control, std::string& seen) {
                        DWORD_PTR state = 0;
                        SendMessageTimeoutA(control, BM_GETCHECK, 0, 0, SMTO_NORMAL, kStepTimeoutMs,
                                            &state);
                        seen = "it has " + std::to_string(state);
                        return static_cast<int>(state) == s.state;
                    });
    }

    bool Do(const step::ShowsPage& s) { return m_wizard.Shows(s.page); }

    bool Do(const step::Shot& s) {
        // A screenshot that cannot be saved is recorded as a failure, but the steps go on.
        EXPECT_TRUE(SaveScreenshot(m_wizard.Window(), s.name)) << Where();
        return true;
    }

    // Unlike Type, this does not replace <appdata>: the text is typed and compared as it stands.
    // Posted characters are only queued, so the field is polled until it holds them all.
    bool Do(const step::Keys& s) {
        HWND control = m_wizard.Control(s.control);
        if (control == nullptr)
            return Fail("no field " + std::to_string(s.control) + " to type into");
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""), SMTO_NORMAL,
                            kStepTimeoutMs, &ignored);
        // The cast keeps a character above 0x7F from being sign-extended: as a signed char, 0xE4
        // would arrive as a huge value instead of 0xE4.
        for (char c : s.text)
            PostMessageA(control, WM_CHAR, static_cast<unsigned char>(c), 1);
        return WaitFor([&] { return TextOf(control) == s.text; }, kStepTimeoutMs) ||
               Fail("the field should read " + Quoted(s.text) + ", but reads " +
                    Quoted(TextOf(control)));
    }

    bool Do(const step::KeyIn& s) {
        HWND control = m_wizard.Control(s.control);
        if (control == nullptr)
            return Fail("no control " + std::to_string(s.control) + " to press a key in");
        // The click gives the control the focus, which another process cannot set.
        PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
        PostMessageA(control, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
        if (!m_wizard.Handled("a click into control " + std::to_string(s.control)))
            return false;
        // The same number goes out as virtual key and as character, so the step suits keys where
        // both agree, such as Enter (13) or Space (32).
        PostMessageA(control, WM_KEYDOWN, s.key, 1);
        PostMessageA(control, WM_CHAR, s.key, 1);
        // In a key-up message bits 30 and 31 say that the key was down and is being released; the
        // low 1 is the repeat count.
        PostMessageA(control, WM_KEYUP, s.key, 0xC0000001);
        return m_wizard.Handled("key " + std::to_string(s.key) + " in control " +
                                std::to_string(s.control));
    }

    bool Do(const step::Close&) {
        // For a window of another process this returns without waiting for the handler, so a
        // question box that the close command brings up does not hold the player.
        SendNotifyMessageA(m_wizard.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
        return m_wizard.Handled("the close command");
    }
    bool Do(const step::Minimize&) { return Minimizes(); }
    bool Do(const step::SecondStart&) { return SecondStartEnds(); }

    bool Do(const step::Exit& s) {
        if (m_wizard.EndsWith(s.code))
            return true;
        // A program still running may be held by a box. The call is made for the text it adds to
        // the report; its result does not matter, since the step has failed either way.
        if (!m_wizard.Program().HasEnded())
            NoUnexpectedBox();
        return false;
    }

    bool Do(const step::Unchanged&) {
        // m_seeded is the snapshot taken just before this run. In a later run of a turn it
        // therefore holds what the earlier runs left, not the seed.
        EXPECT_EQ(TakeSnapshot(kUser, kSandboxedKey), m_seeded) << Where() << "written";
        return true;
    }

    // The stored value of the current user, of the type; nothing, after the failure, when it is
    // missing.
    std::optional<std::string> StoredData(const std::string& key, const std::string& name,
                                          DWORD type) const {
        const auto stored = ReadRaw(kUser, key, name);
        if (!stored) {
            Fail(key + "|" + name + " is missing");
            return std::nullopt;
        }
        // A wrong type is recorded but the data is still returned, so the caller can report a
        // wrong value as well.
        EXPECT_EQ(stored->first, type) << Where() << name;
        return stored->second;
    }

    bool Do(const step::RegSz& s) {
        std::optional<std::string> text = StoredData(s.key, s.name, REG_SZ);
        if (!text)
            return false;
        // A stored string may carry its terminating zero as data. Stripping zeros from the end
        // makes a value written with one and a value written without one compare equal.
        while (!text->empty() && text->back() == '\0')
            text->pop_back();
        EXPECT_EQ(*text, Expand(s.text)) << Where() << s.name;
        return true;
    }

    bool Do(const step::RegDword& s) {
        const std::optional<std::string> data = StoredData(s.key, s.name, REG_DWORD);
        if (!data)
            return false;
        EXPECT_EQ(*data, DwordData(s.number)) << Where() << s.name;
        return true;
    }

    bool Do(const step::FileSize& s) {
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        const std::string path = Expand(s.path);
        // A missing file ends the scenario, whereas a wrong size is only recorded. The low 32 bits
        // are compared, as the step's size is a DWORD.
        if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
            return Fail(path + " does not exist");
        EXPECT_EQ(data.nFileSizeLow, s.size) << Where() << path;
        return true;
    }

    bool Do(const step::NoFile& s) {
        const std::string path = Expand(s.path);
        // A folder of that name has attributes too and counts as existing.
        EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES)
            << Where() << path << " exists";
        return true;
    }

    bool Do(const step::Removed& s) {
        const std::string path = Expand(s.path);
        // A file that is already gone satisfies the step. A missing parent folder gives a
        // different error code and fails it.
        if (!DeleteFileA(path.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND)
            return Fail("could not delete " + path);
        return true;
    }

    bool Do(const step::Box& s) {
        HWND box = m_wizard.WaitForBox();
        if (box == nullptr)
            return Fail("no message box " + std::to_string(s.text) + " appeared");
        const SeenBox seen = ReadMessageBox(box);
        const std::string expected = fw::LoadStr(s.text);
        // The wrong box is answered before the failure is reported, so that it does not stay open
        // and block the wizard: with No where there is such a button, else with OK.
        if (seen.text != expected) {
            AnswerMessageBox(box, seen.hasNo ? IDNO : IDOK);
            return Fail("message " + std::to_string(s.text) + " " + Quoted(expected) +
                        " expected, seen " + Quoted(seen.text));
        }
        EXPECT_EQ(seen.title, fw::LoadStr(IDS_APP_TITLE)) << Where();
        EXPECT_EQ(seen.owner, m_wizard.Window()) << Where() << "the box belongs to the wizard";
        const std::string shot = "e2e_box_" + std::to_string(s.text);
        if (Photographed().insert(shot).second) {
            EXPECT_TRUE(SaveScreenshot(box, shot));
        }
        // Style 0 skips the check of buttons and icon. MB_OK alone is 0 as well, so a box expected
        // with just that flag is not checked for them.
        if (s.style != 0)
            ExpectStyle(box, seen, s.style);
        // The answer must be a button the box really has: IDYES against a box with only OK fails
        // here instead of waiting for a reaction that cannot come.
        const bool has = (s.answer == IDOK && seen.hasOk) ||
                         (s.answer == IDCANCEL && seen.hasCancel) ||
                         (s.answer == IDYES && seen.hasYes) || (s.answer == IDNO && seen.hasNo);
        if (!has) {
            AnswerMessageBox(box, seen.hasNo ? IDNO : IDOK);
            return Fail("message " + std::to_string(s.text) + " has no button " +
                        std::to_string(s.answer));
        }
        return m_wizard.Dismiss(box, s.answer);
    }

    // The buttons and the icon of a box against the MB_ flags it should have been shown with.
    void ExpectStyle(HWND box, const SeenBox& seen, UINT style) const {
        // For MB_YESNOCANCEL | MB_ICONQUESTION, 0x23, the mask leaves 3: Yes, No and Cancel are
        // expected, and OK must be absent.
        const UINT buttons = style & MB_TYPEMASK;
        const bool yesNo = buttons == MB_YESNO || buttons == MB_YESNOCANCEL;
        EXPECT_EQ(seen.hasOk, buttons == MB_OK || buttons == MB_OKCANCEL) << Where() << "OK";
        EXPECT_EQ(seen.hasCancel, buttons == MB_OKCANCEL || buttons == MB_YESNOCANCEL)
            << Where() << "Cancel";
        EXPECT_EQ(seen.hasYes, yesNo) << Where() << "Yes";
        EXPECT_EQ(seen.hasNo, yesNo) << Where() << "No";
        const LPCSTR icon = SystemIconOf(style);
        if (icon == nullptr) {
            EXPECT_EQ(seen.icon, nullptr) << Where() << "an icon";
            return;
        }
        EXPECT_TRUE(ShowsSystemIcon(box, icon, kStepTimeoutMs))
            << Where() << "the box should show the icon of flags 0x" << std::hex << style;
    }

    // The address book chooser of the program: looked at, given the step's name and confirmed.
    // The system asks before a file is made that does not exist; nothing else may come up.
    bool Do(const step::Choose& s) {
        HWND chooser = nullptr;
        // cmb13 is the file-name combo box of the system's file dialogs, which tells the chooser
        // from a message box. The assignment inside the condition keeps the window that ended the
        // wait.
        if (!WaitFor(
                [&] { return (chooser = m_wizard.Program().FindDialogWith(cmb13)) != nullptr; },
                kStartTimeoutMs))
            return Fail("the address book chooser did not show");
        HWND name = GetDlgItem(chooser, cmb13);
        // Polled, as the dialog can be found before its name field is filled.
        if (!WaitFor([&] { return TextOf(name) == s.opensWith; }, kStepTimeoutMs))
            return Fail("the chooser should open with " + Quoted(s.opensWith) + ", but shows " +
                        Quoted(TextOf(name)));
        EXPECT_EQ(TextOf(chooser), fw::LoadStr(IDS_CHOOSER_TITLE)) << Where() << "caption";
        EXPECT_EQ(TextOf(GetDlgItem(chooser, IDOK)), fw::LoadStr(IDS_CHOOSER_OK))
            << Where() << "OK button";
        if (Photographed().insert("e2e_chooser").second) {
            EXPECT_TRUE(SaveScreenshot(chooser, "e2e_chooser")) << Where();
        }
        // Typed as the user types, in the dialog's own characters: a name of characters the
        // code page lacks reaches the dialog as it is.
        const std::wstring typed = Utf16Of(s.typed);
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()),
                            SMTO_NORMAL, kStepTimeoutMs, &ignored);
        // Read back as wide text, so that characters outside the code page are compared as they
        // are and not as substitutes.
        if (WideTextOf(name) != typed)
            return Fail("the chooser did not take " + Quoted(s.typed));
        // Posted, because a sent click would return only after the dialog had handled it, and that
        // may include the question box that has to be answered below.
        PostMessageA(GetDlgItem(chooser, IDOK), BM_CLICK, 0, 0);

        // Only a box of the chooser's is its question: once it has closed, a box is the page's.
        HWND box = nullptr;
        // Ends when the chooser has gone or a box is ready to be read. A box seen on an earlier
        // try is forgotten once the chooser is gone, which keeps it from being taken for the
        // chooser's question.
        WaitFor(
            [&] {
                if (!IsWindow(chooser)) {
                    box = nullptr;
                    return true;
                }
                box = m_wizard.Program().FindBox();
                return box != nullptr && IsSetUp(box);
            },
            kStepTimeoutMs);
        if (box != nullptr) {
            const SeenBox seen = ReadMessageBox(box);
            // Three things make it the expected question: the step foresees it, the chooser owns
            // it and it has a Yes button.
            if (!s.asksToCreate || seen.owner != chooser || !seen.hasYes)
                return Fail("an unexpected message box: " + Quoted(seen.text));
            AnswerMessageBox(box, IDYES);
        } else if (s.asksToCreate) {
            return Fail("the chooser did not ask whether to create " + Quoted(s.typed));
        }
        if (!WaitFor([&] { return !IsWindow(chooser); }, kStepTimeoutMs))
            return Fail("the chooser stayed open");
        return m_wizard.Handled("the chooser");
    }

    // ShowWindow returns once the wizard's thread has handled the command, so the state is
    // there at once; should it not come, the failure says what there is.
    bool Minimizes() {
        HWND wizard = m_wizard.Window();
        // ShowWindow returns whether the window was visible before, not whether it succeeded.
        // Clearing the error first keeps an older one out of the report, and it is read right
        // after the call, before the polling can change it.
        SetLastError(ERROR_SUCCESS);
        ShowWindow(wizard, SW_MINIMIZE);
        const DWORD error = GetLastError();
        if (WaitFor([&] { return IsIconic(wizard) != FALSE; }, kStepTimeoutMs))
            return true;
        std::ostringstream seen;
        seen << "the wizard did not minimise: ";
        // A window that is gone has no style to read. std::dec is set again after the style, or
        // the error number below would print in hexadecimal too.
        if (IsWindow(wizard))
            seen << "its style is 0x" << std::hex << GetWindowLongA(wizard, GWL_STYLE) << std::dec;
        else
            seen << "its window is gone";
        seen << ", ShowWindow's error " << error;
        const std::string ended = m_wizard.Program().WhyNotRunning();
        if (!ended.empty())
            seen << ", " << ended;
        return Fail(seen.str());
    }

    bool SecondStartEnds() {
        RunningProgram second(ProgramPath());
        if (!second.Started())
            return Fail("the second start: " + second.WhyNotRunning());
        // Starts at a value other than 0, so that only an exit code really stored here can pass
        // the check for 0.
        DWORD code = 99;
        if (!second.WaitForExit(kStartTimeoutMs, code))
            return Fail("the second start is still running");
        EXPECT_EQ(code, 0u) << Where() << "the second start's exit code";
        // The wizard gets time for this, since the second process may end before the first window
        // has come forward. A failure is recorded without ending the scenario.
        const bool front = WaitFor(
            [&] {
                return !IsIconic(m_wizard.Window()) && GetForegroundWindow() == m_wizard.Window();
            },
            kStepTimeoutMs);
        EXPECT_TRUE(front) << Where() << "the wizard should be restored and in front";
        return true;
    }

    // Both refer to objects of PlayInTurn's loop, which live longer than the temporary Player.
    const Scenario& m_scenario;
    const Snapshot& m_seeded;
    WizardDriver m_wizard;
    size_t m_nStepNumber = 0;
};

} // namespace

// The left operand is taken by value, so the group passed in stays as it was and can be used in
// further scenarios.
Steps operator+(Steps a, const Steps& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// GoogleTest finds this by the argument's namespace and prints the scenario's name in its messages
// instead of the raw bytes.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

// Only a token at the very start is replaced: "<appdata>\x" loses its first 9 characters and gets
// the folder in front of "\x". Elsewhere in the text the token stays.
std::string Expand(const std::string& text) {
    const std::string token = "<appdata>";
    if (text.compare(0, token.size(), token) == 0)
        return AppData() + text.substr(token.size());
    return text;
}

// The list must not be empty, as its first scenario supplies the seed. The ASSERTs leave only this
// function, so a caller with more to do has to check for failures itself.
void PlayInTurn(const std::vector<Scenario>& runs) {
    SeededRun seeded(runs.front().seed);
    ASSERT_EQ(seeded.Fault(), "") << runs.front().what;
    for (const Scenario& run : runs) {
        // Taken before the start, so that nothing this run writes can be in it.
        const Snapshot before = TakeSnapshot(kUser, kSandboxedKey);
        ASSERT_TRUE(seeded.Start()) << seeded.Fault();
        Player(run, seeded.Program(), before).Play();
        // This also catches failures that a step recorded while returning true. The next run
        // builds on what this one left, so it would start from a wrong state.
        if (::testing::Test::HasFailure())
            return;
    }
}

} // namespace testing_support
