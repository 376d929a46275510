/*
 * Music tracks by number, with None at -1 so that Home is 0.
 */
#pragma once

enum class MusicType { None = -1, Home, Game };
