/*
 * Records, in fixed static tables, what a fatal signal must undo, and installs one handler for six
 * ending signals. Each hold function stores its data before it sets a held flag, so the handler
 * only acts on complete entries. The handler first ends and waits for a held child, then cuts back
 * held appended bytes. It then unlinks held temporaries and runs the last step, and finally
 * restores the default action and raises the signal again. Deferred blocks the same signals around
 * steps that must not be split.
 */
#include "files/ending_signals.h"

#include <array>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/posix_io.h"

namespace files::ending {

namespace {
constexpr std::array endingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGPIPE};

// Temporaries: a handful at most are open at once.
constexpr int temporarySlots = 8;
// Paths are copied into the table, so the handler never reads the caller's strings.
char temporaryPaths[temporarySlots][PATH_MAX];
volatile sig_atomic_t temporaryHeld[temporarySlots];

volatile sig_atomic_t rollbackHeld = 0;
volatile sig_atomic_t rollbackDescriptor = -1;
// holdRollback writes these before it sets rollbackHeld, and the handler reads them only while the
// flag is set.
off_t rollbackLength = 0;  // these three written before rollbackHeld is set
const char* rollbackBytes = nullptr;
std::size_t rollbackSize = 0;

volatile sig_atomic_t childHeld = 0;
volatile pid_t heldChild = 0;

void (*volatile lastStep)() = nullptr;
volatile sig_atomic_t installed = 0;

sigset_t endingSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int s : endingSignals) sigaddset(&set, s);
    return set;
}

// Each step runs only if its flag is set.
void onEndingSignal(int signalNumber) {
    // The child is ended before the files are touched.
    if (childHeld) {
        ::kill(heldChild, SIGTERM);
        retryInterrupted([] { return ::waitpid(heldChild, nullptr, 0); });
    }
    if (rollbackHeld) takeBackAppended(rollbackDescriptor, rollbackLength, rollbackBytes, rollbackSize);
    for (int slot = 0; slot < temporarySlots; ++slot)
        if (temporaryHeld[slot]) ::unlink(temporaryPaths[slot]);
    if (void (*const step)() = lastStep) step();
    // After the default action is restored, the raised signal waits until the handler returns and
    // then ends the process.
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    sigemptyset(&defaults.sa_mask);
    ::sigaction(signalNumber, &defaults, nullptr);
    ::raise(signalNumber);
    // Delivered when the handler returns, the signal being blocked while it runs.
}
}  // namespace

// The flag is set before the loop, so only the first call installs. A signal ignored at that
// moment is left ignored.
void install() {
    if (installed) return;
    installed = 1;
    for (const int s : endingSignals) {
        struct sigaction old {};
        ::sigaction(s, nullptr, &old);
        if (old.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = onEndingSignal;
        // All six signals are blocked while the handler runs, so a second ending signal cannot
        // interrupt the cleanup.
        action.sa_mask = endingSet();
        ::sigaction(s, &action, nullptr);
    }
}

int holdTemporary(const char* path) {
    install();
    // strcpy needs room for the terminator, so a path of PATH_MAX characters or more is refused.
    if (std::strlen(path) >= PATH_MAX) return -1;
    for (int slot = 0; slot < temporarySlots; ++slot) {
        if (temporaryHeld[slot]) continue;
        // The path is in place before the slot is marked held.
        std::strcpy(temporaryPaths[slot], path);
        temporaryHeld[slot] = 1;
        return slot;
    }
    return -1;
}

void releaseTemporary(int slot) {
    if (slot >= 0 && slot < temporarySlots) temporaryHeld[slot] = 0;
}

void holdRollback(int descriptor, off_t length, const char* bytes, std::size_t size) {
    install();
    rollbackLength = length;
    rollbackBytes = bytes;
    rollbackSize = size;
    rollbackDescriptor = descriptor;
    // Set last, after the data it guards.
    rollbackHeld = 1;
}

void releaseRollback() { rollbackHeld = 0; }

// The file is cut back only if it is at least length long, at most size bytes longer, and those
// bytes match the start of bytes. Example: length 1000, file 1300 and size 500 compares 300 bytes
// against bytes[0..300) and then truncates to 1000.
bool takeBackAppended(int descriptor, off_t length, const char* bytes, std::size_t size) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || status.st_size < length) return false;
    const auto appended = static_cast<std::size_t>(status.st_size - length);
    if (appended > size) return false;
    char buffer[4096];
    for (std::size_t at = 0; at < appended;) {
        const std::size_t want = appended - at < sizeof buffer ? appended - at : sizeof buffer;
        const ssize_t n =
            retryInterrupted([&] { return ::pread(descriptor, buffer, want, length + static_cast<off_t>(at)); });
        // A short or failed read, or any difference, leaves the file as it is.
        if (n <= 0 || std::memcmp(buffer, bytes + at, static_cast<std::size_t>(n)) != 0) return false;
        at += static_cast<std::size_t>(n);
    }
    // Nothing was appended, so the file already ends at length and is not truncated.
    if (appended == 0) return true;
    return retryInterrupted([&] { return ::ftruncate(descriptor, length); }) == 0;
}

void holdChild(pid_t child) {
    install();
    heldChild = child;
    childHeld = 1;
}

void releaseChild() { childHeld = 0; }

void setLastStep(void (*step)()) { lastStep = step; }

// Blocks the ending signals and saves the earlier mask.
Deferred::Deferred() {
    const sigset_t set = endingSet();
    ::sigprocmask(SIG_BLOCK, &set, &saved_);
}

// Restoring the mask lets any signal that arrived meanwhile be delivered now, once the held state
// is complete.
Deferred::~Deferred() { ::sigprocmask(SIG_SETMASK, &saved_, nullptr); }

}  // namespace files::ending
