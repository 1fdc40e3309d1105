#include "features/guild/popup_guild_agit_facility.h"

#include "design/core/heroes/design_character_job.h"
#include "design/core/items/design_item_grade.h"
#include "design/core/items/design_item_type.h"
#include "design/feature/town/design_agit_facility.h"
#include "design/lookup/item_lookups.h"
#include "design/lookup/town_lookups.h"
#include "design/table_manager.h"
#include "features/guild/guild_hall_endpoints.h"
#include "features/guild/popup_guild_agit_equip_support.h"
#include "features/guild/popup_guild_agit_fuel.h"
#include "features/items/popup_item_equip.h"
#include "features/town/guild_agit_scene.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/character.h"
#include "platform/widgets/grid.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/character_list.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupGuildAgitFacility);
// For scripts, the support popups open for a blank facility: in the game the facility screen hands them its own.
REGISTER_POPUP_WITH(PopupGuildAgitFacilityCharacter, [](PopupGuildAgitFacilityCharacter& popup, const auto&) {
    popup.InitPopup(MakeShared<AgitFacilityPramOutPutData>(), MakeShared<AgitFacilitySupportPramOutPutData>());
});
REGISTER_POPUP(PopupGuildAgitFacilityConfirm);
REGISTER_POPUP_WITH(PopupGuildFacilityMaterialSupport, [](PopupGuildFacilityMaterialSupport& popup, const auto&) {
    popup.InitPopup(MakeShared<AgitFacilityPramOutPutData>(), MakeShared<AgitFacilitySupportPramOutPutData>());
});

namespace {

constexpr int kTextProgress = 106923;
constexpr int kTextCountOf = 106928;
constexpr int kTextWorking = 106943;
constexpr int kTextToolGrade = 106939;
constexpr int kTextToolType = 106940;
constexpr int kTextDeadlineHours = 106936;
constexpr int kTextDeadlineMinutes = 106937;
constexpr int kTextLeftHours = 106944;
constexpr int kTextLeftMinutes = 106945;
constexpr int kTextEndsWithinAMinute = 53743;
constexpr int kTextWaitUnderAMinute = 53742;
constexpr int kTextWaitOver = 106927;
constexpr int kTextNeededStat = 106963;
constexpr int kTextHeroQuestion = 106981;
constexpr int kTextEquipQuestion = 106982;
constexpr int kTextDeliveryLimits = 107053;
constexpr int kTextSupportClosed = 53729;
constexpr int kTextWorkFull = 53744;
constexpr std::array kStatNames = {25011, 25012, 25013};
// So long after the player's wait has ended, the hero section says he may help again.
constexpr int kWaitOverAfterMinutes = 5;

using Kind = AgitFacilitySupportPramOutPutData::Kind;

constexpr std::pair<const char*, Kind> kSections[] = {
    {"Character", Kind::Work}, {"Equipment", Kind::Equipment}, {"Material", Kind::Material}};

List<int> ConfigInts(std::string_view key) {
    List<int> values;
    for (const std::string& entry : Split(TableManager::GameConfig(key), ',', EmptyPieces::Drop))
        values.Add(TryParseInt(entry).value_or(0));
    return values;
}

}  // namespace

int PopupGuildAgitFacility::ReworkCooldown(int supportCount) {
    const List<int> waits = ConfigInts("AGIT_REWORKCOOLDOWNTIME");
    if (waits.empty()) return 0;
    return waits[std::clamp(supportCount, 0, waits.Count() - 1)];
}

std::string PopupGuildAgitFacility::SpanText(TimeSpan span, int hoursText, int minutesText, int underAMinuteText) {
    if (span.TotalHours() >= 1) return Format(Tables().String(hoursText), static_cast<int>(span.TotalHours()));
    if (span.TotalMilliseconds() <= 0 || span.Minutes() < 1) return Tables().String(underAMinuteText);
    return Format(Tables().String(minutesText), span.Minutes());
}

int PopupGuildAgitFacility::CompleteMaterials(const AgitFacilityPramOutPutData& data) {
    int complete = 0;
    for (int i = 0; i < std::min(data._matCnt.Count(), data._matMax.Count()); ++i) {
        if (data._matCnt[i] >= data._matMax[i]) ++complete;
    }
    return complete;
}

int PopupGuildAgitFacility::WorkStat(const Character& hero) {
    return hero.getProduce(true, true) + hero.getExcavate(true, true) + hero.getTransport(true, true);
}

// The facility.

void PopupGuildAgitFacility::InitPopup(const AgitFacilityPramOutPutData& data,
                                       const AgitFacilitySupportPramOutPutData& dataSupport) {
    _data->Copy(data);
    _dataSupport->Copy(dataSupport);
    _designAgitFacility = TownLookups::GetAgitFacility(_data->_facilityId);
    if (_designAgitFacility) {
        SetText("TopInfo/Label", Tables().String(_designAgitFacility->_name));
        SetIcon(*_designAgitFacility, Find<Sprite>("FacilityIcon"));
        SetText("FacilityInfo/Label", Tables().String(_designAgitFacility->_description));
    }
    if (!_characterCard) _characterCard = AddCard<CharacterCard>(Find("CharacterSupport/CardPosition"));
    UpdateFacilityBuildInfo();
    UpdateSupportInfo();
}

void PopupGuildAgitFacility::UpdateFacilityBuildInfo() {
    const float share = GuildAgitScene::Hall().GetFacilityBuildPercent(_data->_slot);
    SetText("FacilityInfo/Point/Label", Format(Tables().String(kTextProgress), static_cast<int>(share * 100)));
    SetValue("FacilityInfo/Point/Guage", share);
}

bool PopupGuildAgitFacility::IsWaiting() const {
    const bool heroStillWorks =
        _dataSupport->_lastSupportType == static_cast<int>(Kind::Equipment) && _dataSupport->_charIdx >= 1;
    return Util::GetCurrentTime() < _dataSupport->_timeSupport || heroStillWorks;
}

void PopupGuildAgitFacility::UpdateSupportInfo() {
    if (_data->_isActive) {
        for (const auto& [section, kind] : kSections) {
            Hide(Format("{0}Support", section));
            Hide(Format("{0}Support/{0}Waiting", section));
        }
        Show("SupportComplete");
        return UpdateSupportTime();
    }
    for (const auto& [section, kind] : kSections) Show(Format("{0}Support", section));
    SetText("CharacterSupport/CountLabel", Format(Tables().String(kTextCountOf), _data->_workCnt, _data->_workMax));
    SetText("CharacterSupport/NowWorkingLabel", Format(Tables().String(kTextWorking), _data->_workingCnt));
    _characterCard->setCard(Inventory::Instance().GetCharacterDataOnlyOwner(_dataSupport->_charIdx),
                            CardType::Character_AgitFacility_Selected);

    if (_designAgitFacility && _designAgitFacility->_needToolItemType.Count() >= 3) {
        const List<int>& tool = _designAgitFacility->_needToolItemType;
        const auto grade = ItemLookups::GetDesignItemGrade(tool[0]);
        const auto type = ItemLookups::GetDesignItemType(tool[1], tool[2]);
        if (grade) {
            SetText("EquipmentSupport/EquipmentInfo/GradeLabel",
                    Format(Tables().String(kTextToolGrade), Tables().String(grade->_name)));
        }
        if (type) {
            const std::string kind =
                Tables().String(type->_mainLanguageId) + " " + Tables().String(type->_subLanguageId);
            SetText("EquipmentSupport/EquipmentInfo/TypeLabel", Format(Tables().String(kTextToolType), kind));
        }
    }
    SetText("EquipmentSupport/CountLabel", Format(Tables().String(kTextCountOf), _data->_equipCnt, _data->_equipMax));

    Node& materials = Find("MaterialSupport/ItemSet");
    materials.DestroyChildren();
    if (_designAgitFacility) {
        for (const auto& [itemId, amount] : _designAgitFacility->_needBuildItem) {
            auto& card = AddCard<ItemCard>(materials);
            auto item = DisplayItem(itemId, 1);
            item->_isCondition = true;
            card.setCard(item, CardType::Item_AgitSupportSelectItem);
        }
    }
    materials.Get<Grid>().Reposition();
    SetText("MaterialSupport/CountLabel",
            Format(Tables().String(kTextCountOf), CompleteMaterials(*_data), _data->_matMax.Count()));

    const bool isWaiting = IsWaiting();
    for (const auto& [section, kind] : kSections) {
        const bool isOffered = !isWaiting || static_cast<int>(kind) != _dataSupport->_lastSupportType;
        Show(Format("{0}Support/{0}Waiting", section), isWaiting && isOffered);
        Show(Format("{0}Support/GoSupportBtn", section), !isWaiting || isOffered);
    }
    UpdateSupportTime();
}

void PopupGuildAgitFacility::UpdateSupportTime() {
    const DateTime now = Util::GetCurrentTime();
    if (_data->_isActive) {
        Hide("LimitTime/LimitTimeLabel");
        const TimeSpan left = _data->_timeActive - now;
        if (left.TotalMilliseconds() <= 0) {
            SetText("SupportComplete/TimeLabel", Format(Tables().String(kTextLeftMinutes), 0));
            GuildAgitScene::IfCurrent(&GuildAgitScene::UpdateFacilityState, _data->_slot);
            return Close();
        }
        SetText("SupportComplete/TimeLabel", SpanText(left, kTextLeftHours, kTextLeftMinutes, kTextEndsWithinAMinute));
    } else {
        Show("LimitTime/LimitTimeLabel");
        SetText("LimitTime/LimitTimeLabel",
                SpanText(_data->_timeLimit - now, kTextDeadlineHours, kTextDeadlineMinutes, kTextEndsWithinAMinute));
    }
    if (now > _dataSupport->_timeSupport.AddMinutes(kWaitOverAfterMinutes)) {
        SetText("CharacterSupport/Label", Tables().String(kTextWaitOver));
        return RefreshAfterTheWait();
    }
    const std::string wait =
        SpanText(_dataSupport->_timeSupport - now, kTextLeftHours, kTextLeftMinutes, kTextWaitUnderAMinute);
    SetText("CharacterSupport/Label", wait);
    for (const auto& [section, kind] : kSections) SetText(Format("{0}Support/{0}Waiting/TimeLabel", section), wait);
}

void PopupGuildAgitFacility::RefreshAfterTheWait() {
    const bool isShowingWait = std::ranges::any_of(kSections, [&](const auto& section) {
        const Node* label = TryFind(Format("{0}Support/{0}Waiting/TimeLabel", section.first));
        return label && label->IsActiveInHierarchy();
    });
    if (isShowingWait && !_isRefresh) Refresh();
}

void PopupGuildAgitFacility::OnUpdate() {
    if (_timeGate.Pass()) UpdateSupportTime();
}

void PopupGuildAgitFacility::Refresh() {
    _isRefresh = true;
    WWWAgitFacilityGet::Send(*_data);
}

void PopupGuildAgitFacility::GoSupport(const std::string& section) {
    if (section == "CharacterSupport") {
        if (_data->_isActive || _data->_workCnt >= _data->_workMax) return ToastTop(kTextSupportClosed);
        if (_data->_workCnt + _data->_workingCnt >= _data->_workMax) return ToastTop(kTextWorkFull);
        return Popups().Show<PopupGuildAgitFacilityCharacter>().InitPopup(_data, _dataSupport);
    }
    if (section == "EquipmentSupport") {
        if (_data->_isActive || _data->_equipCnt >= _data->_equipMax) return ToastTop(kTextSupportClosed);
        return Popups().Show<PopupGuildAgitEquipItemSupport>(PopupType::ItemInfo).InitPopup(_data, _dataSupport);
    }
    if (section == "MaterialSupport") {
        if (_data->_isActive || CompleteMaterials(*_data) >= _data->_matMax.Count())
            return ToastTop(kTextSupportClosed);
        Popups().Show<PopupGuildFacilityMaterialSupport>().InitPopup(_data, _dataSupport);
    }
}

void PopupGuildAgitFacility::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "Delete") {
        if (GuildAgitScene::Hall()._position != GuildPosition::owner) return ToastTop(Texts::kOwnerOnly);
        return void(MsgBox::Ask(Texts::kAskDemolish, WhileAlive([this] { WWWAgitFacilityDestroy::Send(*_data); })));
    }
    const Node* parent = button.GetNode().Parent();
    if (name == "GoSupportBtn" && parent) GoSupport(parent->Name());
}

// The hero.

void PopupGuildAgitFacilityCharacter::InitPopup(Shared<AgitFacilityPramOutPutData> data,
                                                Shared<AgitFacilitySupportPramOutPutData> dataSupport) {
    _data = std::move(data);
    _dataSupport = std::move(dataSupport);
    _designAgitFacility = TownLookups::GetAgitFacility(_data->_facilityId);
    if (!_listScript) {
        _listScript = &AddObjectList<CharacterList>(Find("PositionCharacterList"));
        _listScript->GetNode().SetName("CharacterList");
        _infoCard = CardIn<CharacterCard>(Find("Character/Card"));
        _infoCard->_btn->onClick.Add(this, [this](Button&) { UnSelectCard(); });
        Panel::Raise(_listScript->getScrollView().GetNode(), GetNode().Get<Panel>().Depth());
    }
    _listScript->initGuildAgitList(
        5, 1, [this](Button*, const Shared<BaseObject>& object) { SelectCharacter(object); }, _dataSupport->_charIdx);
    UpdateHeader();
    _infoCharacter = nullptr;
    if (_dataSupport->_charIdx >= 1) {
        _listScript->SelectListFromObjectIdx(_dataSupport->_charIdx);
        _infoCharacter = Inventory::Instance().GetCharacterData(_dataSupport->_charIdx);
    }
    UpdateCharacterInfo();
}

void PopupGuildAgitFacilityCharacter::UpdateHeader() {
    if (!_designAgitFacility) return;
    SetIcon(*_designAgitFacility, Find<Sprite>("AgitFaility/AgitFailityIcon"));
    SetText("AgitFaility/Label", Format(Tables().String(kTextNeededStat), _designAgitFacility->_needJobStat));
}

void PopupGuildAgitFacilityCharacter::RefreshList(std::int64_t selectIdx) {
    if (!_listScript || !_dataSupport) return;
    _listScript->initList(true, true);
    UpdateHeader();
    // The hero named is shown; the one that "Setting" sends stays as it was.
    const std::int64_t shown = selectIdx >= 1 ? selectIdx : _dataSupport->_charIdx;
    const auto chosen = std::exchange(_infoCharacter, Inventory::Instance().GetCharacterData(shown));
    UpdateCharacterInfo();
    _infoCharacter = chosen;
}

void PopupGuildAgitFacilityCharacter::UpdateCharacterInfo() {
    const Shared<Character>& hero = _infoCharacter;
    const int row[] = {1, 2, 3};
    for (const int n : row) {
        Show(Format("Character/StaticLabel{0}/Stat{0}", n), hero != nullptr);
        Show(Format("Character/StaticLabel{0}/PlusStat{0}", n), hero != nullptr);
    }
    Show("Character/StaticLabel4/Stat3", hero != nullptr);
    if (_infoCard) _infoCard->setCard(hero, CardType::Character_AgitFacility_SelectItem);
    if (!hero) return;
    using Job = DesignCharacterJobData::eType;
    const auto job = hero->getDesignCharacterJob();
    if (job && static_cast<Job>(job->_type) == Job::Deploy) {
        const std::pair<int, int> stats[] = {{hero->getProduceBase(), hero->getProduce(true, true)},
                                             {hero->getExcavateBase(), hero->getExcavate(true, true)},
                                             {hero->getTransportBase(), hero->getTransport(true, true)}};
        for (int n = 1; n <= 3; ++n) {
            const auto [base, total] = stats[n - 1];
            const View line(Find(Format("Character/StaticLabel{0}", n)));
            line.SetText("Name", Tables().String(kStatNames[n - 1]));
            line.SetText(Format("Stat{0}", n), Format("{0:N0}", base));
            line.Show(Format("PlusStat{0}", n), total - base >= 1);
            line.SetText(Format("PlusStat{0}", n), Format("+ {0:N0}", total - base));
        }
    }
    const int stat = PopupGuildAgitFacility::WorkStat(*hero);
    const bool isShort = _designAgitFacility && stat < _designAgitFacility->_needJobStat;
    SetText("Character/StaticLabel4/Stat3", Format(isShort ? "[FF0000]{0:N0}" : "{0:N0}", stat));
}

void PopupGuildAgitFacilityCharacter::SelectCharacter(const Shared<BaseObject>& object) {
    const auto hero = object.As<Character>();
    _infoCharacter = _infoCharacter && hero && _infoCharacter->_idx == hero->_idx ? nullptr : hero;
    UpdateCharacterInfo();
}

void PopupGuildAgitFacilityCharacter::UnSelectCard() {
    _listScript->UpdateSeletedCardState(false);
    _listScript->releaseSeletedCard();
    _infoCharacter = nullptr;
    UpdateCharacterInfo();
}

void PopupGuildAgitFacilityCharacter::OnSupport() {
    if (!_infoCharacter || !_data) return;
    const std::int64_t hero = _infoCharacter->_idx;
    WWWAgitFacilityBuildSupport::Send(*_data, [hero](auto& input) { input._charIdx = hero; });
}

void PopupGuildAgitFacilityCharacter::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") return Close();
    if (name == "Setting") {
        if (!_infoCharacter) return Close();
        if (_designAgitFacility &&
            PopupGuildAgitFacility::WorkStat(*_infoCharacter) < _designAgitFacility->_needJobStat)
            return ToastCenter(Texts::kStatsTooLow);
        return Popups().Show<PopupGuildAgitFacilityConfirm>().InitPopup(
            PopupGuildAgitFacilityConfirm::SupporterType::Character, _dataSupport->_supportCnt);
    }
    if (!_infoCharacter) return;
    if (name == "ItemEquipt") Popups().Show<PopupItemEquip>().InitPopup(_infoCharacter, 0);
    if (name == "Promotion") OfferPromotion(_infoCharacter);
    if (name == "Upgrade") OfferUpgrade(_infoCharacter);
}

// The confirmation.

void PopupGuildAgitFacilityConfirm::InitPopup(SupporterType type, int supportCount) {
    _type = type;
    const int wait = PopupGuildAgitFacility::ReworkCooldown(supportCount);
    SetText("Msg", type == SupporterType::Equip ? Format(Tables().String(kTextEquipQuestion), wait)
                                                : Format(Tables().String(kTextHeroQuestion), wait, wait));
}

void PopupGuildAgitFacilityConfirm::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() != "Yes") return;
    if (_type == SupporterType::Equip) {
        if (auto* equip = Popups().GetPopupScript<PopupGuildAgitEquipItemSupport>(PopupType::ItemInfo))
            equip->OnSupport();
    } else {
        Popups().IfOpen(&PopupGuildAgitFacilityCharacter::OnSupport);
    }
    Close();
}

// The materials.

OrderedMap<int, int> PopupGuildFacilityMaterialSupport::DeliveryLimits() {
    OrderedMap<int, int> limits;
    const List<int> values = ConfigInts("AGIT_FACILITYITEMLIMIT");
    for (int i = 0; i < values.Count(); ++i) limits.Set(i + 1, values[i]);
    return limits;
}

void PopupGuildFacilityMaterialSupport::InitPopup(Shared<AgitFacilityPramOutPutData> data,
                                                  Shared<AgitFacilitySupportPramOutPutData> dataSupport) {
    _data = std::move(data);
    _dataSupport = std::move(dataSupport);
    const AgitFacilityPramOutPutData& facility = *_data;
    _designAgitFacility = TownLookups::GetAgitFacility(facility._facilityId);
    _itemToolTip = BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode());
    _inputMaxCount = DeliveryLimits();
    const auto limit = [&](int grade) { return _inputMaxCount.Find(grade) ? *_inputMaxCount.Find(grade) : 0; };
    SetText("SupportCountInfo/CountLabel",
            Format(Tables().String(kTextDeliveryLimits), limit(1), limit(2), limit(3), limit(4), limit(5)));
    Node& rows = Find("ItemInfo");
    int i = 0;
    for (const auto& [itemId, amount] :
         _designAgitFacility ? _designAgitFacility->_needBuildItem : OrderedMap<int, int>{}) {
        if (i >= rows.ChildCount()) break;
        Node& row = rows.Child(i);
        Node& position = row.Find("ItemCardPosition");
        position.DestroyChildren();
        auto item = DisplayItem(itemId, 1);
        item->_isCondition = true;
        AddCard<ItemCard>(position).setCard(item, CardType::Item_AgitSupportSelectItem, false, _itemToolTip.Get());
        const int count = facility._matCnt.HasIndex(i) ? facility._matCnt[i] : 0;
        const int most = facility._matMax.HasIndex(i) ? facility._matMax[i] : 0;
        View(row).SetText("Count/Label", Format(Tables().String(kTextCountOf), count, most));
        View(row).SetValue("Count/Guage", count < 1 || most < 1 ? 0.0f : static_cast<float>(count) / most);
        ++i;
    }
}

void PopupGuildFacilityMaterialSupport::OnSupport(int itemId, std::int64_t itemCnt) {
    if (!_data) return;
    WWWAgitFacilityBuildSupport::Send(*_data, [&](auto& input) {
        input._itemId = itemId;
        input._itemCnt = itemCnt;
    });
}

void PopupGuildFacilityMaterialSupport::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() != "LevelUP" || !_data || !_designAgitFacility) return;
    const Node* row = button.GetNode().Parent();
    const int place = row ? TryParseInt(row->Name()).value_or(0) : 0;
    if (place < 1 || place > _designAgitFacility->_needBuildItem.Count()) return;
    const int index = place - 1;
    const int itemId = _designAgitFacility->_needBuildItem.Keys()[index];
    const int count = _data->_matCnt.HasIndex(index) ? _data->_matCnt[index] : 0;
    const int most = _data->_matMax.HasIndex(index) ? _data->_matMax[index] : 0;
    if (count >= most) return ToastTop(Texts::kProductionsBooked);
    Popups().Show<PopupGuildAgitFuel>().InitPopup(*_data, *_dataSupport, itemId, index);
}
