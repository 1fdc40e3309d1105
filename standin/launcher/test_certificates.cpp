/*
 * Generates X.509 certificates and keys with OpenSSL and writes them as PEM files into one folder.
 * The constructor fixes the paths, then makes the authority first, since the server certificates
 * take their issuer name from it and are signed with its key. Each certificate is built and signed
 * in memory before it is written. A failed check throws, and files written before it stay in the
 * folder.
 */
#include "standin/launcher/test_certificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

#include "platform/runtime/files.h"
#include "platform/runtime/runtime.h"

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

constexpr long kHourSeconds = 3600;
constexpr long kWeekSeconds = 7 * 24 * kHourSeconds;

void Require(bool done, std::string_view what) {
    if (!done) throw Error(Format("Cannot make a test certificate: {0} failed", what));
}

Key NewKey() {
    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Require(key != nullptr, "the key");
    return key;
}

// The value is in OpenSSL's configuration syntax; the context supplies the certificates from which
// "hash" and "keyid" are worked out.
void AddExtension(X509& certificate, X509V3_CTX& context, int nid, const char* value) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Require(extension != nullptr, value);
    const int added = X509_add_ext(&certificate, extension, -1);
    // X509_add_ext stores a copy, so this one is freed here, ahead of the check that may throw and
    // leak it.
    X509_EXTENSION_free(extension);
    Require(added == 1, value);
}

constexpr long kDaySeconds = 24 * kHourSeconds;

/// What a server's certificate says besides its key: whom it is for, and until when.
struct Terms {
    const char* alternativeName = "IP:127.0.0.1";
    // Both limits are offsets in seconds from the moment of issue. The hour's margin lets a clock
    // slightly behind still find the certificate valid.
    long notBefore = -kHourSeconds;
    long notAfter = kWeekSeconds;
};

/// Signed by the issuer, or by itself without one.
Certificate Issue(EVP_PKEY& key, std::string_view commonName, X509* issuer, EVP_PKEY& issuerKey, Terms terms = {}) {
    // Counts on through the whole process, so certificates of one authority differ in number: the
    // first set takes 1 to 5.
    static long serial = 1;
    Certificate certificate(X509_new(), X509_free);
    X509& made = *certificate;
    // Versions count from zero, so 2 means X.509 v3, which the extensions below need.
    Require(X509_set_version(&made, 2) == 1, "the version");
    ASN1_INTEGER_set(X509_get_serialNumber(&made), serial++);
    X509_gmtime_adj(X509_getm_notBefore(&made), terms.notBefore);
    X509_gmtime_adj(X509_getm_notAfter(&made), terms.notAfter);
    Require(X509_set_pubkey(&made, &key) == 1, "the public key");
    X509_NAME* name = X509_get_subject_name(&made);
    const std::string common(commonName);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common.c_str()), -1, -1,
                               0);
    Require(X509_set_issuer_name(&made, issuer ? X509_get_subject_name(issuer) : name) == 1, "the issuer");

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer ? issuer : &made, &made, nullptr, nullptr, 0);
    // The hash comes from the public key, which must be set by now. The authority carries this
    // identifier too, because "keyid" below copies it from the issuer.
    AddExtension(made, context, NID_subject_key_identifier, "hash");
    if (issuer) {
        AddExtension(made, context, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(made, context, NID_ext_key_usage, "serverAuth");
        AddExtension(made, context, NID_subject_alt_name, terms.alternativeName);
        AddExtension(made, context, NID_authority_key_identifier, "keyid");
    } else {
        AddExtension(made, context, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(made, context, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // Signing comes last because the signature covers every field above. It returns the
    // signature's size, or 0 on failure, hence the comparison with 0 rather than 1.
    Require(X509_sign(&made, &issuerKey, EVP_sha256()) > 0, "signing");
    return certificate;
}

template <class Write>
void WritePem(const std::string& path, Write write) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    Require(memory && write(memory.get()) == 1, path);
    char* bytes = nullptr;
    // The pointer leads into the buffer's own memory, so the bytes are copied into a string while
    // the buffer lives.
    const long size = BIO_get_mem_data(memory.get(), &bytes);
    WriteFile(path, std::string(bytes, static_cast<std::size_t>(size)));
}

void WriteCertificate(const std::string& path, X509& certificate) {
    WritePem(path, [&](BIO* bio) { return PEM_write_bio_X509(bio, &certificate); });
}

}  // namespace

TestCertificates::TestCertificates(const std::string& folder)
    : authority(folder + "/authority.pem"),
      certificate(folder + "/server.pem"),
      privateKey(folder + "/server-key.pem"),
      strangerAuthority(folder + "/stranger-authority.pem"),
      expiredCertificate(folder + "/expired.pem"),
      elsewhereCertificate(folder + "/elsewhere.pem") {
    const Key authorityKey = NewKey();
    const Certificate authorityCertificate = Issue(*authorityKey, "Thornmarch Test Authority", nullptr, *authorityKey);
    WriteCertificate(authority, *authorityCertificate);

    // All three server certificates carry this key, so the one private key file goes with
    // whichever is served.
    const Key serverKey = NewKey();
    WriteCertificate(certificate, *Issue(*serverKey, "127.0.0.1", authorityCertificate.get(), *authorityKey));
    WriteCertificate(expiredCertificate, *Issue(*serverKey, "127.0.0.1", authorityCertificate.get(), *authorityKey,
                                                {.notBefore = -kWeekSeconds, .notAfter = -kDaySeconds}));
    WriteCertificate(elsewhereCertificate, *Issue(*serverKey, "elsewhere.example", authorityCertificate.get(),
                                                  *authorityKey, {.alternativeName = "DNS:elsewhere.example"}));
    WritePem(privateKey, [&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });

    const Key strangerKey = NewKey();
    // It bears the authority's name but another key, so the issuer's name matches while the
    // signature check fails.
    WriteCertificate(strangerAuthority, *Issue(*strangerKey, "Thornmarch Test Authority", nullptr, *strangerKey));
}
