// brenvoll-check: reports what in a catalog folder the program would trip over.
#include <iostream>
#include <string>
#include <vector>

#include "core/check/CheckCommand.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return brenvoll::store::runCheckCommand(args, BRENVOLL_VERSION, std::cout, std::cerr);
}
