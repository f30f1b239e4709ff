#include "app/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

wxString SystemError(const wxString& what, int err)
{
    return what + wxS(": ") + wxString::FromUTF8(std::strerror(err));
}

} // namespace

wxString TemporaryFileFor(const wxString& path)
{
    return path + wxS(".tmp");
}

bool ReplaceFileContents(const wxString& path, const std::string& bytes, wxString* error)
{
    const wxString temp = TemporaryFileFor(path);
    const wxScopedCharBuffer target = path.fn_str();
    const wxScopedCharBuffer tempName = temp.fn_str();

    // The new file keeps the old one's permissions.
    mode_t mode = 0644;
    struct stat old;
    if (stat(target.data(), &old) == 0 && S_ISREG(old.st_mode))
        mode = old.st_mode & 07777;

    const int fd = open(tempName.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        *error = SystemError(temp, errno);
        return false;
    }
    int err = 0;
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0 && err == 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno != EINTR)
                err = errno;
        } else {
            p += n;
            left -= size_t(n);
        }
    }
    if (err == 0 && fsync(fd) != 0)
        err = errno;
    if (close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && rename(tempName.data(), target.data()) != 0)
        err = errno;
    if (err != 0) {
        unlink(tempName.data());
        *error = SystemError(path, err);
        return false;
    }
    return true;
}
