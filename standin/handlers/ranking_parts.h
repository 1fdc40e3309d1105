#pragma once

#include "protocol/ranking/ranking_records.h"
#include "standin/account.h"

/// The made-up lords of the weekly honour ranking, as the ranking, the search and a visit see them.
namespace RankedLords {

/// The lord of a user id, if the account's ranking lists one.
std::optional<GetHonorRankingPramOutPutData> Find(Account& account, int userId);
/// The user id of the first listed lord of that name, or 0.
int FindByName(Account& account, std::string_view name);

}  // namespace RankedLords
