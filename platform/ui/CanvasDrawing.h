#pragma once

class Canvas;
class Painter;

// Draws the graphics of a canvas, and of the nested canvases that do not sort by themselves. Private to the toolkit.
void DrawCanvas(const Canvas& canvas, Painter& painter);
