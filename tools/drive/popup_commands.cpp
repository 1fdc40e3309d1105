#include "app/scene_director.h"
#include "design/table_loader.h"
#include "tools/drive/script.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

/// A scene with nothing in it, on which screens can be tried without logging in.
class StageScene : public SceneBase {
    void InitScene() override {
        Layout(XmlDocument("<Sprite name='Backdrop' style='backdrop'/>", "stage")).Instantiate(&Root());
    }
    bool AndroidBackButton() override { return false; }
};

REGISTER_SCENE("Stage", StageScene);

const DriveCommand kStage("stage", [](Driver& driver, const DriveArguments&) {
    driver.StartEmpty();
    const LogListener unheardProgress([](LogLevel, std::string_view) {});
    TableLoader::LoadAll();
    Engine::Instance().LoadScene("Stage");
    driver.Step();
});

const DriveCommand kChangeScene("scene NAME", [](Driver& driver, const DriveArguments& arguments) {
    driver.WaitUntil([] { return SceneDirector::Instance().IsChangeScene() ? "the scene is still changing" : ""; });
    SceneDirector::ChangeScene(arguments[0], SceneDirector::LoadingType::Normal);
    driver.WaitUntil([&] {
        const bool hasArrived = SceneDirector::IsScene(arguments[0]) && !SceneDirector::Instance().IsChangeScene();
        return hasArrived ? "" : "the scene is " + Engine::Instance().SceneName();
    });
});

const DriveCommand kOpenPopup("open TYPE [ARGUMENTS...]", [](Driver& driver, const DriveArguments& arguments) {
    driver.Start();
    PopupClass::Open(ParseEnum<PopupType>(arguments[0]), SplitWords(arguments.Get(1)));
    driver.Wait(0.5);
});

const DriveCommand kOpenBox("message LAYOUT TEXT...", [](Driver& driver, const DriveArguments& arguments) {
    driver.Start();
    MsgBox::Instance().Show(ParseEnum<MsgBox::MSGBOXTYPE>(arguments[0]), arguments[1]);
    driver.Wait(0.5);
});

}  // namespace
