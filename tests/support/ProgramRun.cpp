#include "tests/support/ProgramRun.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/arrstr.h>
#include <wx/file.h>
#include <wx/filefn.h>

#include "tests/support/ProgramFolder.h"

// Last: Xlib defines macros (None, Status, Bool) that other headers use as names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace testsupport {

namespace {

const auto kPatience = std::chrono::seconds(60);

// Calls `done` every 50 ms until it says yes or `kPatience` has passed.
bool Until(const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < end) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The process id a window's owner put on it; 0 when it has none.
long WindowPid(Display* display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

bool Viewable(Display* display, Window window, int width)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
           attributes.width >= width;
}

// A shown window of the process below `from` (the window manager puts the
// program's windows into frames of its own, so the search goes down), at
// least `width` pixels wide.
Window FindShownWindow(Display* display, Window from, long pid, int width = 0, int depth = 0)
{
    Window root, parent;
    Window* children = nullptr;
    unsigned int count = 0;
    if (depth > 4 || !XQueryTree(display, from, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        if (WindowPid(display, children[i]) == pid && Viewable(display, children[i], width))
            found = children[i];
        else
            found = FindShownWindow(display, children[i], pid, width, depth + 1);
    }
    if (children)
        XFree(children);
    return found;
}

// True when `window` is `ancestor` or lies inside it.
bool Inside(Display* display, Window window, Window ancestor)
{
    while (window && window != PointerRoot) {
        if (window == ancestor)
            return true;
        Window root, parent;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        if (parent == root)
            return false;
        window = parent;
    }
    return false;
}

} // namespace

int ProgramRun::s_runs = 0;

bool InstallProgram(const ProgramFolder& folder, const wxString& binary)
{
    return wxCopyFile(binary, folder.File("razuzaza"));
}

ProgramRun::ProgramRun(const ProgramFolder& folder, const char* cwd, std::vector<std::string> env)
    : m_log(folder.File(wxString::Format("run-%d.log", ++s_runs)))
{
    const std::string program = std::string(folder.File("razuzaza").utf8_str());
    const std::string home = "HOME=" + std::string(folder.File("home").utf8_str());
    env.push_back(home);
    env.push_back("RAZ_HEADLESS_DIALOGS=1");
    for (const char* keep : {"DISPLAY", "LANG", "ASAN_OPTIONS", "UBSAN_OPTIONS", "PATH"})
        if (const char* v = std::getenv(keep))
            env.push_back(std::string(keep) + "=" + v);
    // Made before the child starts, so that it can be read at once.
    const int fd = open(m_log.utf8_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    m_pid = fork();
    if (m_pid == 0) {
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        if (fd < 0 || dup2(fd, 2) < 0 || chdir(cwd) != 0)
            _exit(126);
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        execve(program.c_str(), argv, envp.data());
        _exit(127);
    }
    if (fd >= 0)
        close(fd);
}

ProgramRun::~ProgramRun()
{
    Stop();
}

std::vector<wxString> ProgramRun::Lines() const
{
    std::vector<wxString> lines;
    for (const wxString& line : wxSplit(Log(), '\n', '\0'))
        if (line.StartsWith("dialog\t") || line == "running")
            lines.push_back(line);
    return lines;
}

wxString ProgramRun::Log() const
{
    wxFile f(m_log);
    wxString text;
    if (f.IsOpened())
        f.ReadAll(&text, wxConvUTF8);
    return text;
}

bool ProgramRun::WaitForLine(const wxString& line)
{
    bool ended = false;
    return Until([&] {
        for (const wxString& l : Lines())
            if (l == line)
                return true;
        ended = !Running();
        return ended;
    }) && !ended;
}

bool ProgramRun::WaitForLines(size_t count)
{
    bool ended = false;
    return Until([&] {
        if (Lines().size() >= count)
            return true;
        ended = !Running();
        return ended;
    }) && !ended;
}

int ProgramRun::WaitForExit()
{
    return Until([&] { return !Running(); }) ? m_status : -1;
}

bool ProgramRun::Running()
{
    if (m_pid <= 0)
        return false;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == 0)
        return true;
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    m_pid = -1;
    return false;
}

void ProgramRun::Stop()
{
    if (Running()) {
        kill(m_pid, SIGTERM);
        int status;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
}

bool ProgramRun::WaitForShownWindow(int width)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const Window root = DefaultRootWindow(display);
    const bool shown = Until([&] { return !Running() || FindShownWindow(display, root, m_pid, width) != 0; }) &&
                       Running();
    XCloseDisplay(display);
    return shown;
}

bool ProgramRun::FocusItsWindow()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const Window root = DefaultRootWindow(display);
    Window window = 0;
    bool focused = Until([&] {
        window = Running() ? FindShownWindow(display, root, m_pid) : 0;
        return window != 0 || !Running();
    }) && window != 0;
    if (focused) {
        // As a pager asks: the window manager honours it whatever the
        // window's own user time says.
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(display);
        focused = Until([&] {
            Window focus;
            int revert;
            XGetInputFocus(display, &focus, &revert);
            return Inside(display, focus, window) || !Running();
        }) && Running();
    }
    XCloseDisplay(display);
    return focused;
}

wxString DialogLine(const wxString& title, const wxString& message, const wxString& name)
{
    return "dialog\t" + name + "\t" + title + "\t" + message;
}

} // namespace testsupport
