#pragma once

#include <string>

/// PEM files made afresh for a test, in a folder: an authority, a certificate for 127.0.0.1 that it signed with its
/// key, and a stranger authority that signed nothing here.
struct TestCertificates {
    explicit TestCertificates(const std::string& folder);

    std::string authority;
    std::string certificate;
    std::string privateKey;
    std::string strangerAuthority;
};
