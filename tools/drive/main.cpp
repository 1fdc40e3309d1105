/*
 * Plays one script in a driver; a standard exception, even from reading the options, becomes a
 * FAILED line and a failing exit code.
 */
#include <cstdio>

#include "tools/drive/script.h"

int main(int argc, char** argv) {
    try {
        Driver driver(ParseClientOptions(argc, argv, "Plays a scenario in the client, without a window.",
                                         ScriptArgument::Required));
        PlayScript(driver, driver.Options().script);
        driver.Stop();
        // Checked after the stop, so that faults met while stopping count too.
        driver.ThrowOnFault();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "FAILED %s\n", error.what());
        return EXIT_FAILURE;
    }
}
