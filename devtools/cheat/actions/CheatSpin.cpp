/*
 * Passes the request to the spin manager, which must exist by then.
 */
#include "devtools/cheat/actions/CheatSpin.h"

#include "home/features/lucky_spin/SpinManager.h"

void CheatSpin::Execute() { HomeFeatures::LuckySpin::SpinManager::Ins()->CheatFreeSpin(); }
