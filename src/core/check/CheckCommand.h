#pragma once
// brenvoll-check as a command: its arguments, what it prints and its exit status (tools/check is only main).
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace brenvoll::store {

struct CheckArguments {
    enum class Action { Check, Help, Version, Wrong };
    Action action = Action::Wrong;
    std::string folder;  // Check: the folder named on the command line
    std::string error;   // Wrong: what is wrong with the arguments
};

// The arguments without the program's name. An unknown option makes them wrong, whatever else is given; else
// the first of "-h"/"--help" and "-v"/"--version" wins over the folders. "--" ends the options, so that a
// folder may start with '-' (a lone "-" is a folder too).
CheckArguments parseCheckArguments(const std::vector<std::string>& args);

// The usage text, ending in a newline.
const std::string& checkUsage();

// Runs the command. The usage goes to out for --help and to err (after what is wrong) for wrong arguments;
// problems go to out one a line, their count to err; a catalog without one gets "catalog is fine: N nodes,
// M products" on out. Exit status: 0 fine, help or version; 1 problems; 2 wrong arguments or no catalog
// folder.
int runCheckCommand(const std::vector<std::string>& args, std::string_view version, std::ostream& out,
                    std::ostream& err);

}  // namespace brenvoll::store
