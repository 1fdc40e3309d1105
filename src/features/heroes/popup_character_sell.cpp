/*
 * Lets the player pick heroes, shows what they bring in three gem colours and sells them after a
 * series of checks. A pick in the character list is copied onto the material cards, and from then
 * on the cards are what counts: Counted reads them for the totals, the checks and the request.
 * SellNow leads through the optional equipment question to Confirm, which opens the second popup.
 * That popup holds no heroes; its Ok calls back into OnSell, and the request goes out once
 * CheckDeleteObject has answered yes.
 */
#include "features/heroes/popup_character_sell.h"

#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_recruit.h"
#include "design/core/heroes/domain/design_industry.h"
#include "design/table_manager.h"
#include "features/heroes/popup_character_info.h"
#include "features/heroes/roster_endpoints.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "model/check_delete_object.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/character_list.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupCharacterSell);
REGISTER_POPUP(PopupCharacterSellConfirm);

namespace {

constexpr int kTextSaleCount = 103053;
constexpr int kTextSellAsk = 103055;
constexpr int kTextNothingPicked = 106667;
constexpr int kTextHeroAtWork = 53524;
constexpr int kRedGem = 201, kGreenGem = 202, kWhiteGem = 203;
constexpr int kCardsInARow = 3;

}  // namespace

// Adds up raw values by gem and then passes each sum through the industry bonus. Heroes worth 10
// red, 5 red and 7 white enter that step as red 15, green 0 and white 7.
HeroSaleTotals HeroSaleTotals::Of(const List<Shared<Character>>& heroes) {
    HeroSaleTotals totals;
    int red = 0, green = 0, white = 0;  // Summed in 32 bits, as the server does.
    for (const auto& hero : heroes) {
        // Counted before the lookups, so a hero without a recruit row is still part of the number
        // shown but adds no gems.
        ++totals.count;
        const auto job = hero->getDesignCharacterJob();
        const auto recruit =
            job ? Tables().GetCharacterRecruit(job->_type, job->_jobGrade, static_cast<std::uint8_t>(hero->_grade))
                : nullptr;
        if (!recruit) continue;
        const int value = static_cast<int>(recruit->_saleItemValue);
        // A sale item of another type adds to none of the three totals.
        if (recruit->_saleItemType == kRedGem) red += value;
        if (recruit->_saleItemType == kGreenGem) green += value;
        if (recruit->_saleItemType == kWhiteGem) white += value;
    }
    // The industries' bonus applies once, to each total.
    const Inventory& inventory = Inventory::Instance();
    totals.red = inventory.CalcIndustryValue(red, IndustryFunctionType::Character_Sell);
    totals.green = inventory.CalcIndustryValue(green, IndustryFunctionType::Character_Sell);
    totals.white = inventory.CalcIndustryValue(white, IndustryFunctionType::Character_Sell);
    return totals;
}

// One kind of duty is enough, and the tests stop at the first that applies. The supporter test
// goes through account._agit, which must be set by then.
bool PopupCharacterSell::IsAtWork(const Character& hero) {
    const std::int64_t idx = hero._idx;
    const Inventory& inventory = Inventory::Instance();
    const GameData& account = GameData::Instance();
    return inventory.isCharacterDeploy(idx, 0, 0, 0, 0, true) || inventory.isCharacterExplore(idx) ||
           inventory.isCharacterRegistration(idx) || inventory.isCharacterSanctum(idx) ||
           inventory.isCharacterEventEssence(idx) || inventory.isCharacterEventEssenceInvite(idx) ||
           inventory.isCharacterSuppressor(idx) || account._agit->isCharacterSupporter(idx) ||
           account.isCharacterArtifact(idx);
}

bool PopupCharacterSell::WearsEquipment(const Character& hero) {
    // A slot that holds an item with design id 0 counts as empty.
    for (const auto& item : {hero._itemSlot1, hero._itemSlot2, hero._itemSlot3, hero._itemSlot4, hero._itemSlot5})
        if (item && item->_designId > 0) return true;
    return false;
}

void PopupCharacterSell::InitPopup() {
    // The label texts serve as formats for the totals, so they are fetched before
    // UpdateMaterialInfo writes numbers into the same labels.
    _formatGetRed = Find<Label>("SellList/Price/Red/Count").LayoutText();
    _formatGetGreen = Find<Label>("SellList/Price/Green/Count").LayoutText();
    _formatGetWhite = Find<Label>("SellList/Price/White/Count").LayoutText();

    Node& row = Find("SellList/MaterialSet/GridCol/GridRow");
    for (int i = 0; i < kCardsInARow; ++i)
        ShowHeroCard(row.AddChild("Card"), nullptr, CardType::Character_Combine_Seleted);
    // The row is copied after its three cards were added, so the second row brings three of its
    // own and there are six in all.
    Node& secondRow = Instantiate(row, row.Parent());
    Find<Grid>("SellList/MaterialSet/GridCol/GridRow").Reposition();
    secondRow.Get<Grid>().Reposition();
    Find<Grid>("SellList/MaterialSet/GridCol").Reposition();
    // The order of these two calls fixes the card indices: 0 to 2 in the first row, 3 to 5 in the
    // second. UpdateSelectCharacter matches them to the order of the selection.
    setMaterialCard(row);
    setMaterialCard(secondRow);

    auto& list = AddObjectList<CharacterList>(Find("PositionList"));
    list.GetNode().SetName("CharacterList");
    _listScript = list;
    // _materialMaxCount must not exceed the number of cards: a hero picked beyond the last card
    // would be neither shown, counted nor sold.
    list.init(CardType::Character_Sell_SelectItem, 5, _materialMaxCount,
              [this](Button* button, const Shared<BaseObject>& data) { SelectCharacter(button, data); });
    list._isCheckNewMark = true;
    UpdateMaterialInfo();
}

void PopupCharacterSell::setMaterialCard(Node& grid) {
    for (CharacterCard* card : grid.GetAllInChildren<CharacterCard>()) _listMaterialCard.Add(*card);
}

// Ignores its arguments and reads the whole selection again, which is why Message can call it with
// nulls. Cards come before totals, because the totals are read from the cards.
void PopupCharacterSell::SelectCharacter(Button*, const Shared<BaseObject>&) {
    UpdateSelectCharacter();
    UpdateMaterialInfo();
}

// Sets every card anew and not just the one that changed, so the cards still follow the selection
// after a hero is taken out of the middle.
void PopupCharacterSell::UpdateSelectCharacter() {
    for (int i = 0; i < _listMaterialCard.Count(); ++i) {
        if (!_listMaterialCard[i]) continue;
        const auto hero = _listScript->GetSelectedDataFromIndex(i).As<Character>();
        _listMaterialCard[i]->setCard(hero, CardType::Character_Combine_Seleted);
    }
}

List<Shared<Character>> PopupCharacterSell::Counted() const {
    List<Shared<Character>> heroes;
    for (const auto& card : _listMaterialCard) {
        const auto hero = card ? card->_data.As<Character>() : nullptr;
        // Empty cards and heroes without a positive idx are left out, and the card's own state has
        // a say too.
        if (hero && hero->_idx >= 1 && card->getState()) heroes.Add(hero);
    }
    return heroes;
}

void PopupCharacterSell::UpdateMaterialInfo() {
    _totals = HeroSaleTotals::Of(Counted());
    SetText("SellList/ListCount/Label", Format(Tables().String(kTextSaleCount), _totals.count));
    SetText("SellList/Price/Red/Count", Format(_formatGetRed, _totals.red));
    SetText("SellList/Price/Green/Count", Format(_formatGetGreen, _totals.green));
    SetText("SellList/Price/White/Count", Format(_formatGetWhite, _totals.white));
}

void PopupCharacterSell::ClearMaterialList() {
    for (const auto& card : _listMaterialCard) {
        if (card) card->setCard(nullptr, CardType::Character_Combine_Seleted);
    }
    // The selection must be released before UpdateSelectCharacter, which would otherwise put the
    // old heroes back on the cards just emptied.
    _listScript->releaseSeletedCard();
    UpdateSelectCharacter();
    UpdateMaterialInfo();
}

void PopupCharacterSell::Message(Button& button) {
    const std::string& name = button.Name();
    // Tested before the names, so a button inside a card never reaches the branches below. A press
    // on an empty card does nothing.
    if (auto* card = button.GetNode().TryGetInParents<CharacterCard>()) {
        const auto hero = card->_data.As<Character>();
        if (!hero) return;
        _listScript->SelectListFromObjectIdx(hero->_idx);
        // Pressing a filled card is meant to take its hero out, so it is released if the call
        // above leaves it selected.
        if (_listScript->GetSelectedDictionary().Contains(hero->_idx)) _listScript->releaseSeletedCard(hero->_idx);
        return SelectCharacter(nullptr, nullptr);
    }
    if (name == "Close" || name == "Exit") {
        // The hero list of the info popup, if open, is refreshed before this popup goes away.
        Popups().IfOpen(&PopupCharacterInfo::UpdateCharacterList);
        return Close();
    }
    if (name == "SellNow") SellNow();
}

// Work is tested before equipment because it rules the sale out, while worn equipment only leads
// to a question.
void PopupCharacterSell::SellNow() {
    if (_totals.count < 1) return ToastCenter(kTextNothingPicked);
    const List<Shared<Character>> heroes = Counted();
    if (heroes.Any([](const auto& hero) { return IsAtWork(*hero); })) return ToastCenter(kTextHeroAtWork);
    if (heroes.Any([](const auto& hero) { return WearsEquipment(*hero); })) {
        MsgBox::Ask(Texts::kWearsEquipment, WhileAlive([this] { OnReallySell(); }));
        return;
    }
    Confirm();
}

void PopupCharacterSell::OnReallySell() {
    // The holdings may have changed while the question was open.
    if (Counted().Any([](const auto& hero) { return IsAtWork(*hero); })) return ToastCenter(kTextHeroAtWork);
    Confirm();
}

void PopupCharacterSell::Confirm() {
    // Totals are worked out again so that the amounts passed on match the cards at this moment.
    UpdateMaterialInfo();
    Popups().Show<PopupCharacterSellConfirm>().InitPopup(_totals.count, _totals.red, _totals.green, _totals.white);
}

// Reached from the Ok of the confirm popup. The answer arrives through a callback, so
// OnSellConfirm gathers the heroes again instead of keeping a list from here.
void PopupCharacterSell::OnSell() {
    CheckDeleteObject::Check(Counted(), nullptr, WhileAlive([this](bool result) { OnSellConfirm(result); }));
}

void PopupCharacterSell::OnSellConfirm(bool result) {
    if (!result) return;
    const List<Shared<Character>> heroes = Counted();
    SendRequest<WWWSellCharacter>([&](auto& input) {
        // Heroes are sent by idx, which names the owned hero, and not by design id, which several
        // can share.
        for (const auto& hero : heroes) input._idxList.Add(hero->_idx);
        input._userId = GameData::Instance()._userId;
    });
}

void PopupCharacterSellConfirm::InitPopup(int sellCount, std::int64_t getRed, std::int64_t getGreen,
                                          std::int64_t getWhite) {
    SetText("Label", Format(Tables().String(kTextSellAsk), sellCount));
    for (const auto& [path, amount] :
         {std::pair{"Price/Red/Count", getRed}, {"Price/Green/Count", getGreen}, {"Price/White/Count", getWhite}}) {
        Label& label = Find<Label>(path);
        label.Fill(amount);
    }
}

void PopupCharacterSellConfirm::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") return Close();
    if (name != "Ok") return;
    // Does nothing if the sell popup has been closed meanwhile, as the heroes are known only
    // there.
    Popups().IfOpen(&PopupCharacterSell::OnSell);
    Close();
}
