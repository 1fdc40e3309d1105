/*
 * Offers the languages that the design table lists and the environment configuration enables, in
 * an official and a beta list. FillList names each row's node after its language, and selecting,
 * colouring and confirming all go by that name. The choice stays in `_curLanguage` until OK stores
 * it and restarts from the title; closing the popup leaves the stored language alone.
 */
#include "app/settings/popup_language_setting.h"

#include "app/global.h"
#include "app/scene_director.h"
#include "design/core/language/design_service_language.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "foundation/option.h"
#include "platform/services/host.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupLanguageSetting);

void PopupLanguageSetting::InitPopup() {
    constexpr int kOfficial = 1, kBeta = 2;
    // Read before the lists are drawn, as UpdateList marks the row whose name equals it.
    _curLanguage = Option::GetLanguage();
    FillList("OfficialLang", kOfficial);
    FillList("BetaLang", kBeta);
    UpdateList();
}

void PopupLanguageSetting::FillList(const std::string& list, int serviceType) {
    const List<std::string> enabled = Split(Global::Instance().GetEnvironmentConfig("USING_BETA_LANG"), ',');
    // A row needs both the list's service type and a place in the setting: with "Korean,English",
    // a row named "Chinese" appears in neither list.
    const auto languages = TableManager::Get<DesignServiceLanguage>()._rows.Where(
        [&](const auto& row) { return row->_serviceType == serviceType && enabled.Contains(row->strType()); });
    Find<Grid>(list + "/Filter_Scroll/Filter").Show(languages.Count(), Find("LanguageRow"), [&](Node& cell, int index) {
        cell.SetName(languages[index]->strType());
        // As on the settings popup, the text of the row's `_name`, never one reckoned from its `_id`.
        View(cell).SetText("", Tables().String(languages[index]->_name));
        cell.Get<Button>().onClick.Set(this, &PopupLanguageSetting::SelectList);
        _objs.Add(cell.Get<Button>());
    });
    Find<ScrollView>(list + "/Filter_Scroll").ResetPosition();
}

void PopupLanguageSetting::SelectList(Button& button) {
    _curLanguage = button.Name();
    Show("Desc", button.GetNode().IsWithin(Find("BetaLang")));
    UpdateList();
}

void PopupLanguageSetting::UpdateList() {
    for (const Handle<Button>& row : _objs)
        row->SetNormalSprite(row->Name() == _curLanguage ? "bigbt01-blue" : "bigbt01-gray");
}

void PopupLanguageSetting::Message(Button& button) {
    const auto trace = [&](int step) { Log::Format("PopupLanguageSetting.Message() {0} - {1}", step, button.Name()); };
    trace(1);
    if (button.Name() == "No" || button.Name() == "Close") return Close();
    if (button.Name() != "OK") return;
    trace(2);
    const bool isUnchanged = _curLanguage == Option::GetLanguage();
    trace(isUnchanged ? 3 : 4);
    // Confirming the language already in use just closes the popup and spares the player a
    // restart.
    if (isUnchanged) return Close();
    Option::SetLanguage(_curLanguage);
    SceneDirector::Instance().ForceChangeScene("Title");
}

std::string SystemLanguageHelper::GetLocale() {
    const std::string& locale = Host::Instance().Facts().locale;
    // Keeps what stands before the first separator: "ko_KR" gives "ko" and "en-US" gives "en".
    // Without a separator the search yields `npos`, and the whole locale is kept.
    const std::string language = locale.substr(0, locale.find_first_of("_-"));
    const std::string result = language.empty() ? "Editor" : language;
    Log::Normal("System Locale: " + result);
    return result;
}
