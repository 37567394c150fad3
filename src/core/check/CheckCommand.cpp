/*
 * Turns the brenvoll-check command line into an action, output and an exit status.
 * parseCheckArguments sorts every argument in one pass and then picks one outcome by a fixed
 * priority. runCheckCommand acts on that outcome. For a check, it first resolves the app folder
 * with appFolder, then runs CheckCatalogReport and prints either its problems or its node and
 * product counts.
 */
#include "core/check/CheckCommand.h"

#include <filesystem>
#include <optional>
#include <ostream>

#include "core/check/CatalogCheck.h"
#include "core/text/FileNames.h"

namespace brenvoll::store {
namespace fs = std::filesystem;

// Example: {"--version", "-x", "dir"} is Wrong with "unknown option -x"; {"-h", "-v"} gives Help;
// {"--", "-a"} checks the folder "-a".
CheckArguments parseCheckArguments(const std::vector<std::string>& args) {
    std::optional<CheckArguments::Action> asked;  // --help or --version, the first one given
    std::string unknown;                          // the first unknown option
    std::vector<std::string> folders;
    bool options = true;
    for (const std::string& arg : args) {
        // Only the first "--" ends the options: once options is false, a later "--" is kept as a
        // folder.
        if (options && arg == "--")
            options = false;
        else if (options && (arg == "-h" || arg == "--help"))
            asked = asked.value_or(CheckArguments::Action::Help);
        else if (options && (arg == "-v" || arg == "--version"))
            asked = asked.value_or(CheckArguments::Action::Version);
        else if (options && arg.size() > 1 && arg[0] == '-')
            unknown = unknown.empty() ? arg : unknown;
        else
            folders.push_back(arg);
    }
    // The order of these checks is the priority: an unknown option, then help or version, then
    // exactly one folder.
    if (!unknown.empty()) return {CheckArguments::Action::Wrong, {}, "unknown option " + unknown};
    if (asked) return {*asked, {}, {}};
    if (folders.empty()) return {CheckArguments::Action::Wrong, {}, "no FOLDER given"};
    // Only the second folder is named, however many extra are given.
    if (folders.size() > 1) return {CheckArguments::Action::Wrong, {}, "unexpected argument " + folders[1]};
    return {CheckArguments::Action::Check, folders[0], {}};
}

// Built once on first use; the returned reference stays valid for the rest of the program.
const std::string& checkUsage() {
    static const std::string usage =
        "usage: brenvoll-check [--] FOLDER\n"
        "       brenvoll-check --help | --version\n"
        "Checks the catalog in FOLDER (the folder that holds 0_TELVA, or 0_TELVA itself) for what would "
        "stop\n"
        "brenvoll, and prints one line per problem (FILE:LINE: what is wrong), or \"catalog is fine: N "
        "nodes,\n"
        "M products\" when it has none.\n"
        "\n"
        "  -h, --help     show this text and end\n"
        "  -v, --version  show the version and end\n"
        "  --             end of the options: the next argument is FOLDER even when it starts with '-'\n"
        "\n"
        "Exit status: 0 the catalog is fine, 1 it has problems, 2 a wrong argument or no catalog folder.\n";
    return usage;
}

namespace {

// The app folder that holds 0_TELVA: the folder named, or the one above it when it names the catalog
// folder itself. Empty after a message on err.
fs::path appFolder(fs::path dir, std::ostream& err) {
    // A folder without 0_TELVA but with Structure is taken as the catalog folder itself, so the
    // app folder is one level up.
    if (!fs::is_directory(dir / "0_TELVA") && fs::is_directory(dir / "Structure")) {
        // Making the path absolute and normal gives "." or "x/.." a real last component to
        // compare.
        dir = fs::absolute(dir).lexically_normal();
        // A trailing separator leaves an empty filename: "cat/0_TELVA/" becomes "cat/0_TELVA"
        // before the name is checked.
        if (dir.filename().empty()) dir = dir.parent_path();
        if (dir.filename() != "0_TELVA") {
            err << "brenvoll-check: the catalog folder must be named 0_TELVA: " << text::utf8FromPath(dir)
                << "\n";
            return {};
        }
        dir = dir.parent_path();
    }
    // Checked again after stepping up, so a named or stepped-up folder without 0_TELVA is refused
    // the same way.
    if (!fs::is_directory(dir / "0_TELVA")) {
        err << "brenvoll-check: no catalog folder 0_TELVA in " << text::utf8FromPath(dir) << "\n";
        return {};
    }
    return dir;
}

}  // namespace

int runCheckCommand(const std::vector<std::string>& args, std::string_view version, std::ostream& out,
                    std::ostream& err) {
    const CheckArguments parsed = parseCheckArguments(args);
    switch (parsed.action) {
        case CheckArguments::Action::Help:
            out << checkUsage();
            return 0;
        case CheckArguments::Action::Version:
            out << "brenvoll-check " << version << "\n";
            return 0;
        case CheckArguments::Action::Wrong:
            err << "brenvoll-check: " << parsed.error << "\n" << checkUsage();
            return 2;
        case CheckArguments::Action::Check:
            break;
    }
    // appFolder has already written its message to err, so only the status is left to give.
    const fs::path dir = appFolder(parsed.folder, err);
    if (dir.empty()) return 2;
    const CheckReport report = CheckCatalogReport(dir);
    // Problems go to out in report order; only their count goes to err.
    for (const auto& p : report.problems) out << p.file << ":" << p.line << ": " << p.what << "\n";
    if (!report.problems.empty()) {
        err << report.problems.size() << " problem(s)\n";
        return 1;
    }
    out << "catalog is fine: " << report.nodes << " nodes, " << report.products << " products\n";
    return 0;
}

}  // namespace brenvoll::store
