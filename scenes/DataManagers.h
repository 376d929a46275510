#pragma once

class SceneObject;

// The managers that hold the game's data, filled from content and settings, for the persistent managers' root.
namespace DataManagers {

// `PrefsSaver`, `DefaultConfs`, and `AnalyticsManager`, which the wallet reports to. Before anything reads a record.
void AddRecords(SceneObject& root);
// `Assets` and `DownloadAssetHandler`.
void AddLevelContent(SceneObject& root);
// `Times` and the three daily managers that its day change resets.
void AddClock(SceneObject& root);

}  // namespace DataManagers
