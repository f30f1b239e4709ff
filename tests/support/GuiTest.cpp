#include "tests/support/GuiTest.h"

#include <dlfcn.h>

#include <deque>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/time.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace testsupport {

namespace {

struct Expectation {
    enum Kind { Answer, Drive, Skip } kind;
    int result = wxID_NONE;
    std::function<void(wxDialog&)> drive;
    std::function<void()> meanwhile;
};

std::deque<Expectation> g_expected;
std::vector<SeenDialog> g_seen;
std::vector<wxString> g_logErrors;
std::vector<wxString> g_logWarnings;

// Starts a driven dialog's script once its modal run has begun, and cancels
// the dialog when its test forgot to end it.
//
// Showing a dialog may process events before its run begins (GTK waits for
// the window manager, which takes its time on a loaded machine): a script
// started from there saw no modal run to end, the run then began and went
// on for ever.  So the script waits, polled, until the dialog is modal.
//
// The time the dialog is given to close counts from the end of its script:
// a script waits on its conditions as long as they need under load
// (WaitUntil), and cancelling the dialog under it, while it still runs,
// reported a script as done that was not.
class Watchdog : public wxTimer {
public:
    Watchdog(wxDialog* dialog, std::function<void(wxDialog&)> drive)
        : m_dialog(dialog), m_drive(std::move(drive)), m_script(std::make_shared<Script>())
    {
        m_script->deadline = wxGetLocalTimeMillis() + kToStart;
        Start(10);
    }

    wxDialog* Dialog() const { return m_dialog; }

    void Notify() override
    {
        if (m_drive && m_dialog->IsModal()) {
            wxDialog* dialog = m_dialog;
            auto drive = std::move(m_drive);
            m_drive = nullptr;
            // The watchdog goes with the run, which may end inside the
            // script: what the script's end sets outlives it.
            std::shared_ptr<Script> script = m_script;
            dialog->CallAfter([dialog, drive, script] {
                script->state = Script::Running;
                drive(*dialog);
                script->state = Script::Ran;
                script->deadline = wxGetLocalTimeMillis() + kToClose;
            });
        }
        if (m_script->state == Script::Running || wxGetLocalTimeMillis() < m_script->deadline)
            return;
        Stop();
        if (m_script->state == Script::Ran)
            ADD_FAILURE() << "dialog '" << m_dialog->GetName().utf8_str()
                          << "' was still open after its test script ran";
        else
            ADD_FAILURE() << "the script of dialog '" << m_dialog->GetName().utf8_str()
                          << "' never began";
        if (m_dialog->IsModal())
            m_dialog->EndModal(wxID_CANCEL);
    }

private:
    // Milliseconds for the run to begin, and for the dialog to close once
    // its script has returned.
    static constexpr long kToStart = 60000;
    static constexpr long kToClose = 20000;

    struct Script {
        enum { Waiting, Running, Ran } state = Waiting;
        wxLongLong deadline;
    };

    wxDialog* m_dialog;
    std::function<void(wxDialog&)> m_drive;
    std::shared_ptr<Script> m_script;
};

class TestModalHook : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        SeenDialog seen;
        seen.name = dialog->GetName();
        seen.title = dialog->GetTitle();
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            seen.isMessageBox = true;
            seen.message = box->GetMessage();
            seen.title = box->GetCaption();
        }
        if (auto* files = dynamic_cast<wxFileDialogBase*>(dialog))
            seen.message = files->GetMessage();
        g_seen.push_back(seen);

        if (g_expected.empty()) {
            ADD_FAILURE() << "unexpected dialog: name '" << seen.name.utf8_str() << "', title '"
                          << seen.title.utf8_str() << "', message '" << seen.message.utf8_str()
                          << "'";
            return wxID_CANCEL;
        }
        Expectation next = g_expected.front();
        g_expected.pop_front();
        switch (next.kind) {
        case Expectation::Answer:
            if (!seen.isMessageBox)
                ADD_FAILURE() << "expected a message box, got dialog '" << seen.name.utf8_str() << "'";
            if (next.meanwhile)
                next.meanwhile();
            return next.result;
        case Expectation::Skip:
            return next.result;
        case Expectation::Drive:
            break;
        }
        m_watchdogs.push_back(std::make_unique<Watchdog>(dialog, next.drive));
        return wxID_NONE;
    }

    void Exit(wxDialog* dialog) override
    {
        for (auto it = m_watchdogs.rbegin(); it != m_watchdogs.rend(); ++it)
            if ((*it)->Dialog() == dialog) {
                m_watchdogs.erase(std::next(it).base());
                break;
            }
    }

private:
    std::vector<std::unique_ptr<Watchdog>> m_watchdogs;
};

class TestLog : public wxLog {
protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& msg) override
    {
        fprintf(stderr, "[wxLog %lu] %s\n", static_cast<unsigned long>(level),
                static_cast<const char*>(msg.utf8_str()));
        if (level <= wxLOG_Error)
            g_logErrors.push_back(msg);
        else if (level == wxLOG_Warning)
            g_logWarnings.push_back(msg);
    }
};

void OnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
              const wxString& msg)
{
    ADD_FAILURE() << "toolkit assertion at " << file.utf8_str() << ":" << line << " in "
                  << func.utf8_str() << ": " << cond.utf8_str() << " " << msg.utf8_str();
}

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// Checks after every test that what it expected happened, then forgets it.
class DialogListener : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        if (!g_expected.empty())
            ADD_FAILURE() << g_expected.size() << " expected dialog(s) never shown";
        for (const wxString& e : g_logErrors)
            ADD_FAILURE() << "log error: " << e.utf8_str();
        Dialogs::Reset();
        g_logErrors.clear();
        g_logWarnings.clear();
    }
};

} // namespace

void Dialogs::Answer(int answer, std::function<void()> meanwhile)
{
    g_expected.push_back({Expectation::Answer, answer, {}, std::move(meanwhile)});
}

void Dialogs::Drive(std::function<void(wxDialog&)> drive)
{
    g_expected.push_back({Expectation::Drive, wxID_NONE, std::move(drive), {}});
}

void Dialogs::Skip(int result)
{
    g_expected.push_back({Expectation::Skip, result, {}, {}});
}

const std::vector<SeenDialog>& Dialogs::Seen()
{
    return g_seen;
}

std::vector<wxString> Dialogs::Messages()
{
    std::vector<wxString> texts;
    for (const SeenDialog& d : g_seen)
        if (d.isMessageBox)
            texts.push_back(d.message);
    return texts;
}

size_t Dialogs::Pending()
{
    return g_expected.size();
}

void Dialogs::Reset()
{
    g_expected.clear();
    g_seen.clear();
}

std::vector<wxString> TakeLogWarnings()
{
    std::vector<wxString> warnings;
    warnings.swap(g_logWarnings);
    return warnings;
}

std::vector<wxString> TakeLogErrors()
{
    std::vector<wxString> errors;
    errors.swap(g_logErrors);
    return errors;
}

void Flush()
{
    for (int i = 0; i < 50; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxEventLoopBase* loop = wxEventLoopBase::GetActive();
        bool more = false;
        if (loop) {
            while (loop->Pending())
                loop->Dispatch();
            more = wxTheApp->ProcessIdle();
        }
        if (!more && !wxTheApp->HasPendingEvents())
            break;
    }
}

bool WaitUntil(const std::function<bool()>& done, int seconds)
{
    const wxLongLong end = wxGetLocalTimeMillis() + 1000LL * seconds;
    for (;;) {
        Flush();
        if (done())
            return true;
        if (wxGetLocalTimeMillis() > end)
            return false;
        wxMilliSleep(5);
    }
}

bool LaidOut(wxWindow* window, wxSize* granted)
{
    // GTK's own calls, looked up at run time: the toolkit has GTK loaded,
    // and its headers are not part of the build.
    using WidgetWindow = void* (*)(void*);
    using WindowInt = int (*)(void*);
    using WidgetInt = int (*)(void*);
    static const auto widgetWindow = reinterpret_cast<WidgetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto viewable = reinterpret_cast<WindowInt>(dlsym(RTLD_DEFAULT, "gdk_window_is_viewable"));
    static const auto windowWidth = reinterpret_cast<WindowInt>(dlsym(RTLD_DEFAULT, "gdk_window_get_width"));
    static const auto windowHeight = reinterpret_cast<WindowInt>(dlsym(RTLD_DEFAULT, "gdk_window_get_height"));
    static const auto allocatedWidth = reinterpret_cast<WidgetInt>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocated_width"));
    static const auto allocatedHeight = reinterpret_cast<WidgetInt>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocated_height"));
    if (!widgetWindow || !viewable || !windowWidth || !windowHeight || !allocatedWidth || !allocatedHeight) {
        ADD_FAILURE() << "GTK's calls not found";
        return true;
    }
    void* widget = window->GetHandle();
    void* gdkWindow = widget ? widgetWindow(widget) : nullptr;
    if (!gdkWindow || !window->IsShown() || !viewable(gdkWindow))
        return false;
    // The window's own size on the display is what the window manager
    // granted last; the layout follows the grant.
    const wxSize size(windowWidth(gdkWindow), windowHeight(gdkWindow));
    if (granted)
        *granted = size;
    return size == wxSize(allocatedWidth(widget), allocatedHeight(widget));
}

bool WindowSettled(wxWindow* window)
{
    // The toolkit reports the size asked for at once.
    wxSize granted;
    return LaidOut(window, &granted) && granted == window->GetClientSize();
}

int RunGuiTests(int argc, char** argv)
{
    wxSetAssertHandler(OnAssert);
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "cannot start the toolkit (is DISPLAY set?)\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new TestLog);
    wxTheApp->CallOnInit();

    // Events and idle processing need an active loop outside any modal run.
    wxEventLoopBase* loop = wxTheApp->GetTraits()->CreateEventLoop();
    wxEventLoopBase::SetActive(loop);

    TestModalHook hook;
    hook.Register();
    testing::UnitTest::GetInstance()->listeners().Append(new DialogListener);

    const int result = RUN_ALL_TESTS();

    hook.Unregister();
    wxTheApp->OnExit();
    wxEventLoopBase::SetActive(nullptr);
    delete loop;
    wxEntryCleanup();
    return result;
}

} // namespace testsupport
