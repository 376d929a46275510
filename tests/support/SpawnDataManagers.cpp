/*
 * Adds groups of managers to roots that outlive a scene change, with the records always in place
 * before content or clock.
 */
#include "tests/support/SpawnDataManagers.h"

#include "scenes/DataManagers.h"
#include "shell/PrefsSaver.h"

namespace {

SceneObject& NewPersistentRoot() {
    SceneObject& root = SceneObject::Create("DataManagers");
    DontDestroyOnLoad(root);
    return root;
}

}  // namespace

void SpawnRecordManagers() {
    // An existing PrefsSaver stands for the whole group, so repeated calls add no second one.
    if (!PrefsSaver::Ins()) DataManagers::AddRecords(NewPersistentRoot());
}

void SpawnContentManagers() {
    SpawnRecordManagers();
    DataManagers::AddLevelContent(NewPersistentRoot());
}

void SpawnClockManagers() {
    SpawnRecordManagers();
    DataManagers::AddClock(NewPersistentRoot());
}
