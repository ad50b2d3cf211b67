/*
 * Forwards each origin or clip call to the Canvas method of the same name. No state is kept here,
 * so matching each push with a pop is the caller's job.
 */
#include "framework/core/CanvasCalls.h"

#include "framework/core/Geometry.h"
#include "framework/render/Canvas.h"

void CanvasPushOrigin(Canvas* canvas) {
  if (canvas) canvas->PushOrigin();
}

void CanvasPopOrigin(Canvas* canvas) {
  if (canvas) canvas->PopOrigin();
}

void CanvasTranslate(Canvas* canvas, int dx, int dy) {
  if (canvas) canvas->Translate(dx, dy);
}

void CanvasPushClip(Canvas* canvas) {
  if (canvas) canvas->PushClip();
}

void CanvasPopClip(Canvas* canvas) {
  if (canvas) canvas->PopClip();
}

void CanvasIntersectClip(Canvas* canvas, const Rect& rect) {
  if (canvas) canvas->IntersectClip(rect);
}
