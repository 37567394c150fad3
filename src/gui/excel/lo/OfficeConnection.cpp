/*
 * Finds or starts a LibreOffice process bound to a pipe of its own profile and returns a link: the
 * remote context and its desktop. The pipe name is a hash of the profile path, so each profile
 * gets one office and later calls reach the same one. connectOffice tries the pipe first;
 * otherwise it starts soffice, records its process group in a mutex-guarded map and polls until it
 * answers. Polling gives up when the launcher has been gone over 3 s or the timeout passes. All
 * connections share one local UNO context bootstrapped once.
 */
#include "gui/excel/lo/OfficeConnection.h"

#include <com/sun/star/beans/NamedValue.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/configuration/theDefaultProvider.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XNameReplace.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/util/XChangesBatch.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <osl/file.hxx>
#include <rtl/bootstrap.hxx>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "gui/excel/lo/OfficeProcess.h"
#include "gui/excel/lo/UnoErrors.h"
#include "gui/excel/lo/UnoText.h"

#ifndef BRENVOLL_LO_PROGRAM_DIR
// The default installation folder; a build may define another one. Both soffice and fundamentalrc
// are looked for in it.
#define BRENVOLL_LO_PROGRAM_DIR "/usr/lib/libreoffice/program"
#endif

namespace brenvoll::excel {
namespace fs = std::filesystem;
namespace uno = com::sun::star::uno;

// The order is: the explicit option, made absolute; then XDG_CONFIG_HOME, only when absolute; then
// $HOME/.config when HOME is non-empty; else the temp folder. With HOME=/home/u and no XDG value,
// this gives /home/u/.config/brenvoll/lo-profile.
fs::path calcProfileDir(const CalcOptions& options) {
    if (!options.profileDir.empty()) return fs::absolute(options.profileDir);
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    fs::path base;
    if (config && fs::path(config).is_absolute())
        base = config;
    else if (home && *home)
        base = fs::path(home) / ".config";
    else
        base = fs::temp_directory_path();
    return base / "brenvoll" / "lo-profile";
}

fs::path calcOfficeProgram(const CalcOptions& options) {
    return options.officeProgram.empty() ? fs::path(BRENVOLL_LO_PROGRAM_DIR) / "soffice"
                                         : options.officeProgram;
}

}  // namespace brenvoll::excel

namespace brenvoll::excel::lo {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Maps a pipe name to the process group of the office this process started for it. connectOffice
// writes it and startedOfficeGroup reads it, both under startedMutex.
std::mutex startedMutex;
std::map<std::string, int>& startedGroups() {
    static std::map<std::string, int> groups;
    return groups;
}

// One local bridge end for the whole run. Never destroyed: it must outlive every reference to the office.
uno::Reference<uno::XComponentContext> localContext() {
    static uno::Reference<uno::XComponentContext>* context = [] {
        // The URE bootstrap must point at the installation's fundamentalrc before the initial
        // context is built; the static initialiser runs this only once.
        rtl::Bootstrap::set("URE_BOOTSTRAP",
                            fromUtf8("vnd.sun.star.pathname:" BRENVOLL_LO_PROGRAM_DIR "/fundamentalrc"));
        return new uno::Reference<uno::XComponentContext>(cppu::defaultBootstrap_InitialComponentContext());
    }();
    return *context;
}

std::string fileUrl(const fs::path& path) {
    rtl::OUString url;
    if (osl::FileBase::getFileURLFromSystemPath(fromUtf8(path.string()), url) != osl::FileBase::E_None)
        return "file://" + path.string();
    return toUtf8(url);
}

// Matches the --accept string in officeArguments, so client and office meet on the same pipe.
std::string connectUrl(const std::string& pipe) {
    return "uno:pipe,name=" + pipe + ";urp;StarOffice.ComponentContext";
}

// The office greets a new day with a tip dialog over the workbook we just opened; our profile never wants it.
void turnOffDailyTip(const uno::Reference<uno::XComponentContext>& context) {
    namespace css = com::sun::star;
    try {
        const uno::Any args[] = {uno::Any(
            css::beans::NamedValue("nodepath", uno::Any(fromUtf8("/org.openoffice.Office.Common/Misc"))))};
        const uno::Reference<css::container::XNameReplace> misc(
            css::configuration::theDefaultProvider::get(context)->createInstanceWithArguments(
                "com.sun.star.configuration.ConfigurationUpdateAccess", uno::Sequence<uno::Any>(args, 1)),
            uno::UNO_QUERY_THROW);
        bool show = false;
        // Writes only when the setting reads as true, so a profile already switched off is not
        // committed again.
        if (!(misc->getByName("ShowTipOfTheDay") >>= show) || !show) return;
        misc->replaceByName("ShowTipOfTheDay", uno::Any(false));
        uno::Reference<css::util::XChangesBatch>(misc, uno::UNO_QUERY_THROW)->commitChanges();
    } catch (const uno::Exception&) {
        // Only a nicety: the export works with the dialog too.
    }
}

// Gives nullopt only for NoConnectException, which means no office is on the pipe; other UNO
// errors propagate to the caller's guarded. The tip setting is checked on every successful
// connection.
std::optional<OfficeLink> tryResolve(const uno::Reference<com::sun::star::bridge::XUnoUrlResolver>& resolver,
                                     const std::string& pipe) {
    uno::Reference<uno::XInterface> remote;
    try {
        remote = resolver->resolve(fromUtf8(connectUrl(pipe)));
    } catch (const com::sun::star::connection::NoConnectException&) {
        return std::nullopt;
    }
    uno::Reference<uno::XComponentContext> context(remote, uno::UNO_QUERY_THROW);
    turnOffDailyTip(context);
    return OfficeLink{context, com::sun::star::frame::Desktop::create(context)};
}

// Requires both the program and the installation's fundamentalrc, which localContext needs. The
// error_code overload keeps a failing check from throwing, and a failed check counts as missing.
void requireInstalled(const fs::path& program) {
    std::error_code ec;
    if (fs::exists(program, ec) && fs::exists(fs::path(BRENVOLL_LO_PROGRAM_DIR) / "fundamentalrc", ec))
        return;
    throw SpreadsheetError(
        text::w("LibreOffice Calc не найден: нет программы \"") + text::fromUtf8Lossy(program.string()) +
        text::w(
            "\". Установите LibreOffice Calc, чтобы переводить проект в таблицу и открывать справочники."));
}

std::vector<std::string> officeArguments(const CalcOptions& options, const fs::path& profile,
                                         const std::string& pipe) {
    // The office gets its own profile through UserInstallation and no logo, restore, start centre
    // or lock check; it listens on the pipe. Headless mode adds no windows.
    std::vector<std::string> argv = {calcOfficeProgram(options).string(),
                                     "-env:UserInstallation=" + fileUrl(profile),
                                     "--nologo",
                                     "--norestore",
                                     "--nodefault",
                                     "--nolockcheck",
                                     "--accept=pipe,name=" + pipe + ";urp;StarOffice.ComponentContext"};
    if (options.headless) {
        argv.push_back("--headless");
        argv.push_back("--invisible");
    }
    return argv;
}

}  // namespace

// FNV-1a over the path's bytes, printed as 16 hex digits, so the same path always gives the same
// name. "brenvoll-" plus 16 digits is 25 characters, well within the buffer.
std::string pipeNameFor(const fs::path& profileDir) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : profileDir.string()) hash = (hash ^ c) * 1099511628211ull;
    char name[40];
    std::snprintf(name, sizeof name, "brenvoll-%016llx", static_cast<unsigned long long>(hash));
    return name;
}

// 0 when this process started no office for the profile.
int startedOfficeGroup(const CalcOptions& options) {
    std::lock_guard lock(startedMutex);
    const auto found = startedGroups().find(pipeNameFor(calcProfileDir(options)));
    return found == startedGroups().end() ? 0 : found->second;
}

// Never starts an office: nullopt when nothing answers on the profile's pipe.
std::optional<OfficeLink> connectRunningOffice(const CalcOptions& options) {
    const std::string pipe = pipeNameFor(calcProfileDir(options));
    return guarded(text::w("подключение"), [&] {
        return tryResolve(com::sun::star::bridge::UnoUrlResolver::create(localContext()), pipe);
    });
}

OfficeLink connectOffice(const CalcOptions& options) {
    const fs::path program = calcOfficeProgram(options);
    requireInstalled(program);
    const fs::path profile = calcProfileDir(options);
    std::error_code ec;
    fs::create_directories(profile, ec);
    const std::string pipe = pipeNameFor(profile);

    return guarded(text::w("запуск"), [&] {
        const auto resolver = com::sun::star::bridge::UnoUrlResolver::create(localContext());
        // An office already listening on the pipe, whether started earlier or by another process,
        // is reused.
        if (auto link = tryResolve(resolver, pipe)) return *link;

        const OfficeProcess office = OfficeProcess::start(officeArguments(options, profile, pipe));
        {
            std::lock_guard lock(startedMutex);
            // Recorded before the wait, so terminateForTest can find the group even when the
            // office never answers.
            startedGroups()[pipe] = office.groupId();
        }
        const auto deadline = Clock::now() + options.timeout;
        std::optional<Clock::time_point> goneSince;
        for (;;) {
            std::this_thread::sleep_for(100ms);
            if (auto link = tryResolve(resolver, pipe)) return *link;
            // A launcher that hands its work to an office already running ends at once; give that one a
            // moment.
            if (!office.running()) {
                // goneSince is set the first time the process is seen ended and is never reset.
                // With a 45 s timeout the loop makes about 450 tries unless it ends earlier.
                if (!goneSince) goneSince = Clock::now();
                if (Clock::now() - *goneSince > 3s)
                    throw SpreadsheetError(text::w("Не удаётся запустить LibreOffice Calc: программа \"") +
                                           text::fromUtf8Lossy(program.string()) +
                                           text::w("\" завершилась, не ответив."));
            }
            if (Clock::now() > deadline) {
                // The started process is killed before the error, so no unanswering office is left
                // on the pipe.
                office.kill();
                throw SpreadsheetError(
                    text::w("LibreOffice Calc не отвечает: запущенное приложение не ответило за ") +
                    std::to_string(
                        std::chrono::duration_cast<std::chrono::seconds>(options.timeout).count()) +
                    text::w(" с и остановлено. Попробуйте ещё раз."));
            }
        }
    });
}

}  // namespace brenvoll::excel::lo
