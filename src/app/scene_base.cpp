#include "app/scene_base.h"

#include "app/analytics/analytics_integration.h"
#include "app/letter_box.h"
#include "app/scene_director.h"
#include "design/core/config/design_game_config.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "foundation/util.h"
#include "net/web/popup_check_net.h"
#include "ui/input_mark.h"

void SceneBase::InitBase() {
    SceneDirector& director = SceneDirector::Instance();
    _root = Engine::Instance().SceneRoot();
    _root->Add<InputMark>();
    Log::Format("SceneBase.InitBase() - {0}", ClassName());
    PrepareScene();
    director.SetCurrentScene(*this);
    Time().scale = 1;
    if (WantsLetterBox()) InitLetterBox();
    InitScene();
    // Beyond what every scene's start-up does, because popups go with their scene. A request that fails while a change
    // of scene waits for the queues to be idle stops them, and stopping empties them: the wait ends, the change goes
    // ahead, and the network popup with the only way back to the title goes with the old scene, leaving the new one
    // with stopped queues that drop every request, and no way on. A check offered while the old scene fades out would
    // likewise leave its queue or chain waiting for ever. So each scene shows again what that popup showed unanswered.
    PopupCheckNet::ShowUnanswered();
    AnalyticsIntegration::Instance().LogScreen(Engine::Instance().SceneName());
}

bool SceneBase::WantsLetterBox() const {
    const std::string ignored =
        TableManager::Get<DesignCommonGameConfig>().GetCommonGameConfig("Special_IgnoreLetterBoxFlag");
    return !Split(ignored, ',').Contains(ClassName());
}

void SceneBase::InitLetterBox() {
    Node& bars = Instantiate("Common/Prefab_LetterBox", _root->Parent());
    bars.SetName("LetterBox");
    _letterBox = bars.Add<LetterBox>();
}

void SceneBase::UpdateLetterBox() {
    if (_letterBox) _letterBox->UpdateLetterBox();
}

LetterBox* SceneBase::GetLetterBox() const { return _letterBox.Get(); }

void SceneBase::ExitScene() { LogIfLong("SceneDuration"); }

void SceneBase::InitSceneStart() { _loadingStartTime = Util::gettimeof64bit(); }

void SceneBase::EnterSceneEnd() { LogIfLong("SceneLoading"); }

void SceneBase::LogIfLong(std::string_view category) const {
    constexpr std::int64_t kLongMilliseconds = 3000;
    const std::int64_t interval = Util::gettimeof64bit() - _loadingStartTime;
    if (interval > kLongMilliseconds)
        AnalyticsIntegration::Instance().LogTiming(category, interval, Engine::Instance().SceneName());
}
