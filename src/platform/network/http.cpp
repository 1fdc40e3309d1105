/*
 * Runs HTTP exchanges on libcurl's multi interface without blocking the frame. A request
 * configures its own easy handle and is started by its constructor; the shared client then drives
 * all handles from the network stage of each frame. When libcurl reports a transfer as over, the
 * client first takes it off its list and then lets the request turn the result into a status, an
 * error text and certificate flags. The client holds plain pointers to the requests, so one that
 * is destroyed early has to be forgotten first.
 */
#include "platform/network/http.h"

#include <curl/curl.h>
#include <openssl/x509_vfy.h>

#include "platform/engine/engine.h"
#include "platform/network/trust.h"

namespace {

constexpr long kHttpStallSeconds = 15;
constexpr long kHttpConnectionsPerHost = 8;
constexpr long kHttpRedirects = 5;

const FrameSystem kHttpPump(FrameSystem::Stage::Network, [] {
    if (HttpClient::IsBusy()) HttpClient::Instance().Pump();
});

template <class T>
T TransferInfo(CURL* transfer, CURLINFO what) {
    T value{};
    curl_easy_getinfo(transfer, what, &value);
    return value;
}

}  // namespace

HttpRequest::HttpRequest(HttpOptions options) : _options(std::move(options)) { HttpClient::Instance().Start(*this); }

HttpRequest::~HttpRequest() {
    // A finished request has already left the client and given up its handle.
    if (!_isDone) HttpClient::Instance().Forget(*this);
}

float HttpRequest::Progress() const {
    if (_isDone) return 1;
    // The declared length is -1 when unknown, which gives 0 until the end. With 50 of 200 bytes
    // received, this is 0.25.
    return _contentLength > 0 ? static_cast<float>(_body.size()) / static_cast<float>(_contentLength) : 0;
}

void HttpRequest::Configure(float timeoutScale) {
    CURL* transfer = curl_easy_init();
    if (!transfer) throw Error("Cannot start an HTTP request");
    _transfer.reset(transfer, curl_easy_cleanup);

    // Without this, a large body waits for the server's leave to be sent.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    for (const std::string& header : _options.headers) headers = curl_slist_append(headers, header.c_str());
    // libcurl does not copy the header list, so the request owns it for as long as the transfer
    // runs.
    _headers.reset(headers, curl_slist_free_all);

    // Pump finds its way back from the handle to the request through this pointer, so the request
    // must stay at the same address.
    curl_easy_setopt(transfer, CURLOPT_PRIVATE, this);
    curl_easy_setopt(transfer, CURLOPT_URL, _options.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    // An exchange begun over https may not be redirected to plain http.
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, _options.url.starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kHttpRedirects);
    curl_easy_setopt(transfer, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // libcurl takes 0 as no limit. Rounding up keeps a tiny scaled time-out from turning into
    // that.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, long{CeilToInt(_options.timeoutSeconds * timeoutScale * 1000)});
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, kHttpStallSeconds);
    // Less than one byte a second over the stall time ends the transfer as timed out, even when
    // the whole exchange has no limit.
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_TIME, long{CeilToInt(kHttpStallSeconds * timeoutScale)});
    if (const std::string authority = NetworkTrust::Authority(); !authority.empty()) {
        curl_easy_setopt(transfer, CURLOPT_CAINFO, authority.c_str());
        curl_easy_setopt(transfer, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, this);
    if (_options.method == HttpMethod::Head) {
        curl_easy_setopt(transfer, CURLOPT_NOBODY, 1L);
        return;
    }
    // Refuses a reply by its declared length; Receive catches one that declares none.
    curl_easy_setopt(transfer, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_options.maxBodyBytes));
    if (_options.method == HttpMethod::Post) {
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_options.body.size()));
        // The body is not copied either: _options.body must stay unchanged until the transfer is
        // over.
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, _options.body.data());
    }
}

std::size_t HttpRequest::Receive(char* bytes, std::size_t size, std::size_t count, void* request) {
    auto& self = *static_cast<HttpRequest*>(request);
    // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which Finish
    // reports as kTooLarge.
    if (self._body.size() + size * count > self._options.maxBodyBytes) return 0;
    self._contentLength = TransferInfo<curl_off_t>(self._transfer.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    self._body.append(bytes, size * count);
    return size * count;
}

// Needs the handle to be out of the multi handle already, since it releases it. Everything asked
// of the handle is read before that.
void HttpRequest::Finish(int code) {
    _isDone = true;
    _status = static_cast<int>(TransferInfo<long>(_transfer.get(), CURLINFO_RESPONSE_CODE));
    _contentLength = TransferInfo<curl_off_t>(_transfer.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    const long verified = TransferInfo<long>(_transfer.get(), CURLINFO_SSL_VERIFYRESULT);
    _transfer.reset();
    _isUntrusted = code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CACERT_BADFILE;
    _isOutOfDate =
        _isUntrusted && (verified == X509_V_ERR_CERT_HAS_EXPIRED || verified == X509_V_ERR_CERT_NOT_YET_VALID);
    if (code == CURLE_OPERATION_TIMEDOUT) {
        _error = kTimeout;
    } else if (code == CURLE_FILESIZE_EXCEEDED || code == CURLE_WRITE_ERROR) {
        _error = kTooLarge;
    } else if (code != CURLE_OK) {
        // Transport errors come before the status, so a reply of 200 that breaks off midway still
        // fails.
        _error = curl_easy_strerror(static_cast<CURLcode>(code));
    } else if (_status / 100 != 2) {
        // Integer division keeps 200 to 299 as success; 404 / 100 is 4, which gives "HTTP 404".
        _error = Format("HTTP {0}", _status);
    }
}

HttpClient::HttpClient() : _multi(curl_multi_init()) {
    if (!_multi) throw Error("Cannot start the HTTP client");
    curl_multi_setopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, kHttpConnectionsPerHost);
    curl_multi_setopt(_multi, CURLMOPT_MAXCONNECTS, 4 * kHttpConnectionsPerHost);
}

HttpClient::~HttpClient() {
    // Requests may outlive the client. Finishing them as aborted marks them done, so their
    // destructors do not call back into it.
    while (!_inFlight.empty()) {
        HttpRequest& request = *_inFlight.back();
        Forget(request);
        request.Finish(CURLE_ABORTED_BY_CALLBACK);
    }
    curl_multi_cleanup(_multi);
}

bool HttpClient::IsBusy() {
    const HttpClient* client = FindService<HttpClient>();
    return client && !client->_inFlight.empty();
}

void HttpClient::WaitUntilIdle() {
    constexpr int kPollMilliseconds = 50;
    while (IsBusy()) {
        // Returns early when a socket has something to do, so 50 ms is the longest sleep between
        // two pumps.
        curl_multi_poll(Instance()._multi, nullptr, 0, kPollMilliseconds, nullptr);
        Instance().Pump();
    }
}

void HttpClient::Pump() {
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        auto& request = *TransferInfo<HttpRequest*>(message->easy_handle, CURLINFO_PRIVATE);
        // The message does not survive the removal of its handle in Forget, so the code is copied
        // out first.
        const CURLcode code = message->data.result;
        _connectionsOpened += static_cast<int>(TransferInfo<long>(message->easy_handle, CURLINFO_NUM_CONNECTS));
        Forget(request);
        request.Finish(code);
    }
}

void HttpClient::Start(HttpRequest& request) {
    // Runs before the request is configured and added, so a time-out scale set here already
    // applies to it.
    if (_onStart) _onStart();
    request.Configure(_timeoutScale);
    curl_multi_add_handle(_multi, request._transfer.get());
    _inFlight.Add(&request);
}

void HttpClient::Forget(HttpRequest& request) {
    curl_multi_remove_handle(_multi, request._transfer.get());
    _inFlight.Remove(&request);
}
