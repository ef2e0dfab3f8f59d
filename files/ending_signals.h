// What a process undoes when a signal ends it (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT, SIGABRT, SIGPIPE): a child it waits for is ended and waited for,
// a page being appended to the printer file is taken back, its temporary
// files are removed, and a last step (the terminal restoring itself) runs;
// then the signal ends the process as it would have. A signal the process
// ignores stays ignored. Only SIGKILL can leave anything behind.
//
// The handlers are installed with the first thing held. Everything the
// handler does is safe in a signal handler; what it reads is held in fixed
// tables, not in memory that the program may be changing.
#pragma once

#include <cstddef>
#include <signal.h>
#include <sys/types.h>

namespace files::ending {

// Installs the handlers (again harmless).
void install();

// A temporary file to remove; the slot to release it by, -1 when every slot
// is taken or the path is too long (it is then not removed).
int holdTemporary(const char* path);
void releaseTemporary(int slot);

// Bytes being appended to a regular file (open for reading and writing)
// that held `length` bytes before: they are taken back (see
// takeBackAppended). The bytes stay as they are until released.
void holdRollback(int descriptor, off_t length, const char* bytes, std::size_t size);
void releaseRollback();

// Cuts the file back to `length` when all it holds past `length` is the
// beginning of (or all of) `bytes`, so that what another writer appended
// after them is never cut (a file that cannot be read is not cut); true when
// the file ends at `length` afterwards.
// Safe in a signal handler. The caller holds the file's lock, so that no
// cooperating writer appends meanwhile.
bool takeBackAppended(int descriptor, off_t length, const char* bytes, std::size_t size);

// A child process, ended (SIGTERM) and waited for.
void holdChild(pid_t child);
void releaseChild();

// Runs after the rest, just before the signal ends the process.
void setLastStep(void (*step)());

// The signals handled here: blocked for the life of this object, so that a
// step such as creating a temporary and holding it is not cut in two.
class Deferred {
public:
    Deferred();
    ~Deferred();
    Deferred(const Deferred&) = delete;
    Deferred& operator=(const Deferred&) = delete;

private:
    sigset_t saved_;
};

}  // namespace files::ending
