#include "scenes/home/HomeScreenBuilder.h"

#include "home/CanvasHome.h"
#include "scenes/kit.h"

CanvasHome& BuildHomeScreen(Camera& camera) {
    const BuildScope scope;
    Canvas& canvas = Kit::AddCameraCanvas(nullptr, "CanvasHome", Style::SortingOrder::HomeScreen, &camera);
    return canvas.Object().AddComponent<CanvasHome>();
}
