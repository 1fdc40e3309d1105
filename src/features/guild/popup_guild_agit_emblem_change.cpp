#include "features/guild/popup_guild_agit_emblem_change.h"

#include "design/core/battle/design_skill.h"
#include "design/feature/town/design_agit_colors.h"
#include "design/lookup/town_lookups.h"
#include "design/table_manager.h"
#include "features/guild/guild_hub_endpoints.h"
#include "features/guild/guild_member_endpoints.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/layout.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/cards/skill_card.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

// For scripts: no words change the hall's emblem, three found a guild with a name, a join rule and a nation.
REGISTER_POPUP_WITH(PopupGuildAgitEmblemChange, [](PopupGuildAgitEmblemChange& popup, const auto& words) {
    if (words.Count() < 3) return popup.InitPopup();
    popup.InitPopup(words[0], static_cast<std::uint8_t>(ParseInt(words[1])), ParseInt(words[2]));
});
REGISTER_POPUP(PopupGuildAgitBuffList);

namespace {

constexpr int kTextUnchanged = 53728;
constexpr int kGuildMedal = 207;

struct EmblemList {
    PopupGuildAgitEmblemChange::Type type;
    const char* scrollView;
    const char* option;
};

constexpr EmblemList kLists[] = {
    {EmblemPart::Look, "LookChange/ItemScrollView", "Prefab/Object/Prefab_GuildAgitEmblemLook"},
    {EmblemPart::Pattern, "PatternChange/ItemScrollView", "Prefab/Object/Prefab_GuildAgitEmblemPattern"},
    {EmblemPart::COA, "COAChange/ItemScrollView", "Prefab/Object/Prefab_GuildAgitEmblemCOA"},
};

}  // namespace

int PopupGuildAgitEmblemChange::Price(const List<int>& prices, int colorsCnt) {
    return prices.Count() > colorsCnt ? prices[colorsCnt] : prices[1];
}

void PopupGuildAgitEmblemChange::InitPopup(const std::string& guildName, std::uint8_t joinWay, int nationId) {
    _guildName = guildName;
    _joinWay = joinWay;
    _nationId = nationId;
    _isCreate = true;
    InitPopup();
}

void PopupGuildAgitEmblemChange::InitPopup() {
    if (_isCreate) {
        _selectLook = _selectPattern = _selectCOA = 0;
        _price = 0;
    } else {
        const AgitPramOutPutData& hall = *GameData::Instance()._agit->_data;
        _selectLook = hall._colorsLook;
        _selectPattern = hall._colorsPattern;
        _selectCOA = hall._colorsCOA;
        List<int> prices;
        for (const std::string& entry :
             Split(TableManager::GameConfig("GUILDCOLORS_CHANGEPRISE"), ',', EmptyPieces::Drop))
            prices.Add(TryParseInt(entry).value_or(0));
        _price = Price(prices, hall._colorsCnt);
    }
    _dataList.Clear();
    for (const EmblemList& list : kLists) _dataList.Set(list.type, TableManager::GetAgitColors(list.type));
    Node& anchor = Find("EmblemPosition");
    anchor.DestroyChildren();
    _curEmblem = &Instantiate("Prefab/Object/Prefab_GuildAgitEmblem", &anchor);
    InitList();
    UpdateMoneyInfo();
    UpdateGuildAgitEmblem();
    Delay(0.2f, WhileAlive([this] { FirstFocus(); }));
}

void PopupGuildAgitEmblemChange::InitList() {
    _objList.Clear();
    for (const EmblemList& list : kLists) {
        OrderedMap<int, Handle<Node>>& objects = _objList.GetOrAdd(list.type);
        Node& grid = Find(std::string(list.scrollView) + "/Grid");
        grid.DestroyChildren();
        const auto option = FindAsset<Layout>(list.option);
        for (const Shared<DesignAgitColorsData>& row : _dataList.GetOrEmpty(list.type)) {
            Node& object = option->Instantiate(&grid);
            object.SetName(ToString(row->_id));
            View(object).SetSprite("Image", row->_image);
            object.Find("Image").Get<Button>().onClick.Set(this, [this](Button& button) { Select(button); });
            objects.Set(row->_id, &object);
        }
        grid.Get<Grid>().Reposition();
    }
}

int& PopupGuildAgitEmblemChange::Chosen(Type type) {
    return type == EmblemPart::Look ? _selectLook : type == EmblemPart::Pattern ? _selectPattern : _selectCOA;
}

void PopupGuildAgitEmblemChange::Select(Button& button) {
    Node* option = button.GetNode().Parent();
    if (!option) return;
    const int id = TryParseInt(option->Name()).value_or(0);
    const auto row = TableManager::GetAgitColors(id);
    if (!row) return;
    for (const auto& [objectId, object] : _objList.GetOrAdd(row->_type)) {
        if (object) View(*object).Show("Select", objectId == id);
    }
    Chosen(row->_type) = id;
    UpdateGuildAgitEmblem();
}

void PopupGuildAgitEmblemChange::FirstFocus() {
    for (const EmblemList& list : kLists) {
        Node& grid = Find(std::string(list.scrollView) + "/Grid");
        const int chosen = Chosen(list.type);
        Node* option = chosen != 0 ? grid.TryFind(ToString(chosen)) : nullptr;
        if (!option) {
            const List<Node*> children = grid.Children();
            option = children.empty() ? nullptr : children[0];
        }
        if (option) Select(option->Find("Image").Get<Button>());
    }
}

void PopupGuildAgitEmblemChange::UpdateGuildAgitEmblem() {
    ::UpdateGuildAgitEmblem(_curEmblem.Get(), _selectLook, _selectPattern, _selectCOA);
}

void PopupGuildAgitEmblemChange::UpdateMoneyInfo() {
    FillText("Medal/Count", _isCreate ? 0 : GameData::Instance()._agit->_dataGuild->_accumMedal);
    FillText("Cost/Count", _price);
}

void PopupGuildAgitEmblemChange::Confirm() {
    const AgitPramOutPutData& hall = *GameData::Instance()._agit->_data;
    const bool isUnset = hall._colorsLook == 0 || hall._colorsPattern == 0 || hall._colorsCOA == 0;
    const bool isFirst = _selectLook == TableManager::GetFirstAgitColorsLook() &&
                         _selectPattern == TableManager::GetFirstAgitColorsPattern() &&
                         _selectCOA == TableManager::GetFirstAgitColorsCOA();
    const bool isStored =
        _selectLook == hall._colorsLook && _selectPattern == hall._colorsPattern && _selectCOA == hall._colorsCOA;
    if ((isUnset && isFirst) || isStored) return ToastCenter(kTextUnchanged);
    Popups().Show<PopupBuySell>().InitPopup(PopupBuySell::eType::GuildAgitEmblemChange, _price, kGuildMedal);
}

void PopupGuildAgitEmblemChange::OnChange() {
    SendRequest<WWWAgitColorsChange>([&](auto& input) {
        input._data.Copy(*GameData::Instance()._agit->_data);
        input._data._colorsLook = _selectLook;
        input._data._colorsPattern = _selectPattern;
        input._data._colorsCOA = _selectCOA;
    });
}

void PopupGuildAgitEmblemChange::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name != "OK") return;
    if (!_isCreate) return Confirm();
    SendRequest<WWWCreateGuild>(
        [&](auto& input) {
            input._guildName = _guildName;
            input._joinWay = _joinWay;
            input._nationId = _nationId;
            input._colorsLook = _selectLook;
            input._colorsPattern = _selectPattern;
            input._colorsCOA = _selectCOA;
        },
        &button);
}

void PopupGuildAgitBuffList::InitPopup(BattleType battleType, const List<int>& monsterIds) {
    SetText("Info/Skill/SkillDesc", "");
    _skillList = GameData::Instance()._agit->GetActiveSkillList(battleType, monsterIds);
    Node& grid = Find("Info/SkillList/Grid");
    grid.DestroyChildren();
    _skillCardList.clear();
    const auto card = FindAsset<Layout>("Prefab/Object/Prefab_SkillCard");
    for (int i = 0; i < _skillList.Count(); ++i) {
        Node& holder = card->Instantiate(&grid);
        holder.SetName(ToString(i));
        SkillCard& skill = holder.Get<SkillCard>();
        skill.setCard(_skillList[i], CardType::Skill_Normal);
        holder.Get<Button>().onClick.Set(this, [this, i](Button&) { SelectIndex(i); });
        _skillCardList.Add(&skill);
    }
    grid.Get<Grid>().Reposition();
    if (!_skillList.empty()) SelectIndex(0);
}

void PopupGuildAgitBuffList::SelectIndex(int index) {
    for (int i = 0; i < _skillCardList.Count(); ++i) {
        if (_skillCardList[i]) _skillCardList[i]->Select(_skillList[i]->_index == _skillList[index]->_index);
    }
    SetText("Info/Skill/SkillDesc", _skillList[index]->FunctionDescription());
}

void PopupGuildAgitBuffList::Message(Button& button) {
    if (button.Name() == "Close") Close();
}
