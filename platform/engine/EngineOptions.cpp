/*
 * Returns the content folder that a macro fixes at compile time.
 */
#include "platform/engine/EngineOptions.h"

std::string DefaultContentFolder() { return TALVOREN_CONTENT_DIR; }
