#include "app/InstanceLock.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file the lock was taken on is still the one under the name: the
// instance that held it may have removed it between our open and our lock,
// and a lock on a removed file keeps no one else out.
bool StillNamed(int fd, const char* path)
{
    struct stat opened, named;
    return fstat(fd, &opened) == 0 && stat(path, &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

} // namespace

InstanceLock::InstanceLock(const wxString& path) : m_path(path)
{
    const wxCharBuffer name = m_path.fn_str();
    // A few rounds at most: each lost one means another instance has just
    // ended, and the next open finds the file anew.
    for (int round = 0; round < 5; ++round) {
        // Not handed on to the programs this one starts (the browser, the
        // help viewer): they would hold the lock after it ended.
        const int fd = open(name, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        int locked;
        do
            locked = flock(fd, LOCK_EX | LOCK_NB);
        while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            m_anotherRunning = errno == EWOULDBLOCK;
            close(fd);
            return;
        }
        if (!StillNamed(fd, name)) {
            close(fd);
            continue;
        }
        m_fd = fd;
        char pid[32];
        const int length = std::snprintf(pid, sizeof pid, "%ld\n", long(getpid()));
        // Only for a reader's information: the lock is what counts.
        if (ftruncate(fd, 0) == 0) {
            const ssize_t written = write(fd, pid, size_t(length));
            (void)written;
        }
        return;
    }
}

InstanceLock::~InstanceLock()
{
    if (m_fd < 0)
        return;
    // Removed while still locked: one who opened it meanwhile finds, once
    // it has the lock, that the name has gone and opens it again.
    unlink(m_path.fn_str());
    close(m_fd);
}
