#include "scenes/shell/LoadingScreenBuilder.h"

#include "scenes/kit.h"
#include "services/ads/BannerSpace.h"
#include "shell/startup/LoadProgress.h"

namespace {

constexpr float BarWidth = 760;
constexpr float BarHeight = 76;
constexpr float BarY = 230;  // above the banner
// Starts where the longest text would when centred, so that the word stands still while its dots come and go.
constexpr Vector2 LoadingTextSize{270, 70};

}  // namespace

LoadProgress& BuildLoadingScreen() {
    const BuildScope scope;
    Canvas& canvas = Kit::AddOverlayCanvas(nullptr, "CanvasLoad", Style::SortingOrder::LoadScreen);
    Kit::AddWallpaper(canvas, Style::Sky, Style::Cream);
    // Laid out above the banner from the first frame, before the banner has come.
    RectTransform& content = Kit::AddRect(canvas, "Content");
    content.Object().AddComponent<BannerSpace>().isKeptAhead = true;
    Kit::AddGameTitle(content);

    const ProgressBar bar = Kit::AddProgressBar(content, {0, BarY}, BarWidth, Anchor::Bottom, BarHeight);
    auto& progress = bar.Track.Object().AddComponent<LoadProgress>();
    progress.progressBarWidth = BarWidth;
    progress.progressTransform = &bar.Fill.GetRectTransform();
    progress.indicatorTransform = &Kit::AddImage(bar.Track, Arts::Star, Kit::At({0, 4}, 112)).GetRectTransform();
    progress.percentText = &bar.Text;
    // Above the bar, where the star does not run over it.
    Kit::Row(BarHeight + 24, BarHeight).ApplyTo(bar.Text.GetRectTransform());
    progress.loadingText = &Kit::AddText(bar.Track, "", Kit::At({0, -100}, LoadingTextSize));
    progress.loadingText->SetAlignment(Alignment::MiddleLeft);
    progress.SetProgress(0);
    return progress;
}
