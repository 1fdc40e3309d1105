/*
 * Stores an account's options and the data its client asks to keep, and answers a few lookups of
 * purchase counts and friends. The options and client saves share one record per account, which
 * paired read and change requests work on. Purchase counts are only read here, from a record
 * shared with other handlers. Client saves can also be written by server code, through the
 * function at the end, into the same map that the client reads.
 */
#include "standin/handler.h"
#include "standin/handlers/account_parts.h"

namespace {

struct Preferences : Record {
    // The initial values are what an account has until its first change: every push notice on and
    // the automatic saving on.
    std::uint8_t _push = 1;
    std::uint8_t _pushWorldBoss = 1;
    std::uint8_t _pushRaidBoss = 1;
    bool _isPvpAutoSave = true;
    // Keyed by the save's type, so an account holds one save per type and a later one takes the
    // place of the earlier.
    OrderedMap<int, Shared<ClientSave>> _clientSaves;
    RECORD(Record, _push, _pushWorldBoss, _pushRaidBoss, _isPvpAutoSave, _clientSaves)
};

const Handler kGetOption("content/account/getOption/",
                         [](Account& account, const GetOptionParamInput&, GetOptionParamOutput& out) {
                             // The PvP flag lives in the same record but is not part of this
                             // answer; it has its own pair of requests below.
                             const auto& saved = account.Part<Preferences>();
                             out._pushEnable = saved._push;
                             out._pushWorldBossEnable = saved._pushWorldBoss;
                             out._pushRaidBossEnable = saved._pushRaidBoss;
                         });

const Handler kOptionChange("content/account/optionChange/",
                            [](Account& account, const OptionChangeParamInput& in, WWWParamOutput&) {
                                auto& saved = account.Part<Preferences>();
                                // All three flags are overwritten together, so a request that
                                // means to change one must carry the present values of the other
                                // two.
                                saved._push = in._pushEnable;
                                saved._pushWorldBoss = in._pushWorldBossEnable;
                                saved._pushRaidBoss = in._pushRaidBossEnable;
                            });

const Handler kGetUserOption("content/account/getUserOption/",
                             [](Account& account, const WWWParamInput&, GetUserOptionParamOutput& out) {
                                 out._isPvpAutoSave = account.Part<Preferences>()._isPvpAutoSave;
                             });

const Handler kUserOptionChange("content/account/userOptionChange/",
                                [](Account& account, const UserOptionChangeParamInput& in, WWWParamOutput&) {
                                    account.Part<Preferences>()._isPvpAutoSave = in._isPvpAutoSave;
                                });

const Handler kClientSave("content/account/clientSave/", [](Account& account, const ClientSaveReq& in,
                                                            WWWParamOutput&) {
    // A new copy is stored, so the kept save does not depend on the request's lifetime.
    account.Part<Preferences>()._clientSaves.Set(in._clientSave._type, MakeShared<ClientSave>(in._clientSave));
});

const Handler kClientSaveGet("content/account/clientSaveGet/",
                             [](Account& account, const ClientSaveGetReq&, ClientSaveGetAck& out) {
                                 // Sends every save, whatever the request names; the client picks
                                 // by type.
                                 out._clientSaves = account.Part<Preferences>()._clientSaves.Values();
                             });

const Handler kGetShopBuyCount("content/account/getShopBuyCount/",
                               [](Account& account, const WWWParamInput&, GetShopBuyCountParamOutput& out) {
                                   // This and the next three handlers each return one list of the
                                   // same counts record. None of them alters it, so the lists have
                                   // to be kept up where purchases are made.
                                   out._dataList = account.Part<BuyCounts>()._shop;
                               });

const Handler kGetStepBuyCount("content/account/getShopBuyCountForStep/",
                               [](Account& account, const WWWParamInput&, GetShopBuyCountForStepParamOutput& out) {
                                   out._dataList = account.Part<BuyCounts>()._steps;
                               });

const Handler kGetGachaBuyCount("content/account/getGatchaBuyCount/",
                                [](Account& account, const WWWParamInput&, GetGatchaBuyCountParamOutput& out) {
                                    out._dataList = account.Part<BuyCounts>()._gacha;
                                });

const Handler kGetItemGachaBuyCount("content/account/getItemGatchaBuyCount/",
                                    [](Account& account, const WWWParamInput&, GetGatchaBuyCountParamOutput& out) {
                                        // Shares its answer type with the handler above but reads
                                        // a separate list, so the two kinds of draws are counted
                                        // apart.
                                        out._dataList = account.Part<BuyCounts>()._itemGacha;
                                    });

const Handler kGetFriendsInfo("content/account/getFriendsInfo/",
                              [](Account&, const GetFriendsInfoParamInput& in, GetFriendsInfoParamOutput& out) {
                                  for (const std::string& id : in._idList) {
                                      // A row is added for each id asked for, before the lookup,
                                      // so the answer keeps the request's order and length,
                                      // duplicates included.
                                      GetFriendsInfoData& row = out._dataList.emplace_back();
                                      const Account* other = Accounts::Instance().FindBySocialLogin(id);
                                      row._id = id;
                                      // A user id of -1 marks a login that belongs to no account.
                                      // Such a row keeps its id, and the remaining fields stay at
                                      // their defaults.
                                      row._userId = other ? other->UserId() : -1;
                                      if (!other) continue;
                                      row._userName = other->_profile._userName;
                                      row._honorPoint = other->_profile._honorPoint;
                                      row._lastLogoutTime = other->_profile._lastLogoutTimeDouble;
                                  }
                              });

}  // namespace

// Stands outside the unnamed namespace so that other source files can call it. It replaces any
// save of the same type, including one that the client stored itself.
void SaveForClient(Account& account, const ClientSave& save) {
    account.Part<Preferences>()._clientSaves.Set(save._type, MakeShared<ClientSave>(save));
}
