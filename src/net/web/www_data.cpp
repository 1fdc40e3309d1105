/*
 * Takes an endpoint from its request to its handled answer. `Req` stamps the input, settles the
 * address and either queues the request or disposes of it. `Ack` gives back the button and the
 * busy sign, reads the answer into the output record, lets the endpoint react, and then applies
 * the fields common to all answers. Two flags remember what a request holds, so that `OnDestroy`
 * can release it when no answer came. The busy sign is one shared node, whichever request raised
 * it.
 */
#include "net/web/www_data.h"

#include "app/global.h"
#include "design/core/language/design_service_language.h"
#include "design/table_manager.h"
#include "features/chat/chat_manager.h"
#include "foundation/log.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "net/web/check_request_span_time.h"
#include "net/web/popup_check_net.h"
#include "net/web/web_connector.h"
#include "net/web/www_request.h"
#include "platform/engine/engine.h"
#include "platform/runtime/crypto.h"
#include "platform/services/settings.h"
#include "platform/widgets/widgets.h"
#include "state/game_data.h"

namespace {

// Measured from `Req`, so time spent waiting in the queue counts too.
constexpr std::int64_t kSlowAnswerMilliseconds = 9999;
constexpr int kTextBlockedUser = 53592;
constexpr int kTextMaintenance = 53593;
constexpr int kTextUpdateNeeded = 53596;

// Nothing here resets the handle after the node is destroyed; `createStaticIndicator` relies on it
// testing false by then.
struct BusyIndicator {
    Handle<Node> node;
};

bool IsLoadingScene() { return Engine::Instance().SceneName() == "Loading"; }

// Compares by position in the enum, so a result inserted between the two bounds counts as a clock
// mismatch as well.
bool IsClockMismatch(WWWState result) {
    using enum WWWState;
    return (result >= STATE_TIME_INTERVAL_ABNORMAL_STORAGE && result <= STATE_TIME_INTERVAL_ABNORMAL_BUY_ITEM) ||
           result == STATE_TIME_INTERVAL_ABNORMAL;
}

std::string ActionOf(const WWWData& www) { return Substring(www.ClassName(), CharacterCount("WWW")); }

/// An endpoint without an input record of its own goes by the name that one would have.
std::string InputClassName(WWWData& www) {
    const WWWParamInput* input = www.GetInput();
    if (!input) return "";
    // With a plain `WWWParamInput`, `WWWGetItem` yields "GetItemParamInput"; a derived record
    // yields its own type name.
    return typeid(*input) == typeid(WWWParamInput) ? ActionOf(www) + "ParamInput" : TypeName(typeid(*input));
}

int RequestLanguageId() {
    const std::string language = Option::GetLanguage();
    Log::Format("WebConnector.getWebFormat() 1 - {0}", language);
    if (const auto row = TableManager::Get<DesignServiceLanguage>().Get(language)) return row->_id;
    Log::Format("WebConnector.getWebFormat() 2 - {0}, designServiceLanguage is null", language);
    return 1;
}

/// A desktop has no identifier to offer, so each installation makes one up.
std::string DeviceIdentifier() {
    constexpr std::string_view kKey = "DeviceIdentifier";
    Settings& settings = Settings::Instance();
    if (!settings.HasKey(kKey)) settings.SetString(kKey, NewUuid());
    return settings.GetString(kKey);
}

}  // namespace

void WWWData::Req() {
    _loadingStartTime = Util::gettimeof64bit();
    // Stamped once, before queueing: the client time sent is that of `Req`, however long the
    // request waits or is resent.
    if (WWWParamInput* input = GetInput()) Stamp(*input);
    _webFormat._URL = WebConnector::getConnectURL(InputClassName(*this), _baseURL);
    if (_reqButton) {
        _reqButton->SetEnabled(false);
        _holdsButton = true;
    } else if (!CheckRequestSpanTime::Check(*this)) {
        // Refused before the queue and the indicator are touched, so there is nothing to undo.
        Dispose();
        return;
    }
    if (GetQueue() == WebQueue::normal && !_async) createIndicator();
    WebConnector::GetInstance(GetQueue()).Request(*this);
}

void WWWData::Stamp(WWWParamInput& input) const {
    input._userId = GameData::Instance()._userId;
    input._ePlatForm = kPlatformId;
    input._clientTimeDouble = Util::gettimeof64bit(Util::GetCurrentTime());
    input._VersionInfo = Global::Instance()._VersionInfo;
    input._nHonorPoint = GameData::Instance()._honorPoint();
    input._nLangType = RequestLanguageId();
    input._nChatChannel = ChatManager::Instance()._chatChannel;
    input._clientUDID = DeviceIdentifier();
}

bool WWWData::Ack(const WebReply& reply) {
    ReleaseBtn();
    removeIndicator();
    bool isApplied = false;
    if (reply.isDelivered) OnAnswer();
    if (reply.json && Read(reply.json->Root())) {
        // The common fields below are applied whatever this returns, so a block notice gets
        // through even if the endpoint's handler failed.
        isApplied = Contain(ClassName(), [&] { Apply(GetOutput()); });
        ApplyCommonFields(GetOutput());
    }
    const std::int64_t elapsed = Util::gettimeof64bit() - _loadingStartTime;
    if (elapsed > kSlowAnswerMilliseconds) LogRequestTiming("DurationWWWData", elapsed, ClassName());
    return isApplied && GetOutput()._result == STATE::STATE_SUCCESS;
}

bool WWWData::Read(JsonValue response) {
    try {
        ReadJson(response, static_cast<Record&>(GetOutput()));
        return true;
    } catch (const Error& error) {
        Log::Error(Format("{0}: {1}", ClassName(), error.what()));
        return false;
    }
}

void WWWData::Apply(WWWParamOutput& output) {
    // The bracket closes after `_callBack`, so currency changes made there are reported too, for
    // `WWWBuyItem` under "buyitem".
    if (isCheckCurrency()) Global::Instance().startMoney();
    if (output._result == STATE::STATE_SUCCESS) {
        OnSuccess();
    } else if (OnFailure(output._result)) {
        // Rewritten before the callback runs, so the callback, the clock check and the return
        // value of `Ack` all see a success.
        output._result = STATE::STATE_SUCCESS;
    } else if (LogsUnhandledFailure(output._result)) {
        Log::Error("response content error");
    }
    if (_callBack) _callBack(*this);
    if (isCheckCurrency()) Global::Instance().endMoney(ToLower(ActionOf(*this)));
}

void WWWData::ApplyCommonFields(const WWWParamOutput& output) {
    // An answer without a positive shard number leaves the known server info in place.
    if (output._ServerInfo.GameDB_ShardNumber > 0) Global::Instance()._serverInfo = output._ServerInfo;
    if (output._blockInfo._type != BlockInfo::eType::NONE) {
        _webFormat._isKick = true;
        CheckBlockInfo(output._blockInfo);
    }
    if (IsClockMismatch(output._result)) PopupCheckNet::Open().InitPopupTime();
}

void WWWData::CheckBlockInfo(const BlockInfo& blockInfo) {
    using enum BlockInfo::eType;
    // Values outside the known range open no popup. Inside it, a kick opens one with an empty
    // message, and types without a case get the update text.
    if (blockInfo._type <= NONE || blockInfo._type > USER_KICK) return;
    std::string message;
    switch (blockInfo._type) {
    case SERVER_MAINTERNANCE: message = Format(Tables().String(kTextMaintenance), blockInfo._dueDate); break;
    case USER_BLOCK: message = Format(Tables().String(kTextBlockedUser), blockInfo._reason, blockInfo._dueDate); break;
    case USER_KICK: break;
    default: message = Tables().String(kTextUpdateNeeded);
    }
    PopupCheckNet::Open().InitPopupBlock(message);
}

void WWWData::OnDestroy() {
    // A request dropped unanswered (refused, or its queue stopped) gets no answer to release them: its button would
    // stay locked, and the busy sign up, for good.
    ReleaseBtn();
    // `Ack` has already cleared the flag, so disposing of an answered request leaves alone a sign
    // that another request has raised since.
    if (_holdsIndicator) removeStaticIndicator();
}

void WWWData::ReleaseBtn() {
    // Clearing the flag first makes a second call harmless: a button that was disabled again after
    // `Ack` stays disabled when the endpoint is destroyed.
    if (std::exchange(_holdsButton, false) && _reqButton) _reqButton->SetEnabled(true);
}

bool WWWData::isIndicator() const { return !IsLoadingScene(); }

void WWWData::createIndicator() {
    if (!isIndicator()) return;
    _holdsIndicator = true;
    createStaticIndicator();
}

void WWWData::removeIndicator() {
    _holdsIndicator = false;
    if (isIndicator()) removeStaticIndicator();
}

void WWWData::createStaticIndicator() {
    Handle<Node>& node = Service<BusyIndicator>().node;
    if (!node && !IsLoadingScene()) {
        node = Instantiate("Common/Indicator/Prefab_Indicator", &Engine::Instance().SceneRoot());
    }
}

void WWWData::removeStaticIndicator() {
    if (BusyIndicator* indicator = FindService<BusyIndicator>(); indicator && indicator->node) {
        indicator->node->DestroyNow();
    }
}
