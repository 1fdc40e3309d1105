/*
 * Runs the packer and writes packages only if it found no problems. The exit code is 0 on success,
 * 1 for problems or a failed write, and 2 for wrong usage.
 */
#include <cstdio>

#include "tools/pack/packer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs(
            "Checks the content of a source tree and writes it as packages.\n"
            "usage: thornmarch-pack PROJECT_FOLDER OUTPUT_FOLDER\n",
            stderr);
        return 2;
    }
    Packer packer(argv[1]);
    const List<std::string> problems = packer.Run();
    for (const std::string& problem : problems) WriteLog(LogLevel::Error, problem);
    const bool isPacked = problems.empty() && Contain("Writing", [&] { packer.Write(argv[2]); });
    ShutDownServices();
    return isPacked ? 0 : 1;
}
