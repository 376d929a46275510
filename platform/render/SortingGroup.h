#pragma once

#include "platform/render/Sortable.h"

// Sorts the renderers on and below its object as one; their own layers and orders count only among themselves.
class SortingGroup final : public Sortable {};
