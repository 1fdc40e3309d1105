#pragma once

#include "platform/engine/node.h"

struct LeaderInfo;

/// What the friend rows, the block list, the chat and the profile show of another player.
namespace LeaderCard {

/// Shows the leader hero on the one card of `holder`, or `noLeader` when there is none.
void Show(Node& holder, Node* noLeader, int characterId, int grade, int enchantLevel, int skinId,
          std::int16_t totalHonorVestiture);
void Show(Node& holder, Node* noLeader, const LeaderInfo& leader);
/// "Seen an hour ago" and the like.
std::string LastSeenText(DateTime changeTime, DateTime now);
/// The title's name, or "" when there is no such title.
std::string TitleName(int titleId);
/// Such as "Baron II", or "" below the first honour.
std::string HonorName(int honorPoint);

/// The ranking points and the income per turn, or what stands for them when the summary is missing.
std::string RankingText(const LeaderInfo& leader);
std::string IncomeText(const LeaderInfo& leader);

}  // namespace LeaderCard
