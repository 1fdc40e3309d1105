/*
 * Fills the widgets that show a skin, its hero and its job, and answers what the shop sells. The
 * display functions start from a skin's design and reach the hero through HeroOfSkin, then the job
 * through the hero. ShowSkinInfo builds on ShowSkinHero, which can also be called alone for a hero
 * without a skin. Nothing is kept between calls: the data comes from the design tables and goes
 * straight into the nodes passed in.
 */
#include "features/skins/skin_looks.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_skin.h"
#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"
#include "features/heroes/hero_stat_rows.h"
#include "foundation/util.h"
#include "net/content/res_manager.h"
#include "ui/cards/cards.h"
#include "ui/rigs/object_rig.h"

namespace {

constexpr int kFirstHeroCardItemId = 100001;
constexpr int kJobGrades = 5;

}  // namespace

Shared<DesignCharacterData> HeroOfSkin(const DesignCharacterSkinData& skin) {
    return Tables().GetDesignCharacter(skin._characterId);
}

// Card items lie 100 apart, one block to a hero: hero 12 gives 100 * 12 + 100001 = 101201.
int HeroCardItemId(int heroDesignId) { return 100 * heroDesignId + kFirstHeroCardItemId; }

void ShowSkinEntry(View entry, const DesignCharacterSkinData& skin) {
    ResManager::SetAtlas(entry.GetNode().Find<Sprite>("Image"), skin._folder, skin._atlas, skin._image);
    const auto hero = HeroOfSkin(skin);
    // A skin without a hero, or a hero without a job, still gets its picture and rank; the job
    // icon is then left as it was.
    const auto job = hero ? Tables().GetDesignCharacterJob(hero->_job) : nullptr;
    if (job) ResManager::SetAtlas(entry.GetNode().Find<Sprite>("JobIcon"), job->_folder, job->_atlas, job->_image);
    // A job of grade 0 has no label.
    const int grade = job ? job->_jobGrade : 0;
    // Each label is set on every call, so an entry that is used again loses its old one. Grade 3
    // shows "FameLabel/3" and hides the other four.
    for (int i = 1; i <= kJobGrades; ++i) entry.Show(Format("FameLabel/{0}", i), i == grade);
    entry.ShowOnly("Rank", skin._promotion == DesignCharacterSkinData::Promotion::Promotion ? "Promotion" : "Normal");
}

void ShowSkinFigure(ObjectRig& figure, const DesignCharacterData& hero, const DesignCharacterSkinData* skin,
                    Sprite& back, int renderQ) {
    // Only the rig comes from the skin. The clips are the hero's in both cases, so a skin's rig
    // has to work with them.
    figure.Init(skin ? skin->_rigFolder : hero._rigFolder, skin ? skin->_rigData : hero._rigData,
                hero._characterAniOnce, hero._characterSkinOnce, hero._characterAniLoop, hero._characterSkinLoop, back);
    figure.SetRenderQValue(renderQ);
}

void ShowSkinHero(View info, const DesignCharacterData& hero) {
    const auto job = Tables().GetDesignCharacterJob(hero._job);
    info.SetText("JobName", job ? Tables().String(job->_name) : "");
    // The hero's own card, in no skin: the skin itself shows in the figure and the entry beside it.
    ItemCharacterCard& card = CardIn<ItemCharacterCard>(info.GetNode().Find("CharacterCard"));
    card.setCard(DisplayItem(HeroCardItemId(hero._index)), CardType::Item_Normal, 0, false, nullptr);
    card.setProhibition(false);
}

void ShowSkinInfo(View info, const DesignCharacterSkinData& skin) {
    info.SetText("Name", Tables().String(skin._skinName));
    info.SetText("Ability/Label", skin.GetAbilityLanguage());
    const auto hero = HeroOfSkin(skin);
    // The name and ability text are already set here; without a hero, the backdrop, job and card
    // stay untouched.
    if (!hero) return;
    ShowHeroBackdrop(info, *DisplayHero(hero->_index));
    ShowSkinHero(info, *hero);
}

Shared<DesignCharacterSkinData> SkinOfShopRow(const DesignShopData& shop) {
    // IsSkinItem fills this in when the row sells a skin.
    Shared<DesignCharacterSkinData> skin;
    return shop.IsSkinItem(skin) ? skin : nullptr;
}

bool IsPossibleBuy(const DesignCharacterSkinData& skin) {
    // Read once, so that the rows are all judged at the same moment.
    const DateTime now = Util::GetCurrentTime();
    return TableManager::Get<DesignShop>().FindShopCharacterSkin(skin._id).Any(
        [&](const auto& shop) { return shop->IsActiveTime(now); });
}

// Keeps the order and any duplicates of the setting: "3, 5,,7" gives 3, 5 and 7.
List<int> ConfigList(std::string_view key) {
    List<int> values;
    for (const std::string& word : Split(Tables().GameConfig(key), ',')) {
        if (const auto value = TryParseInt(Trim(word))) values.Add(*value);
    }
    return values;
}

List<int> SkinShopCategories() { return ConfigList("SkinShopCategory"); }
