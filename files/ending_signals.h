// What a process undoes when a signal ends it (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT, SIGABRT, SIGPIPE): a child it waits for is ended and waited for,
// a page being appended to the printer file is cut off again, its temporary
// files are removed, and a last step (the terminal restoring itself) runs;
// then the signal ends the process as it would have. A signal the process
// ignores stays ignored. Only SIGKILL can leave anything behind.
//
// The handlers are installed with the first thing held. Everything the
// handler does is safe in a signal handler; what it reads is held in fixed
// tables, not in memory that the program may be changing.
#pragma once

#include <signal.h>
#include <sys/types.h>

namespace files::ending {

// Installs the handlers (again harmless).
void install();

// A temporary file to remove; the slot to release it by, -1 when every slot
// is taken or the path is too long (it is then not removed).
int holdTemporary(const char* path);
void releaseTemporary(int slot);

// A regular file cut back to `length` while a page is being appended.
void holdRollback(int descriptor, off_t length);
void releaseRollback();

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
