#pragma once
// A child process of the test program, for tests that stop an operation on the spot as a crash would. POSIX
// forks; Windows cannot, so there the test program starts again for the running test alone with the task in
// its environment, and the test hands it to its child part first thing (runChildTaskIfAny).
#include <functional>
#include <string>

namespace brenvoll::testing {

// What the child does with its task; the value is its exit code.
using ChildPart = std::function<int(const std::string& task)>;

// Runs child(task) in a child process and waits for it: its exit code, or -1 when it did not exit.
int runChild(const std::string& task, const ChildPart& child);
// In a child started by runChild on Windows: runs child with its task and ends the process. Elsewhere
// nothing.
void runChildTaskIfAny(const ChildPart& child);

}  // namespace brenvoll::testing
