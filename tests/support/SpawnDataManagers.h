#pragma once

// Parts of the managers' root for a TestWorld, as the Load scene builds them. Call again after a restart.

// What `GamePref`, `GameConf` and the other records need, with the shipped tuning.
void SpawnRecordManagers();
// Those, and `Assets` with the shipped catalogue, and `DownloadAssetHandler`.
void SpawnContentManagers();
// Those of the records, and `Times` (not yet fetched) with the daily managers.
void SpawnClockManagers();
