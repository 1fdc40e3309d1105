/*
 * Puts a seasonal picture on a start-up screen's background while the current time lies between
 * two configured dates.
 */
#include "app/scenes/special_picture.h"

#include "design/core/config/design_game_config.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "net/content/res_manager.h"
#include "platform/widgets/sprite.h"

void ShowSpecialPicture(Texture& background, const std::string& prefix) {
    const auto& config = TableManager::Get<DesignCommonGameConfig>();
    // Both ends belong to the period. A date that does not parse ends the function below, and the
    // background stays as it was.
    const auto start =
        DateTime::TryParseExact(config.GetCommonGameConfig(prefix + "_StartDate"), Util::kDesignDateFormat);
    const auto end = DateTime::TryParseExact(config.GetCommonGameConfig(prefix + "_EndDate"), Util::kDesignDateFormat);
    const DateTime now = Util::GetCurrentTime();
    if (!start || !end || now < *start || now > *end) return;

    background.SetImage(ResManager::GetTexture2D(config.GetCommonGameConfig("ImagePath"),
                                                 config.GetCommonGameConfig(prefix + "_ImageName")));
}
