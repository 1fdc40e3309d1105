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

/// The skins were numbered 1 to 3 once, where the items' other use values lie; an account saved then owns and wears
/// them under their present numbers.
const AccountUpgrade kRenumberSkins([](Account& account) {
    constexpr int kFormerLast = 3, kOffset = 900;
    const auto renumbered = [](int id) { return id >= 1 && id <= kFormerLast ? id + kOffset : id; };
    for (int& id : account.Part<Skins>()._owned) id = renumbered(id);
    for (Account::Hero& hero : account._heroes) hero._skinId = renumbered(hero._skinId);
});

}  // namespace
