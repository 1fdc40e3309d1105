#include "app/account/player_files.h"

#include "app/scene_director.h"
#include "design/table_manager.h"
#include "platform/services/host.h"
#include "platform/services/settings.h"
#include "ui/messages/msg_box.h"

namespace {

// Built-in texts.
constexpr int kTextSettingsMended = 9610001;
constexpr int kTextSettingsLost = 9610002;
constexpr int kTextTryAgain = 9610003;
constexpr int kTextNewAccount = 9610004;
constexpr int kTextDiskFull = 9610005;
constexpr int kTextIdentityNotKept = 9610006;
constexpr int kTextCannotSave = 9610007;
constexpr int kTextSettingsSetAside = 9610011;

const char* const kIdentityKeys[] = {"Option_GuestID", "Option_LastLoginID", "Option_LastLoginType"};

/// A failure of the player's files is told once, so its box stands until the player closes it: one that comes while
/// the scene changes, or that a change of scene takes away, is shown again once the next scene has been entered.
struct Notice {
    std::string text;
    Handle<Node> box;
};

/// What the player has been told in this run.
struct Told {
    bool diskFull = false;
    bool cannotSave = false;
    bool mended = false;
    /// Told, and not yet closed by the player.
    List<Shared<Notice>> standing;
    /// The notice of a full disk, which a screen that says more of the same failure takes the place of.
    Shared<Notice> diskFullNotice;
};

Told& HasTold() { return Service<Told>(); }

void Show(const Shared<Notice>& notice) {
    notice->box = MsgBox::Tell(notice->text, [notice] { HasTold().standing.Remove(notice); });
}

Shared<Notice> Tell(std::string text) {
    auto notice = MakeShared<Notice>(std::move(text), Handle<Node>());
    HasTold().standing.Add(notice);
    if (!SceneDirector::Instance().IsBetweenScenes()) Show(notice);
    return notice;
}

const SceneEntered kShowStandingNotices([] {
    for (const Shared<Notice>& notice : List<Shared<Notice>>(HasTold().standing)) {
        if (!notice->box) Show(notice);
    }
});

/// For a screen that says more of a full disk than the plain notice, which it takes the place of.
void TakeOverDiskFullNotice() {
    Told& told = HasTold();
    told.diskFull = true;
    const Shared<Notice> notice = std::exchange(told.diskFullNotice, nullptr);
    if (!notice) return;
    told.standing.Remove(notice);
    if (notice->box) MsgBox::Instance().Close(*notice->box, true, PopupAnimation::None);
}

void TellInsteadOfDiskFull(const std::string& text, std::function<void()> then = {}) {
    TakeOverDiskFullNotice();
    MsgBox::Tell(text, std::move(then));
}

bool IsDiskFull(const std::string& reason) {
    return Contains(reason, "disk is full") || Contains(reason, "No space left");
}

/// Once a run for each kind of failure.
void TellCannotSave(const std::string& folder, const std::string& reason) {
    if (IsDiskFull(reason)) return PlayerFiles::TellDiskFull(folder);
    if (!std::exchange(HasTold().cannotSave, true))
        Tell(Format(Tables().CommonString(kTextCannotSave), folder, reason));
}

void AskAboutLostSettings(std::function<void()> then) {
    const std::string path = Settings::Instance().DamagedPath();
    Node& box = MsgBox::Ask(
        Format(Tables().CommonString(kTextSettingsLost), path),
        [then] {
            // The player may have put a copy back in the meantime.
            if (Contain("Reading the settings again", [] { ProvideService<Settings>(Settings::Instance().Path()); })) {
                PlayerFiles::Watch();
            }
            PlayerFiles::CheckSettings(then);
        },
        [then] {
            Settings::Instance().StartAfresh();
            then();
        });
    MsgBox::ChangeLabelButton(box, kTextTryAgain, kTextNewAccount);
    box.Add<MsgBoxIgnoreBackButton>();
}

}  // namespace

void PlayerFiles::Watch() {
    Settings& settings = Settings::Instance();
    settings.onWriteFailed = [folder = settings.Folder()](const std::string& reason) {
        TellCannotSave(folder, reason);
    };
    settings.onSetAside = [] {
        Tell(Format(Tables().CommonString(kTextSettingsSetAside), Settings::Instance().DamagedPath()));
    };
}

void PlayerFiles::CheckSettings(std::function<void()> then) {
    Settings& settings = Settings::Instance();
    if (settings.Health() == SettingsHealth::Lost) return AskAboutLostSettings(std::move(then));
    if (!settings.IsSaving()) TellCannotSave(settings.Folder(), settings.WriteProblem());
    if (settings.Health() == SettingsHealth::Repaired && !std::exchange(HasTold().mended, true)) {
        MsgBox::Tell(Format(Tables().CommonString(kTextSettingsMended), settings.DamagedPath()), std::move(then));
        return;
    }
    then();
}

bool PlayerFiles::IsIdentitySaved() {
    Settings& settings = Settings::Instance();
    settings.SaveNow();
    return std::ranges::all_of(kIdentityKeys, [&](const char* key) { return settings.IsSaved(key); });
}

bool PlayerFiles::KeepsIdentity(std::function<void()> whenNot) {
    if (IsIdentitySaved()) return true;
    TellInsteadOfDiskFull(Format(Tables().CommonString(kTextIdentityNotKept), Settings::Instance().Folder()),
                          std::move(whenNot));
    return false;
}

void PlayerFiles::TellDiskFull(const std::string& folder) {
    if (std::exchange(HasTold().diskFull, true)) return;
    HasTold().diskFullNotice = Tell(Format(Tables().CommonString(kTextDiskFull), folder));
}
