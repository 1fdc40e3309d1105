// The records of replies and of the chat socket, decoded from any JSON text after a first byte that picks the record.
// What decodes writes out and reads back the same.
#include "fuzz/fuzz.h"
#include "protocol/account/account_records.h"
#include "protocol/auction/auction_records.h"
#include "protocol/battle_pass/battle_pass_records.h"
#include "protocol/chat/chat_records.h"
#include "protocol/chat/socket_io_packets.h"
#include "protocol/essence/sanctum_records.h"
#include "protocol/events/event_records.h"
#include "protocol/friends/friend_records.h"
#include "protocol/guild/guild_boss_records.h"
#include "protocol/guild/guild_hall_records.h"
#include "protocol/mail/mailbox_records.h"
#include "protocol/modes/mode_records.h"
#include "protocol/monsters/monster_records.h"
#include "protocol/raid/raid_records.h"
#include "protocol/union/union_records.h"
#include "protocol/world/camp_records.h"
#include "state/records/battle_simulation.h"
#include "state/records/dungeon.h"

namespace {

template <class T>
void RoundTrip(std::string_view input) {
    Tolerate([&] {
        const std::string written = ToJson(FromJson<T>(input));
        if (ToJson(FromJson<T>(written)) != written) {
            std::fprintf(stderr, "%s does not read back: %s\n", TypeName(typeid(T)).c_str(), written.c_str());
            std::abort();
        }
    });
}

/// A chat line as the socket brings it: the packet, and the line inside it as JSON text.
void ChatLine(std::string_view input) {
    RoundTrip<SocketIOEngine::Packet::Chat>(input);
    Tolerate([&] {
        if (const auto packet = FromJson<SocketIOEngine::Packet::Chat>(input); packet.data) {
            RoundTrip<ChatData>(*packet.data);
        }
    });
}

using Decoder = void (*)(std::string_view);

constexpr Decoder kDecoders[] = {
    RoundTrip<GetUserOptionParamOutput>,
    RoundTrip<GetMonsterParamOutput>,
    RoundTrip<CampParamOutput>,
    RoundTrip<BattleSimulationParamOutput>,
    RoundTrip<GetDungeonPramOutPutData>,
    RoundTrip<ScheduleParamOutput>,
    // The mailbox.
    RoundTrip<GetStorageCountParamOutput>,
    RoundTrip<GetStorageParamOutput>,
    RoundTrip<RecvStorageParamOutput>,
    // The auction house.
    RoundTrip<GetAuctionParamOutput>,
    RoundTrip<GetAuctionPriceParamOutput>,
    RoundTrip<BuyAuctionParamOutput>,
    RoundTrip<SellAuctionParamOutput>,
    // The chat.
    ChatLine,
    RoundTrip<SocketIOEngine::Packet::MoveChannel>,
    RoundTrip<GetChatBlockParamOutput>,
    RoundTrip<GetUserInformationParamOutput>,
    // Events and the battle pass.
    RoundTrip<GetEventListParamOutput>,
    RoundTrip<EventRewardParamOutput>,
    RoundTrip<EventRandomboxOpenListParamOutput>,
    RoundTrip<GetBattlePassParamOutput>,
    // Friends, guilds and unions.
    RoundTrip<GetFriendsListParamOutput>,
    RoundTrip<GetGuildNewBossRecordParamOutput>,
    RoundTrip<GetGuildNewBossRankingParamOutput>,
    RoundTrip<GetRaidGuildParamOutput>,
    RoundTrip<GetRaidBossRankingParamOutput>,
    RoundTrip<AgitFacilityGetParamOutput>,
    RoundTrip<GetAgitFacilityBuildSupportRankingParamOutput>,
    RoundTrip<GetUnionParamOutput>,
    // Sanctums and the dimension.
    RoundTrip<GetEventEssenceParamOutput>,
    RoundTrip<EventEssenceRequestListParamOutput>,
    RoundTrip<GetNewEssenceDetailParamOutput>,
    RoundTrip<GetDimensionParamOutput>,
    RoundTrip<GetDimensionFloorListParamOutput>,
    RoundTrip<GetDimensionCubeParamOutput>,
    RoundTrip<GetCorridorParamOutput>,
};

}  // namespace

void FuzzOne(std::string_view input) {
    if (input.empty()) return;
    kDecoders[static_cast<unsigned char>(input[0]) % std::size(kDecoders)](input.substr(1));
}
