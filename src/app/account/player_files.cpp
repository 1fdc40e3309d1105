#include "app/account/player_files.h"

#include "design/table_manager.h"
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

const char* const kIdentityKeys[] = {"Option_GuestID", "Option_LastLoginID", "Option_LastLoginType"};

/// What the player has been told in this run.
struct Told {
    bool diskFull = false;
    bool mended = false;
};

Told& HasTold() { return Service<Told>(); }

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
        if (Contains(reason, "disk is full") || Contains(reason, "No space left")) return TellDiskFull(folder);
        MsgBox::Tell(Format(Tables().CommonString(kTextCannotSave), folder, reason));
    };
}

void PlayerFiles::CheckSettings(std::function<void()> then) {
    Settings& settings = Settings::Instance();
    if (settings.Health() == SettingsHealth::Lost) return AskAboutLostSettings(std::move(then));
    if (!settings.IsSaving()) TellDiskFull(settings.Folder());
    if (settings.Health() == SettingsHealth::Repaired && !std::exchange(HasTold().mended, true)) {
        MsgBox::Tell(Format(Tables().CommonString(kTextSettingsMended), settings.DamagedPath()), std::move(then));
        return;
    }
    then();
}

bool PlayerFiles::KeepsIdentity(std::function<void()> whenNot) {
    Settings& settings = Settings::Instance();
    settings.SaveNow();
    if (std::ranges::all_of(kIdentityKeys, [&](const char* key) { return settings.IsSaved(key); })) return true;
    MsgBox::Tell(Format(Tables().CommonString(kTextIdentityNotKept), settings.Folder()), std::move(whenNot));
    return false;
}

void PlayerFiles::TellNoRoomForAccount() {
    MsgBox::Tell(Format(Tables().CommonString(kTextIdentityNotKept), Settings::Instance().Folder()));
}

void PlayerFiles::TellDiskFull(const std::string& folder) {
    if (std::exchange(HasTold().diskFull, true)) return;
    MsgBox::Tell(Format(Tables().CommonString(kTextDiskFull), folder));
}
