/*
 * Forks the child part directly, so the child inherits the test's memory, and returns its exit
 * code through waitpid.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "ChildProcess.h"

namespace brenvoll::testing {

int runChild(const std::string& task, const ChildPart& child) {
    const pid_t pid = fork();
    if (pid == 0) _exit(child(task));
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void runChildTaskIfAny(const ChildPart&) {}

}  // namespace brenvoll::testing
