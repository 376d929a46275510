/*
 * Passes debug lines straight on to the current run's listeners and stores none of them.
 */
#include "platform/gizmos/Gizmos.h"

#include "platform/engine/RunState.h"

namespace {

struct LineListeners : Event<Vector3, Vector3> {};

}  // namespace

Event<Vector3, Vector3>& Gizmos::LineDrawn() { return RunState<LineListeners>(); }

void Gizmos::DrawLine(Vector3 from, Vector3 to) { LineDrawn().Invoke(from, to); }
