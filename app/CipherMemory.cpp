// SQLCipher 3 locks every buffer it allocates into RAM (mlock/munlock on each
// allocation and free), about forty system calls per connection, which more
// than doubles the cost of a database action.  The lock keeps key material
// out of swap; here the key is a constant of the program itself, so locking
// its copies protects nothing.  SQLCipher 4 switched the locking off by
// default for the same cost.  The link wraps only the references of the
// statically linked engine (see CMakeLists.txt); shared libraries keep the
// real calls.
#include <cstddef>

extern "C" {

int __wrap_mlock(const void*, std::size_t)
{
    return 0;
}

int __wrap_munlock(const void*, std::size_t)
{
    return 0;
}

}
