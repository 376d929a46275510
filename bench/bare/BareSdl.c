/* The least a program can do to show our first frame: open the offscreen GL renderer the headless game uses, draw one
   frame into a target of the logical size, read a pixel of it back and quit. Built by bench/perf.sh, not by CMake. */
#include <SDL.h>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 16, 16, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : NULL;
    if (!renderer) return 1;
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 1080, 1920);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, 240, 200, 160, 255);
    SDL_RenderClear(renderer);
    SDL_Rect pixel = {0, 0, 1, 1};
    Uint32 value = 0;
    SDL_RenderReadPixels(renderer, &pixel, SDL_PIXELFORMAT_RGBA32, &value, 4);
    SDL_DestroyTexture(target);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
