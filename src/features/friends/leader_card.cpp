/*
 * Turns the leader summary of another player into what the screens draw: a hero card and short
 * texts for last visit, title, honour, points and income. The functions keep no state, and the
 * LeaderInfo form of Show just unpacks its fields for the other one. An id below 1 stands for
 * "nothing there" and leads to a placeholder or a substitute text.
 */
#include "features/friends/leader_card.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/table_manager.h"
#include "state/records/account.h"
#include "ui/cards/cards.h"

namespace LeaderCard {

void Show(Node& holder, Node* noLeader, int characterId, int grade, int enchantLevel, int skinId,
          std::int16_t totalHonorVestiture) {
    if (noLeader) noLeader->SetActive(characterId < 1);
    // A card that the holder has already is used again: rows are redrawn far more often than made.
    if (characterId < 1) {
        // Hidden, not destroyed, so that the card stays for the next call, which has to switch it
        // on again.
        for (Node* child : holder.Children()) child->SetActive(false);
        return;
    }
    ItemCharacterCard& card = CardIn<ItemCharacterCard>(holder);
    card.GetNode().SetActive(true);
    card.setCard(DisplayHeroItem(characterId, grade, enchantLevel), CardType::Item_Normal, skinId, totalHonorVestiture,
                 false, nullptr);
}

void Show(Node& holder, Node* noLeader, const LeaderInfo& leader) {
    Show(holder, noLeader, leader._characterId, leader._grade, leader._enchantLevel, leader._characterSkinId,
         leader._totalHonorVestiture);
}

std::string LastSeenText(DateTime changeTime, DateTime now) {
    constexpr int kTextWithinAnHour = 63102, kTextHoursAgo = 63100, kTextDaysAgo = 63101, kTextLongAgo = 63103;
    constexpr std::int64_t kHour = 60, kDay = 1440, kLongAgo = 8 * kDay;
    // Integer division rounds down within a step: 150 minutes gives 2 hours, 1440 still reads as
    // 24 hours, 1441 as 1 day, and 11520 is the last value given in days, as 8.
    const std::int64_t minutes = ToInt64((now - changeTime).TotalMinutes());
    if (minutes <= kHour) return Tables().String(kTextWithinAnHour);
    if (minutes <= kDay) return Format(Tables().String(kTextHoursAgo), minutes / kHour);
    if (minutes <= kLongAgo) return Format(Tables().String(kTextDaysAgo), minutes / kDay);
    return Tables().String(kTextLongAgo);
}

std::string TitleName(int titleId) {
    const auto title = Tables().GetTitle(titleId);
    return title ? Tables().String(title->_name) : "";
}

std::string HonorName(int honorPoint) {
    const auto honor = Tables().GetDesignHonorByPoint(honorPoint);
    return honor ? Format("{0} {1}", Tables().String(honor->_name), Tables().String(honor->_subName)) : "";
}

std::string RankingText(const LeaderInfo& leader) {
    constexpr int kTextRankPoints = 63104, kTextUnknownRanking = 68237;
    // The user id decides, not the points, so a known player with 0 points still gets a number.
    return leader._userId >= 1 ? Format(Tables().String(kTextRankPoints), leader._rankPoint)
                               : Tables().String(kTextUnknownRanking);
}

std::string IncomeText(const LeaderInfo& leader) {
    constexpr int kTextUnknownIncome = 50368;
    return leader._userId >= 1 ? Format("{0:N0}", leader._incomeEachTurn) : Tables().String(kTextUnknownIncome);
}

}  // namespace LeaderCard
