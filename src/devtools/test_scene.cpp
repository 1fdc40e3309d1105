#include "devtools/test_scene.h"

#include "app/global.h"
#include "app/scene_director.h"
#include "app/sound/sound_manager.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/core/items/design_item.h"
#include "design/table_loader.h"
#include "design/table_manager.h"
#include "features/celebrations/popup_level_up.h"
#include "features/celebrations/popup_rank_up.h"
#include "features/heroes/popup_character_get.h"
#include "features/mail/popup_mail_get.h"
#include "features/titles/popup_title_name_setting.h"
#include "features/tutorial/scenario.h"
#include "model/character.h"
#include "platform/widgets/widgets.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/dungeon.h"
#include "ui/effects/town_effects.h"
#include "ui/effects/world_effects.h"
#include "ui/messages/msg_box.h"
#include "ui/messages/notice_msg.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"
#include "ui/util_nodes.h"

REGISTER_SCENE("Test", TestScene);

namespace {

constexpr std::int64_t kTestDungeon = 1;
constexpr std::int64_t kTestHero = 1;
constexpr int kNoticeText = 500037;
constexpr int kRewardTitle = 111;
constexpr int kRigHero = 118;
/// The load test keeps no more figures than this at a time.
constexpr int kRigsKept = 20;
constexpr float kRigSpacing = 50;

/// Shows a popup, as the scene's buttons do: with the open animation and the lock, or plain.
template <class T>
T& ShowOpen() {
    return Popups().Show<T>();
}
template <class T>
T& ShowPlain() {
    return Popups().Show<T>(PopupAnimation::None, false);
}

void ShowRankChange(int before, int after) {
    GameData& account = GameData::Instance();
    account._prevRankPoint = before;
    account._curRankPoint = after;
    ShowOpen<PopupRankUp>().RankChange();
}

void ShowHonorChange(int before, int after) {
    GameData& account = GameData::Instance();
    account._prevHonorPoint = before;
    account.set_honorPoint(after);
    ShowPlain<PopupRankUp>().HonorChange(account._isFirstHonorUp);
}

/// The mail of every item design from 2 to 186, three of each, whether the tables have it or not.
void ShowMailGetAll() {
    constexpr int kFirstItem = 2, kLastItem = 186;
    List<Shared<Item>> items;
    for (int designId = kFirstItem; designId <= kLastItem; ++designId) {
        auto item = MakeShared<Item>();
        item->_idx = 1;
        item->_designId = designId;
        item->_count = 3;
        items.Add(item);
    }
    ShowOpen<PopupMailGetAll>().InitPopup(items, 1, 2, 3, 4);
}

/// Four new heroes of design 1, at indexes 5 to 8; a second press leaves the held ones as they are.
void ShowCharacterGacha() {
    constexpr std::int64_t kFirstIndex = 5, kLastIndex = 8;
    Inventory& inventory = Inventory::Instance();
    List<Shared<BaseObject>> heroes;
    for (std::int64_t idx = kFirstIndex; idx <= kLastIndex; ++idx) {
        Shared<Character> hero = inventory.GetCharacterData(idx);
        if (!hero) {
            hero = MakeShared<Character>();
            hero->_idx = idx;
            hero->_designId = 1;
            hero->_grade = 3;
            hero->_level = 1;
            hero->_enchantLevel = 2;
            hero->_isNew = true;
            inventory.AddCharacter(hero);
        }
        heroes.Add(hero);
    }
    ShowPlain<PopupCharacterGet>().InitPopup(heroes, true);
}

void AddNotice() {
    NoticeInfo notice;
    notice._idx = 1;
    notice._msg = Tables().String(kNoticeText);
    notice._strStartTime = "1970-01-01";
    notice._strEndTime = "2070-01-01";
    NoticeMsg::Instance().AddNotice(notice);
}

}  // namespace

void TestScene::InitScene() {
    InitSceneStart();
    _screen = Instantiate("Scene/Test", &Root());
    SceneDirector::BuildButtonMessage(*_screen, this, &TestScene::Message);
    SceneDirector::Instance().InitSceneDirector();
    SoundManager::Instance().LoadSound();
    StartRoutine(LoadTables());
}

Routine TestScene::LoadTables() {
    // The design tables are neither cleared nor read again where a scene has read them already. The login's load
    // frees the downloaded table packages once it has read them, so a scene entered from the game that cleared the
    // tables and loaded them afresh would list no table at all: the registry would keep only the built-in ones, and
    // the made-up hero, the mail's items and the load test's figure would have no design. Where no tables are loaded
    // yet, clearing first would change nothing.
    bool isFailed = false;
    if (!Tables()._isLoaded) {
        Tables().LoadCommonData();
        TableLoader loader({
            .onProgress = [](const std::string&) {},
            .onLoaded = [] {},
            .onFailed =
                [&](const std::string& cause) {
                    MsgBox::Tell("The tables did not load: " + cause);
                    isFailed = true;
                },
        });
        while (loader.Step()) co_await NextFrame();
    }
    if (!isFailed) TableLoadEnd();
}

void TestScene::TableLoadEnd() {
    Global::Instance().Init();
    Inventory& inventory = Inventory::Instance();
    auto dungeon = MakeShared<Dungeon>();
    dungeon->_idx = kTestDungeon;
    dungeon->_dungeonId = 10;
    dungeon->_extend = 1;
    inventory.SetDungeon(dungeon);
    if (!inventory.GetCharacterData(kTestHero)) {
        auto hero = MakeShared<Character>();
        hero->_idx = kTestHero;
        hero->_designId = 1;
        hero->_grade = 2;
        hero->_level = 10;
        inventory.AddCharacter(hero);
    }
    _tableLoad = true;
    MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_One, "Complete TestScene!!");
}

void TestScene::Message(Button& button) {
    if (!_tableLoad) return;
    const std::string& name = button.Name();
    if (name == "RankUp") {
        ShowRankChange(1, 100);
    } else if (name == "RankDown") {
        ShowRankChange(100, 1);
    } else if (name == "HonorUp") {
        ShowHonorChange(1, 1000);
    } else if (name == "HonorDown") {
        ShowHonorChange(1000, 1);
    } else if (name == "DungeonAttacked") {
        ShowPlain<PopupFXDungeonEventAttacked>().InitPopup(kTestDungeon);
    } else if (name == "DungeonCollapse") {
        ShowPlain<PopupFXDungeonEventCollapse>().InitPopup(kTestDungeon);
    } else if (name == "DungeonStrike") {
        ShowPlain<PopupFXDungeonEventStrike>().InitPopup(kTestDungeon);
    } else if (name == "CharacterPromotion") {
        ShowPlain<PopupLevelUp>().CharacterPromotion(kTestHero);
    } else if (name == "IndustryComplete") {
        ShowOpen<PopupFXIndustryComplete>().InitPopup();
    } else if (name == "ItemCrafting") {
        ShowOpen<PopupFXItemCrafting>().InitPopup();
    } else if (name == "ScrollCrafting") {
        ShowOpen<PopupFXScrollCrafting>().InitPopup();
    } else if (name == "MailGetAll") {
        ShowMailGetAll();
    } else if (name == "CharacterGacha") {
        ShowCharacterGacha();
    } else if (name == "NoticeMsg") {
        AddNotice();
    } else if (name == "LoadRigTest") {
        StartRoutine(LoadRigTest());
    } else if (name == "ScenarioTest") {
        if (const auto group = TryParseInt(_screen->Find<Input>("ScenarioInput").Text()))
            Scenario::CheckScenario(*group, 0);
    } else if (name == "TitleGetReward") {
        if (const auto title = Tables().GetTitle(kRewardTitle))
            ShowOpen<PopupTitleGetReward>().InitPopup(title->_rewardItemType, title->_rewardItemValue);
    }
}

Routine TestScene::LoadRigTest() {
    _tableLoad = false;
    Node& holder = Root().AddChild("RigLoadTest");
    const auto hero = Tables().GetDesignCharacter(kRigHero);
    for (int i = 0; i < _rigLoadTestCount; ++i) {
        // Without the row, which the look-up logs, there is no skeleton to start: the frames run on empty.
        if (hero) {
            ObjectRig& rig = ObjectRig::Create(holder);
            const float x = static_cast<float>(i % 10) * kRigSpacing;
            rig.GetNode().SetPosition({x, x, 0});
            rig.Init(hero->_rigFolder, hero->_rigData, ObjectRig::Animation::idle, {});
        }
        if (i % kRigsKept == 0) Util::RemoveChild(holder, false);
        co_await EndOfFrame();
    }
    _tableLoad = true;
    MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_One, Format("End LoadRigTest Count {0}", _rigLoadTestCount));
}
