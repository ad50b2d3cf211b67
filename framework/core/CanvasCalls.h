// The few canvas operations the framework's core itself performs (origin
// around each container, clip around each dirty rectangle). Each does
// nothing for a null canvas, so walks and Paint also run without one.
#pragma once

class Canvas;
struct Rect;

void CanvasPushOrigin(Canvas* canvas);
void CanvasPopOrigin(Canvas* canvas);
void CanvasTranslate(Canvas* canvas, int dx, int dy);
void CanvasPushClip(Canvas* canvas);
void CanvasPopClip(Canvas* canvas);
void CanvasIntersectClip(Canvas* canvas, const Rect& rect);
