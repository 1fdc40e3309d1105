#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/global.h"
#include "net/web/web_connector.h"
#include "support/support.h"

/// A request and the name of the record that it sends.
struct RoutedRequest {
    WWWData* www;
    std::string record;
};

/// The connect configuration's `{record}_IP` and `{record}_PORT` send a request elsewhere by the name of its input
/// record: each record named here gets a server of its own, and each request has to go to its record's (requests that
/// share a record share its server).
inline void ExpectEachGoesByItsRecord(std::span<const RoutedRequest> requests) {
    std::string config = "<Root>";
    std::set<std::string> named;
    for (const auto& [www, record] : requests) {
        if (!named.insert(record).second) continue;
        config += "<Row Name='" + record + "_IP' Value='" + record + ":{0}/'/>";
        config += "<Row Name='" + record + "_PORT' Value='1'/>";
    }
    WebConnector::setConnectInfo(true, "main:{0}/", 443);
    Global::Instance().InitConnectConfig(config + "</Root>");
    for (const auto& [www, record] : requests) {
        const std::string path = www->_baseURL;
        www->Req();
        EXPECT_EQ(www->_webFormat._URL, "https://" + record + ":1/" + path) << record;
    }
}

/// Requests that send the record their action names (the class name without "WWW", followed by "ParamInput"), checked
/// together with `others`, whose records are named otherwise.
template <class... Requests>
void ExpectEachGoesByItsActionsRecord(std::vector<RoutedRequest> others = {}) {
    WebConnector& queue = WebConnector::Instance();
    auto byAction = [](WWWData& www) {
        return RoutedRequest{&www, www.ClassName().substr(std::string("WWW").size()) + "ParamInput"};
    };
    (others.push_back(byAction(queue.Add<Requests>())), ...);
    ExpectEachGoesByItsRecord(others);
}
