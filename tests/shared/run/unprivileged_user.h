// Runs a check as the unprivileged user "nobody" in a child process when the
// test runs as root, for whom permissions do not bind.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

namespace korvex::test {

// The check's result, 0 when it held.
template <typename Check>
int asUnprivilegedUser(Check check) {
    if (geteuid() != 0) return check();
    const pid_t child = fork();
    if (child == 0) _exit(setgid(65534) == 0 && setuid(65534) == 0 ? check() : 99);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace korvex::test
