#pragma once

#include "platform/packages/manifest.h"
#include "platform/runtime/runtime.h"

/// The files that the stand-in serves: the four configurations, the manifest, the packages and the probe's page.
class Site {
public:
    static Site& Instance() { return Service<Site>(); }
    /// A secure site is reached by HTTPS only.
    Site(int port, std::string packageFolder, bool isSecure = false);

    /// What tells a client where this server is, and the authority file its certificate comes from, if any.
    std::string ClientConfig(std::string_view authority = "") const;
    /// By its path without the first slash.
    std::optional<std::string> Find(std::string_view path) const;
    /// Switches the chat on, at the chat server of that port.
    void AnnounceChat(int port);

    OrderedMap<std::string, std::string> _environment;
    OrderedMap<std::string, std::string> _connect;
    /// Pictures that handlers put up for the client to download, by path.
    OrderedMap<std::string, std::string> _pictures;
    /// Packages such as "shop.zip" that the server is without: neither listed nor served.
    List<std::string> _withheld;
    const std::string& Address() const { return _address; }

private:
    std::string Checksums() const;
    PackageManifest Manifest() const;

    std::string _address;
    std::string _packageFolder;
};
