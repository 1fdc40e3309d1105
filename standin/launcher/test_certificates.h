#pragma once

#include <string>

/// PEM files made afresh for a test, in a folder: an authority, a certificate for 127.0.0.1 that it signed with its
/// key, and a stranger authority that signed nothing here. Two more certificates of the same key that the authority
/// signed are refused all the same: one that expired yesterday, and one for another host.
struct TestCertificates {
    explicit TestCertificates(const std::string& folder);

    std::string authority;
    std::string certificate;
    std::string privateKey;
    std::string strangerAuthority;
    std::string expiredCertificate;
    std::string elsewhereCertificate;
};
