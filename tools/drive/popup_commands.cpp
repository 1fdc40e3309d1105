#include "app/scene_director.h"
#include "design/table_loader.h"
#include "tools/drive/screen.h"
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

/// A label that shows a placeholder which nothing filled, such as "{0}".
std::string RawPlaceholder() {
    for (const Node* node : FindOnScreen("*")) {
        if (!node->TryGet<Label>()) continue;
        const std::string text = TextOf(*node);
        for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
            if (open + 2 < text.size() && std::isdigit(static_cast<unsigned char>(text[open + 1]))) {
                return Format("\"{0}\" at {1}", text, node->Path());
            }
        }
    }
    return "";
}

/// The popups that `open-every` leaves out: those that cannot yet be opened without live objects.
List<std::string>& ExcusedPopups() {
    static List<std::string> excused;
    return excused;
}

const DriveCommand kExcusePopups("excuse-popups TYPES...", [](Driver&, const DriveArguments& arguments) {
    for (std::string& type : SplitWords(arguments[0])) ExcusedPopups().Add(std::move(type));
});

/// The arguments that `open-every` opens a popup with, as `open` takes them; neutral ones for the rest.
OrderedMap<std::string, List<std::string>>& PopupWords() {
    static OrderedMap<std::string, List<std::string>> words;
    return words;
}

const DriveCommand kPopupWords("popup-words TYPE ARGUMENTS...", [](Driver&, const DriveArguments& arguments) {
    PopupWords().Set(arguments[0], SplitWords(arguments.Get(1)));
});

/// Opens every popup that is built, one after another, with neutral arguments, and fails with the list of those that
/// fault or leave a placeholder unfilled. Each is closed before the next.
const DriveCommand kOpenEvery("open-every", [](Driver& driver, const DriveArguments&) {
    driver.Start();
    List<std::string> failures;
    for (int index = 1; index < static_cast<int>(PopupType::Max); ++index) {
        const auto type = static_cast<PopupType>(index);
        const std::string name = EnumName(type);
        if (!PopupClass::IsBuilt(type) || ExcusedPopups().Contains(name)) continue;
        std::string fault;
        try {
            PopupClass::Open(type, PopupWords().Get(name));
            driver.Wait(0.5);
            fault = RawPlaceholder();
        } catch (const std::exception& error) {
            fault = error.what();
        }
        if (!fault.empty()) failures.Add(name + ": " + fault);
        for (int tries = 0; tries < 20 && MsgBox::Instance().CloseTopMsg(); ++tries) {
        }
        Popups().CloseAllPopup();
        try {
            driver.Wait(0.5);
        } catch (const std::exception& error) {
            failures.Add(name + " (closing): " + error.what());
        }
    }
    if (!failures.empty()) throw Error(Format("{0} popups fail:\n{1}", failures.Count(), Join(failures, "\n")));
});

}  // namespace
