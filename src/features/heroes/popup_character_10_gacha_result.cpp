/*
 * Reveals the heroes of a pull in three popups. The two shop reveals can read the last pull from
 * GameData and look its heroes up in the Inventory, and they share a base that prices one more
 * pull and decides which closing buttons appear. The reveal of several heroes deals face-down
 * cards on a timer, turns them by tap or in a run, and ends when its list of unturned cards is
 * empty; the single reveal ends with its animation. Both then offer a bonus first and the closing
 * buttons after it. The tavern's popup shows its heroes at once.
 */
#include "features/heroes/popup_character_10_gacha_result.h"

#include "app/scene_director.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_job_grade.h"
#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "features/events/popup_event_rewards.h"
#include "features/gacha/gacha_endpoints.h"
#include "features/gacha/gacha_manager.h"
#include "features/gacha/gatcha_scene.h"
#include "features/heroes/acquisition_endpoints.h"
#include "features/heroes/popup_character_get.h"
#include "features/mail/mail_endpoints.h"
#include "features/shop/popup_quick_shop_list.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "net/content/res_manager.h"
#include "platform/animation/clip.h"
#include "protocol/gacha/gacha_rules.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"
#include "ui/rigs/render_queue.h"

REGISTER_POPUP(PopupCharacterGachaResult);
REGISTER_POPUP(PopupCharacter10GachaResult);
REGISTER_POPUP(PopupCharacter10GachaResultPub);

namespace {

constexpr int kSingleRenderQ = 3;
constexpr int kCardRenderQ = 1;
constexpr int kPubRenderQ = 8;
constexpr float kDealInterval = 0.1f;
constexpr float kTurnInterval = 0.15f;
constexpr float kSecondPartDelay = 0.4f;
constexpr float kRevealFigureSize = 120;
constexpr float kSingleFigureSize = 300;
constexpr int kShakenFromJobGrade = 3;

/// The face-down card of a job grade: the brightest for the highest.
int CardNumber(int jobGrade) { return jobGrade == 4 ? 1 : jobGrade == 3 ? 2 : 3; }

Shared<GachaCharacterParamOutputData> ResultOf(std::int64_t characterIdx) {
    return GameData::Instance()._gachaResultList.Get(characterIdx);
}

/// A revealed hero on its plate: its figure, drawn `renderQ` places above the popup's `drawnAgainst`, name and class.
void DressReveal(Node& effect, const Character& hero, int enchantLevel, Widget& drawnAgainst, int renderQ,
                 Vec3 popupScale) {
    const auto& design = hero.getDesignData();
    ObjectRig& rig = ObjectRig::Create(effect.Find("center_axis"));
    rig.Init(design->_rigFolder, design->_rigData, ObjectRig::Animation::idle, drawnAgainst);
    rig.SetRenderQValue(renderQ);
    rig.SetScaleSquare(kRevealFigureSize);
    if (JobGradeOf(hero) >= kShakenFromJobGrade) rig.GetNode().GetOrAdd<CompCharacterGachaShaking>();
    const View info(effect.Find("Info"));
    info.SetText("CharacterName", RevealName(hero, enchantLevel));
    if (const auto job = hero.getDesignCharacterJob()) {
        ResManager::SetAtlas(effect.Find<Sprite>("Info/ClassIcon"), job->_folder, job->_atlas, job->_image);
        info.SetText("ClassName", Tables().String(job->_name));
    }
    if (Node* particles = effect.TryFind("effect2")) {
        particles->SetScale(popupScale * design->_effectSize);
        particles->GetOrAdd<ParticleScaling>().SetScale(design->_effectSize);
    }
}

/// Leaves only as many card slots as there are heroes, centred.
void KeepSlots(PopupBase& popup, int count) {
    Grid* cards = popup.TryFind<Grid>("Cards");
    if (!cards) return;
    for (Node* slot : cards->GetNode().Children()) {
        // The digits after "card_axis" are the slot's number: with 4 heroes, card_axis04 stays and
        // card_axis05 is switched off, as is a slot whose rest is no number. The layout runs after
        // this, and the popup that hides its slots for dealing does so later still.
        const auto number = TryParseInt(slot->Name().substr(std::string_view("card_axis").size()));
        slot->SetActive(number && *number <= count);
    }
    cards->Reposition();
}

}  // namespace

// With a colour label of "[ff0000]", a hero called N reads "[ff0000]N[-]" at level 0 and
// "[ff0000]+2 N[-]" at level 2. The closing tag is there even when no grade record gives a colour.
std::string RevealName(const Character& hero, int enchantLevel) {
    const auto grade = Tables().GetDesignCharacterGrade(hero._grade);
    const std::string colour = grade ? grade->_nameLabel : "";
    const std::string name = Tables().String(hero.getDesignData()->_name);
    if (enchantLevel < 1) return Format("{1}{0}[-]", name, colour);
    return Format("{1}+{2} {0}[-]", name, colour, enchantLevel);
}

// What both shop reveals share.

void GachaRevealBase::TakeGroup() {
    _gachaGroup = GachaManager::Instance().GetGachaGroup(GameData::Instance()._gachaId);
    if (_gachaGroup) {
        _gachaGroup->GetCurrentNeedItem(_needItemId, _needItemCount);
        FillText("Onemore/Cost", _needItemCount);
        if (const auto item = Tables().GetDesignItem(_needItemId))
            ResManager::SetAtlasAuto(Find<Sprite>("Onemore/ButtonImg/Icon"), *item);
    }
    // Hidden with or without a group, so that no way out shows until the reveal is over.
    for (const char* name : {"Onemore", "Close", "Close1btn", "RewardBtn"}) Hide(name);
}

bool GachaRevealBase::IsOneMoreOffered(const GachaGroup& group) {
    // In a step group the offer stands only while the group just pulled is still the current step;
    // its buying limit is left to gachaCheck.
    if (group._stepGroup >= 1) {
        const auto current = GachaManager::Instance().GetGachaByStepGroup(group._stepGroup);
        return current && current->_idx == group._idx;
    }
    // A limit of 0 with a record counts as reached here, though the cost check would let a pull through.
    const auto bought = Inventory::Instance().GetGatchaBuyCount(group._idx);
    // With a limit of 10, a count of 9 still offers a pull and a count of 10 does not.
    return !bought || bought->_buyCount < group._limitCount;
}

void GachaRevealBase::EndOfReveal() {
    // Without a bonus the closing buttons come at once. With one, only RewardBtn shows, and the
    // closing buttons wait for OnBtnShow.
    if (!_gachaGroup || _gachaGroup->_itemIds.empty()) return ShowEndButtons();
    Show("RewardBtn");
}

void GachaRevealBase::ShowEndButtons() {
    Hide("RewardBtn");
    const bool isOffered = _gachaGroup && IsOneMoreOffered(*_gachaGroup);
    Show("Onemore", isOffered);
    Show("Close", isOffered);
    Show("Close1btn", !isOffered);
}

// The tests run from limit to step to price, and the first failure tells the player why and ends
// the check. Nothing is spent or reserved here.
bool GachaRevealBase::gachaCheck(const GachaGroup& group, int needItemId, int needItemCount) {
    if (GachaRules::IsLimitReached(group, Inventory::Instance().GetGatchaBuyCount(group._idx))) {
        ToastTop(Texts::kGachaSoldOut);
        return false;
    }
    if (group._stepGroup >= 1) {
        const auto current = GachaManager::Instance().GetGachaByStepGroup(group._stepGroup);
        if (!current || current->_idx != group._idx) {
            ToastTop(Texts::kGachaSoldOut);
            return false;
        }
    }
    const GameData& account = GameData::Instance();
    // Gold and event cash are account balances, and anything else is counted in the inventory.
    // Event cash counts both kinds together, so 200 cash and 100 event cash meet a price of 300;
    // the sum is taken in 64 bits.
    const std::int64_t held = needItemId == CurrencyId::kGold        ? account.gold
                              : needItemId == CurrencyId::kEventCash ? std::int64_t{account.cash} + account.eventCash
                                                                     : Inventory::Instance().GetItemCount(needItemId);
    if (held >= needItemCount) return true;
    if (needItemId == CurrencyId::kEventCash) {
        MsgBox::Ask(Texts::kGemsShort, [] { PopupQuickShopList::QuickShop(CurrencyId::kEventCash); });
    } else {
        MsgBox::Tell(Texts::kCannotPay);
    }
    return false;
}

bool GachaRevealBase::RevealMessage(Button& button, bool isGotoGatchaOnClose) {
    using enum SceneDirector::LoadingType;
    GameData& account = GameData::Instance();
    const std::string& name = button.Name();
    if (name == "Close" || name == "Close1btn") {
        if (isGotoGatchaOnClose) account._isGotoGatcha = true;
        SceneDirector::ChangeScene("Shop", isGotoGatchaOnClose && name == "Close" ? Fade : FadeEffect);
    } else if (name == "Onemore") {
        // A press is used up even when the pull is refused. The flag is set only once the check
        // has passed, so a player short of the price can press again later, while a second press
        // after sending does nothing.
        if (_isOneMore || !_gachaGroup || !gachaCheck(*_gachaGroup, _needItemId, _needItemCount)) return true;
        _isOneMore = true;
        SendPull<WWWGachaCharacter>(*_gachaGroup, false, _needItemId, button);
    } else if (name == "RewardBtn") {
        // A bonus waiting in the mail is claimed by its mail index; otherwise the group's rewards
        // are shown, unless that popup is already open.
        if (account._gachaToMailIdx > 0) {
            SendRequest<WWWRecvStorage>([&](auto& input) { input._mailIdx = account._gachaToMailIdx; }, &button);
        } else if (_gachaGroup && !Popups().IsOpenPopup(PopupType::DailyLoginEventGetReward)) {
            Popups().Show<PopupDailyLoginEventGetReward>().InitPopup(*_gachaGroup);
        }
    } else {
        return false;
    }
    return true;
}

// One hero.

void PopupCharacterGachaResult::InitPopup() {
    const auto& results = GameData::Instance()._gachaResultList;
    // Takes the first result only, and leaves the popup as it is when there is no result or the
    // inventory does not have the hero.
    const auto hero = results.empty() ? nullptr : Inventory::Instance().GetCharacterData(results.Keys().front());
    if (hero) InitPopup(hero);
}

void PopupCharacterGachaResult::InitPopup(const Shared<Character>& hero) {
    TakeGroup();
    const auto design = hero->getDesignData();
    Node& holder = Find("PositionResult");
    holder.DestroyChildren();
    ObjectRig& rig = ObjectRig::Create(holder);
    rig.Init(design->_rigFolder, design->_rigData, ObjectRig::Animation::idle, Find<Widget>("Label"));
    rig.SetRenderQValue(kSingleRenderQ);
    rig.SetScaleSquare(kSingleFigureSize);
    if (Tables().GetDesignCharacterGrade(hero->_grade)) SetText("Label", RevealName(*hero, hero->_enchantLevel));
    const int jobGrade = JobGradeOf(*hero);
    if (jobGrade >= kShakenFromJobGrade) rig.GetNode().GetOrAdd<CompCharacterGachaShaking>();
    const auto bought = _gachaGroup ? Inventory::Instance().GetGatchaBuyCount(_gachaGroup->_idx) : nullptr;
    // Once the buying count has reached the limit another clip plays: job grade 4 gives
    // Ani_CharacterGachaResult_4, or Ani_CharacterGachaResult_4_1 on the last pull. The end of the
    // clip is what leads to the closing buttons.
    const bool isLast = bought && bought->_buyCount >= _gachaGroup->_limitCount;
    GetNode().GetOrAdd<AnimationSequence>().PlaySequence(
        Format("Ani_CharacterGachaResult_{0}{1}", jobGrade, isLast ? "_1" : ""), [this](Node&) { AnimationEnd(); });
}

void PopupCharacterGachaResult::AnimationEnd() { EndOfReveal(); }

void PopupCharacterGachaResult::Message(Button& button) { RevealMessage(button, true); }

// Several heroes.

void PopupCharacter10GachaResult::InitPopup() {
    List<Shared<Character>> heroes;
    for (const std::int64_t idx : GameData::Instance()._gachaResultList.Keys()) {
        // Heroes that the inventory does not have are left out, so they get no card.
        if (auto hero = Inventory::Instance().GetCharacterData(idx)) heroes.Add(std::move(hero));
    }
    InitPopup(heroes);
}

void PopupCharacter10GachaResult::InitPopup(const List<Shared<Character>>& resultList) {
    _resultCharacterList.Append(resultList);
    TakeGroup();
    Hide("AllOpen");
    KeepSlots(*this, _resultCharacterList.Count());
    for (int i = 0; i < _resultCharacterList.Count(); ++i) {
        const Character& hero = *_resultCharacterList[i];
        Node* slot = TryFind(Format("Cards/card_axis{0:00}", i + 1));
        if (!slot) break;
        Node& card = Instantiate(Format("FxData/Prefab_Fx_Gatcha_Glow{0:00}", CardNumber(JobGradeOf(hero))), slot);
        // The card's name carries the hero's index; TurnCard parses it back to know whom to
        // reveal.
        card.SetName(Format("{0}", hero._idx));
        card.Find<Button>("Button").onClick.Add(this, &PopupCharacter10GachaResult::ShowGachaBtn);
        _gachaObjList.Add(card);
        slot->SetActive(false);
    }
    if (ClipPlayer* player = GetNode().TryGet<ClipPlayer>()) player->Stop();
    Delay(kDealInterval, &PopupCharacter10GachaResult::LoopGachaScroll);
}

// _index counts the dealt cards and stays at the full number afterwards. Turning cards only
// shrinks the list, so with 10 dealt and 9 left this remains false.
bool PopupCharacter10GachaResult::IsDealing() const { return _index < _gachaObjList.Count(); }

void PopupCharacter10GachaResult::LoopGachaScroll() {
    // One card is dealt per call, then the next call is scheduled: ten cards appear from about 0.1
    // to 1.0 seconds, and AllOpen at about 1.1.
    if (_index < _gachaObjList.Count()) {
        if (Node* slot = TryFind(Format("Cards/card_axis{0:00}", _index + 1))) slot->SetActive(true);
        ++_index;
        Delay(kDealInterval, &PopupCharacter10GachaResult::LoopGachaScroll);
        return;
    }
    Show("AllOpen");
}

void PopupCharacter10GachaResult::ShowGachaBtn(Button& button) {
    // A tap during the deal is ignored, because removing a card would change the count that the
    // deal runs against.
    if (IsDealing()) return;
    if (Node* card = button.GetNode().Parent()) TurnCard(*card);
}

void PopupCharacter10GachaResult::TurnCard(Node& card) {
    // The card leaves the list before its hero is revealed, because ShowGacha takes an empty list
    // as the end. Handles whose node is gone are dropped as well.
    _gachaObjList.RemoveIf([&](const Handle<Node>& each) { return !each || &*each == &card; });
    Node& slot = *card.Parent();
    const std::int64_t characterIdx = ParseLong(card.Name());
    slot.DestroyChildren();
    ShowGacha(slot, characterIdx);
}

void PopupCharacter10GachaResult::LoopOpenGachaScroll() {
    if (_gachaObjList.empty()) return OnGachaEnd();
    // Called while no run is on, this turns nothing as long as cards remain.
    if (!_isLoopingOpen || !_gachaObjList.front()) return;
    Node& card = *_gachaObjList.front();
    const auto result = ResultOf(ParseLong(card.Name()));
    TurnCard(card);
    // After a new hero no further turn is scheduled here, since its arrival popup has been opened;
    // the run goes on when this method is called again.
    if (!result || !result->_isNew) Delay(kTurnInterval, &PopupCharacter10GachaResult::LoopOpenGachaScroll);
}

void PopupCharacter10GachaResult::ShowGacha(Node& root, std::int64_t characterIdx) {
    const auto hero = _resultCharacterList.Find([&](const auto& each) { return each->_idx == characterIdx; });
    if (!hero) return;
    const auto result = ResultOf(characterIdx);
    const int jobGrade = JobGradeOf(*hero);
    const bool isNew = result && result->_isNew;
    // Like CardNumber, but a _chanceUpState above 2 also gives the top glow: job grade 2 with
    // state 3 takes 01 instead of 03.
    const int glow = (result && result->_chanceUpState > 2) || jobGrade == 4 ? 1 : jobGrade == 3 ? 2 : 3;
    if (!isNew) Instantiate(Format("FxData/Prefab_Fx_Gatcha_Glow{0:00}_touch", glow), &root);
    Node& effect = Instantiate(Format("Prefab/Object/Prefab_Fx_10gotcha_{0}", jobGrade), &root);
    DressReveal(effect, *hero, result ? result->_enchantLevel : 0, Find<Widget>("BG"), kCardRenderQ, GetNode().Scale());
    // An end handler, even one that does nothing, keeps the effect's node when its clip ends.
    const auto stay = [](Node&) {};
    if (isNew) {
        effect.GetOrAdd<AnimationSequence>().PlaySequence(Format("Ani_CharacterGachaResult_{0}_mtue", jobGrade), stay);
        // ShowNewCharacter reads _resultIdx and sets it back to 0, so it must be filled first.
        _resultIdx = characterIdx;
        ShowNewCharacter();
    } else {
        effect.GetOrAdd<AnimationSequence>().PlaySequence(Format("Ani_CharacterGachaResult_{0}", jobGrade), stay);
    }
    // TurnCard has already taken this card out, so the last card to be turned ends the reveal, by
    // tap or in a run alike.
    if (_gachaObjList.empty()) OnGachaEnd();
}

void PopupCharacter10GachaResult::ShowNewCharacter() {
    const auto hero = Inventory::Instance().GetCharacterData(_resultIdx);
    _resultIdx = 0;
    if (!hero) return Log::Error("Error ShowNewCharacter(GachaCharacterParamOutputData resultData)");
    Popups().Show<PopupCharacterGet>().InitPopup(List<Shared<BaseObject>>{hero}, false);
}

void PopupCharacter10GachaResult::OnGachaEnd() {
    Hide("AllOpen");
    _isLoopingOpen = false;
    EndOfReveal();
}

void PopupCharacter10GachaResult::PlayResult() {
    GetNode().GetOrAdd<AnimationSequence>().PlaySequence("Ani_Character10Gotcha", [](Node&) {});
}

void PopupCharacter10GachaResult::PlayResult2() {
    GetNode().GetOrAdd<AnimationSequence>().PlaySequence("Ani_Character10Gotcha1", [](Node&) {});
}

void PopupCharacter10GachaResult::Message(Button& button) {
    if (button.Name() == "AllOpen") {
        _isLoopingOpen = true;
        // Hidden at once, so the button cannot start the run twice. Single cards can still be
        // tapped meanwhile, and the run goes on with whichever card is then first.
        Hide("AllOpen");
        Delay(kTurnInterval, &PopupCharacter10GachaResult::LoopOpenGachaScroll);
        return;
    }
    RevealMessage(button, false);
}

// The tavern's heroes, all at once.

void PopupCharacter10GachaResultPub::InitPopupPub(const List<Shared<BaseObject>>& resultList) {
    _isPub = true;
    KeepSlots(*this, resultList.Count());
    for (int i = 0; i < resultList.Count(); ++i) {
        const auto hero = resultList[i].As<Character>();
        Node* slot = TryFind(Format("Cards/card_axis{0:00}", i + 1));
        // An entry that is no hero is skipped, and its slot stays on but empty.
        if (!hero || !slot) continue;
        Node& effect = Instantiate(Format("Prefab/Object/Prefab_Fx_10gotcha_{0}", JobGradeOf(*hero)), slot);
        // No pull record is consulted here; the enchantment comes from the hero itself.
        DressReveal(effect, *hero, hero->_enchantLevel, Find<Widget>("BG"), kPubRenderQ, GetNode().Scale());
    }
    // A sequence without an end of its own takes its node with it.
    const auto stay = [](Node&) {};
    GetNode().GetOrAdd<AnimationSequence>().PlaySequence("Ani_Character10Gotcha_Init", stay);
    Delay(kSecondPartDelay,
          [this, stay] { GetNode().GetOrAdd<AnimationSequence>().PlaySequence("Ani_Character10Gotcha1", stay); });
}

void PopupCharacter10GachaResultPub::Message(Button& button) {
    // Only the popup closes; unlike in the shop reveals, no scene is changed.
    if (button.Name() == "Close" || button.Name() == "Close1btn") Close();
}
