#pragma once

#include "platform/widgets/widgets.h"

struct DesignCharacterData;
struct DesignCharacterSkinData;
struct DesignShopData;
class ObjectRig;

/// A skin in a list.
inline constexpr std::string_view kSkinEntryLayout = "Prefab/Object/Prefab_SkinEntry";
/// Where the skin screens draw a figure among their widgets.
inline constexpr int kSkinFigureRenderQ = 2;

/// The hero that a skin belongs to, and the design item of that hero's card.
Shared<DesignCharacterData> HeroOfSkin(const DesignCharacterSkinData& skin);
int HeroCardItemId(int heroDesignId);

/// A skin's entry of a list: "Image", "JobIcon", the one child of "FameLabel" at the hero's job grade, and the child
/// of "Rank" named after the skin's promotion.
void ShowSkinEntry(View entry, const DesignCharacterSkinData& skin);
/// A hero's figure in a skin, or in its own look without one, playing its entrance and then its loop before `back`.
void ShowSkinFigure(ObjectRig& figure, const DesignCharacterData& hero, const DesignCharacterSkinData* skin,
                    Sprite& back, int renderQ);
/// The job's "JobName" and, under "CharacterCard", the hero's own card.
void ShowSkinHero(View info, const DesignCharacterData& hero);
/// "CharacterBack", "FameTag", the job's "JobName", the hero card under "CharacterCard" and the skin's name and
/// ability text: what the inventory and the shop show of a chosen skin.
void ShowSkinInfo(View info, const DesignCharacterSkinData& skin);

/// The skin that a shop row sells, when it sells one.
Shared<DesignCharacterSkinData> SkinOfShopRow(const DesignShopData& shop);
/// Some row on sale now sells the skin.
bool IsPossibleBuy(const DesignCharacterSkinData& skin);
/// The shop categories that the skin shop shows.
List<int> SkinShopCategories();
/// The integers of a comma-separated setting, empty entries dropped.
List<int> ConfigList(std::string_view key);
