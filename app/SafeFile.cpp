#include "app/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>

namespace {

wxString SystemError(const wxString& what, int err)
{
    return what + wxS(": ") + wxString::FromUTF8(std::strerror(err));
}

// Writes all of `size` bytes; 0 or the error number.
int WriteAll(int fd, const char* p, size_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n < 0) {
            if (errno != EINTR)
                return errno;
        } else {
            p += n;
            size -= size_t(n);
        }
    }
    return 0;
}

// Reads `fd` to its end, handing each piece read to `take`, which answers 0
// or an error number.  0, the error number of the read, or `take`'s.
int ReadAll(int fd, const std::function<int(const char* p, size_t size)>& take)
{
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        if (const int err = take(buffer, size_t(n)))
            return err;
    }
}

// The one way of replacing `path`: `fill` writes the new contents to the
// temporary file's descriptor and answers 0 or an error number (with the
// name it concerns in `failed`).
bool Replace(const wxString& path, const std::function<int(int fd, wxString* failed)>& fill,
             wxString* error, const BeforeRename& beforeRename = {})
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
    wxString failed = path;
    int err = fill(fd, &failed);
    if (err == 0 && fsync(fd) != 0)
        err = errno;
    if (close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && beforeRename && !beforeRename(error)) {
        unlink(tempName.data());
        return false;
    }
    if (err == 0 && rename(tempName.data(), target.data()) != 0)
        err = errno;
    if (err != 0) {
        unlink(tempName.data());
        *error = SystemError(failed, err);
        return false;
    }
    return true;
}

} // namespace

wxString TemporaryFileFor(const wxString& path)
{
    const wxFileName name(path);
    return name.GetPathWithSep() + wxS(".") + name.GetFullName() + wxS(".tmp");
}

bool ReplaceFileContents(const wxString& path, const std::string& bytes, wxString* error)
{
    return Replace(path, [&](int fd, wxString*) { return WriteAll(fd, bytes.data(), bytes.size()); },
                   error);
}

bool ReplaceFileFrom(const wxString& path, const wxString& source, wxString* error,
                     const BeforeRename& beforeRename)
{
    const int in = open(source.fn_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        *error = SystemError(source, errno);
        return false;
    }
    const bool ok = Replace(
        path,
        [&](int out, wxString* failed) {
            bool writeFailed = false;
            const int err = ReadAll(in, [&](const char* p, size_t size) {
                const int written = WriteAll(out, p, size);
                writeFailed = written != 0;
                return written;
            });
            // A read that failed concerns the source.
            if (err && !writeFailed)
                *failed = source;
            return err;
        },
        error, beforeRename);
    close(in);
    return ok;
}

bool ReadFileContents(const wxString& path, std::string* bytes, wxString* error)
{
    bytes->clear();
    const int fd = open(path.fn_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = SystemError(path, errno);
        return false;
    }
    const int err = ReadAll(fd, [&](const char* p, size_t size) {
        bytes->append(p, size);
        return 0;
    });
    close(fd);
    if (err) {
        *error = SystemError(path, err);
        return false;
    }
    return true;
}
