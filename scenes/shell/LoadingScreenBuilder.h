#pragma once

class LoadProgress;

// The title over the loading bar, on an overlay canvas of its own.
LoadProgress& BuildLoadingScreen();
