/*
 * Draws level pictures side by side on one PNG. The levels file supplies asset references, the
 * catalogue turns their GUIDs into SVG files, and the pictures are rendered at a set width and
 * pasted onto a grid. Failures travel up as exceptions to the entry point, which prints them and
 * returns 1.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Grid {
    int Columns;
    int PictureWidth;
};

// Pictures come in pairs, so an even column count keeps the two of a level next to each other.
constexpr Grid WholeCatalogue{8, 300};
constexpr Grid OneRoom{2, 1040};
constexpr int Gap = 12;

// Takes ownership of the surface. Call it soon after SDL, while the error text still belongs to
// the failed call.
Surface Checked(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("Cannot read " + path.string());
    return nlohmann::json::parse(file);
}

// The empty and the full picture of each of the levels.
std::vector<Surface> LoadPictures(const fs::path& content, const nlohmann::json& levels, int width) {
    const nlohmann::json catalog = ReadJson(content / "catalog.json");
    std::map<std::string, std::string> fileByGuid;
    for (const auto& entry : catalog.at("Entries")) fileByGuid[entry.at("Guid")] = entry.at("File");

    std::vector<Surface> pictures;
    for (const auto& level : levels) {
        for (const char* reference : {"EmptyReference", "FullReference"}) {
            const fs::path path = content / fileByGuid.at(level.at(reference).at("Guid"));
            SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
            if (!file) throw std::runtime_error(SDL_GetError());
            // A height of 0 keeps the proportions. The file is closed before the null check, so a
            // failed load does not leave it open.
            SDL_Surface* picture = IMG_LoadSizedSVG_RW(file, width, 0);
            SDL_RWclose(file);
            pictures.push_back(Checked(picture));
        }
    }
    return pictures;
}

Surface Arrange(const std::vector<Surface>& pictures, int columns) {
    // Rounds the rows up: 10 pictures in 8 columns give 17 / 8 = 2 rows.
    const int count = static_cast<int>(pictures.size()), rows = (count + columns - 1) / columns;
    // The first picture sets the cell size for the whole sheet; `at` throws when there are none.
    const int stepX = pictures.at(0)->w + Gap, stepY = pictures.at(0)->h + Gap;
    Surface sheet = Checked(
        SDL_CreateRGBSurfaceWithFormat(0, columns * stepX + Gap, rows * stepY + Gap, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 0xf6, 0xea, 0xdc));
    for (int i = 0; i < count; ++i) {
        SDL_Rect cell{Gap + i % columns * stepX, Gap + i / columns * stepY, 0, 0};
        SDL_BlitSurface(pictures[i].get(), nullptr, sheet.get(), &cell);
    }
    return sheet;
}

void WriteSheet(const fs::path& content, const char* output, const char* room) {
    nlohmann::json levels = ReadJson(content / "levels.json").at("levelDataArray");
    // The room is an index into the level array, wrapped in an array of one so that loading can
    // still loop over it.
    if (room) levels = nlohmann::json::array({levels.at(std::stoul(room))});
    const Grid grid = room ? OneRoom : WholeCatalogue;
    const Surface sheet = Arrange(LoadPictures(content, levels, grid.PictureWidth), grid.Columns);
    if (IMG_SavePNG(sheet.get(), output) != 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "Usage: contact_sheet CONTENT_FOLDER OUTPUT.png [ROOM_ID]\n";
        return 2;
    }
    try {
        WriteSheet(argv[1], argv[2], argc == 4 ? argv[3] : nullptr);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
