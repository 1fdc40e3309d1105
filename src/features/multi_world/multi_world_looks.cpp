/*
 * Attaches count-down labels, finds children by exact name and parses configured id lists.
 */
#include "features/multi_world/multi_world_looks.h"

#include "design/table_manager.h"
#include "platform/engine/node.h"
#include "ui/controls/gauges.h"

namespace MultiWorldLooks {

void ShowRemainTime(Node& target, DateTime time, const RemainTextIds& texts) {
    UpdateRemainTimeLabel::Add(target, time, UpdateRemainTimeLabel::LanguageType::Days)
        .ChangeLanguageSet(texts.days, texts.hours, texts.minutes, texts.seconds);
}

Node* ChildNamed(const Node& parent, std::string_view name) {
    // Compares whole names one level deep; of two equal names the first wins.
    for (Node* child : parent.Children()) {
        if (child->Name() == name) return child;
    }
    return nullptr;
}

List<int> ConfigIds(std::string_view key) {
    List<int> ids;
    // A value of "206,,210" gives 206 and 210, and an empty one gives an empty list.
    for (const std::string& part : Split(TableManager::GameConfig(key), ',', EmptyPieces::Drop)) {
        ids.Add(ParseInt(part));
    }
    return ids;
}

}  // namespace MultiWorldLooks
