#pragma once

#include <string>
#include <vector>

// One row of the level designers' planning sheet. The game itself neither reads nor writes these.
struct SheetData {
    int Level = 0;
    std::string Name;
    int Id = 0;
    int SumSticker = 0;
    int Duration = 0;

    void Members(auto& visit) {
        visit("Level", Level);
        visit("Name", Name);
        visit("Id", Id);
        visit("SumSticker", SumSticker);
        visit("Duration", Duration);
    }
};

struct SheetDataArray {
    std::vector<SheetData> Array;

    void Members(auto& visit) { visit("Array", Array); }
};
