// Whether a process has ended: no such process, or one that only waits to be
// reaped (where nothing reaps the orphans of a container).
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <cstdio>
#include <string>

namespace test_process {

inline bool gone(pid_t pid) {
    if (::kill(pid, 0) != 0) return true;
    char state = 0;
    if (FILE* stat = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r")) {
        if (std::fscanf(stat, "%*d %*s %c", &state) != 1) state = 0;
        std::fclose(stat);
    }
    return state == 'Z';
}

}  // namespace test_process
