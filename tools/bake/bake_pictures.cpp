// The build's bake step: defines every picture of the game through the list the game itself
// uses and writes them, painted on every core, as picture pages into the folder given.
#include <chrono>
#include <exception>
#include <filesystem>
#include <iostream>

#include "engine/render/picture_bake.hpp"
#include "game_pictures.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: bake_pictures FOLDER\n";
        return 2;
    }
    try {
        const auto started = std::chrono::steady_clock::now();
        defineGamePictures();
        std::size_t count = engine::bakeDefinedPictures(argv[1]);
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cout << "baked " << count << " pictures into " << argv[1] << " in " << seconds
                  << " s\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "the pictures could not be baked: " << e.what() << "\n";
        return 1;
    }
}
