/*
 * Reruns the current test in a second copy of the test program on Windows, and in that copy runs
 * the child's part instead of the test. runChild starts the program's own executable, filtered to
 * the current test, and passes the task through an environment variable set only around
 * CreateProcessW; the child's output goes to NUL. The rerun test reaches runChildTaskIfAny, which
 * finds the variable, runs the ChildPart on the task and ends the process with its result. The
 * parent then reads that result as the child's exit code.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "ChildProcess.h"

namespace brenvoll::testing {
namespace {

// The presence of this variable is what marks a process as the child; its value is the task.
const wchar_t* const kTaskVariable = L"BRENVOLL_CHILD_TASK";

// On Windows the path's wide form is UTF-16, so the UTF-8 bytes come out as wide text.
std::wstring wide(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).wstring();
}

}  // namespace

// Returns the child's exit code, or -1 when the program's path, the start or the exit code cannot
// be had.
int runChild(const std::string& task, const ChildPart&) {
    std::vector<wchar_t> self(32768);
    if (GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())) == 0) return -1;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // For suite Foo and test Bar the filter is Foo.Bar, so the child runs only the test that
    // called this.
    std::wstring commandLine = L"\"" + std::wstring(self.data()) + L"\" --gtest_filter=" +
                               wide(std::string(test->test_suite_name()) + "." + test->name());
    // The child's own test report would bury the parent's.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // Made inheritable, because the child receives it as stdout and stderr only through
    // bInheritHandles TRUE below.
    HANDLE quiet = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = quiet;
    startup.hStdError = quiet;
    PROCESS_INFORMATION process{};
    // The child inherits the parent's environment (nullptr below), so the variable is set just for
    // this start and removed right after, which keeps the parent from seeing itself as a child.
    SetEnvironmentVariableW(kTaskVariable, wide(task).c_str());
    const bool started = CreateProcessW(self.data(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &process) != 0;
    SetEnvironmentVariableW(kTaskVariable, nullptr);
    if (quiet != INVALID_HANDLE_VALUE) CloseHandle(quiet);
    if (!started) return -1;
    DWORD code = 0;
    WaitForSingleObject(process.hProcess, INFINITE);
    const bool exited = GetExitCodeProcess(process.hProcess, &code) != 0;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exited ? static_cast<int>(code) : -1;
}

void runChildTaskIfAny(const ChildPart& child) {
    const wchar_t* task = _wgetenv(kTaskVariable);
    if (!task) return;
    const std::u8string utf8 = std::filesystem::path(task).u8string();
    // _Exit ends at once, without the test framework's teardown, so the part's result is the exit
    // code runChild reads.
    std::_Exit(child(std::string(utf8.begin(), utf8.end())));
}

}  // namespace brenvoll::testing
