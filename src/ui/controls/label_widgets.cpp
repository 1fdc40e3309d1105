/*
 * Passes pressed links on and fills labels from text ids. ClickLabel opens a link through the host
 * only when it has no callback.
 */
#include "ui/controls/label_widgets.h"

#include "design/table_manager.h"
#include "platform/services/host.h"

REGISTER_COMPONENT(TextLink);
REGISTER_COMPONENT(ClickLabel);
REGISTER_COMPONENT(LanguageApply);

void TextLink::Follow(const std::string& url) {
    if (const callBack callback = _callback) callback(url);
}

void ClickLabel::Follow(const std::string& url) {
    if (url.empty()) return;
    if (_callback) return TextLink::Follow(url);
    Host::Instance().OpenLink(url);
}

void LanguageApply::Apply(int langId) {
    // A negative id keeps the present one and just writes its text again.
    if (langId >= 0) _languageID = langId;
    auto* label = GetNode().TryGet<Label>();
    if (!label) return;
    const std::string downloaded = [&] {
        // A missing text is expected here and has a fallback below, so reports of it are swallowed
        // for this one lookup.
        const MissingTextListener ignore([](int) {});
        return Tables().String(_languageID);
    }();
    label->SetText(downloaded.empty() ? Tables().CommonString(_languageID) : downloaded);
}

void UILabelExtension::SetLanguage(Label& label, int languageCode) {
    // Keeps the component in step, or its next Apply would bring the old text back.
    if (auto* language = label.GetNode().TryGet<LanguageApply>()) language->_languageID = languageCode;
    label.SetText(Tables().String(languageCode));
}
