#pragma once
// DataCheck: everything an assets folder ships, read the way the game reads it, and
// every problem found as one line (the file, the line, the column and what is wrong).
//
// - The level count, the animal and prop catalogues, and both tables of every level
//   from 1 to the count, read strictly and checked by the game's own load-time checks
//   (CatalogueCheck, LevelCheck): their refusals and their content warnings. A level
//   table beyond the count is reported too (the game never loads it).
// - The localisation table: readable, every language of it one the language list can
//   show, every term the game uses present with a text in every language, and every
//   character of every text one the game's fonts (fontconfig's DejaVu Sans and
//   WenQuanYi Micro Hei, see engine/text) can draw.
#include <string>
#include <vector>

namespace engine {
class Engine;
}

class DataCheck {
public:
    // The problems of the folder `engine` reads its assets from, in a fixed order.
    static std::vector<std::string> Run(engine::Engine& engine);
};
