/*
 * Runs the industry tree, the detail of one industry and the confirmation of a reset. Learning and
 * unlearning change only the plan held by PopupIndustry; nothing reaches the server until the plan
 * is saved or a reset is confirmed. Levelling up goes to the server directly from the detail and
 * leaves the plan alone. The detail and the reset popup look the open tree up by its type whenever
 * they need it, so both have to cope with its absence. Tree nodes take their colour from the plan
 * and their mastered mark from the inventory.
 */
#include "features/town/popup_industry.h"

#include "app/scene_director.h"
#include "design/core/config/design_game_config.h"
#include "design/core/heroes/domain/design_industry.h"
#include "design/table_manager.h"
#include "features/town/industry_endpoints.h"
#include "features/world/menu/side_menu_scene.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/union_manager.h"
#include "ui/controls/one_shot_effect.h"
#include "ui/costs/check_consume_actions.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupIndustry);
// The words are the industry and, if given, the level: "12" opens industry 12 at level 1, "12" and
// "3" open it at level 3.
REGISTER_POPUP_WITH(PopupIndustryDetail, [](PopupIndustryDetail& popup, const auto& words) {
    popup.InitPopup(ParseInt(words[0]), words.size() > 1 ? ParseInt(words[1]) : 1);
});
// Without words this is the whole reset.
REGISTER_POPUP_WITH(PopupIndustryReset, [](PopupIndustryReset& popup, const auto& words) {
    popup.InitPopup(words.empty() ? PopupIndustryReset::ResetType::Reset
                                  : ParseEnum<PopupIndustryReset::ResetType>(words[0]));
});
REGISTER_COMPONENT(CompIndustry);

namespace {

constexpr int kTextIndustryLevel = 61052;
constexpr int kTextNeedsPoints = 61009;
constexpr int kTextNoPoints = 61071;
constexpr int kTextUndo = 61073;
constexpr int kTextSave = 61074;
constexpr int kTextWholeReset = 61075;
constexpr int kTextResetNumber = 61078;
constexpr int kTextResetsAfter = 61079;
constexpr int kTextPartReset = 61080;
constexpr int kTabs = 5;
constexpr Color kLearnedColor = Color::Rgb(0x2F8141);
constexpr Color kUnlearnedColor = Color::Rgb(0x3D3D3D);
constexpr Color kMasteredLabel = Color::Rgb(0xA0A0A0);

PopupIndustry* OpenIndustry() { return Popups().GetPopupScript<PopupIndustry>(); }

// The level is narrowed to eight bits, so it has to stay within 0 to 255.
std::string IndustryValueText(const DesignIndustryData& design, int level) {
    Decimal value = design.GetIndustryFunctionValue(static_cast<std::uint8_t>(level), true);
    // This value is held in hundredths: 250 is shown as 2.5. Dividing by a decimal keeps the
    // fraction.
    if (design._functionType == IndustryFunctionType::Monster_Grade_Catch) value = value / 100_m;
    return Format(Tables().String(design._levelDesc), value);
}

}  // namespace

// A node of the tree.

void CompIndustry::InitIndustry(PopupIndustry& popup) {
    _popupIndustry = &popup;
    _designIndustry = Tables().getIndustry(_industryID);
    if (!_designIndustry) return;
    // Must come before Instantiate, which puts the new view under this same node.
    GetNode().DestroyChildren();
    Node& view = Instantiate("Prefab/Object/Prefab_IndustryNode", &GetNode());
    _industryObj = &view;
    Button::RouteAll(view, this, &CompIndustry::Message);
    const View node(view);
    node.SetSprite("Icon", _designIndustry->_folder + _designIndustry->_atlas, _designIndustry->_image);
    node.SetSprite("Icon/IconBack", _designIndustry->_backFolder + _designIndustry->_backAtlas,
                   _designIndustry->_backImage);
    node.SetText("Name", Tables().String(_designIndustry->_name));
    UpdateState();
}

void CompIndustry::UpdateState() {
    if (!_industryObj || !_designIndustry) return;
    const auto held = Inventory::Instance().GetIndustry(_industryID);
    // An industry with a single level counts as mastered even when it is not held. With a maximum
    // of 5, a held level 5 shows the mark and 4 does not.
    View(*_industryObj)
        .Show("Master", _designIndustry->_maxLevel == 1 || (held && held->_level >= _designIndustry->_maxLevel));
    UpdateEnableButton();
}

void CompIndustry::UpdateEnableButton() {
    if (!_industryObj || !_popupIndustry) return;
    // Asks the plan, not the inventory, so a choice shows its colour before it is saved.
    View(*_industryObj)
        .SetColor("Background", _popupIndustry->Plan().IsLearned(_industryID) ? kLearnedColor : kUnlearnedColor);
}

void CompIndustry::Message(Button&) {
    const auto held = Inventory::Instance().GetIndustry(_industryID);
    // An industry that is not held yet opens at level 1.
    Popups().Show<PopupIndustryDetail>().InitPopup(_industryID, held ? held->_level : 1);
}

// The tree.

void PopupIndustry::InitPopup() {
    // Cleared before the two scenes are told to check for new points again.
    GameData::Instance()._newIndustryPoint = false;
    WorldScene::IfCurrent(&WorldScene::CheckNewIndustryPoint);
    if (auto* side = SceneDirector::GetCurScene<SideMenuScene>()) side->CheckNewIndustryPoint();
    // Makes ChangeTab build the nodes of each tab anew on its first visit.
    _listCreate.fill(false);
    // The plan must be ready before ChangeTab, since new nodes read it for their colour.
    ResetIndustry();
    ChangeTab(Tab::ReSearch);
}

void PopupIndustry::ResetIndustry() {
    _isChanged = false;
    SetButtonEnabled("Undo", false);
    SetButtonEnabled("Save", false);
    // The union's bonus is worked into the limit here, so the plan deals with the final number of
    // points.
    const int maxPoint = ToInt32(UnionManager::CalcUnionValue(GameData::Instance()._maxIndustryPoint,
                                                              UnionManager::FunctionType::Industry_Point));
    _plan.Reset(Inventory::Instance().GetIndustryList(), maxPoint);
    // Comes after the plan is rebuilt, or the nodes would keep the colours of the dropped changes.
    // Nodes of tabs not yet opened are not in the list; they read the plan when they are built.
    for (const auto& [id, node] : _compIndustryList) {
        if (node) node->UpdateState();
    }
    // Looks at the held industries, so one learned only in the plan does not switch the button on.
    SetButtonEnabled("Reset", Inventory::Instance().GetIndustryList().Any(
                                  [](const Shared<Industry>& industry) { return industry->_isEnable; }));
    UpdateIndustryPoint();
}

void PopupIndustry::UpdateIndustryPoint() {
    SetText("PointLabel", Format("{0:N0} / {1:N0}", _plan.FreePoint(), _plan.MaxPoint()));
}

void PopupIndustry::ChangeTab(Tab tab) {
    _curTab = tab;
    Node& sets = Find("ScrollView");
    for (Node* child : sets.Children()) child->SetActive(false);
    for (int i = 0; i < kTabs; ++i) {
        Show(Format("Tab{0}/On", i), i == ToInt(tab));
        Show(Format("Tab{0}/Off", i), i != ToInt(tab));
    }
    Node* set = sets.TryFind(Format("IndustrSet{0}", ToInt(tab)));
    if (!set) return;
    set->SetActive(true);
    // The exchange marks the tab as built and returns the earlier value, so the nodes are made on
    // the first visit and merely shown on later ones.
    if (!std::exchange(_listCreate[ToInt(tab)], true)) {
        for (CompIndustry* node : set->GetAllInChildren<CompIndustry>()) {
            node->InitIndustry(*this);
            _compIndustryList.Set(node->_industryID, Handle<CompIndustry>(node));
        }
    }
    Find<ScrollView>("ScrollView").ResetPosition();
}

void PopupIndustry::EnableIndustry(int industryId) {
    // The flag records that something was touched, not that the plan differs: learning an industry
    // and unlearning it again still counts as a change until ResetIndustry.
    _isChanged = true;
    SetButtonEnabled("Undo", true);
    SetButtonEnabled("Save", true);
    _plan.Learn(industryId);
    UpdateIndustryPoint();
    // The plan has to be changed first, because the node reads it back for its colour.
    if (const auto* node = _compIndustryList.Find(industryId); node && *node) (*node)->UpdateEnableButton();
}

void PopupIndustry::DisableIndustry(int industryId) {
    _isChanged = true;
    SetButtonEnabled("Undo", true);
    SetButtonEnabled("Save", true);
    _plan.Unlearn(industryId);
    UpdateIndustryPoint();
    if (const auto* node = _compIndustryList.Find(industryId); node && *node) (*node)->UpdateEnableButton();
}

void PopupIndustry::SuccessIndustryLevelUp(int industryId) {
    // Redraws from the inventory, so the new level must be stored there before this is called.
    if (const auto* node = _compIndustryList.Find(industryId); node && *node) (*node)->UpdateState();
}

bool PopupIndustry::HasChanges() const { return _isChanged; }

// Sends the entries of the whole plan with the points left over, not just the latest changes.
void PopupIndustry::SendChange() {
    SendRequest<WWWIndustryChange>([&](auto& input) {
        input._industryPoint = _plan.FreePoint();
        input._listData = _plan.Entries();
    });
}

void PopupIndustry::SendReset(bool isWhole) {
    SendRequest<WWWIndustryReset>([&](auto& input) {
        // A whole reset sends the input as it is; a part reset adds the plan that is to remain.
        if (isWhole) return;
        input._industryPoint = _plan.FreePoint();
        input._listData = _plan.Entries();
    });
    // Counted when it is asked for, whatever the server then answers.
    UnionManager::Instance().SendProgress(UnionManager::Condition::Reset_Industry_Count, 0, 1, false);
}

void PopupIndustry::OnReset() { SendReset(true); }

// The request is sent before the popup closes, as it is filled from this popup's plan.
void PopupIndustry::OnPartResetClose() {
    SendReset(false);
    Close();
}

void PopupIndustry::OnPartResetSave() { SendReset(false); }

void PopupIndustry::Message(Button& button) {
    const std::string& name = button.Name();
    const Node* parent = button.GetNode().Parent();
    const std::string parentName = parent ? parent->Name() : "";
    for (int i = 0; i < kTabs; ++i) {
        if (name == Format("Tab{0}", i) || parentName == Format("Tab{0}", i)) return ChangeTab(static_cast<Tab>(i));
    }
    using Reset = PopupIndustryReset::ResetType;
    // The plan is rebuilt only after a yes, which drops every unsaved change.
    if (name == "Undo") return void(MsgBox::Ask(kTextUndo, WhileAlive([this] { ResetIndustry(); })));
    if (name == "Reset") return Popups().Show<PopupIndustryReset>().InitPopup(Reset::Reset);
    if (name == "Close") {
        if (!HasChanges()) return Close();
        // A plan that counts as a part reset goes through the reset popup with its price; other
        // changes need just a yes or no.
        if (CheckPartReset()) return Popups().Show<PopupIndustryReset>().InitPopup(Reset::PartResetClose);
        // Any answer but yes drops the changes.
        MsgBox::Ask(kTextSave, WhileAlive([this] {
                        SendChange();
                        Close();
                    }),
                    WhileAlive([this] { Close(); }));
        return;
    }
    if (name == "Save") {
        if (CheckPartReset()) return Popups().Show<PopupIndustryReset>().InitPopup(Reset::PartResetSave);
        MsgBox::Ask(kTextSave, WhileAlive([this] { SendChange(); }));
    }
}

// The detail.

void PopupIndustryDetail::InitPopup(int industryId, int level) {
    _industryID = industryId;
    const auto design = Tables().getIndustry(industryId);
    if (!design) return Close();
    // At level 3 of 5 the cost is that of level 4, and the text compares 3 with 4. At 5 of 5 there
    // is no next level, so the cost and the comparison are hidden and "MaxLevel" is shown.
    const bool isMax = level >= design->_maxLevel;
    Node& costs = Find("ItemPosition");
    _checkConsumeScript = &costs.GetOrAdd<CheckConsumeIndustryLevelUp>();
    costs.SetActive(!isMax);
    if (!isMax) {
        if (const auto promotion = Tables().getIndustryPromotion(design->_promotionType))
            _checkConsumeScript->init(promotion, level + 1, this);
    }
    SetText("Industry/Name", Tables().String(design->_name));
    SetText("Industry/Desc", Tables().String(design->_desc));
    SetText("Industry/Level", Format(Tables().String(kTextIndustryLevel), level, design->_maxLevel));
    SetText("Industry/Point", Format(Tables().String(kTextNeedsPoints), design->_needIndustryPoint));
    SetSprite("Industry/Icon", design->_folder + design->_atlas, design->_image);
    SetSprite("Industry/Icon/IconBack", design->_backFolder + design->_backAtlas, design->_backImage);
    Show("Desc", !isMax);
    Show("MaxLevel", isMax);
    if (!isMax) {
        SetText("Desc/Now", IndustryValueText(*design, level));
        SetText("Desc/Next", IndustryValueText(*design, level + 1));
    } else {
        SetText("MaxLevel/Now", IndustryValueText(*design, level));
    }
    SetButtonEnabled("LevelUp", !isMax);
    if (isMax) SetColor("LevelUp/Label", kMasteredLabel);
    UpdateLearnButton();
}

void PopupIndustryDetail::UpdateLearnButton() {
    const PopupIndustry* tree = OpenIndustry();
    // The plan lives in the tree popup, so without it there is nothing to learn into or unlearn
    // from.
    if (!tree) {
        Hide("Learn");
        Hide("PartResetBtn");
        return;
    }
    const IndustryPlan& plan = tree->Plan();
    if (plan.IsLearned(_industryID)) {
        Hide("Learn");
        // A learned industry that the plan cannot give up shows neither button.
        Show("PartResetBtn", plan.CanUnlearn(_industryID));
        return;
    }
    Show("Learn");
    Hide("PartResetBtn");
    SetButtonEnabled("Learn", plan.CanLearn(_industryID));
}

// Tests the points alone; whether the Learn button is enabled is decided by CanLearn.
bool PopupIndustryDetail::CheckEnableIndustry() const {
    const PopupIndustry* tree = OpenIndustry();
    return tree && tree->Plan().HasPoint(_industryID);
}

void PopupIndustryDetail::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    // Handled before the tree is looked up, since levelling up works without it.
    if (name == "LevelUp") {
        if (!_checkConsumeScript || !_checkConsumeScript->CanPay()) return ToastCenter(Texts::kCannotPay);
        return SendRequest<WWWIndustryLevelUp>([&](auto& input) { input._industryIdx = _industryID; }, &button);
    }
    PopupIndustry* tree = OpenIndustry();
    if (!tree) return;
    if (name == "Learn") {
        if (!CheckEnableIndustry()) return ToastTop(kTextNoPoints);
        tree->EnableIndustry(_industryID);
    } else if (name == "PartResetBtn") {
        tree->DisableIndustry(_industryID);
    } else {
        // Keeps other buttons from playing the effect below.
        return;
    }
    PlayOneShotEffect(*FindAsset<Layout>("FxData/Prefab_FxIndustryLearn"), Find("Effect"), "FxDestroy",
                      EffectClip::OwnOnly);
    // Swaps the two buttons, now that the plan has changed.
    UpdateLearnButton();
}

// The reset.

void PopupIndustryReset::InitPopup(ResetType resetType) {
    _resetType = resetType;
    const IndustryResetPrice reset =
        IndustryResetPriceAt(Tables().GameConfig("INDUSTRY_RESETPRICE"), GameData::Instance().industryActionPoint);
    _price = reset.price;
    _count = reset.count;
    // A count of -1 has a text of its own; any other count is put into the numbered one.
    SetText("Price/Label1",
            _count == -1 ? Tables().String(kTextResetsAfter) : Format(Tables().String(kTextResetNumber), _count));
    FillText("Price/Label2", _price);
    SetText("Label", Tables().String(resetType == ResetType::Reset ? kTextWholeReset : kTextPartReset));
}

void PopupIndustryReset::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") return Close();
    if (name != "Ok") return;
    // Gold equal to the price is enough: at a price of 500, 500 goes on and 499 stops here with
    // the popup still open.
    if (GameData::Instance().gold < _price) return void(MsgBox::Tell(Texts::kGoldShort));
    if (PopupIndustry* tree = OpenIndustry()) {
        if (_resetType == ResetType::PartResetSave) tree->OnPartResetSave();
        // Closes the tree as well. _resetType matches one of the three tests, so the tree is not
        // used again afterwards.
        if (_resetType == ResetType::PartResetClose) tree->OnPartResetClose();
        if (_resetType == ResetType::Reset) tree->OnReset();
    }
    Close();
}
