#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "platform/packages/package.h"
#include "standin/server.h"

int main(int argc, char** argv) {
    // The parser writes straight into this object, so an option that is not given keeps the value
    // it has here.
    StandInOptions options{.packageFolder = PackedContentFolder() + "/packages"};
    CLI::App app(
        "A local stand-in for Thornmarch's servers. It writes DIR/Config.xml for the client when it is ready.");
    app.add_option("--port", options.port, "The port on 127.0.0.1; 0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataFolder, "Where the accounts are kept")->type_name("DIR")->required();
    app.add_option("--account", options.account, "What an unknown login begins as: new or veteran");
    app.add_option("--packages", options.packageFolder, "The content packages to serve")->type_name("DIR");
    app.add_option("--certificate", options.certificate, "Serve HTTPS with this PEM certificate")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    app.add_option("--key", options.privateKey, "The certificate's private key, in PEM")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    app.add_option("--authority", options.authority, "The authority that the client is told to trust")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    // Certificate and key are accepted only as a pair, and an authority only beside them; anything
    // else ends as a usage error.
    app.get_option("--certificate")->needs("--key");
    app.get_option("--key")->needs("--certificate");
    app.get_option("--authority")->needs("--certificate");
    app.add_flag("--dev", options.isDevelopment, "Answer the developers' test requests");
    app.add_option("--request-time", options.requestSeconds, "How long a request may take to arrive, head and body")
        ->type_name("SECONDS")
        ->check(CLI::PositiveNumber);
    app.add_option("--connections", options.connections, "How many connections are served at once")
        ->check(CLI::PositiveNumber);
    // The macro returns from main on a bad command line, and also after --help, so no server
    // starts then.
    CLI11_PARSE(app, argc, argv);

    // By default, writing to a connection that the client has closed would end the process;
    // ignored, it becomes an ordinary write error.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        RunStandIn(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "thornmarch-standin: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
