#pragma once

#include <vector>

class Renderer;

// Every enabled, active renderer, back to front.
std::vector<Renderer*> BuildDrawList();
