// The skins of heroes: which the account owns and which each hero wears.

#include "design/core/heroes/design_character_skin.h"
#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "protocol/skins/skin_records.h"
#include "standin/handler.h"
#include "standin/handlers/skin_parts.h"

int SkinOfItem(int itemId) {
    const auto item = Tables().GetDesignItem(itemId);
    if (!item || item->_useFunctionType != DesignItemData::functionType::characterSkin) return 0;
    return TableManager::Get<DesignCharacterSkin>().GetData(item->_useFunctionValue) ? item->_useFunctionValue : 0;
}

void GiveSkin(Account& account, int itemId) {
    const int skinId = SkinOfItem(itemId);
    Require(skinId != 0, "Not a skin");
    List<int>& owned = account.Part<Skins>()._owned;
    Require(!owned.Contains(skinId), "The skin is owned already");
    owned.Add(skinId);
}

namespace {

const Handler kGetSkin("content/skin/getSkin/", [](Account& account, const WWWParamInput&, GetSkinParamOutput& out) {
    out._list = account.Part<Skins>()._owned;
});

const Handler kChangeSkin("content/skin/changeSkin/",
                          [](Account& account, const ChangeSkinParamInput& in, WWWParamOutput&) {
                              Account::Hero& hero = account.GetHero(in._charIdx);
                              if (in._skinId != 0) {
                                  Require(account.Part<Skins>()._owned.Contains(in._skinId), "Skin not owned");
                                  const auto skin = TableManager::Get<DesignCharacterSkin>().GetData(in._skinId);
                                  Require(skin && skin->_characterId == hero._characterId, "Another hero's skin");
                              }
                              hero._skinId = in._skinId;
                          });

/// The veteran has bought the look of one of its heroes, and has thread for more.
const AccountSeed kSeedSkins([](Account& account) {
    if (!account.IsVeteran()) return;
    constexpr int kSkinThread = 75;
    account.Give(kSkinThread, 60);
    for (const auto& [id, skin] : TableManager::Get<DesignCharacterSkin>()._dic) {
        const bool hasHero =
            account._heroes.Any([&](const Account::Hero& hero) { return hero._characterId == skin->_characterId; });
        if (hasHero) return account.Part<Skins>()._owned.Add(id);
    }
});

}  // namespace
