/*
 * Shows the guild hall's level, points, medals and facilities, and offers the steps that change
 * them: building a facility and raising the hall. The popups read the hall through
 * GuildAgitScene::Hall(), which has to be filled before one of them opens, and share the level and
 * grade rules in GuildHallLevels. The office leads to the level-up and to the emblem change. The
 * shop either sends the build for a known slot or hands the chosen facility to the scene for a
 * pick on the map. What is on screen is a snapshot, so the update methods must run again after the
 * hall changes.
 */
#include "features/guild/popup_guild_agit_office.h"

#include "design/feature/town/design_agit_facility.h"
#include "design/feature/town/design_town.h"
#include "design/lookup/town_lookups.h"
#include "design/table_manager.h"
#include "features/guild/guild_hall_endpoints.h"
#include "features/guild/popup_guild_agit_emblem_change.h"
#include "features/town/guild_agit_scene.h"
#include "foundation/texts.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "ui/costs/check_consume_lists.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

// For scripts: the shop is opened for a slot, or with none for the pick on the map.
REGISTER_POPUP_WITH(PopupGuildAgitFacilityShop, [](PopupGuildAgitFacilityShop& popup, const auto& words) {
    popup.InitPopup(words.empty() ? PopupGuildAgitFacilityShop::kNoSlot
                                  : static_cast<std::int16_t>(ParseInt(words[0])));
});
REGISTER_POPUP(PopupGuildAgitLevelUp);
REGISTER_POPUP(PopupGuildAgitOffice);

namespace {

constexpr int kTextGradeCaption = 106897;
constexpr int kTextNoRoom = 53732;
constexpr int kTextNothingChosen = 53552;
constexpr int kTextGradeShort = 53735;
constexpr int kTextPoints = 106805;
constexpr int kTextPointsReached = 106806;
constexpr int kTextHighestLevel = 106807;
constexpr int kTextNoNextLevel = 53727;
constexpr int kTextPointsShort = 53726;
constexpr int kTextFacilities = 106802;
constexpr int kTextGrade = 106803;
// More cards than the shop shows at once scroll.
constexpr int kCardsInView = 10;

bool IsHallOwner() { return GuildAgitScene::Hall()._position == GuildPosition::owner; }
// Read anew on each call, so a price is compared with the present amount and not with the one last
// written to the label.
std::int64_t GuildMedals() { return GuildAgitScene::Hall()._dataGuild->_accumMedal; }
// Label markup: the colour in front holds until the closing [-].
std::string Red(const std::string& text) { return Format("[FF0000FF]{0}[-]", text); }

// The handle is empty until InitPopup has looked the label up; a call before that does nothing.
void ShowMedals(Handle<Label>& label) {
    if (label) label->SetText(Format("{0:N0}", GuildMedals()));
}

}  // namespace

// Null when the town table has no row for the hall's level, so callers test the result.
Shared<DesignTownData> GuildHallLevels::Current() { return TownLookups::GetTown(GuildAgitScene::Hall()._data->_level); }

// Null is how the popups recognise the highest level: there is no row for the level above.
Shared<DesignTownData> GuildHallLevels::Next() {
    return TownLookups::GetTown(GuildAgitScene::Hall()._data->_level + 1);
}

// Used by both the office and the level-up, so the node passed in must have a "Label" and a
// "Guage" child. The gauge is full at the highest level as well as when the points suffice;
// otherwise 300 points of 1200 fill it to 0.25.
void GuildHallLevels::ShowPoints(View points) {
    const int point = GuildAgitScene::Hall()._data->_point;
    const auto next = Next();
    if (!next) {
        points.SetText("Label", Tables().String(kTextHighestLevel));
        return points.SetValue("Guage", 1);
    }
    const int need = next->_needUpgradePoint;
    // Tested before the division below, so a need of 0 with 0 points counts as reached and is not
    // divided by.
    if (point >= need) {
        points.SetText("Label", Tables().String(kTextPointsReached));
        return points.SetValue("Guage", 1);
    }
    points.SetText("Label", Format(Tables().String(kTextPoints), point, need));
    points.SetValue("Guage", static_cast<float>(point) / static_cast<float>(need));
}

// _needTownGrade is the key of a town row, not a grade: the grade of that row is compared with the
// grade of the hall's present row. If the needed row has grade 3 and the hall grade 2, the
// facility is lacking. A key of 0 or less, or one without a row, asks for nothing, while a hall
// without a row of its own fails any known requirement.
bool GuildHallLevels::LacksGrade(const DesignAgitFacilityData& facility) {
    if (facility._needTownGrade <= 0) return false;
    const auto current = Current();
    const auto needed = TownLookups::GetTown(facility._needTownGrade);
    return needed && (!current || current->_grade < needed->_grade);
}

// The build shop.

void PopupGuildAgitFacilityShop::InitPopup(std::int16_t slot) {
    // Decides later, in Construct, whether the build is sent at once or a place is picked on the
    // map first.
    _slot = slot;
    _guildMedal = Find<Label>("Medal/Count");
    UpdateMoneyInfo();
    UpdateList();
}

void PopupGuildAgitFacilityShop::UpdateMoneyInfo() { ShowMedals(_guildMedal); }

// Builds the cards anew and then selects the first key of _list, so a second call moves the
// player's selection back there.
void PopupGuildAgitFacilityShop::UpdateList() {
    Node& grid = Find("NormalList/ScrollView/Grid");
    grid.DestroyChildren();
    _list.Clear();
    List<Shared<DesignAgitFacilityData>> rows = TownLookups::GetAgitFacilityList();
    rows.SortBy([](const auto& row) { return row->_order; });
    for (const auto& row : rows) {
        if (row->_canBuild == 0) continue;
        Node& card = Instantiate("Prefab/Object/Prefab_GuildAgitFacilityShopCard", &grid);
        // The name carries the facility id, which Message reads back when the icon on the card is
        // clicked.
        card.SetName(ToString(row->_id));
        _list.Set(row->_id, card);
        const int count = GuildAgitScene::Hall().GetFacilityCount(row->_id);
        const View view(card);
        const std::string counted = Format(Tables().String(Texts::kCountOf), count, row->_canMaxBuild);
        // Green while another one may be built, red once the count has reached the maximum: with a
        // maximum of 3, 2 is green and 3 is red.
        view.SetText("Count", Format(count < row->_canMaxBuild ? "[13AE06FF]{0}[-]" : "[FF0000FF]{0}[-]", counted));
        view.SetText("Cost", Format("{0:N0}", row->_needItemValue));
        Node& icon = Instantiate("Prefab/Object/Prefab_GuildAgitFacilityCard", &card.Find("IconPosition"));
        icon.SetName("Icon");
        SetIcon(*row, icon.Find<Sprite>("Img"));
        view.SetText("Name", Tables().String(row->_name));
        // The icon is made at run time, so its click is bound here by hand. Its name, "Icon",
        // matches none of the named buttons in Message, which then looks at the parents.
        if (auto* button = icon.TryGet<Button>()) button->onClick.Set(this, &PopupGuildAgitFacilityShop::Message);
        // A card whose grade is lacking is covered but can still be selected, so that its
        // conditions can be read; Refusal stops the build.
        view.Show("Diable", GuildHallLevels::LacksGrade(*row));
        view.Hide("Select");
    }
    grid.Get<Grid>().Reposition();
    auto& scroll = Find<ScrollView>("NormalList/ScrollView");
    scroll.ResetPosition();
    scroll.SetEnabled(_list.Count() > kCardsInView);
    if (!_list.empty()) OnSelect(_list.Keys().front());
}

// An id without a live card leaves the selection as it was.
void PopupGuildAgitFacilityShop::OnSelect(int facilityId) {
    const Handle<Node>* card = _list.Find(facilityId);
    if (!card || !*card) return;
    // The old mark goes before the new one is set; in the other order, selecting the same card
    // twice would leave it unmarked.
    if (const Handle<Node>* before = _list.Find(_selectedId); before && *before) View(**before).Hide("Select");
    _selectedId = facilityId;
    View(**card).Show("Select");
    UpdateInformation();
}

// Gives one line with the number built and, if the facility needs a hall grade, a second line with
// the name of that grade. A line turns red when its condition stops the build.
std::string PopupGuildAgitFacilityShop::ConditionText(const DesignAgitFacilityData& facility) {
    const int count = GuildAgitScene::Hall().GetFacilityCount(facility._id);
    const std::string value = Format(Tables().String(Texts::kBuiltOf), count, facility._canMaxBuild);
    // The {0} is the text gathered so far, which is empty for the first line.
    std::string text = Format(count < facility._canMaxBuild ? "{0}{1}: {2}" : "{0}{1}: [FF0000FF]{2}[-]", "",
                              Tables().String(Texts::kAlreadyBuilt), value);
    if (facility._needTownGrade <= 0) return text;
    const auto needed = TownLookups::GetTown(facility._needTownGrade);
    if (!text.empty()) text = Format("{0}\n", text);
    // If the needed town has no row, the name stays empty and the line is not red, in step with
    // LacksGrade.
    return Format(GuildHallLevels::LacksGrade(facility) ? "{0}{1}: [FF0000FF]{2}[-]" : "{0}{1}: {2}", text,
                  Tables().String(kTextGradeCaption), needed ? Tables().String(needed->_name) : std::string());
}

void PopupGuildAgitFacilityShop::UpdateInformation() {
    const auto row = TownLookups::GetAgitFacility(_selectedId);
    if (!row) return;
    const View info(Find("FacilityInfo"));
    info.SetText("Name/Label", Tables().String(row->_name));
    info.SetText("FacilityDesc", Tables().String(row->_description));
    const std::string price = Format("{0:N0}", row->_needItemValue);
    // Red only when the medals fall short; a price equal to the medals can be paid, as in Refusal.
    info.SetText("Cost/Cost", GuildMedals() < row->_needItemValue ? Red(price) : price);
    info.SetText("Condition/Condition", ConditionText(*row));
}

// Returns the text id of the first rule that fails, or 0 when the facility may be built. The order
// decides which message the player sees: owner, room in the hall, a valid choice, the facility's
// own maximum, grade, and price last.
int PopupGuildAgitFacilityShop::Refusal(int facilityId) {
    if (!IsHallOwner()) return Texts::kOwnerOnly;
    const auto hall = GuildHallLevels::Current();
    // The new facility needs a free place, hence >=: a hall for 5 refuses at 5 and allows at 4. A
    // hall without a town row counts as full.
    if (!hall || GuildAgitScene::Hall().GetFacilityCount() >= hall->_maxFacility) return kTextNoRoom;
    const auto row = TownLookups::GetAgitFacility(facilityId);
    if (!row) return kTextNothingChosen;
    if (GuildAgitScene::Hall().GetFacilityCount(facilityId) >= row->_canMaxBuild) return Texts::kAsManyAsAllowed;
    if (GuildHallLevels::LacksGrade(*row)) return kTextGradeShort;
    if (GuildMedals() < row->_needItemValue) return Texts::kCannotPay;
    return 0;
}

void PopupGuildAgitFacilityShop::Construct() {
    // Covers both ways of building, so the map pick does not start for a facility that is refused.
    // A refusal leaves the shop open for another choice.
    if (const int refusal = Refusal(_selectedId)) return ToastTop(refusal);
    if (_slot == kNoSlot) {
        // No build is sent from here in this case; the scene receives the facility id together
        // with the select mode.
        GuildAgitScene::IfCurrent(&GuildAgitScene::SetSelectMode, GuildAgitScene::SelectMode::BuildSelect, _selectedId);
    } else {
        WWWAgitFacilityBuild::Send(_slot, _selectedId);
    }
    Close();
}

void PopupGuildAgitFacilityShop::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") return Close();
    if (name == "Construct") return Construct();
    // Climbs from the icon through "IconPosition" to the card, whose name is the facility id. Any
    // other button, or a name that is not a number, is ignored.
    const Node* parent = button.GetNode().Parent();
    if (!parent || parent->Name() != "IconPosition" || !parent->Parent()) return;
    if (const auto id = TryParseInt(parent->Parent()->Name())) OnSelect(*id);
}

// The level-up.

void PopupGuildAgitLevelUp::InitPopup() {
    // Both rows are fixed at opening and either may be null. Message later sends the next row kept
    // here.
    _designTown = GuildHallLevels::Current();
    _designNextTown = GuildHallLevels::Next();
    _guildMedal = Find<Label>("Medal/Count");
    _consumeGuildAgitLevelUp = Find<CheckConsumeGuildAgitLevelUp>("Resource/ConsumeCondition");
    const DesignTownData* now = _designTown.Get();
    const DesignTownData* next = _designNextTown.Get();
    if (now) {
        SetIcon(*now, Find<Sprite>("AgitInfo/Now/Icon"));
        SetText("AgitInfo/Now/Grade/GradeName", Tables().String(now->_name));
    }
    Show("AgitInfo/After", next != nullptr);
    if (next) {
        SetIcon(*next, Find<Sprite>("AgitInfo/After/Icon"));
        SetText("AgitInfo/After/Grade/GradeName", Tables().String(next->_name));
    }
    const View top(Find("LevelUpInfo/TopInfo"));
    top.SetText("Land/Before", now ? ToString(now->_maxFacility) : std::string());
    top.SetText("Land/After", next ? ToString(next->_maxFacility) : std::string());
    // The grade of the hall is what is shown as the highest level of its facilities.
    top.SetText("FacilityMaxLevel/Before", now ? ToString(now->_grade) : std::string());
    top.SetText("FacilityMaxLevel/After", next ? ToString(next->_grade) : std::string());
    GuildHallLevels::ShowPoints(Find("Condition/Point"));
    // The costs and the "MaxLevel" notice exclude each other, depending on whether there is a next
    // level.
    Show("Resource/ConsumeCondition", next != nullptr);
    if (next) _consumeGuildAgitLevelUp->init(_designNextTown, this);
    Show("MaxLevel", next == nullptr);
    UpdateMoneyInfo();
}

void PopupGuildAgitLevelUp::UpdateMoneyInfo() { ShowMedals(_guildMedal); }

void PopupGuildAgitLevelUp::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() != "LevelUP") return;
    if (!_designNextTown) return ToastTop(kTextNoNextLevel);
    // Costs are tested before points, so a player short of both is told about the costs.
    if (!_consumeGuildAgitLevelUp || !_consumeGuildAgitLevelUp->CanPay()) return ToastTop(Texts::kCannotPay);
    // The points are read from the hall at the click, not kept from the opening.
    if (GuildAgitScene::Hall()._data->_point < _designNextTown->_needUpgradePoint) return ToastTop(kTextPointsShort);
    const int guildId = GuildAgitScene::Hall()._data->_guildId;
    const int townId = _designNextTown->_index;
    // The lambda refers to the two locals above, so it has to run before this method returns. The
    // target is given as the row's _index, not as a level number.
    SendRequest<WWWAgitExtend>([&](auto& input) {
        input._guildId = guildId;
        input._townId = townId;
    });
}

// The office.

void PopupGuildAgitOffice::InitPopup() {
    _guildMedal = Find<Label>("Medal/Count");
    SetText("GuildName/NameLabel", GuildAgitScene::Hall()._dataGuild->_guildName);
    UpdateAgitInfo();
    UpdateMoneyInfo();
}

// Can be called again: it fetches the hall's row anew and replaces what is shown. Without a row
// the name is empty, and the limit and grade read 0.
void PopupGuildAgitOffice::UpdateAgitInfo() {
    _designTown = GuildHallLevels::Current();
    if (_designTown) SetIcon(*_designTown, Find<Sprite>("OfficeIcon"));
    Node& emblem = Find("Info/EmblemPosition");
    // Clears the earlier emblem first, or each call would add one more on top.
    emblem.DestroyChildren();
    UpdateGuildAgitEmblem(&Instantiate("Prefab/Object/Prefab_GuildAgitEmblem", &emblem));
    SetText("Info/GradeInfo/GradeLabel", _designTown ? Tables().String(_designTown->_name) : std::string());
    const int most = _designTown ? _designTown->_maxFacility : 0;
    SetText("Info/NowInfo/MaxFacility",
            Format(Tables().String(kTextFacilities), GuildAgitScene::Hall().GetFacilityCount(), most));
    SetText("Info/NowInfo/MaxFacilityGrade",
            Format(Tables().String(kTextGrade), _designTown ? _designTown->_grade : 0));
    GuildHallLevels::ShowPoints(Find("Info/Point"));
}

void PopupGuildAgitOffice::UpdateMoneyInfo() { ShowMedals(_guildMedal); }

void PopupGuildAgitOffice::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "LevelUP") {
        // Ownership is asked before the level-up opens, so other members get the message here.
        if (!IsHallOwner()) return ToastTop(Texts::kOwnerOnly);
        // At the highest level a message takes the place of the popup.
        if (!GuildHallLevels::Next()) return ToastTop(kTextNoNextLevel);
        return Popups().Show<PopupGuildAgitLevelUp>().InitPopup();
    }
    if (name == "EmblemChange") {
        if (!IsHallOwner()) return ToastTop(Texts::kOwnerOnly);
        Popups().Show<PopupGuildAgitEmblemChange>().InitPopup();
    }
}
