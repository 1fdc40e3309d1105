#pragma once

#include "app/scene_base.h"
#include "net/content/patch_manager.h"

/// The start-up chain: configurations, version, patch, tables, maintenance and terms, and then the login button.
/// Each step starts the next, and every failure ends in a message box.
class LoginScene : public SceneBase {
public:
    void InitScene() override;
    void EnterScene() override;
    bool AndroidBackButton() override { return false; }
    void StartLogin() override;

    /// Shows a built-in text as the present step, if the login scene is showing.
    static void ChangeStateLabel(int textId);
    /// The question before a download of so many bytes and seconds.
    static std::string PatchQuestion(std::int64_t bytes, int seconds);

private:
    using Step = void (LoginScene::*)();

    View Screen() const { return *_loginRoot; }
    void Message(Button& button);
    /// Runs a step after the usual pause.
    void Next(Step step);
    /// A step that throws has met a malformed configuration value.
    void Run(Step step);
    /// The callback of a configuration download that goes on with `step`; with a name, it logs the result under it.
    std::function<void(bool)> Then(Step step, std::string logged = {});

    void BeginLogin();
    void EndEnvironment();
    void EndParticialConnectConfig();
    void EndAssetBundleCRCConfig();
    void EndConnectConfig();
    void SuccessFacebookInit();
    void CheckClientVersion();
    void CheckPatch();
    void callBackPatch(PatchManager::PATCH_STATE state);
    void PreLoadAssetBundle();
    void EndPreLoad(const List<std::string>& failedNames);
    void DataLoad();
    Routine LoadTables();
    void AfterTableLoad();
    void CheckMainternance();
    void CheckPolicyAgree();
    void CheckLogin();

    Handle<Node> _loginRoot;
};
