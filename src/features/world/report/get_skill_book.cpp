/*
 * Hangs a skill book card with a caption on a parent node; the type's value doubles as the text
 * id, so missCatch reads text 53573.
 */
#include "features/world/report/get_skill_book.h"

#include "design/table_manager.h"
#include "ui/cards/cards.h"

void GetSkillBook::Attach(Node& parent, eType type, const Shared<Item>& book) {
    Node& view = Instantiate("Prefab/Prefab_SkillBookGet", &parent).Find("Info/Position");
    View(view).SetText("Label", Tables().String(static_cast<int>(type)));
    ShowItemCard(view.Find("ItemPosition"), book);
}
