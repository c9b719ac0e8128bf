/*
 * Looks up a level's data by id and lets required() throw, with the id in the message, when the
 * lookup gives null.
 */
#include "support/Require.h"

#include "core/CLogic.h"
#include "data/levels/CLevelManager.h"

namespace melorune {

CLevelRecord& requireRecord(int levelId) {
    return required(logic().GetLevelRecord(levelId), "record of level " + std::to_string(levelId));
}

const CLevel& requireLevel(int levelId) {
    return required(CLevelManager::instance().GetLevel(levelId), "level " + std::to_string(levelId));
}

} // namespace melorune
