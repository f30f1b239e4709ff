// The single-instance check: a lock on a file in the user's home folder,
// held by the running program for its whole life.
//
// The toolkit's checker on Unix trusts the process id written in its file:
// after a kill or a power cut the file stays, and once that id belongs to any
// other process (common after a reboot) every start was refused for good.
// A lock is released by the kernel however the process ends, so a file left
// behind means nothing here; the id written into it only tells a reader who
// holds it.
#pragma once

#include <wx/string.h>

class InstanceLock {
public:
    // Takes the lock of the file `path`, creating the file when it is not
    // there.  When the lock cannot be made at all (no home folder, no room)
    // nobody is taken to be running: the check must not stand in the way of
    // the program.
    explicit InstanceLock(const wxString& path);
    // Releases the lock; the file goes with it when it was ours.
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when another process holds the lock.
    bool IsAnotherRunning() const { return m_anotherRunning; }

private:
    wxString m_path;
    int m_fd = -1;
    bool m_anotherRunning = false;
};
