#pragma once

class TestWorld;

// The ad managers as the Load scene builds them, not yet started. Call SpawnClockManagers first.
void SpawnAdServices();
// Starts them and steps until both formats have had the time to load.
void StartAdServices(TestWorld& world);
// Steps until the advert that was asked for has come and gone.
void SitThroughAdvert(TestWorld& world);
